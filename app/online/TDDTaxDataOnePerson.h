#pragma once

#include "CString.h"
#include "StructCarryOver.h"
#include "StructReassessment.h"
#include "_SummaryStruct.h"

#include <cstdio>
#include <map>
#include <string>

class QSqlDatabase;
class TaxSlip;
class TiXmlElement;

// One taxpayer's downloaded tax data, every value as the XML text it came as; owns its records
// and slips.
class TDDTaxDataOnePerson
{
public:
    static constexpr int MaxSlips = 2048;
    static constexpr int MaxSetoffs = 40;
    static constexpr int MaxClientItems = 20;

    explicit TDDTaxDataOnePerson(int taxYear);
    TDDTaxDataOnePerson(const TDDTaxDataOnePerson &) = delete;
    TDDTaxDataOnePerson &operator=(const TDDTaxDataOnePerson &) = delete;
    virtual ~TDDTaxDataOnePerson();

    // parseXMLData: the item holds an amount the return cannot take.
    static constexpr int AmountOutOfRange = -3;

    // Fills the object from one taxpayer item; -1 when it has no taxpayer identifier,
    // AmountOutOfRange (with m_amountOutOfRange saying which) when an amount is not a number
    // below the amount bound.
    int parseXMLData(TiXmlElement *item);
    // The first amount of the item ("Name: text") that is a number out of the amount range;
    // empty when there is none. Amounts are the elements named "...Amount" and the numbered boxes.
    static std::string firstAmountOutOfRange(TiXmlElement *item);
    // The user's message for an item refused for the amount; maskedSin as the logs show it.
    static CString amountOutOfRangeMessage(const std::string &maskedSin, const std::string &amount);
    void parseXMLDataForSlips(TiXmlElement *slips);
    // Replaces html with the page of this person.
    int toHtml(CString &html, const char *sin, const char *updateTime) const;
    // Stores the person under the SIN with the item's XML; log may be null. 0 when stored.
    int saveToSqliteDB(QSqlDatabase *db, FILE *log, const std::string &sin, const std::string &xml);

    // Takes the slip; a slip beyond the capacity is deleted. False then.
    bool appendSlip(TaxSlip *slip);

    // The telephone of a refund set-off program; empty when the code is not listed.
    static std::string GetPhoneForSetOffCode(const std::string &code);
    static void InitSetOffCodeMap();
    // Points the set-off table at another list and forgets what was loaded (tests).
    static void resetSetOffCodeMap(const CString &path);

    int m_taxYear;
    std::string m_taxpayerId;
    std::string m_amountOutOfRange;
    _SummaryStruct m_summary;
    bool m_nonResidentSourceDeduction = false;
    bool m_bankrupt = false;
    bool m_canadaWorkersBenefit = false;
    bool m_refundExamination = false;
    bool m_craOnlineServiceRegistration = false;
    bool m_currentYearReturn = false;
    bool m_cebDebtOwing = false;
    std::string m_craOnlineServiceRegistrationCode;
    std::string m_emigrationDate;
    std::string m_immigrationDate;
    std::string m_clientDisabilityCode;
    std::string m_refundSetoffCode;
    int m_setoffCount = 0;
    std::string m_setoffProgramCode[MaxSetoffs];
    std::string m_setoffProgramId[MaxSetoffs];
    std::string m_setoffProgramAmount[MaxSetoffs];
    std::string m_setoffPhone[MaxSetoffs];
    int m_reassessmentCount = 0;
    StructReassessment m_reassessments[MaxClientItems];
    bool m_reassessmentInProgress = false;
    int m_reassessmentYearCount = 0;
    std::string m_reassessmentYears[MaxClientItems];
    int m_clientUnfiledCount = 0;
    std::string m_clientUnfiledYears[MaxClientItems];
    StructCarryOver m_carryOver;
    int m_businessInvestmentLossCount = 0;
    StructYearAmount *m_businessInvestmentLosses[MaxClientItems] = {};
    std::string m_slipsRemark;
    int m_slipCount = 0;
    TaxSlip *m_slips[MaxSlips] = {};

    static CString m_strSetOffCodeFilePath;
    // The GST/HST filing address of the held-refunds notice on the page; a setting.
    static CString m_strGstHstFilingAddress;
    static std::map<std::string, std::string> m_SetOffCodeMap;
    static bool m_bLoadSetOffCodeMap;

private:
    void parseSummary(TiXmlElement *summary);
    void parseClient(TiXmlElement *client);
    void parseCarryOver(TiXmlElement *carryOver);
    void summaryToHtml(CString &html) const;
    void carryOverToHtml(CString &html) const;
};
