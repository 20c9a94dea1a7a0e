#pragma once

#include "CString.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

// A one-line text prompt with a title, message lines 0 to 3 (plain text; empty ones not shown)
// and OK/Cancel, answered through CMessageHandler::current(), which shows it or answers it
// without a window. Masked by default: its use is the return-file password.
class dlgGeneralInput : public QDialog
{
    Q_OBJECT

public:
    explicit dlgGeneralInput(const QString &title, QWidget *parent = nullptr);
    ~dlgGeneralInput() override;

    void setMsg(int line, const QString &text);
    void setMasked(bool masked);
    bool isMasked() const { return m_bMasked; }

    // Accepted (1) when the user confirmed; the text is then inputText(), else empty.
    int exec() override;
    const CString &inputText() const { return m_input; }

    // Keeps the typed text only when accepted, and clears the editor either way.
    void done(int result) override;

private:
    static constexpr int s_lineCount = 4;
    QString m_lines[s_lineCount];
    QLabel *m_pLabels[s_lineCount];
    QLineEdit *m_pEdit;
    bool m_bMasked = true;
    CString m_input;
};
