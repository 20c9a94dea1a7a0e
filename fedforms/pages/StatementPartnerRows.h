#pragma once

class QWidget;

// Readies the business-use-of-home and partner rows of a statement page before it binds: the
// personal-use rate and the partners' shares show four decimals, the partners' province lists
// are filled, so that filling them writes no field; the personal-use part takes typing only while
// "Use percentage" is clear, the allowable claim only while "overwrite" is ticked.
void preparePartnerRows(QWidget *page);

// After the page is loaded: those two amounts take typing as their boxes now say.
void showPartnerRowsState(QWidget *page);
