#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

class QWidget;

// Gives the CCA rates (Area A and the properties acquired before 1972) and the EPOP percentages
// of a CCA page their four decimals.
void prepareCcaPage(QWidget *page);

// A page of the CCA schedule of an income statement; every widget binds by its name.
template <class Ui>
class StatementCcaPage : public DesignedPage<BaseTaxPage, Ui>
{
protected:
    StatementCcaPage(int pageNumber, CTaxData_Form *statement, QWidget *owner)
        : DesignedPage<BaseTaxPage, Ui>(pageNumber, statement, owner)
    {
        prepareCcaPage(this);
    }
    StatementCcaPage(const char *title, CTaxData_Form *statement, QWidget *owner)
        : DesignedPage<BaseTaxPage, Ui>(title, statement, owner)
    {
        prepareCcaPage(this);
    }
};
