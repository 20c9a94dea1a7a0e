#pragma once

// The income-tested supplement of the Nova Scotia personal amounts: a maximum that shrinks at a
// rate per dollar of income above a threshold, prorated by the days of the year that the person
// was in Canada and that the return covers, whichever is fewer.
class CNSSupplementCalc
{
public:
    CNSSupplementCalc(double maximum,
        double threshold,
        double rate,
        int daysInCanada,
        int daysInReturn,
        int daysInYear);

    double calc(double income) const;

private:
    double m_dMaximum;
    double m_dThreshold;
    double m_dRate;
    double m_dDaysInCanada;
    double m_dDaysInReturn;
    double m_dDaysInYear;
};
