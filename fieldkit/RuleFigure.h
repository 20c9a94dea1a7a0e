#pragma once

#include "CField.h"
#include "MathUtils.h"

#include <utility>

// A field a form's rule fills with its figure (a vehicle's sales tax rate: its province's) until
// the person types another. The field keeps the figure the rule last gave it, written or told as
// the record is read; a value other than that figure is the person's. What the calculation wrote
// is not otherwise remembered: a record of an older file counts the value as a plain field's.
template <class Field>
class RuleFigure : public Field
{
public:
    template <class... Args>
    explicit RuleFigure(Args &&...args)
        : Field(std::forward<Args>(args)...)
        , m_figure(this->value)
    {
        this->keepsCalculationsFigure();
    }

    // The rule's write: the value and the figure.
    RuleFigure &operator=(double written)
    {
        Field::operator=(written);
        m_figure = this->value;
        return *this;
    }

    // The figure the rule gives the value the field holds, without writing it.
    void tellFigure(double figure) { m_figure = figure; }

    CField::UnmarkedValue unmarkedValue() const override
    {
        return amountsDiffer(this->value, m_figure) ? CField::UnmarkedValue::Persons
                                                    : CField::UnmarkedValue::Unknown;
    }

protected:
    void figureWritten() override { m_figure = this->value; }

private:
    // The field's default until the rule writes or tells another.
    double m_figure;
};
