#pragma once

#include "IndividualTaxData.h"
#include "ReturnKind.h"
#include "SampleReturns.h"
#include "TaxData_T1New.h"

#include <QDate>

// Every kind of return, each started as a single person's return of its kind: a resident of
// Ontario all year, one who came or left on July 1, a deemed resident, a true non-resident, and a
// section 216 and a section 217 return. Who came or left reports the income of the part of the
// year outside Canada as all Canadian-source, so that its credits are whole, as a resident's.
struct KindOfReturn
{
    const char *name;
    ReturnKind kind;
    void (*start)(IndividualTaxData &person);

    static TaxData_T1New &t1Of(IndividualTaxData &person)
    {
        return dynamic_cast<TaxData_T1New &>(*person.GetFormData(Form::T1, false));
    }

    static void withWholeCredits(TaxData_T1New &t1)
    {
        t1.fld_partYearCanadianIncome = 1000.0;
        t1.fld_partYearWorldIncome = 1000.0;
    }
};

inline const KindOfReturn kindsOfReturn[] = {
    {"a true non-resident",
        ReturnKind::NonResident,
        [](IndividualTaxData &person) {
            startSingleReturn(person, Province::NonResident);
        }},
    {"a section 217 return",
        ReturnKind::Section217,
        [](IndividualTaxData &person) {
            startSingleReturn(person, Province::Section217);
        }},
    {"a deemed resident",
        ReturnKind::DeemedResident,
        [](IndividualTaxData &person) {
            startSingleReturn(person, Province::NonResident);
            KindOfReturn::t1Of(person).fld_177 = 2;
        }},
    {"an emigrant",
        ReturnKind::Emigrant,
        [](IndividualTaxData &person) {
            startSingleReturn(person, Province::ON);
            KindOfReturn::t1Of(person).fld_DODepart = QDate(2023, 7, 1);
            KindOfReturn::withWholeCredits(KindOfReturn::t1Of(person));
        }},
    {"an immigrant",
        ReturnKind::Immigrant,
        [](IndividualTaxData &person) {
            startSingleReturn(person, Province::ON);
            KindOfReturn::t1Of(person).fld_DOEntry = QDate(2023, 7, 1);
            KindOfReturn::withWholeCredits(KindOfReturn::t1Of(person));
        }},
    {"a resident all year",
        ReturnKind::ResidentAllYear,
        [](IndividualTaxData &person) {
            startSingleReturn(person, Province::ON);
        }},
    // A section 216 return is its T1159 alone, which reports rents: it has no T1.
    {"a section 216 return",
        ReturnKind::Section216,
        [](IndividualTaxData &person) {
            startSingleReturn(person, Province::Section216);
        }},
};
