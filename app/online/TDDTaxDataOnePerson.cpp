/*
 * Reads one taxpayer's downloaded tax data from XML, renders it as an HTML page and stores XML and
 * page in the database. parseXMLData checks the whole item for amounts out of range before it
 * fills anything else, then reads the summary, client, carry-over and slip sections into members.
 * Repeated items go into arrays of fixed capacity with a count beside each, and rendering relies
 * on those counts. saveToSqliteDB renders what parsing left, so parsing comes first. The table of
 * set-off telephones is shared by the objects, loaded at the first lookup and guarded by one
 * mutex.
 */
#include "TDDTaxDataOnePerson.h"

#include "DateUtils.h"
#include "FileUtils.h"
#include "HtmlUtils.h"
#include "MathUtils.h"
#include "MyTiXmlHandle.h"
#include "StringUtils.h"
#include "TaxSlip.h"
#include "TaxSlipMBRentalAssistSlip.h"
#include "TaxSlipPRPP.h"
#include "TaxSlipRC210.h"
#include "TaxSlipRC62.h"
#include "TaxSlipRRSPReceipt.h"
#include "TaxSlipT1204.h"
#include "TaxSlipT2202.h"
#include "TaxSlipT3.h"
#include "TaxSlipT4.h"
#include "TaxSlipT4A.h"
#include "TaxSlipT4AOAS.h"
#include "TaxSlipT4AP.h"
#include "TaxSlipT4E.h"
#include "TaxSlipT4FHSA.h"
#include "TaxSlipT4RIF.h"
#include "TaxSlipT4RSP.h"
#include "TaxSlipT5.h"
#include "TaxSlipT5007.h"
#include "TaxSlipT5008.h"
#include "TaxSlipT5013.h"
#include "TddDataStore.h"
#include "TddWebService.h"
#include "XmlHelpers.h"

#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <functional>
#include <vector>

// The list holds the program rows we have (PFRA); the CRA's full list cannot be had here, so a
// set-off of another program shows no telephone.
CString TDDTaxDataOnePerson::m_strSetOffCodeFilePath = ":/tdd/tdd/cde-elements-22b.csv";
// Shown in the GST/HST line of summaryToHtml, which escapes it there.
CString TDDTaxDataOnePerson::m_strGstHstFilingAddress = "canada.ca/gst-hst-file";
// Program code to telephone number. Touch it only while holding setOffMutex.
std::map<std::string, std::string> TDDTaxDataOnePerson::m_SetOffCodeMap;
// Tells that a load was tried, not that it succeeded.
bool TDDTaxDataOnePerson::m_bLoadSetOffCodeMap = false;

namespace {
QMutex &setOffMutex()
{
    // A local static is built at the first call, and safely so when several threads arrive
    // together. The mutex is not recursive: code that holds it must not call a function that locks
    // it again.
    static QMutex mutex;
    return mutex;
}

// A repeated item: the first child so named, then every following sibling element, up to the
// capacity; returns how many were visited.
int forEachRepeated(
    MyTiXmlHandle first, int capacity, const std::function<void(TiXmlElement *, int)> &visit)
{
    int count = 0;
    // With a capacity of 3 and five elements the visitor gets indexes 0, 1 and 2 and the result is
    // 3; the other two elements are dropped. The visitor can therefore index its array without a
    // check of its own.
    for (TiXmlElement *element = first.ToElement(); element && count < capacity;
         element = element->NextSiblingElement())
        visit(element, count++);
    return count;
}

std::string text(TiXmlElement *element, const char *name)
{
    return getElementSubEleStringText(element, name);
}

std::string ownText(TiXmlElement *element)
{
    // GetText is null for an element without text, so both that and a missing element become an
    // empty string.
    const char *value = element ? element->GetText() : nullptr;
    return value ? value : "";
}

using SlipFactory = TaxSlip *(*)();
// Gives every slip class a creator of the same signature, so that the table below can hold them
// side by side. The caller owns the new slip.
template <typename Kind>
TaxSlip *makeSlip()
{
    return new Kind;
}

// Local element names, without prefix, and the class that reads each. Supporting another slip
// means adding a row here; an element whose name is not listed is skipped by parseXMLDataForSlips.
const std::pair<const char *, SlipFactory> kSlipKinds[] = {{"T4Slip", makeSlip<TaxSlipT4>},
    {"T4ASlip", makeSlip<TaxSlipT4A>},
    {"T4ESlip", makeSlip<TaxSlipT4E>},
    {"RC62Slip", makeSlip<TaxSlipRC62>},
    {"T5Slip", makeSlip<TaxSlipT5>},
    {"T3Slip", makeSlip<TaxSlipT3>},
    {"T4AOASSlip", makeSlip<TaxSlipT4AOAS>},
    {"T4RSPSlip", makeSlip<TaxSlipT4RSP>},
    {"T4APSlip", makeSlip<TaxSlipT4AP>},
    {"T2202Slip", makeSlip<TaxSlipT2202>},
    {"T5007Slip", makeSlip<TaxSlipT5007>},
    {"T5008Slip", makeSlip<TaxSlipT5008>},
    {"T5013Slip", makeSlip<TaxSlipT5013>},
    {"T4RIFSlip", makeSlip<TaxSlipT4RIF>},
    {"RC210Slip", makeSlip<TaxSlipRC210>},
    {"RRSPContributionReceiptSlip", makeSlip<TaxSlipRRSPReceipt>},
    {"ManitobaRentAssistSlip", makeSlip<TaxSlipMBRentalAssistSlip>},
    {"PRPPSlip", makeSlip<TaxSlipPRPP>},
    {"T1204Slip", makeSlip<TaxSlipT1204>},
    {"T4FHSASlip", makeSlip<TaxSlipT4FHSA>}};

void item(CString &html, const std::string &value, const char *label, const char *dflt = "")
{
    toHtmlOneLineItem(html, value, label, dflt);
}
} // namespace

