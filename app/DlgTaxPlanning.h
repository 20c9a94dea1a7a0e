#pragma once

#include <QDialog>

class CFamilyTaxData;
class QLabel;

// What-if planning on a copy of the return; the window's return is never touched.
class DlgTaxPlanning : public QDialog
{
    Q_OBJECT

public:
    DlgTaxPlanning(CFamilyTaxData *copy, QWidget *parent = nullptr);
    ~DlgTaxPlanning() override;

private:
    CFamilyTaxData *m_pCopy;
    QLabel *m_pResult;
};
