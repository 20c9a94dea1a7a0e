#pragma once

#include "CString.h"

#include <QDialog>

class CFamilyTaxData;
class QLabel;
class QLineEdit;
class QSlider;

namespace Ui {
class DlgTaxPlanning;
}

// What-if planning on a copy of the return: an RRSP contribution, a donation, an extra income
// and an extra deduction of the current person, each bounded by a maximum, with the results
// before and after. The copy is the caller's; the open return is never touched.
class DlgTaxPlanning : public QDialog
{
    Q_OBJECT

public:
    DlgTaxPlanning(CFamilyTaxData *copy, QWidget *parent);
    ~DlgTaxPlanning() override;

    void InitSomeValues();
    void calc();
    void showCurResult();

public slots:
    // Applies the four maxima: a slider beyond its new maximum moves down and recalculates.
    void onLineEditFinished();
    void onSliderRRSPChanged(int value);
    void onSliderDonationChanged(int value);
    void onSliderIncomeChanged(int value);
    void onSliderDeductionChanged(int value);

private:
    struct Row
    {
        QLineEdit *maxEdit;
        QLabel *current;
        QSlider *slider;
        double maximum = 0.0;
        double amount = 0.0;
    };
    enum { RRSP, Donation, Income, Deduction, RowCount };

    void sliderMoved(Row &row, int value);
    void showResults(QLabel *current, QLabel *spouse, QLabel *family);

    Ui::DlgTaxPlanning *m_ui;
    CFamilyTaxData *m_pData;
    bool m_bCoupled = false;
    CString m_strName;
    CString m_strSpouseName;
    Row m_rows[RowCount];
    // What the copy's line 13000 and 23200 worksheets held: the rows add to them.
    double m_dOtherIncome = 0.0;
    double m_dOtherDeduction = 0.0;
};
