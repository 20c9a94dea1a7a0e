#pragma once

#include <QDialog>

struct STRUCT_IMPORT_LASTYEAR_PARAM;
class QCheckBox;
class QComboBox;

// The options of a prior-year import: shows the caller's presets and writes the chosen ones back
// when the user accepts with "Import Return".
class DlgImportOption_Info : public QDialog
{
    Q_OBJECT

public:
    DlgImportOption_Info(STRUCT_IMPORT_LASTYEAR_PARAM *options, QWidget *parent);
    ~DlgImportOption_Info() override;

    void accept() override;

private:
    STRUCT_IMPORT_LASTYEAR_PARAM *m_pOptions;
    QCheckBox *m_keepNotes;
    QCheckBox *m_selfBusiness;
    QCheckBox *m_keepForms;
    QComboBox *m_copyData;
    QCheckBox *m_makeCoupled;
};
