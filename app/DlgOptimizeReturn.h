#pragma once

#include <QDialog>

class CFamilyTaxData;
class QLineEdit;
class DataShareAmtDlg;

namespace Ui {
class DlgOptimizeReturn;
}

// The optimiser's result on a working copy of a coupled return, with sliders to try other pension
// and donation splits on the copy. Accepting asks the caller to write the best pension split
// into the real return; nothing else leaves the copy.
class DlgOptimizeReturn : public QDialog
{
    Q_OBJECT

public:
    DlgOptimizeReturn(CFamilyTaxData *family, DataShareAmtDlg *record, QWidget *parent);
    ~DlgOptimizeReturn() override;

    // The optimiser's pension split, whatever the sliders show.
    double getBestPension() const { return m_dBestPension; }

    void updateResult();
    void ReCalculate();

public slots:
    void onSliderPensionChanged(int position);
    void onSliderDonationChanged(int position);
    void on_btnReCalc();

private slots:
    void on_btnOptimize_clicked();
    void on_btnClose_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Moves the sliders to the current values without reporting a move.
    void positionSliders();
    // The amount typed in edit, from 0 to maximum; otherwise says so and gives false.
    bool typedSplit(QLineEdit *edit, double maximum, double &value);

    Ui::DlgOptimizeReturn *m_ui;
    CFamilyTaxData *m_pData;
    DataShareAmtDlg *m_pRecord;
    double m_dMaxPension = 0.0;
    double m_dTotalDonation = 0.0;
    double m_dCurPension = 0.0;
    double m_dCurDonation = 0.0;
    double m_dBestPension = 0.0;
    double m_dBestDonation = 0.0;
};
