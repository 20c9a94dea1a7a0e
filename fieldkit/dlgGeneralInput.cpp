#include "dlgGeneralInput.h"

#include "CMessageHandler.h"

#include <QStringList>

#include <iterator>

dlgGeneralInput::dlgGeneralInput(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
}

void dlgGeneralInput::setMsg(int line, const QString &text)
{
    if (line >= 0 && line < s_lineCount)
        m_lines[line] = text;
}

int dlgGeneralInput::exec()
{
    const QStringList lines(std::begin(m_lines), std::end(m_lines));
    CString entered;
    const bool accepted = CMessageHandler::current()->input(
        parentWidget(), windowTitle(), lines, m_bMasked, entered);
    m_input = accepted ? entered : CString();
    setResult(accepted ? QDialog::Accepted : QDialog::Rejected);
    return result();
}
