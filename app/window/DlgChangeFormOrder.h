#pragma once

#include <QDialog>

#include <vector>

class IndividualTaxData;
struct STRUCT_FORMDATA_ITEM_2004;

namespace Ui {
class DlgChangeFormOrder;
}

// Reorders a person's forms; the tax result and invoice forms are not shown and keep their places.
class DlgChangeFormOrder : public QDialog
{
    Q_OBJECT

public:
    DlgChangeFormOrder(IndividualTaxData *person, QWidget *parent);
    ~DlgChangeFormOrder() override;

private slots:
    // Runs on OK only: writes the order shown back around the fixed forms.
    void on_buttonBox_accepted();
    void on_btnUp_clicked();
    void on_btnDown_clicked();

private:
    void moveCurrentRow(int step);

    Ui::DlgChangeFormOrder *m_ui;
    IndividualTaxData *m_pPerson;
    // The shown entries in the order shown; the person's list owns them.
    std::vector<STRUCT_FORMDATA_ITEM_2004 *> m_entries;
};