TDDTaxDataOnePerson::TDDTaxDataOnePerson(int taxYear)
    : m_taxYear(taxYear)
{ }

TDDTaxDataOnePerson::~TDDTaxDataOnePerson()
{
    // Both loops run over the whole arrays and not just up to the counts, so unused entries must
    // be null, which delete ignores.
    for (StructYearAmount *loss : m_businessInvestmentLosses)
        delete loss;
    for (TaxSlip *slip : m_slips)
        delete slip;
}

// Takes ownership in either case. When the array is full the slip is deleted, so after false the
// caller must not use the pointer again.
bool TDDTaxDataOnePerson::appendSlip(TaxSlip *slip)
{
    if (m_slipCount >= MaxSlips) {
        delete slip;
        return false;
    }
    m_slips[m_slipCount++] = slip;
    return true;
}

// Returns -1 without a taxpayer identifier, AmountOutOfRange when an amount fails the check, else
// 0. Each of the four sections is optional, and a missing one leaves its members as they were.
int TDDTaxDataOnePerson::parseXMLData(TiXmlElement *element)
{
    const MyTiXmlHandle itemHandle(element);
    TiXmlElement *id = itemHandle.FirstChildElement("IndividualTaxpayerIdentifier").ToElement();
    if (!id)
        return -1;
    m_taxpayerId = ownText(id);
    // Checked before any section is read, so a refused item leaves only the taxpayer id and the
    // offending amount set.
    m_amountOutOfRange = firstAmountOutOfRange(element);
    if (!m_amountOutOfRange.empty())
        return AmountOutOfRange;
    if (TiXmlElement *summary = itemHandle.FirstChildElement("Summary").ToElement())
        parseSummary(summary);
    if (TiXmlElement *client = itemHandle.FirstChildElement("Client").ToElement())
        parseClient(client);
    if (TiXmlElement *carryOver = itemHandle.FirstChildElement("CarryOver").ToElement())
        parseCarryOver(carryOver);
    if (TiXmlElement *slips = itemHandle.FirstChildElement("Slips").ToElement())
        parseXMLDataForSlips(slips);
    return 0;
}

