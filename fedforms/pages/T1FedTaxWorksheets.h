#pragma once

#include <list>

class BaseTaxPage;
class PpgWizardPage;
class TaxData_T1New;

// The worksheets that the federal tax pages of the T1, resident and non-resident alike, open
// from their lines.
class T1FedTaxWorksheets
{
public:
    // A new worksheet page for the line (the caller owns it), or null. The medical lines show
    // where their amounts are entered instead and open nothing.
    static PpgWizardPage *create(int id, TaxData_T1New *t1, BaseTaxPage *page);
    // Appends the dependant pages of line 31800; returns the list's new size.
    static int append(
        int id, TaxData_T1New *t1, BaseTaxPage *page, std::list<PpgWizardPage *> &pages);
};
