#include "RefusedLineNote.h"

#include <QLabel>
#include <QWidget>

namespace RefusedLineNote {

namespace {

void showIn(QLabel *note, const QString &sentence)
{
    note->setWordWrap(true);
    note->setText(sentence);
    note->setVisible(!sentence.isEmpty());
}

} // namespace

QString nameOf(int lineCode)
{
    return lineCode ? QLatin1String(Name) + QString::number(lineCode) : QLatin1String(Name);
}

void show(QWidget *page, const QString &sentence)
{
    if (auto *note = page->findChild<QLabel *>(QLatin1String(Name)))
        showIn(note, sentence);
}

void showEach(QWidget *page, const QStringList &printedNotes)
{
    for (QLabel *note : page->findChildren<QLabel *>()) {
        if (!note->objectName().startsWith(QLatin1String(Name)))
            continue;
        const QString named = note->objectName() + QLatin1Char('\t');
        QString sentence;
        for (const QString &printedNote : printedNotes) {
            if (printedNote.startsWith(named))
                sentence = printedNote.mid(named.size());
        }
        showIn(note, sentence);
    }
}

QString printed(const QString &sentence, const QString &name)
{
    return name + QLatin1Char('\t') + sentence;
}

} // namespace RefusedLineNote
