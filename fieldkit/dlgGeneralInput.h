#pragma once

#include "CString.h"

#include <QDialog>
#include <QString>

// A one-line text prompt with a title and message lines 0 to 3, answered through
// CMessageHandler::current(). Masked by default: its use is the return-file password.
class dlgGeneralInput : public QDialog
{
    Q_OBJECT

public:
    explicit dlgGeneralInput(const QString &title, QWidget *parent = nullptr);

    void setMsg(int line, const QString &text);
    void setMasked(bool masked) { m_bMasked = masked; }
    bool isMasked() const { return m_bMasked; }

    // Accepted (1) when the user confirmed; the text is then inputText().
    int exec() override;
    const CString &inputText() const { return m_input; }

private:
    static constexpr int s_lineCount = 4;
    QString m_lines[s_lineCount];
    bool m_bMasked = true;
    CString m_input;
};
