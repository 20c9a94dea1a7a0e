// The person's form life cycle: a new return, needed forms, filling new forms, related forms.
#include "IndividualTaxData.h"

#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "CTaxData_T1ADJ.h"
#include "Clock.h"
#include "DateUtils.h"
#include "GlobalTables.h"
#include "IndividualTaxDataHelpers.h"
#include "MathUtils.h"
#include "NewFormFills.h"
#include "ReturnKindForms.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "StringUtils.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1159.h"
#include "TaxData_T1New.h"
#include "TaxYear.h"

#include <QDate>
#include <QDateTime>

using namespace IndividualTaxDataHelpers;

// Form life cycle

void IndividualTaxData::NewData(ENUMTYPE_PROVINCE province,
    const CString &firstName,
    const CString &lastName,
    const CString &sin,
    QDate dateOfBirth,
    ENUMTYPE_MARITAL_STATUS status,
    const CString &spouseFirstName,
    const CString &spouseLastName,
    const CString &spouseSin,
    QDate spouseDateOfBirth)
{
    m_nProvince = province;
    m_nVersion = FileVersion::Current;
    m_bCoupled = false;
    m_pMultiProvsTaxMgr->setMainProvince(province);
    m_pMultiProvsTaxMgr->getProvMgr(province, true);

    if (province == Province::Section216) {
        if (auto *t1159 = formOf<TaxData_T1159>(*this, Form::T1159, true)) {
            t1159->fld_FirstName = firstName;
            t1159->fld_LastName = lastName;
            t1159->fld_SinNum = sin;
            t1159->fld_DOB = dateOfBirth;
        }
        return;
    }

    // A new return holds no slips to call for forms.
    makeFormsOfEveryReturn(2);
    makeNeededForms(province, false);
    TaxData_T1New *t1 = t1Of(*this);
    if (t1) {
        t1->fld_DOB = dateOfBirth;
        t1->fld_LastName = lastName;
        t1->fld_FirstName = firstName;
        if (province >= 0 && province < Global_Provs_Num)
            t1->fld_Province = Global_Provs_Info[province].shortName;
        t1->fld_SinNum = sin;
        t1->fld_nMaritalStatus = status;
        if (status == MaritalStatus::Married || status == MaritalStatus::CommonLaw) {
            t1->fld_SinNumOfSpouse = spouseSin;
            t1->fld_FirstNameOfSpouse = spouseFirstName;
            t1->fld_LastNameOfSpouse = spouseLastName;
            t1->fld_DOBSpouse = spouseDateOfBirth;
        }
    }

    for (int i = 1; i < Global_TaxWizard_Num; ++i)
        GetWizData(Global_TaxWizard_Info[i].wizardId, Global_TaxWizard_Info[i].create != 0);

    SetTaxReturnDefaultValues();
    m_pMultiProvsTaxMgr->SetTaxReturnDefaultValues(t1, formOf<TaxData_Sch5>(*this, Form::SCH5));
}

void IndividualTaxData::makeFormsOfEveryReturn(unsigned char flags)
{
    CTaxData_Form *result = GetFormData(Form::T1KS, true);
    GetFormData(Form::T1, true);

    TaxData_T1New *t1 = t1Of(*this);
    if (t1 && t1->fld_ReFile.value && !HasForm(Form::T1KS_REFILE)) {
        // The re-filed return starts from the result as first filed.
        if (CTaxData_Form *original = GetFormData(Form::T1KS_REFILE, true); original && result)
            *original = *result;
    }
    if (flags & 1)
        GetFormData(Form::T183, true);
}

void IndividualTaxData::makeNeededForms(ENUMTYPE_PROVINCE province, bool storedReturn)
{
    // The forms the kind of return files; the kind is the T1's, made before them.
    for (const ENUMTYPE_FORM form : ReturnKindForms::filedBy(returnKind()))
        GetFormData(form, true);
    if (province >= 0 && province <= Province::Last && Province_Forms_Info[province].forms) {
        const STRUCT_PROVINCE_FORMS_INFO &list = Province_Forms_Info[province];
        for (int i = 0; i < list.count; ++i) {
            const ENUMTYPE_FORM id = list.forms[i].formId;
            if (storedReturn && list.forms[i].needed == NeededFromNewReturns)
                continue;
            if (isMandatoryForm(id))
                GetFormData(id, true);
        }
    }
}

bool IndividualTaxData::isMandatoryForm(ENUMTYPE_FORM formId)
{
    if (formId == Form::T1KS_REFILE) {
        TaxData_T1New *t1 = t1Of(*this);
        if (t1 && t1->fld_ReFile.value)
            return true;
    }
    const ReturnKindForms::Filing filing = ReturnKindForms::filing(returnKind(), formId);
    if (filing != ReturnKindForms::Filing::Open)
        return filing == ReturnKindForms::Filing::Files;
    return IsFormMandatory(Purpose::Netfile, m_nProvince, formId);
}

void IndividualTaxData::InitNewFormData(CTaxData_Form *form)
{
    if (!form)
        return;
    // The T1 itself may be the form being made.
    TaxData_T1New *t1 = t1Of(*this);
    if (!t1)
        t1 = dynamic_cast<TaxData_T1New *>(form);
    if (!t1)
        return;

    m_pMultiProvsTaxMgr->InitNewFormData(form, t1);
    NewFormFills::write(NewFormFills::of(form->formId(), newFormNames(), *t1), *form);
    // A request for adjustment is dated the day it is begun: the return's own when it has one.
    if (form->formId() == Form::T1ADJ) {
        auto *t1adj = formOf<CTaxData_T1ADJ>(*this, Form::T1ADJ);
        if (!t1adj)
            t1adj = dynamic_cast<CTaxData_T1ADJ *>(form);
        if (t1adj)
            t1adj->fld_Date = Clock::now();
    }
}

CTaxData_Form *IndividualTaxData::_FindExtraFormToBeRemoved(CTaxData_Form *form)
{
    if (!form)
        return nullptr;
    const ENUMTYPE_FORM related = m_pMultiProvsTaxMgr->FindRelatedForm1(form->formId());
    if (related == 0 || GetCountOfForm(related) != 1)
        return nullptr;
    return GetFormData(related, false);
}
