#pragma once

#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CIntField.h"
#include "IndividualTaxData.h"
#include "SampleReturns.h"
#include "TaxData_T1New.h"
#include "WST1F45200_tab1.h"

#include <QDate>
#include <QLabel>
#include <QString>

#include <list>
#include <memory>

// A single person's return of the jurisdiction with the four lines the T1 refuses to one not
// resident in Canada all of the year: a T4 of 30,000 (box 14), Schedule 6 claiming the basic CWB
// (every other question No), Schedule 11 with 2,000 of fees and a training credit limit of 750,
// Schedule 12 with 10,000 of eligible expenses, and 5,000 of the person's own medical expenses.
// An arrival on the date given makes an immigrant.
inline IndividualTaxData *startRefusedLinesReturn(CFamilyTaxData &family,
    ENUMTYPE_PROVINCE jurisdiction,
    const QDate &born,
    const QDate &entry = QDate())
{
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, jurisdiction, "Ann", born);
    const bool province = jurisdiction <= Province::Last;
    addT4(*filer, 30000.0, 0.0, 0.0, province ? jurisdiction : Province::None);
    auto &t1 = dynamic_cast<TaxData_T1New &>(*filer->GetFormData(Form::T1, false));
    t1.fld_DOEntry = entry;
    t1.m_medExpInfo.fld_medexp = 5000.0;

    CTaxData_Form *sch6 = filer->GetFormData(Form::SCH6, true);
    constexpr int yes = 0;
    constexpr int no = 1;
    dynamic_cast<CIntField &>(*sch6->FindField("fld_38102")) = yes;
    for (const char *key : {"fld_38100",
             "fld_38101",
             "fld_38103",
             "fld_38105",
             "fld_student_13weeks",
             "fld_inprison",
             "fld_officer"})
        dynamic_cast<CIntField &>(*sch6->FindField(key)) = no;
    CTaxData_Form *sch11 = filer->GetFormData(Form::SCH11, true);
    setAmount(sch11, "fld_320", 2000.0);
    setAmount(sch11, "fld_CTC_limit", 750.0);
    setAmount(filer->GetFormData(Form::SCH12_MHRTC, true), "fld_EligibleExpenses", 10000.0);
    return filer;
}

// A page of one of the return's refusable lines, loaded from the return as the window shows it.
struct RefusedLinePage
{
    // The form's page that holds the line's box, or the T1's line 45200 worksheet.
    RefusedLinePage(IndividualTaxData &person, ENUMTYPE_FORM form, const char *lineKey)
    {
        CTaxData_Form *data = person.GetFormData(form, false);
        if (!data)
            return;
        if (form == Form::T1) {
            auto *t1 = dynamic_cast<TaxData_T1New *>(data);
            auto *worksheet = new WST1F45200_tab1(&t1->fld_ws45200, t1, nullptr);
            pages.emplace_back(worksheet);
            worksheet->syncData();
            shown = worksheet;
            return;
        }
        showPageOf(*data, lineKey);
    }
    // The page of that form (one of several of its kind, a T2209) that holds the line's box.
    RefusedLinePage(CTaxData_Form &form, const char *lineKey) { showPageOf(form, lineKey); }

    // The refused line's note, null when the page has none.
    const QLabel *note() const
    {
        return shown ? shown->findChild<QLabel *>(QStringLiteral("lblLineRefused")) : nullptr;
    }

    std::list<std::unique_ptr<QWidget>> pages;
    QWidget *shown = nullptr;

private:
    void showPageOf(CTaxData_Form &data, const char *lineKey)
    {
        std::list<BaseTaxPage *> offered;
        data.getUIPages(offered, nullptr);
        for (BaseTaxPage *page : offered) {
            pages.emplace_back(page);
            if (page->findChild<QWidget *>(QLatin1String(lineKey))) {
                page->syncData();
                shown = page;
            }
        }
    }
};