namespace {

bool isAmountElement(const TiXmlElement *element)
{
    QString name = QString::fromUtf8(element->Value());
    // Drops a namespace prefix: ns:InstalmentAmount has its colon at 2 and is cut from 3. Without
    // a colon indexOf gives -1, and -1 + 1 = 0 keeps the whole name.
    name = name.mid(name.indexOf(QLatin1Char(':')) + 1);
    // An element with a boxNumber attribute is checked whatever its name; text in it that is not a
    // number is let through by isNumberOutOfRange.
    return name.endsWith(QLatin1String("Amount"), Qt::CaseInsensitive)
        || element->Attribute("boxNumber");
}

// A text that reads as a number (as myStringToDouble reads it) whose value is out of range.
bool isNumberOutOfRange(const char *text)
{
    QString number = QString::fromUtf8(text);
    // $1,234.50 becomes 1234.50 before it is matched.
    number.remove(QLatin1Char(',')).remove(QLatin1Char('$'));
    number = number.trimmed();
    // Anchored at both ends, so a date such as 2021-05-01 or a word is not a number and is never
    // reported. 5., .5 and 1e400 do match.
    static const QRegularExpression shape(
        QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    if (!shape.match(number).hasMatch())
        return false;
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    // A number too large for a double, such as 1e400, makes the conversion fail; as its shape was
    // already accepted, that failure means out of range.
    return !ok || !isAmountInRange(value);
}

} // namespace

// Returns the first offending element as its name, a colon and its text, or an empty string when
// every amount is in range.
std::string TDDTaxDataOnePerson::firstAmountOutOfRange(TiXmlElement *item)
{
    // Depth first without recursion: down to the first child, else on to the next sibling of
    // the nearest level that has one.
    for (TiXmlElement *element = item ? item->FirstChildElement() : nullptr; element;) {
        const char *text = element->GetText();
        // A container whose first child is an element has no text of its own and is passed over
        // here; its children are still visited.
        if (text && isAmountElement(element) && isNumberOutOfRange(text))
            return std::string(element->Value()) + ": " + text;
        if (TiXmlElement *child = element->FirstChildElement()) {
            element = child;
            continue;
        }
        // Stopping at item keeps the walk inside it: the siblings of item belong to other
        // taxpayers' data or to the reply around it and must not be judged here.
        while (element && element != item && !element->NextSiblingElement()) {
            TiXmlNode *parent = element->Parent();
            element = parent ? parent->ToElement() : nullptr;
        }
        element = element && element != item ? element->NextSiblingElement() : nullptr;
    }
    return std::string();
}

CString TDDTaxDataOnePerson::amountOutOfRangeMessage(
    const std::string &maskedSin, const std::string &amount)
{
    // The amount comes from the downloaded text and may be of any length, so only its first 80
    // characters are shown.
    const int longest = 80;
    // The three values go into one arg call, so a percent sign and digit inside the amount are not
    // taken for a placeholder.
    return QStringLiteral("For tax payer (S.I.N. %1), the downloaded data was not kept: it holds "
                          "an amount the return cannot take (%2). %3")
        .arg(QString::fromStdString(maskedSin),
            QString::fromUtf8(amount.c_str()).left(longest),
            QString::fromLatin1(kAmountRangeText));
}

// Values are kept as the text that was downloaded, without conversion to numbers, and are later
// printed from that text.
void TDDTaxDataOnePerson::parseSummary(TiXmlElement *summary)
{
    _SummaryStruct &s = m_summary;
    const MyTiXmlHandle h(summary);
    if (TiXmlElement *disability = h.FirstChildElement("DisabilityEligibilities").ToElement())
        s.disabilityCode = text(disability, "DisabilityAmountEligibilityCode");
    s.postalCodeOnFile = text(summary, "PostalCodeOnFile");
    s.instalmentAmount = text(summary, "InstalmentAmount");
    s.trainingCreditLimit = text(summary, "CanadaTrainingCreditLimitAmount");
    s.eiElectionIndicator = text(summary, "EmploymentInsuranceElectionForSelfEmploymentIndicator");
    // Each count comes back no larger than the array's capacity and tells how many entries
    // summaryToHtml may read.
    s.unfiledCount
        = forEachRepeated(h.FirstChildElement("UnfiledReturn").FirstChildElement("TaxYear"),
            _SummaryStruct::MaxUnfiled,
            [&](TiXmlElement *e, int k) { s.unfiledYears[k] = ownText(e); });
    s.rrspHistoryCount = forEachRepeated(
        h.FirstChildElement("RRSPContributionHistory").FirstChildElement("RRSPContribution"),
        _SummaryStruct::MaxRRSPHistory,
        [&](TiXmlElement *e, int k) {
            // A record is kept even if its fields are empty; summaryToHtml leaves such records
            // out.
            StructRRSPHistory &r = s.rrspHistory[k];
            r.taxYear = text(e, "TaxYear");
            r.undeductedContributions = text(e, "UndeductedContributionsAmount");
            r.currentYearContributions = text(e, "CurrentYearContributionsAmount");
            r.totalAvailableContributions = text(e, "TotalAvailableContributionsAmount");
            r.repaymentToHbpOrLlp = text(e, "RepaymentToHBPorLLPAmount");
            r.contributionsDeducted = text(e, "ContributionsDeductedAmount");
            r.totalUnclaimedContributions = text(e, "TotalUnclaimedRRSPContributionsAmount");
        });
    s.uncashedCheque = getElementSubEleStringAsBool(summary, "UncashedChequeIndicator", false);
    s.gstHstReturn = getElementSubEleStringAsBool(summary, "GSTHSTReturnIndicator", false);
    s.manageOnlineMail = getElementSubEleStringAsBool(summary, "ManageOnlineMailIndicator", false);
    s.returnedMail = getElementSubEleStringAsBool(summary, "ReturnedMailIndicator", false);
    s.foreignPropertyDeclared
        = getElementSubEleStringAsBool(summary, "ForeignPropertyDeclaredIndicator", false);
    // Kept as text, unlike the indicators above, because the page prints the value itself and
    // leaves the line out when it is empty.
    s.electronicCorrespondence = text(summary, "ElectronicCorrespondenceIndicator");

    // Null when the taxpayer has no such plan. It is still passed to text and wrapped in a handle,
    // so both must go on accepting null.
    TiXmlElement *hbp = h.FirstChildElement("HomeBuyerPlan").ToElement();
    s.hbpUpdateDate = text(hbp, "updateDate");
    s.hbpOutstandingBalance = text(hbp, "HomeBuyerPlanOutstandingBalanceAmount");
    s.hbpRepaymentRemaining = text(hbp, "HomeBuyerPlanRequiredRepaymentRemainingAmount");
    s.hbpRepaymentToDate = text(hbp, "HomeBuyerPlanRepaymentToDateAmount");
    s.hbpRequiredCount
        = forEachRepeated(MyTiXmlHandle(hbp)
                              .FirstChildElement("HomeBuyerPlanRequiredRepaymentAmount")
                              .FirstChildElement("RequiredRepayment"),
            _SummaryStruct::MaxRepayments,
            [&](TiXmlElement *e, int k) {
                const char *year = e->Attribute("year");
                // The year is an attribute and the amount the element's own text: year 2021 around
                // 500 is stored as the pair 2021, 500. A missing attribute gives an empty year.
                s.hbpRequired[k] = {year ? year : "", ownText(e)};
            });
    // Read in the same way as the home buyer plan, and likewise null when absent.
    TiXmlElement *llp = h.FirstChildElement("LifeLongLearningPlan").ToElement();
    s.llpUpdateDate = text(llp, "updateDate");
    s.llpRepayableBalance = text(llp, "LifeLongLearningPlanRepayableBalanceAmount");
    s.llpRepaymentRemaining = text(llp, "LifeLongLearningPlanRequiredRepaymentRemainingAmount");
    s.llpRepaymentToDate = text(llp, "LifeLongLearningPlanRepaymentToDateAmount");
    s.llpRequiredCount
        = forEachRepeated(MyTiXmlHandle(llp)
                              .FirstChildElement("LifeLongLearningPlanRequiredRepaymentAmount")
                              .FirstChildElement("RequiredRepayment"),
            _SummaryStruct::MaxRepayments,
            [&](TiXmlElement *e, int k) {
                const char *year = e->Attribute("year");
                s.llpRequired[k] = {year ? year : "", ownText(e)};
            });
    if (TiXmlElement *rrsp = h.FirstChildElement("RegisteredRetirementSavingsPlan").ToElement()) {
        // Here the update date is an attribute, whereas both plans above carry theirs as a child
        // element.
        const char *date = rrsp->Attribute("updateDate");
        s.rrspUpdateDate = date ? date : "";
        s.rrspDeductionLimit = text(rrsp, "DeductionLimitAmount");
        s.rrspUnusedContribution = text(rrsp, "UnusedContributionAmount");
    }
}

void TDDTaxDataOnePerson::parseClient(TiXmlElement *client)
{
    const MyTiXmlHandle h(client);
    m_nonResidentSourceDeduction
        = getElementSubEleStringAsBool(client, "NonResidentSourceDeductionIndicator", false);
    m_bankrupt = getElementSubEleStringAsBool(client, "BankruptIndicator", false);
    m_canadaWorkersBenefit
        = getElementSubEleStringAsBool(client, "CanadaWorkersBenefitIndicator", false);
    m_refundExamination = getElementSubEleStringAsBool(client, "RefundExaminationIndicator", false);
    m_craOnlineServiceRegistration
        = getElementSubEleStringAsBool(client, "CRAOnlineServiceRegistrationIndicator", false);
    m_currentYearReturn = getElementSubEleStringAsBool(client, "CurrentYearReturnIndicator", false);
    m_cebDebtOwing = getElementSubEleStringAsBool(client, "CEBDebtOwingIndicator", false);
    m_craOnlineServiceRegistrationCode = text(client, "CRAOnlineServiceRegistrationCode");
    m_emigrationDate = text(client, "EmigrationDate");
    m_immigrationDate = text(client, "ImmigrationDate");
    // Separate from the code of the same name under Summary, which goes to m_summary and is the
    // one shown on the page.
    if (TiXmlElement *disability = h.FirstChildElement("DisabilityEligibilities").ToElement())
        m_clientDisabilityCode = text(disability, "DisabilityAmountEligibilityCode");
    // FirstChildElement is called without a name here, so each child of Reassessments counts as a
    // record, whatever it is called.
    m_reassessmentCount = forEachRepeated(h.FirstChildElement("Reassessments").FirstChildElement(),
        MaxClientItems,
        [&](TiXmlElement *e, int k) {
            m_reassessments[k] = {text(e, "TaxYear"), text(e, "ReassessmentDate")};
        });
    m_refundSetoffCode = text(client, "RefundSetoffCode");
    // Program code, id, amount and telephone lie in four parallel arrays, so one index k must be
    // used for all of them.
    m_setoffCount
        = forEachRepeated(h.FirstChildElement("RefundSetOffs").FirstChildElement("RefundSetoff"),
            MaxSetoffs,
            [&](TiXmlElement *e, int k) {
                m_setoffProgramCode[k] = text(e, "RefundSetoffProgramCode");
                m_setoffProgramId[k] = text(e, "RefundSetoffProgramID");
                m_setoffProgramAmount[k] = text(e, "RefundSetoffProgramAmount");
                // Looked up during parsing, and the first lookup also loads the telephone table.
                // The lookup takes setOffMutex, so parseClient must not run while that is held. An
                // unknown code gives an empty telephone.
                m_setoffPhone[k] = GetPhoneForSetOffCode(m_setoffProgramCode[k]);
            });
    if (TiXmlElement *inProgress = h.FirstChildElement("ReassessmentInProgress").ToElement()) {
        m_reassessmentInProgress
            = getElementSubEleStringAsBool(inProgress, "ReassessmentInProgressIndicator", false);
    }
    // Taken from the same parent as the indicator above, but as a list, since several years may be
    // under reassessment at once.
    m_reassessmentYearCount = forEachRepeated(
        h.FirstChildElement("ReassessmentInProgress").FirstChildElement("ReassessmentTaxYear"),
        MaxClientItems,
        [&](TiXmlElement *e, int k) { m_reassessmentYears[k] = ownText(e); });
    m_clientUnfiledCount
        = forEachRepeated(h.FirstChildElement("UnfiledReturn").FirstChildElement("TaxYear"),
            MaxClientItems,
            [&](TiXmlElement *e, int k) { m_clientUnfiledYears[k] = ownText(e); });
}

// One object takes one item: a second call would overwrite the record pointers without freeing
// those already there. Entries beyond an array's capacity are not read, and each count tells how
// many pointers were set.
void TDDTaxDataOnePerson::parseCarryOver(TiXmlElement *carryOver)
{
    StructCarryOver &c = m_carryOver;
    const MyTiXmlHandle h(carryOver);
    c.nonCapitalLossCount
        = forEachRepeated(h.FirstChildElement("NonCapitalLosses").FirstChildElement(),
            StructCarryOver::MaxLossRecords,
            [&](TiXmlElement *e, int k) {
                // The values are matched to the struct's fields by position. All are strings, so a
                // change in the field order would compile and put amounts under the wrong labels.
                c.nonCapitalLosses[k] = new StructNonCapitalLoss {text(e, "TaxYear"),
                    text(e, "CurrentYearNonCapitalLossAmount"),
                    text(e, "PriorYearNonCapitalLossAmount"),
                    text(e, "SubsequentYearNonCapitalLossAmount")};
            });
    c.capitalGainLossCount
        = forEachRepeated(h.FirstChildElement("CapitalGainLosses").FirstChildElement(),
            StructCarryOver::MaxLossRecords,
            [&](TiXmlElement *e, int k) {
                // By position as well; the inclusion rate comes second, between the year and the
                // amounts.
                c.capitalGainLosses[k] = new StructCapitalGainLoss {text(e, "TaxYear"),
                    text(e, "InclusionRate"),
                    text(e, "TaxableCapitalGainAmount"),
                    text(e, "UnappliedNetLossAmount"),
                    text(e, "PriorYearNetLossAmount"),
                    text(e, "SubsequentYearNetLossAmount")};
            });
    c.capitalGainDeductionCount
        = forEachRepeated(h.FirstChildElement("CapitalGainDeductions").FirstChildElement(),
            StructCarryOver::MaxLossRecords,
            [&](TiXmlElement *e, int k) {
                c.capitalGainDeductions[k] = new StructCapitalGainDeduction {text(e, "TaxYear"),
                    text(e, "CapitalGainDeductionAmount"),
                    text(e, "NetCapitalGainLossAmount"),
                    text(e, "NetFarmPropertyDispositionAmount"),
                    text(e, "NetSmallBusinessShareDispositionAmount")};
            });
    // Federal and provincial tuition have the same shape, a year and an amount carried forward,
    // and so share StructYearAmount; each has its own array and count.
    c.fedTuitionCount = forEachRepeated(
        h.FirstChildElement("FederalTuitionEducationTextBookAmounts").FirstChildElement(),
        StructCarryOver::MaxTuition,
        [&](TiXmlElement *e, int k) {
            c.fedTuition[k]
                = new StructYearAmount {text(e, "TaxYear"), text(e, "CarryForwardAvailableAmount")};
        });
    c.provTuitionCount = forEachRepeated(
        h.FirstChildElement("ProvincialTuitionEducationTextBookAmounts").FirstChildElement(),
        StructCarryOver::MaxTuition,
        [&](TiXmlElement *e, int k) {
            c.provTuition[k]
                = new StructYearAmount {text(e, "TaxYear"), text(e, "CarryForwardAvailableAmount")};
        });
    // These records hang on the object itself and not on m_carryOver, and its destructor frees
    // them. Their year is an attribute, not a child element as in the groups above.
    m_businessInvestmentLossCount
        = forEachRepeated(h.FirstChildElement("BusinessInvestmentLossAmounts")
                              .FirstChildElement("BusinessInvestmentLossAmount"),
            MaxClientItems,
            [&](TiXmlElement *e, int k) {
                const char *year = e->Attribute("year");
                m_businessInvestmentLosses[k] = new StructYearAmount {year ? year : "", ownText(e)};
            });
}

void TDDTaxDataOnePerson::parseXMLDataForSlips(TiXmlElement *slips)
{
    if (!slips)
        return;
    if (const char *remark = slips->Attribute("remark"))
        m_slipsRemark = remark;
    // Ending the loop at MaxSlips means that further slips are not even created; the page then
    // covers the first MaxSlips recognised ones.
    for (TiXmlElement *child = slips->FirstChildElement(); child && m_slipCount < MaxSlips;
         child = child->NextSiblingElement()) {
        std::string name = child->Value();
        // ns:T4Slip is looked up as T4Slip.
        const std::size_t colon = name.find(':');
        if (colon != std::string::npos)
            name = name.substr(colon + 1);
        for (const auto &kind : kSlipKinds) {
            // Whole names are compared, ignoring case, so T4ASlip does not stop at the T4Slip row
            // and the order of the table does not matter.
            if (stricmp(name.c_str(), kind.first) != 0)
                continue;
            TaxSlip *slip = kind.second();
            // Two passes over the same element: the basic part first, then the part belonging to
            // the slip's kind. toHtml prints them in the same order.
            slip->parseXMLDataBasic(child);
            slip->parseXMLData(child);
            // The array owns the slip from here on. The result can be ignored because the loop
            // condition has just made sure of a free place.
            appendSlip(slip);
            break;
        }
    }
}

// Replaces whatever html held and writes a page that begins at the body element. The SIN, time and
// remark are escaped because they are placed straight into the markup. Reads the members only, so
// it can be called repeatedly after one parse.
int TDDTaxDataOnePerson::toHtml(CString &html, const char *sin, const char *updateTime) const
{
    html = "<body>\n";
    html += "<h3>SIN: " + toHtmlEscaped(CString(sin))
        + ", update time: " + toHtmlEscaped(CString(updateTime)) + "</h3>";
    toHtmlNewLine(html);
    html += "<h3>Summary</h3>";
    summaryToHtml(html);
    carryOverToHtml(html);
    html += "<br>";
    toHtmlNewLine(html);
    if (m_slipCount > 0) {
        html += CString::asprintf("<h3>Tax Slips, number of slips = %d</h3><br>\n", m_slipCount);
        for (int i = 0; i < m_slipCount; ++i) {
            if (!m_slips[i])
                continue;
            // Slips are numbered from 1 on the page, while the array counts from 0.
            m_slips[i]->toHtmlBasic(html, i + 1);
            m_slips[i]->toHtml(html, i + 1);
            m_slips[i]->toHtmlDefault(html);
            toHtmlNewLine(html);
        }
    }
    // Outside the test for slips, so a remark is shown even when no slip was kept.
    if (!m_slipsRemark.empty())
        html += "<h3>Tax Slips, remarked as " + toHtmlEscaped(CString(m_slipsRemark))
            + "</h3><br>\n";
    html += "</body>\n";
    return 0;
}

// Writes the summary in a fixed order: single values, unfiled years, RRSP history, the two plans,
// the RRSP limits and last a list of the indicators that are set. Only m_summary and the filing
// address are read; nothing from the Client section appears here.
void TDDTaxDataOnePerson::summaryToHtml(CString &html) const
{
    const _SummaryStruct &s = m_summary;
    item(html, s.disabilityCode, "Client may be able to claim disability tax credit");
    item(html, s.instalmentAmount, "Instalment", "0.0");
    item(html, s.trainingCreditLimit, "Canada Training Credit Limit");
    item(html, s.eiElectionIndicator, "EI Election on self-employment");
    if (s.unfiledCount > 0) {
        toHtmlNewLine(html);
        html += "<font>Unfiled Return(s) for the Following Tax Year(s):</font><br>\n<font>";
        // The years are added directly and not through item, so they have to be escaped here.
        for (int i = 0; i < s.unfiledCount; ++i)
            html += toHtmlEscaped(CString(s.unfiledYears[i])) + " ";
        html += "</font>";
        toHtmlNewLine(html);
    }
    if (s.rrspHistoryCount > 0) {
        toHtmlNewLine(html);
        html += "<h4>RRSP History, RRSP Limit, HBP/LLP:</h4>\n";
        for (int i = 0; i < s.rrspHistoryCount; ++i) {
            const StructRRSPHistory &r = s.rrspHistory[i];
            // A skipped record leaves no gap in the page, as its spacing is written only after its
            // fields.
            if (r.isEmpty())
                continue;
            item(html, r.taxYear, "Tax Year");
            item(html, r.undeductedContributions, "Undeducted Contribution Amount");
            item(html, r.currentYearContributions, "Current Year Contribution Amount");
            item(html, r.totalAvailableContributions, "Total Contribution Amount");
            item(html, r.repaymentToHbpOrLlp, "Repayment to HBP/LLP Amount");
            item(html, r.contributionsDeducted, "Contribution Deducted Amount");
            item(html, r.totalUnclaimedContributions, "Total Unclaimed Contribution Amount");
            toHtmlNewLine(html);
        }
        toHtmlNewLine(html);
    }
    // Shared by both plans, which print the same lines under their own names. They differ in the
    // default for the balance: empty for HBP, 0.0 for LLP. The update date also steers the
    // spacing: without one, no blank lines are set around the block.
    const auto plan = [&](const char *name,
                          const std::string &date,
                          const std::string &balance,
                          const char *balanceDefault,
                          const std::string &toDate,
                          const std::string &remaining,
                          const StructYearAmount *required,
                          int requiredCount) {
        const QString n = QString::fromLatin1(name);
        if (!date.empty())
            toHtmlNewLine(html);
        // The temporary byte array lives until the call ends, so its pointer is valid inside item
        // but must not be kept after it.
        item(html, date, (n + " Update Time").toLatin1().constData());
        item(html, balance, (n + " Outstanding Balance").toLatin1().constData(), balanceDefault);
        item(html, toDate, (n + " Repayment up-to-date").toLatin1().constData(), "0.0");
        item(html, remaining, (n + " Remaining Balance").toLatin1().constData(), "0.0");
        // Bounded by the capacity as well as the count, because the lambda gets a bare pointer
        // that does not know its length.
        for (int i = 0; i < requiredCount && i < _SummaryStruct::MaxRepayments; ++i) {
            // A pair of 2021 and 500 under HBP is printed as tax year: 2021, required amount: 500,
            // with the label HBP Required Repayment.
            item(html,
                QStringLiteral("tax year: %1, required amount: %2")
                    .arg(QString::fromStdString(required[i].year),
                        QString::fromStdString(required[i].amount))
                    .toStdString(),
                (n + " Required Repayment").toLatin1().constData());
        }
        if (!date.empty())
            toHtmlNewLine(html);
    };
    plan("HBP",
        s.hbpUpdateDate,
        s.hbpOutstandingBalance,
        "",
        s.hbpRepaymentToDate,
        s.hbpRepaymentRemaining,
        s.hbpRequired,
        s.hbpRequiredCount);
    plan("LLP",
        s.llpUpdateDate,
        s.llpRepayableBalance,
        "0.0",
        s.llpRepaymentToDate,
        s.llpRepaymentRemaining,
        s.llpRequired,
        s.llpRequiredCount);
    // The blank lines before and after belong to the update date; the three values are handed to
    // item with or without one.
    if (!s.rrspUpdateDate.empty())
        toHtmlNewLine(html);
    item(html, s.rrspUpdateDate, "RRSP Update Time");
    item(html, s.rrspDeductionLimit, "RRSP Deduction Limit");
    item(html, s.rrspUnusedContribution, "RRSP Unused Amount");
    if (!s.rrspUpdateDate.empty()) {
        toHtmlNewLine(html);
        toHtmlNewLine(html);
    }
    html += "<ul>";
    // Needs a name of its own: the table below keeps only a pointer into it, which would dangle if
    // the text were a temporary.
    const QByteArray gstHst
        = ("<li>- All future refunds will be held until all outstanding returns have been "
           "filed.This may include, but is not limited to, any outstanding GST/HST returns. For "
           "information on how to file your business GST/HST returns, visit "
            + toHtmlEscaped(m_strGstHstFilingAddress) + ".")
              .toUtf8();
    // The order of the rows is the order on the page. The texts are added as markup, so anything
    // variable in them must be escaped beforehand, as the address is above.
    const std::pair<bool, const char *> flags[]
        = {{s.uncashedCheque, "<li>- has uncashed cheque(s)"},
            {s.gstHstReturn, gstHst.constData()},
            {s.manageOnlineMail, "<li>- Manage Online Mail Elected"},
            {s.returnedMail, "<li>- Return Mail Elected"},
            {s.foreignPropertyDeclared, "<li>- Foreign Property Declared"}};
    for (const auto &flag : flags) {
        if (!flag.first)
            continue;
        html += flag.second;
        toHtmlNewLine(html);
    }
    if (!s.electronicCorrespondence.empty()) {
        html += "<li>- Electronic Correspondence Preference Indicator = "
            + toHtmlEscaped(CString(s.electronicCorrespondence));
        toHtmlNewLine(html);
    }
    html += "</ul>";
    toHtmlNewLine(html);
}

// Prints six kinds of records through one loop. Each kind is described by a Group, so the loop
// needs to know nothing about the record types, and a further kind needs only another entry in
// groups.
void TDDTaxDataOnePerson::carryOverToHtml(CString &html) const
{
    const StructCarryOver &c = m_carryOver;
    html += "<h3>CarryOver Amounts</h3><br>";
    struct Group
    {
        int count;
        const char *heading;
        const char *open;
        const char *close;
        // Gives the values of record i with their labels, in the order to be printed. An empty
        // list means that there is no record at i and tells the loop to skip it.
        std::function<std::vector<std::pair<std::string, const char *>>(int)> fields;
    };
    // The lambdas capture by reference and are called only in the loop below, while c and this
    // object are still alive.
    const Group groups[] = {
        {c.nonCapitalLossCount,
            "Non-Capital Loss",
            "<p>",
            "</p>",
            [&](int i) -> std::vector<std::pair<std::string, const char *>> {
                // i is always below the group's count, which parseCarryOver limited to the array's
                // capacity.
                const StructNonCapitalLoss *r = c.nonCapitalLosses[i];
                if (!r)
                    return {};
                return {{r->taxYear, "Tax Year"},
                    {r->currentYearAmount, "Current Year Non-Capital Loss Amount"},
                    {r->priorYearAmount, "Prior Year Non-Capital Loss Amount"},
                    {r->subsequentYearAmount, "Subsequent Year Non-Capital Loss Amount"}};
            }},
        {c.capitalGainLossCount,
            "Capital Gain Loss",
            "<p>",
            "</p>",
            [&](int i) -> std::vector<std::pair<std::string, const char *>> {
                const StructCapitalGainLoss *r = c.capitalGainLosses[i];
                if (!r)
                    return {};
                // The inclusion rate is printed as the text received, with the percent sign in its
                // label.
                return {{r->taxYear, "Tax Year"},
                    {r->inclusionRate, " Inclusion Rate %"},
                    {r->taxableCapitalGain, " Taxable Capital Gain Amount"},
                    {r->unappliedNetLoss, "Unapplied Net Loss Amount"},
                    {r->priorYearNetLoss, "Prior Year Net Loss Amount"},
                    {r->subsequentYearNetLoss, "Subsequent Year Net Loss Amount"}};
            }},
        {c.capitalGainDeductionCount,
            "Capital Gain Deduction",
            "<p>",
            "</p>",
            [&](int i) -> std::vector<std::pair<std::string, const char *>> {
                const StructCapitalGainDeduction *r = c.capitalGainDeductions[i];
                if (!r)
                    return {};
                return {{r->taxYear, "Tax Year"},
                    {r->deductionAmount, "Capital Gain Deduction"},
                    {r->netCapitalGainLoss, "Net Capital Gain Loss"},
                    {r->netFarmPropertyDisposition, "Net Farm Property Disposition"},
                    {r->netSmallBusinessShareDisposition, "Net Small Business Share Disposition"}};
            }},
        {c.fedTuitionCount,
            "Federal Tuition Education Textbook Amounts",
            "<font>",
            "</font>",
            [&](int i) -> std::vector<std::pair<std::string, const char *>> {
                const StructYearAmount *r = c.fedTuition[i];
                if (!r)
                    return {};
                return {{r->year, "Tax Year"}, {r->amount, "Carryforward Available Amount"}};
            }},
        {c.provTuitionCount,
            "Provincial Tuition Education Textbook Amounts",
            "<font color=\"#000000\">",
            "</font>",
            [&](int i) -> std::vector<std::pair<std::string, const char *>> {
                const StructYearAmount *r = c.provTuition[i];
                if (!r)
                    return {};
                return {{r->year, "Tax Year"}, {r->amount, "Carryforward Available Amount"}};
            }},
        {m_businessInvestmentLossCount,
            "Business Investment Loss Amounts",
            "<font color=\"#000000\">",
            "</font>",
            [&](int i) -> std::vector<std::pair<std::string, const char *>> {
                const StructYearAmount *r = m_businessInvestmentLosses[i];
                if (!r)
                    return {};
                return {{r->year, "Tax Year"}, {r->amount, "Loss Amount"}};
            }},
    };
    for (const Group &group : groups) {
        // A kind without records leaves out its heading too, so a taxpayer with nothing carried
        // over sees only the section title.
        if (group.count < 1)
            continue;
        toHtmlNewLine(html);
        // The number printed is the stored count, before the loop skips anything.
        html += CString::asprintf("<h4>Total records: %d - %s</h4>\n", group.count, group.heading);
        html += group.open;
        for (int i = 0; i < group.count; ++i) {
            const auto fields = group.fields(i);
            if (fields.empty())
                continue;
            for (const auto &field : fields)
                item(html, field.first, field.second);
            toHtmlNewLine(html);
        }
        html += group.close;
    }
}

// Returns 0 when stored and -1 for every failure, unlike NOATaxDataOnePerson::saveToSqliteDB,
// which returns 1 when stored. No exception leaves it, and log may be null.
int TDDTaxDataOnePerson::saveToSqliteDB(
    QSqlDatabase *db, FILE *log, const std::string &sin, const std::string &xml)
{
    try {
        CString time;
        // Taken once, so the time printed on the page and the time of the row are the same.
        getXMLDateTimeString(false, time);
        CString page;
        // Rendered before the database is touched, so an exception here leaves no new taxpayer
        // entry behind.
        toHtml(page, sin.c_str(), time.toUtf8().constData());
        CString name;
        int id = locateIDForSIN(db, sin.c_str(), name);
        // An id of 0 means the SIN is not known yet, and a taxpayer is then created for it.
        if (id == 0) {
            if (log)
                std::fprintf(log, "cannot locate id=%d\n", 0);
            id = saveSINReturnID(db, sin.c_str());
        }
        if (log)
            std::fprintf(log, "save into id=%d\n", id);
        // A row under no taxpayer would never be listed: nothing is stored then.
        const int stored = id > 0 ? updateDataForSIN(db,
                               id,
                               time.toUtf8().constData(),
                               xml.c_str(),
                               page.toUtf8().constData(),
                               m_taxYear)
                                  : 0;
        if (log) {
            std::fprintf(log, "save into db=%d\n", stored);
            std::fflush(log);
        }
        // Only 2 from updateDataForSIN counts as stored; 0, 1 or any other value is reported as a
        // failure.
        return stored == 2 ? 0 : -1;
    } catch (...) {
        if (log) {
            std::fprintf(log, "failed to save into db\n");
            std::fflush(log);
        }
        return -1;
    }
}

// Fills the shared map and does not lock by itself: the caller must hold setOffMutex. A file that
// cannot be read, or an exception, is passed over, and lookups then find whatever was loaded so
// far, possibly nothing.
void TDDTaxDataOnePerson::InitSetOffCodeMap()
{
    try {
        std::string content;
        if (loadFileToString(m_strSetOffCodeFilePath, content, 64, 64) != 0)
            return;
        std::vector<std::vector<std::string>> rows;
        ParseCSV(content, rows);
        // Row 0 holds the column headings, so a table needs at least two rows to be of use.
        if (rows.size() < 2)
            return;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto &row = rows[i];
            // Short rows, such as blank lines, are skipped; this also guarantees that row[1]
            // exists.
            if (row.size() < 4)
                continue;
            // The second column is the program code and the last one the telephone, however many
            // columns lie between. emplace keeps an existing entry, so for a repeated code the
            // first row wins.
            m_SetOffCodeMap.emplace(row[1], row.back());
        }
    } catch (...) {
    }
}

std::string TDDTaxDataOnePerson::GetPhoneForSetOffCode(const std::string &code)
{
    QMutexLocker lock(&setOffMutex());
    if (!m_bLoadSetOffCodeMap) {
        // Set before the attempt, so a missing or unreadable file is tried once and not at every
        // lookup.
        m_bLoadSetOffCodeMap = true;
        // Must come before the load, because the default path points into the compiled resources.
        initTddResources();
        InitSetOffCodeMap();
    }
    const auto found = m_SetOffCodeMap.find(code);
    // Returned as a copy, made while the lock is still held, so a reset on another thread cannot
    // take the text away.
    return found == m_SetOffCodeMap.end() ? std::string() : found->second;
}

// Path, map and flag change under one lock, so no lookup sees a mixture of old and new. The file
// is read at the next lookup, not here.
void TDDTaxDataOnePerson::resetSetOffCodeMap(const CString &path)
{
    QMutexLocker lock(&setOffMutex());
    m_strSetOffCodeFilePath = path;
    // Needed before a reload: emplace would otherwise keep the old telephone for each code found
    // in both files.
    m_SetOffCodeMap.clear();
    m_bLoadSetOffCodeMap = false;
}
