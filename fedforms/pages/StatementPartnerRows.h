#pragma once

class QWidget;

// Readies the business-use-of-home and partner rows of a statement page before it binds: the
// personal-use rate and the partners' shares show four decimals, and the partners' province lists
// are filled, so that filling them writes no field.
void preparePartnerRows(QWidget *page);
