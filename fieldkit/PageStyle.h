#pragma once

#include <QString>

// The style sheet every form page shares, at the program's font size. An editor that takes no
// typing (read-only or disabled) has a background of its own, so the user sees where to type.
QString pageStyleSheet(int fontPoints);

// The background of an editor that takes no typing.
extern const char *const kNoTypingBackground;

// The same rules for the pages a window holds, given once to the window: they reach every page
// (a BaseTaxPage) in it and its widgets, and nothing else of the window.
QString pagesStyleSheet(int fontPoints);
