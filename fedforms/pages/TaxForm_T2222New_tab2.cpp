#include "TaxForm_T2222New_tab2.h"

#include "CT1ComboBox.h"
#include "CTaxData_T2222.h"
#include "ui_TaxForm_T2222New_tab2.h"

TaxForm_T2222New_tab2::TaxForm_T2222New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T2222New_tab2::TaxForm_T2222New_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T2222New_tab2::AssociateFormData()
{
    if (!formAs<CTaxData_T2222>())
        return;
    // Filled before binding, so that filling writes no field; the item data is the zone stored.
    for (CT1ComboBox *zone : findChildren<CT1ComboBox *>()) {
        for (const char *text : {"Choose", "A", "B"}) {
            const int index = zone->AddString(text);
            zone->setItemData(index, index);
        }
    }
    bindByObjectName(this);
}
