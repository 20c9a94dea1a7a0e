#include "TaxForm_T1New_YT_tab1.h"

#include "CT1ComboBox.h"
#include "GlobalTables.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_YT_tab1.h"

TaxForm_T1New_YT_tab1::TaxForm_T1New_YT_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{
    connectCommonButtons();
}

void TaxForm_T1New_YT_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;
    // Item i is entry i of the table, so the field stores the entry's index; the first entry
    // stands for none. Filled before binding, so filling writes nothing; a second binding keeps
    // the list it has.
    CT1ComboBox *nations = m_ui->fld_iFirstNation;
    if (nations->count() == 0) {
        for (int i = 0; i < g_FirstNationTotal; ++i)
            nations->addItem(QString::fromUtf8(g_FirstNationInfo[i].name), i);
        nations->SetCurSel(0);
    }
    bindCommonForm();
    TaxForm_T1New_Page1_Base::AssociateFormData();
}
