#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The note a page shows beside a line the return refuses, in the sentence the T1 gives for it:
// such a page's table places a note of this name beside the line, and the print shows the same
// sentence where the note stands. A page of several refusable lines names each note after its
// line's code ("lblLineRefused47900").
namespace RefusedLineNote {

constexpr char Name[] = "lblLineRefused";

// The note's name beside the line of that code; Name for a form's one refusable line.
QString nameOf(int lineCode = 0);
// Shows the sentence in the page's note, or hides the note when there is none.
void show(QWidget *page, const QString &sentence);
// Shows each refused-line note of the page that the form's printed notes name, with their
// words, and hides the others.
void showEach(QWidget *page, const QStringList &printedNotes);
// The note as the print is told of it: its name, a tab and the sentence it prints.
QString printed(const QString &sentence, const QString &name = QLatin1String(Name));

} // namespace RefusedLineNote
