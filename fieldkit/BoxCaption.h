#pragma once

#include <QString>

class QWidget;

// What a person reads beside an editor, for messages about it: the label that names it as its
// buddy, else the labels before it on its row of the page ("16 Gross income"), else the caption
// or column heading above it in a grid ("Weeks (boarding school or camp)"), else its key.
QString boxCaption(const QWidget *box);
