#pragma once

// What the forms that take a person's rents from real property know of them: the result of the
// one calculation over all the person's rental statements and rental partnerships.
class RentalIncome
{
public:
    RentalIncome() = default;
    RentalIncome(bool any, double gross, double net, bool reportedOnReturn)
        : m_any(any)
        , m_gross(gross)
        , m_net(net)
        , m_reportedOnReturn(reportedOnReturn)
    { }

    // A rental statement or a partnership's rental entry.
    bool any() const { return m_any; }
    // The statements' gross rents (line 8299) and the rental entries' gross income.
    double gross() const { return m_gross; }
    // The statements' net rents (line 9946) and the rental entries' net income.
    double net() const { return m_net; }
    // Whether the person's own return reports the rents (see RentalStatements::reportedOnReturn).
    bool reportedOnReturn() const { return m_reportedOnReturn; }
    // Rents the person's return leaves to a section 216 return: they count in world income all
    // the same (Schedule A line 3).
    bool leftToSection216Return() const { return m_any && !m_reportedOnReturn; }

protected:
    bool m_any = false;
    double m_gross = 0.0;
    double m_net = 0.0;
    bool m_reportedOnReturn = true;
};
