#pragma once

#include <QDialog>

class CFamilyTaxData;

namespace Ui {
class DlgDeCoupleReturn;
}

// Splits a coupled return: the person chosen in the list stays as the filer of a single return.
class DlgDeCoupleReturn : public QDialog
{
    Q_OBJECT

public:
    DlgDeCoupleReturn(CFamilyTaxData *family, QWidget *parent);
    ~DlgDeCoupleReturn() override;

private slots:
    // Runs on OK, before the modal run returns.
    void on_buttonBox_accepted();

private:
    Ui::DlgDeCoupleReturn *m_ui;
    CFamilyTaxData *m_pData;
};
