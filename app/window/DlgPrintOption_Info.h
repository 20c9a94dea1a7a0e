#pragma once

#include <QDialog>

namespace Ui {
class DlgPrintOption_Info;
}

// The print options, shared by every return window for the life of the process. The printing
// builds one before each print, which refreshes the client-letter option from the settings; it
// is never shown.
class DlgPrintOption_Info : public QDialog
{
    Q_OBJECT

public:
    DlgPrintOption_Info(bool condensedAllowed, QWidget *parent);
    ~DlgPrintOption_Info() override;

    // The flags the print engine takes for the options as they stand.
    static int printFlags();

    static int m_iPrintCurForm;
    static int m_iPrintReceipt;
    // Only 1 prints the letter.
    static int m_iPrintClientLetter;
    static int m_iPrintFullSIN;
    static int m_iPrintOption;

private:
    Ui::DlgPrintOption_Info *m_ui;
};
