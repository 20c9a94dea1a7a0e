#include "IdentificationNumberValidator.h"

#include <QLineEdit>

namespace {

bool isSeparator(QChar c)
{
    return c.isSpace() || c == QLatin1Char('-');
}

// The longest text a paste may bring before its separators are dropped: a number written in
// groups with a blank or a hyphen and blanks around it ("130 - 692 - 544").
constexpr int kPastedLength = 3 * IdentificationNumberValidator::Length;

} // namespace

IdentificationNumberValidator::IdentificationNumberValidator(QObject *parent)
    : QValidator(parent)
{ }

IdentificationNumberValidator::~IdentificationNumberValidator() = default;

QValidator::State IdentificationNumberValidator::validate(QString &input, int &pos) const
{
    QString kept;
    kept.reserve(input.size());
    int keptPos = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (isSeparator(input.at(i)))
            continue;
        kept.append(input.at(i));
        if (i < pos)
            ++keptPos;
    }
    // A longer number a file brought shows as it is, and the editor still lets it be shortened
    // character by character: it undoes a refused change only from a text it had taken.
    if (kept.size() > Length)
        return Invalid;
    input = kept;
    pos = keptPos;
    // Every length is taken, so that the box stores and clears as any other; the return's
    // validation names a number that is not one.
    return Acceptable;
}

void IdentificationNumberValidator::attachTo(QLineEdit *edit)
{
    if (!edit)
        return;
    edit->setValidator(new IdentificationNumberValidator(edit));
    // Dropping a separator sets the text anew, which clears the editor's modified flag: what the
    // person typed or pasted is still theirs to store.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { edit->setModified(true); });
    // The validator holds the number to its nine characters; the box takes a pasted number
    // whole, separators and all, so that it is not cut before they are dropped.
    edit->setMaxLength(kPastedLength);
}
