#pragma once

#include <QWizardPage>

class CT1ComboBox;
class DataNewReturnBasic;
class QComboBox;
class QDateEdit;
class QLineEdit;

// New-return wizard, first page: the taxpayer's name, S.I.N., date of birth, marital status and
// province.
class NewReturnBasic_tab1 : public QWizardPage
{
    Q_OBJECT

public:
    NewReturnBasic_tab1(DataNewReturnBasic *record, QWidget *wizard);
    ~NewReturnBasic_tab1() override;

    bool validatePage() override;

private:
    DataNewReturnBasic *m_pRecord;
    QLineEdit *m_firstName;
    QLineEdit *m_lastName;
    QLineEdit *m_sin;
    QDateEdit *m_dob;
    QComboBox *m_maritalStatus;
    CT1ComboBox *m_prov;
};
