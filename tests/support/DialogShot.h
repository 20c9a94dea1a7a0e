#pragma once

#include <QString>
#include <QWidget>

// QUILLORA_PAGE_SHOTS=<folder> saves a dialog as it shows, to look at.
inline void saveDialogShot(QWidget &widget, const QString &name)
{
    const QString shots = qEnvironmentVariable("QUILLORA_PAGE_SHOTS");
    if (!shots.isEmpty())
        widget.grab().save(shots + '/' + name + ".png");
}
