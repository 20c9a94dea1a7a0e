#include "CYesNoContinueDlg.h"

#include "CMessageHandler.h"

#include <QStringList>

CYesNoContinueDlg::CYesNoContinueDlg(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
}

void CYesNoContinueDlg::setMsg(int line, const QString &text, bool)
{
    if (line < 1 || line > s_lineCount)
        return;
    m_lines[line - 1] = text;
}

int CYesNoContinueDlg::exec()
{
    QStringList shown;
    for (const QString &line : m_lines) {
        if (!line.isEmpty())
            shown.append(line);
    }
    const bool goOn = CMessageHandler::current()->yesNoContinue(
        parentWidget(), windowTitle(), shown.join(QStringLiteral("\n\n")));
    setResult(goOn ? QDialog::Accepted : QDialog::Rejected);
    return result();
}

bool CYesNoContinueDlg::warnYesNoMsg(QWidget *parent, const QString &title, const QString &text)
{
    return CMessageHandler::current()->yesNoContinue(parent, title, text);
}
