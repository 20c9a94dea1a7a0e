#pragma once

#include "StructRRSPHistory.h"
#include "StructYearAmount.h"

#include <string>

// The summary part of one person's downloaded tax data.
struct _SummaryStruct
{
    static constexpr int MaxUnfiled = 100;
    static constexpr int MaxRRSPHistory = 100;
    static constexpr int MaxRepayments = 10;

    // The required repayment of that year (the first entry of it); 0 when none.
    double getHBPRequiredRepaymentForYear(const char *year) const;
    double getLLPRequiredRepaymentForYear(const char *year) const;

    std::string disabilityCode;
    std::string postalCodeOnFile;
    std::string instalmentAmount;
    std::string trainingCreditLimit;
    std::string eiElectionIndicator;
    int unfiledCount = 0;
    std::string unfiledYears[MaxUnfiled];
    int rrspHistoryCount = 0;
    StructRRSPHistory rrspHistory[MaxRRSPHistory];
    StructYearAmount hbpRequired[MaxRepayments];
    int hbpRequiredCount = 0;
    std::string hbpOutstandingBalance;
    std::string hbpRepaymentRemaining;
    std::string hbpRepaymentToDate;
    std::string hbpUpdateDate;
    StructYearAmount llpRequired[MaxRepayments];
    int llpRequiredCount = 0;
    std::string llpRepayableBalance;
    std::string llpRepaymentRemaining;
    std::string llpRepaymentToDate;
    std::string llpUpdateDate;
    std::string rrspUpdateDate;
    std::string rrspDeductionLimit;
    std::string rrspUnusedContribution;
    bool uncashedCheque = false;
    bool gstHstReturn = false;
    bool manageOnlineMail = false;
    bool returnedMail = false;
    bool foreignPropertyDeclared = false;
    std::string electronicCorrespondence;
};
