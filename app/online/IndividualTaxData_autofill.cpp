// Auto-fill from downloaded tax data, and a prior-year return turned into this year's.
#include "IndividualTaxData.h"

#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "CTaxData_Schedule_3.h"
#include "Clock.h"
#include "DataAFR.h"
#include "DateUtils.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "StringUtils.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch7.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_TaxNote.h"
#include "TaxSlip.h"
#include "TaxSlipRRSPReceipt.h"
#include "TaxSlipT1204.h"
#include "TaxSlipT5008.h"
#include "TaxYear.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Removing a form may also remove its related form, which can be later in the same batch: only
// a form that is still listed is removed.
void removeListedForm(
    const IndividualTaxData::FormList &forms, CTaxData_Form *form, IndividualTaxData &person)
{
    // Only the pointer value is compared and the form is not followed, so this works for a form
    // that an earlier removal has already deleted.
    const bool listed
        = std::any_of(forms.begin(), forms.end(), [&](auto *entry) { return entry->data == form; });
    if (listed)
        person.RemoveFormData(form, true);
}
} // namespace

void IndividualTaxData::setCarriedMovingAmount(double amount)
{
    // Only stored here; Build2003DataTo2004() reads it, so it has to be set before that call.
    m_dCarriedMovingAmount = amount;
}

// What the stages of an auto-fill share.
struct IndividualTaxData::AutoFillState
{
    // The four sums are built from RRSP receipts by autoFillSlips() and read by autoFillAmounts().
    // The two pointers are borrowed from the caller of AutoFillReturn() and are set before the
    // first stage runs.
    double ownPrior {};
    double spousePrior {};
    double ownCurrent {};
    double spouseCurrent {};
    TDDTaxDataOnePerson *data {};
    DataAFR *options {};
};

// An earlier application of an allowed kind is replaced as a whole: its slips, its business
// statements for T1204 slips and its Schedule 3 rows for T5008 slips.
void IndividualTaxData::autoFillRemoveEarlierApplication(AutoFillState &st)
{
    auto &options = st.options;

    // The search starts again from the beginning after each removal, because RemoveSlipData()
    // changes the list and the old iterator can't be relied on. The loop ends only because each
    // removal takes the found slip out of m_slipList.
    for (;;) {
        auto it = std::find_if(m_slipList.begin(), m_slipList.end(), [&](auto *entry) {
            return entry->data && entry->data->hasAutoFillMark()
                && options->allowApplySlip(entry->type);
        });
        if (it == m_slipList.end())
            break;
        RemoveSlipData((*it)->data);
    }
    // The statements are collected first and removed afterwards, since removing a form while
    // walking m_formList would upset the loop.
    if (options->allowApplySlip(23)) {
        std::vector<CTaxData_Form *> statements;
        for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
            if (entry->type == Form::T2125 && entry->data && entry->data->hasAutoFillMark())
                statements.push_back(entry->data);
        }
        for (CTaxData_Form *statement : statements)
            removeListedForm(m_formList, statement, *this);
    }
    if (options->allowApplySlip(19)) {
        auto *s3 = recordCast<CTaxData_Schedule_3>(GetFormData(Form::SCH3, false));
        if (s3) {
            // Unmarked rows are copied out, the array is resized and the copies are written back
            // from the front. With rows A, B and C and only B marked, A and C end up in places 0
            // and 1 and the count becomes 2. Rows the person typed therefore keep their order.
            std::vector<Type_MoreEquityEntryStruct> kept;
            for (int k = 0; k < s3->moreEquityEntryCount(); ++k) {
                if (!s3->moreEquityEntry(k).m_bAutoFilled)
                    kept.push_back(s3->moreEquityEntry(k));
            }
            // Equal counts mean that no row was marked, and the schedule is then left untouched.
            if (int(kept.size()) != s3->moreEquityEntryCount()) {
                s3->AllocateMoreEquityEntries(int(kept.size()));
                for (std::size_t k = 0; k < kept.size(); ++k)
                    s3->moreEquityEntry(int(k)) = kept[k];
                s3->fld_ws_moreentry_num = double(kept.size());
            }
        }
    }
}

