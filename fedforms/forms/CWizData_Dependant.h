#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

// Interview of up to twelve dependants. The fields carry no keys: the dependants page and the
// return model reach them as members of their row, so nothing here is stored or copied by key.
class CWizData_Dependant : public CTaxData_Form
{
    Q_OBJECT

public:
    struct DependantRow
    {
        CStringField fld_firstname {FieldOptions().maxLength(80)};
        CStringField fld_lastname {FieldOptions().maxLength(80)};
        CIntField fld_relation {FieldOptions().attr(FieldAttr::Keep)};
        CDateField fld_dob {};
        CFloatField fld_netinc {};
        CIntField fld_Infirm {FieldOptions().attr(FieldAttr::Keep)};
        CStringField fld_infirmnature {FieldOptions().maxLength(80)};
        CStringField fld_addr {FieldOptions().maxLength(160)};
        CIntField fld_iProv {FieldOptions().attr(FieldAttr::Keep)};
    };

    CWizData_Dependant();
    ~CWizData_Dependant() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Calculate02() override;

    // Dependant k (1 to 12) is row k - 1.
    DependantRow m_dependants[12];
};
