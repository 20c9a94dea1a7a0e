#pragma once

#include "Counted.h"

#include <QString>

#include <functional>
#include <limits>

// The range a form holds a typed count, rate or number of days in: 0 to its most, what it counts
// naming it. Below 0 it would turn the amount it multiplies negative.
class TypedHold
{
public:
    static constexpr double NoMost = std::numeric_limits<double>::infinity();

    TypedHold(Counted counted, double most);
    // A most the form knows only from the rest of the return when the person types (the children
    // its dependant list counts): what a file brings is held at 0 or more, and the form's
    // calculation brings it down to the most.
    TypedHold(Counted counted, std::function<double()> most);

    Counted counted() const { return m_counted; }
    // The most now.
    double most() const;
    bool takes(double value) const;
    // The value within the range nearest to value.
    double held(double value) const;
    // The same, by the most known without the rest of the return: for what a file brings.
    double heldAsRead(double value) const;

    // What a page says when it holds a typed value: the text as typed, the box as its page
    // shows it, the form as a person knows it and what the box shows now.
    QString heldWord(
        const QString &typed, const QString &box, const QString &form, const QString &shown) const;

private:
    Counted m_counted;
    double m_most;
    std::function<double()> m_mostNow;
};