// The downloaded slips, and the T5008 slips as Schedule 3 rows.
void IndividualTaxData::autoFillSlips(AutoFillState &st)
{
    auto &ownPrior = st.ownPrior;
    auto &spousePrior = st.spousePrior;
    auto &ownCurrent = st.ownCurrent;
    auto &spouseCurrent = st.spouseCurrent;
    auto &data = *st.data;
    auto &options = st.options;

    ownPrior = 0.0;
    spousePrior = 0.0;
    ownCurrent = 0.0;
    spouseCurrent = 0.0;
    std::vector<TaxSlipT5008 *> t5008s;
    // The count comes with the downloaded data, so it is held within the bounds of the slip array
    // before it is used as a limit.
    const int slipCount = std::clamp(data.m_slipCount, 0, TDDTaxDataOnePerson::MaxSlips);
    for (int i = 0; i < slipCount; ++i) {
        TaxSlip *slip = data.m_slips[i];
        if (!slip)
            continue;
        const ENUMTYPE_SLIP type = slip->getSlipId();
        // RRSP receipts do not become slips of the return. They are only added up here, whatever
        // the options say; whether the sums are used is decided in autoFillAmounts().
        if (type == Slip::RRSPReceipt) {
            auto *receipt = dynamic_cast<TaxSlipRRSPReceipt *>(slip);
            if (!receipt)
                continue;
            const double prior = myStringToDouble(receipt->m_priorYearAmount);
            const double current = myStringToDouble(receipt->m_currentYearAmount);
            // The indicator is read as a number: 0 puts the receipt with the person's own
            // contributions, 1 with the spouse's.
            if (myStringToDouble(receipt->m_spouseContributionIndicator) < 0.1) {
                ownPrior += prior;
                ownCurrent += current;
            } else {
                spousePrior += prior;
                spouseCurrent += current;
            }
            continue;
        }
        // Set aside without asking the options, because these slips become Schedule 3 rows
        // together after the loop, where permission is checked once.
        if (type == Slip::T5008) {
            if (auto *t5008 = dynamic_cast<TaxSlipT5008 *>(slip))
                t5008s.push_back(t5008);
            continue;
        }
        if (!options->allowApplySlip(type))
            continue;
        STRUCT_SLIPDATA_ITEM_2004 *entry = NewSlipData(type, GetNextUniqueID(), 0);
        if (!entry)
            continue;
        slip->copyToSlipData(entry->data);
        // This mark is what autoFillRemoveEarlierApplication() looks for next time; without it a
        // second application would add the slip again.
        entry->data->setAutoFillMark(true);
        // Type 23 goes on to get a business statement besides the slip. If that statement can't be
        // made, the slip copied above still stays.
        if (type != 23)
            continue;
        auto *t1204 = dynamic_cast<TaxSlipT1204 *>(slip);
        STRUCT_FORMDATA_ITEM_2004 *form
            = NewFormDataItem(Form::T2125, GetNextUniqueID(), true, 0, true);
        auto *statement = form ? dynamic_cast<TaxData_T2125_New *>(form->data) : nullptr;
        if (!statement)
            continue;
        statement->setAutoFillMark(true);
        statement->fld_businessname = "Government Service Contract";
        statement->fld_IsBusiOrProf = 0;
        // Sales are the sum of two boxes: 1000 in box 82 and 250 in box 84 give 1250.
        if (t1204)
            statement->m_wsBusiSales.fld_ws_a
                = myStringToDouble(t1204->m_box82) + myStringToDouble(t1204->m_box84);
    }

    if (!t5008s.empty() && options->allowApplySlip(19)) {
        auto *s3 = recordCast<CTaxData_Schedule_3>(GetFormData(Form::SCH3, true));
        if (s3) {
            s3->fld_moreentry = 0;
            const int oldCount = std::max(0, s3->moreEquityEntryCount());
            // The row mark is not stored in the return file: a row that an earlier application
            // made, and that reopening the file left unmarked, is taken over by the slip it
            // came from instead of being added again.
            std::vector<bool> matched(std::size_t(oldCount), false);
            // Each old row can be claimed by one slip only. If two identical slips meet one equal
            // row, the first takes that row over and the second is added as a new one, so the real
            // number of sales is kept.
            std::vector<TaxSlipT5008 *> added;
            for (TaxSlipT5008 *slip : t5008s) {
                const double quantity = myStringToDouble(slip->m_box16);
                const CString name(slip->m_box17);
                const double proceeds = myStringToDouble(slip->m_box21);
                const double cost = myStringToDouble(slip->m_box20);
                int found = -1;
                for (int k = 0; k < oldCount && found < 0; ++k) {
                    const Type_MoreEquityEntryStruct &row = s3->moreEquityEntry(k);
                    // Quantity, name, proceeds and cost must all agree. A row the person has since
                    // edited in one of these no longer matches, and its slip is added as a new
                    // row.
                    if (!matched[std::size_t(k)] && amountsEqual(row.fld_num.value, quantity)
                        && row.fld_name.value == name
                        && amountsEqual(row.fld_disposition.value, proceeds)
                        && amountsEqual(row.fld_costbase.value, cost))
                        found = k;
                }
                if (found >= 0) {
                    matched[std::size_t(found)] = true;
                    s3->moreEquityEntry(found).m_bAutoFilled = true;
                } else {
                    added.push_back(slip);
                }
            }
            // New rows go behind the old ones: with 3 old rows and 2 added slips the array grows
            // to 5 and places 3 and 4 are filled. The count field is set from the array right
            // after, so the two stay in step.
            s3->AllocateMoreEquityEntries(oldCount + int(added.size()));
            s3->fld_ws_moreentry_num = double(s3->moreEquityEntryCount());
            for (std::size_t k = 0; k < added.size(); ++k) {
                Type_MoreEquityEntryStruct &row = s3->moreEquityEntry(oldCount + int(k));
                row.fld_num = myStringToDouble(added[k]->m_box16);
                row.fld_name = added[k]->m_box17.c_str();
                row.fld_disposition = myStringToDouble(added[k]->m_box21);
                row.fld_costbase = myStringToDouble(added[k]->m_box20);
                row.m_bAutoFilled = true;
            }
            // The downloaded rows are the person's, on a schedule the calculation may have added.
            takeFormAsPersons(s3);
        }
    }
}

