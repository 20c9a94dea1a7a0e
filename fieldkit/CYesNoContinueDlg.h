#pragma once

#include <QDialog>
#include <QString>

// A warning the user confirms to go on or declines to stop, answered through
// CMessageHandler::current(). exec() gives 1 (Accepted) to go on.
class CYesNoContinueDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CYesNoContinueDlg(const QString &title, QWidget *parent = nullptr);

    // Message line 1 to 4; link marks a line that is a web address (plain text when answered
    // through the handler).
    void setMsg(int line, const QString &text, bool link = false);
    int exec() override;

    // True when the user chooses to go on.
    static bool warnYesNoMsg(QWidget *parent, const QString &title, const QString &text);

private:
    static constexpr int s_lineCount = 4;
    QString m_lines[s_lineCount];
};
