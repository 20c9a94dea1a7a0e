#pragma once

#include <QDialog>
#include <QString>

#include <optional>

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

    // The result texts of a coupled return, as the dialog's result labels show them.
    struct Results
    {
        QString filer;
        QString spouse;
        QString family;
    };
    static Results resultsOf(CFamilyTaxData &family);
    // What Current Result shows until a split is tried: the return as it stands, worked out on
    // the copy before the optimiser moved anything, so that it and every try share one base.
    // Without it, Current Result opens on the copy as the optimiser left it.
    void setReturnAsItStands(const Results &results) { m_asItStands = results; }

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
    // Moves the sliders to the current values without reporting a move, and shows the values.
    void showSplits();
    void showResults(const Results &results);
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
    // The filer's part of the donations as the optimiser left the copy, and the copy's results
    // then: Best Result.
    double m_dOptimisedDonation = 0.0;
    Results m_best;
    std::optional<Results> m_asItStands;
};
