#pragma once

class CString;

// A person's or the family's one-line result: "<name> [Bal. Due: x]" for an amount owing,
// otherwise "<name> [Refund: x]" with the refund as a positive amount.
void getShortResult(const CString &name, double amount, CString &result);

// The status line of a calculated return, as the batch report writes it:
// "[Total Income]=x [Net Income]=x [Taxable Income]=x [<resultLabel>]=x".
CString getReturnStatusLine(double totalIncome,
    double netIncome,
    double taxableIncome,
    const char *resultLabel,
    double resultAmount);
