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
    // Only what makes a number longer than nine is refused: a longer one a file brought can
    // still be mended character by character.
    if (kept.size() > Length && kept.size() > m_nLastLength)
        return Invalid;
    input = kept;
    pos = keptPos;
    m_nLastLength = kept.size();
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
