#include "TaxForm_BC_Credit_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_BC_Credit.h"
#include "ui_TaxForm_BC_Credit_tab1.h"

namespace {
constexpr int HomeRenovationLine = 60480;
} // namespace

TaxForm_BC_Credit_tab1::TaxForm_BC_Credit_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_BC_Credit_tab1::AssociateFormData()
{
    if (!formAs<TaxData_BC_Credit>())
        return;
    // Line 14 is line 5 of Schedule BC(S12), which a double-click opens.
    m_mapForwardInfo.insert(
        {HomeRenovationLine, STRUCT_FORWARD_FORM_INFO_TYPE {0, Form::BC_S12, 1}});
    m_ui->fld_6048->setToolTip(getTooltip(HomeRenovationLine));
    bindByObjectName(this);
}
