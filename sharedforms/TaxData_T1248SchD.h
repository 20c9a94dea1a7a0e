#pragma once

#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

// Form T1248 Schedule D, information about the person's residency status.
class TaxData_T1248SchD : public CTaxData_Form
{
    Q_OBJECT

public:
    // fld_iResidencyType; -1 is not answered.
    enum ResidencyType {
        NonResident = 0,
        DeemedResident = 1,
        DeemedNonResident = 2,
        FactualResident = 3
    };

    TaxData_T1248SchD();

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;

    bool isFactualResident() const;

    CIntField fld_iResidencyType {this, "fld_iResidencyType", FieldOptions().defaultValue(-1)};
    CStringField fld_CountryOfResidence {
        this, "fld_CountryOfResidence", FieldOptions().maxLength(40)};
    CDateField fld_DateOfDeparture {this, "fld_DateOfDeparture"};
    CDateField fld_DateOfEntry {this, "fld_DateOfEntry"};
    CStringField fld_Explanation {this, "fld_Explanation", FieldOptions().maxLength(400)};
};