// Instalments, unused tuition, RRSP contributions and limit, and the HBP and LLP balances.
void IndividualTaxData::autoFillAmounts(AutoFillState &st)
{
    auto &ownPrior = st.ownPrior;
    auto &spousePrior = st.spousePrior;
    auto &ownCurrent = st.ownCurrent;
    auto &spouseCurrent = st.spouseCurrent;
    auto &data = *st.data;
    auto &options = st.options;

    // Either record can be absent; every use below tests for it, and the amounts that need it are
    // then left out.
    auto *t1 = recordCast<TaxData_T1New>(GetFormData(Form::T1, false));
    auto *lastYear = dynamic_cast<TaxData_LastYearAmounts *>(GetWizData(2, false));

    if (options->allowInstalment() && t1)
        t1->fld_476 = myStringToDouble(data.m_summary.instalmentAmount); // line 47600

    if (options->allowTuition()) {
        GetS11FormData();
        auto *s11 = recordCast<TaxData_Sch11>(GetFormData(Form::SCH11, false));
        // Tuition is looked up for the prior year, as it is an amount carried into this one, while
        // the HBP and LLP repayments further down are looked up for the current year.
        const double federal = data.m_carryOver.getFedTuitionForTaxYear(TaxYear::PriorText);
        const double provincial = data.m_carryOver.getProvTuitionForTaxYear(TaxYear::PriorText);
        if (lastYear) {
            lastYear->fld_TuitionUnusedAmtFed = federal;
            lastYear->fld_TuitionUnusedAmtProv = provincial;
            if (t1) {
                t1->fld_TuitionUnusedAmtFed_LYA = federal;
                t1->fld_TuitionUnusedAmtProv_LYA = provincial;
            }
        }
        // Set even when there is neither a last-year record nor a Schedule 11, so the provincial
        // side gets the amount in any case.
        getMultiProvsTaxMgr().setProvAmountClaimed(11001, provincial);
        if (s11) {
            s11->fld_CTC_limit = data.m_summary.trainingCreditLimit.empty()
                ? 0.0
                : myStringToDouble(data.m_summary.trainingCreditLimit);
            s11->fld_Unused = federal;
            takeFormAsPersons(s11);
        }
    }

    // One positive sum is enough to ask for Schedule 7, and then all four are written. With only
    // 500 of the person's own current contributions, the other three fields become 0, replacing
    // whatever stood there.
    if (options->allowRRSPContribution()
        && (isPositiveAmount(ownPrior) || isPositiveAmount(spousePrior)
            || isPositiveAmount(ownCurrent) || isPositiveAmount(spouseCurrent))) {
        if (auto *s7 = recordCast<TaxData_Sch7>(GetFormData(Form::SCH7, true))) {
            s7->fld_spouse_2 = spousePrior;
            s7->fld_spouse_3 = spouseCurrent;
            s7->fld_2 = ownPrior;
            s7->fld_3 = ownCurrent;
            takeFormAsPersons(s7);
        }
    }

    if (options->allowRRSPLimit()) {
        const double limit = myStringToDouble(data.m_summary.rrspDeductionLimit);
        const double unused = myStringToDouble(data.m_summary.rrspUnusedContribution);
        // With neither amount positive, Schedule 7 and the last-year record keep their values. The
        // fields written here differ from those of the contributions above, so the two blocks do
        // not overwrite each other.
        if (isPositiveAmount(limit) || isPositiveAmount(unused)) {
            if (auto *s7 = recordCast<TaxData_Sch7>(GetFormData(Form::SCH7, true))) {
                s7->fld_1 = unused;
                s7->fld_10 = limit;
                takeFormAsPersons(s7);
            }
            if (lastYear) {
                lastYear->fld_RRSP_Unused = unused;
                lastYear->fld_RRSP_limit = limit;
            }
        }
    }

    if (options->allowHBPLLP()) {
        const double hbp = data.m_summary.getHBPRequiredRepaymentForYear(TaxYear::Text);
        const double llp = data.m_summary.getLLPRequiredRepaymentForYear(TaxYear::Text);
        // One positive repayment is enough to write both, so a zero can replace an earlier amount.
        if ((isPositiveAmount(hbp) || isPositiveAmount(llp)) && lastYear) {
            lastYear->fld_RRSP_HBPRepay = hbp;
            lastYear->fld_RRSP_LLPRepay = llp;
            if (t1) {
                t1->fld_RRSP_HBPRepay_LYA = hbp;
                t1->fld_RRSP_LLPRepay_LYA = llp;
            }
        }
    }

    // The return is stamped with flag and date even if the options allowed nothing; only null
    // options, which end AutoFillReturn() early, prevent it.
    if (t1) {
        t1->fld_AFRFlag = 1;
        t1->fld_AFRDate = Clock::today();
    }
}

