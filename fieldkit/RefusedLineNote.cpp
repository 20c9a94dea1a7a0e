#include "RefusedLineNote.h"

#include <QLabel>
#include <QWidget>

namespace RefusedLineNote {

void show(QWidget *page, const QString &sentence)
{
    auto *note = page->findChild<QLabel *>(QLatin1String(Name));
    if (!note)
        return;
    note->setWordWrap(true);
    note->setText(sentence);
    note->setVisible(!sentence.isEmpty());
}

QString printed(const QString &sentence)
{
    return QLatin1String(Name) + QLatin1Char('\t') + sentence;
}

} // namespace RefusedLineNote
