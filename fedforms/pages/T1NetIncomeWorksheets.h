#pragma once

#include "STRUCT_FORWARD_FORM_INFO_TYPE.h"

#include <list>
#include <map>

class BaseTaxPage;
class PpgWizardPage;
class QString;
class TaxData_T1New;

// What the resident and the non-resident net-income pages share: the forms their lines come from
// and the worksheet pages they open for their lines, so that both follow the same line to the same
// form and open the same page on the same worksheet of the T1.
namespace T1NetIncomeWorksheets {

// Links each line that comes from a form to that form in links (the page's forward links) and
// gives the line's box its line number and tooltip. Line 20805 (Schedule 15) is linked on the
// resident page only.
void linkLinesToForms(
    BaseTaxPage &page, std::map<int, STRUCT_FORWARD_FORM_INFO_TYPE> &links, bool resident);

// The page of a line, built on the T1's worksheet of that line with opener as its parent; the
// title is translated in the opener's class. Null, with the title unchanged, for any other id.
// A text of the opener's worksheets (a title), translated in the opener's class.
QString openerText(BaseTaxPage *opener, const char *text);

PpgWizardPage *open(int id, TaxData_T1New *t1, BaseTaxPage *opener, QString &title);

// The list form, for line 23500 only: appends its one page, titled, and returns the list's new
// size; any other id appends nothing.
int append(int id,
    TaxData_T1New *t1,
    BaseTaxPage *opener,
    QString &title,
    std::list<PpgWizardPage *> &pages);

} // namespace T1NetIncomeWorksheets
