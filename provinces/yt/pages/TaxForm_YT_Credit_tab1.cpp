#include "TaxForm_YT_Credit_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_YT_Credit.h"
#include "ui_TaxForm_YT_Credit_tab1.h"

namespace {
constexpr int GeneralRebateLine = 63855;
constexpr int MiningRebateLine = 63856;
} // namespace

TaxForm_YT_Credit_tab1::TaxForm_YT_Credit_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_YT_Credit_tab1::AssociateFormData()
{
    if (!formAs<TaxData_YT_Credit>())
        return;
    // Both rebates are worked out on Yukon Schedule 14, which a double-click on either opens.
    const std::pair<int, DoubleLineEdit *> links[]
        = {{GeneralRebateLine, m_ui->fld_63855}, {MiningRebateLine, m_ui->fld_63856}};
    for (const auto &[line, editor] : links) {
        m_mapForwardInfo.insert({line, STRUCT_FORWARD_FORM_INFO_TYPE {0, Form::YT_S14, 1}});
        editor->setToolTip(getTooltip(line));
    }
    bindByObjectName(this);
}
