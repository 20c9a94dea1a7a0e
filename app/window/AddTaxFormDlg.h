#pragma once

#include "EnumTypes.h"

#include <QDialog>

#include <list>

namespace Ui {
class AddTaxFormDlg;
}

// Picks a form to add: a quick button for the frequent ones, or the filtered list of the addable
// federal forms and those of the given jurisdictions. The caller adds the form.
class AddTaxFormDlg : public QDialog
{
    Q_OBJECT

public:
    AddTaxFormDlg(std::list<unsigned> &provinces, QWidget *parent);
    ~AddTaxFormDlg() override;

    // The quick button's form, else the list's current one; 0 when the list is empty.
    unsigned getSelectedForm();
    void refreshFormList();

    // The filter outlives the dialog, so the next opening in the run starts with it.
    static QString s_strFilter;

private slots:
    void on_edtFilter_textChanged(const QString &text);
    void on_btnClear_clicked();
    void on_btnAddT2125_clicked();
    void on_btnAddT2042_clicked();
    void on_btnAddCommission_clicked();
    void on_btnAddT776_clicked();
    void on_btnAddT2209_clicked();
    void on_btnAddSch7_clicked();
    void on_btnAddSch11_clicked();
    void on_btnAddSch5_clicked();
    void on_btnAddSch9_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _addQuickFormType(ENUMTYPE_FORM id);

    Ui::AddTaxFormDlg *m_ui;
    std::list<unsigned> *m_pProvinces;
    bool m_bQuickAdd = false;
    unsigned m_nQuickForm = 0;
    // The filter box was entered by a click whose release is still to come.
    bool m_bFilterClicked = false;
};
