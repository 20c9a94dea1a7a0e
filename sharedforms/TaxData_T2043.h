#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

// Form T2043, return of fuel charge proceeds to farmers tax credit (line 47556).
class TaxData_T2043 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T2043();

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Calculate01();

    // As entered: the credit from the person's own farming and the share from partnerships.
    CFloatField fld_CreditOwnFarming {this, "fld_CreditOwnFarming"};
    CFloatField fld_CreditPartnerships {this, "fld_CreditPartnerships"};
    CFloatField fld_47556 {this, "fld_47556", FieldOptions().code(47556).noEntry().calculated()};
};
