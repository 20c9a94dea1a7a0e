#pragma once

#include "EnumTypes.h"

#include <QDialog>

#include <list>

class QLineEdit;
class QListWidget;

// Picks a form to add: the addable federal forms and those of the given jurisdictions, with a
// filter on name and title.
class AddTaxFormDlg : public QDialog
{
    Q_OBJECT

public:
    AddTaxFormDlg(std::list<unsigned> &jurisdictions, QWidget *parent = nullptr);
    ~AddTaxFormDlg() override;

    // The chosen form id, 0 when none.
    ENUMTYPE_FORM getSelectedForm() const { return m_nSelectedForm; }

    void accept() override;

private:
    void applyFilter(const QString &text);

    QLineEdit *m_pFilter;
    QListWidget *m_pList;
    ENUMTYPE_FORM m_nSelectedForm = 0;
};