int IndividualTaxData::AutoFillReturn(TDDTaxDataOnePerson &data, DataAFR *options)
{
    AutoFillState st;
    st.data = &data;
    st.options = options;

    if (!options)
        return 0;

    // The order matters. Clearing goes first, because run later it would also remove the freshly
    // marked slips, and the slips go before the amounts, because they produce the RRSP sums.
    autoFillRemoveEarlierApplication(st);
    autoFillSlips(st);
    autoFillAmounts(st);
    return 0;
}

// Turns the loaded return into the new year's in place: it saves the old result, sorts the forms
// into removed and converted, and then deals with slips and notes. Without options, or without a
// T1 or T1159, nothing is changed.
void IndividualTaxData::Build2003DataTo2004(STRUCT_IMPORT_LASTYEAR_PARAM *options)
{
    if (!options || (!HasForm(Form::T1) && !HasForm(Form::T1159)))
        return;

    // The prior year's result is kept as a reference copy.
    CTaxData_Form *result = GetFormData(Form::T1KS, true);
    CTaxData_Form *reference = GetFormData(Form::T1KS_PRIORYEAR, true);
    // Copied before the loop below, which converts the T1KS itself. The copy is skipped in that
    // loop, so the old figures survive.
    if (result && reference)
        *reference = *result;

    // The application's only purpose; every form is asked with it.
    const unsigned char purpose = Purpose::Netfile;
    static const ENUMTYPE_FORM dropped[] = {Form::SCH8,
        Form::T626,
        Form::T1219_ON,
        Form::T79,
        Form::T4164,
        Form::T1005,
        Form::T1317,
        Form::RETIRED_141,
        Form::T1KS_REFILE};
    // Removal waits until the walk over m_formList is done, as it changes that list.
    std::vector<CTaxData_Form *> toRemove;
    int newSchedule8Count = 0;
    for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList) {
        CTaxData_Form *form = entry->data;
        if (!form)
            continue;
        // keepForms overrides a form's own refusal but not the dropped list below. A refused RC381
        // leaves the loop here and so gets no new Schedule 8.
        if (!options->keepForms && !form->ShouldBeImported(purpose, m_nProvince)) {
            toRemove.push_back(form);
            continue;
        }
        if (std::find(std::begin(dropped), std::end(dropped), entry->type) != std::end(dropped)) {
            toRemove.push_back(form);
            continue;
        }
        if (entry->type == Form::RC381) {
            // RC381 has no successor of its own: a new Schedule 8 takes its place.
            toRemove.push_back(form);
            // Only counted here: adding a form inside the loop would change the list being walked.
            // One Schedule 8 is made per RC381 afterwards.
            ++newSchedule8Count;
            continue;
        }
        if (entry->type == Form::T1KS_PRIORYEAR)
            continue;
        // Self-employment forms can keep all their data through includeSelfBusiness even when
        // copyAll is off; other forms depend on copyAll alone.
        const bool keepAll
            = options->copyAll || (IsSFDForm(entry->type) && options->includeSelfBusiness);
        form->ChangeToNewYearData(keepAll);
    }
    for (CTaxData_Form *form : toRemove)
        removeListedForm(m_formList, form, *this);
    for (int i = 0; i < newSchedule8Count; ++i)
        NewFormDataItem(Form::SCH8_14, GetNextUniqueID(), true, 0, false);

    const double moving = m_dCarriedMovingAmount;
    // The last test treats an amount that differs from 20000 only by rounding as 20000. So 15000
    // is carried over, while 0, 20000 and 25000 are not.
    if (isNonZeroAmount(moving) && moving < 20000.0 && isNonZeroAmount(moving - 20000.0)) {
        // Written after the conversion loop, so that the T1's own change to the new year cannot
        // overwrite it.
        if (auto *t1 = recordCast<TaxData_T1New>(GetFormData(Form::T1, false)))
            t1->fld_219A = moving;
    }

    // keepForms decides about slips as well. Kept slips are converted with copyAll alone, as
    // includeSelfBusiness has no effect on them; otherwise all slips go.
    if (options->keepForms) {
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList) {
            if (entry->data)
                entry->data->ChangeToNewYearData(options->copyAll != 0);
        }
    } else {
        // The pointers are copied first, because each removal changes m_slipList.
        std::vector<CTaxData_Form *> slips;
        for (STRUCT_SLIPDATA_ITEM_2004 *entry : m_slipList)
            slips.push_back(entry->data);
        for (CTaxData_Form *slip : slips)
            RemoveSlipData(slip);
    }

    if (!options->keepNotes) {
        std::vector<CTaxData_Form *> notes;
        for (STRUCT_NOTEDATA_ITEM_2004 *entry : m_noteList)
            notes.push_back(entry->data);
        for (CTaxData_Form *note : notes)
            RemoveNoteData(note);
    }
}
