#pragma once

#include <QValidator>

class QLineEdit;

// An editor of a social insurance, temporary tax or individual tax number keeps what a person
// types as its nine characters: the blanks and hyphens people write between the groups
// ("130 692 544", "130-692-544") are dropped as they are typed or pasted, so that no box cuts the
// number short. Typing past nine characters is refused, as a box of nine refuses it; anything
// else stays for the return's validation to name.
class IdentificationNumberValidator : public QValidator
{
    Q_OBJECT

public:
    // The characters of a number.
    static constexpr int Length = 9;

    explicit IdentificationNumberValidator(QObject *parent = nullptr);
    ~IdentificationNumberValidator() override;

    State validate(QString &input, int &pos) const override;

    // Gives the editor this validator, with room for a pasted number's separators.
    static void attachTo(QLineEdit *edit);
};
