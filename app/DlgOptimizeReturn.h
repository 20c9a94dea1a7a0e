#pragma once

#include <QDialog>

class CFamilyTaxData;
class DataShareAmtDlg;
class QLabel;

// Shows the optimised split computed on a copy of the return; "Optimize" accepts it.
class DlgOptimizeReturn : public QDialog
{
    Q_OBJECT

public:
    DlgOptimizeReturn(CFamilyTaxData *copy, DataShareAmtDlg *record, QWidget *parent = nullptr);
    ~DlgOptimizeReturn() override;

    // The elected pension split the user settled on.
    double getPensionSplitAmount() const { return m_dPensionSplit; }

private:
    CFamilyTaxData *m_pCopy;
    DataShareAmtDlg *m_pRecord;
    double m_dPensionSplit = 0.0;
};
