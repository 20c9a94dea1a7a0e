#pragma once

#include <QString>

class QWidget;

// The note a page shows beside a line the return refuses, in the sentence the T1 gives for it:
// such a page's table places a note of this name beside the line, and the print shows the same
// sentence where the note stands.
namespace RefusedLineNote {

constexpr char Name[] = "lblLineRefused";

// Shows the sentence in the page's note, or hides the note when there is none.
void show(QWidget *page, const QString &sentence);
// The note as the print is told of it: its name, a tab and the sentence it prints.
QString printed(const QString &sentence);

} // namespace RefusedLineNote
