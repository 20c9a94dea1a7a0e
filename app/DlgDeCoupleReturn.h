#pragma once

#include <QDialog>

class CFamilyTaxData;
class QRadioButton;

// Splits a coupled return: the chosen person stays as the filer of a single return.
class DlgDeCoupleReturn : public QDialog
{
    Q_OBJECT

public:
    DlgDeCoupleReturn(CFamilyTaxData *family, QWidget *parent = nullptr);
    ~DlgDeCoupleReturn() override;

    // Keeps the spouse instead of the filer.
    void setKeepSpouse(bool spouse);
    void accept() override;

private:
    CFamilyTaxData *m_pData;
    QRadioButton *m_pKeepFiler;
    QRadioButton *m_pKeepSpouse;
};
