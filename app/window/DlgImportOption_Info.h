#pragma once

#include <QDialog>

struct STRUCT_IMPORT_LASTYEAR_PARAM;

namespace Ui {
class DlgImportOption_Info;
}

// The options of a prior-year import: shows the caller's presets and writes the chosen ones back
// when the user presses "Import Return"; Cancel leaves them as they were.
class DlgImportOption_Info : public QDialog
{
    Q_OBJECT

public:
    DlgImportOption_Info(STRUCT_IMPORT_LASTYEAR_PARAM *options, QWidget *parent);
    ~DlgImportOption_Info() override;

private slots:
    void on_btnImport_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DlgImportOption_Info *m_ui;
    STRUCT_IMPORT_LASTYEAR_PARAM *m_pOptions;
};
