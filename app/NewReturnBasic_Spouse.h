#pragma once

#include <QWizardPage>

class CT1ComboBox;
class DataNewReturnBasic;
class QCheckBox;
class QDateEdit;
class QLineEdit;

// New-return wizard, second page: the spouse, and whether the two returns are prepared together.
class NewReturnBasic_Spouse : public QWizardPage
{
    Q_OBJECT

public:
    NewReturnBasic_Spouse(DataNewReturnBasic *record, QWidget *wizard);
    ~NewReturnBasic_Spouse() override;

    bool validatePage() override;

private:
    DataNewReturnBasic *m_pRecord;
    QLineEdit *m_firstName;
    QLineEdit *m_lastName;
    QLineEdit *m_sin;
    QDateEdit *m_dob;
    QCheckBox *m_coupled;
    QCheckBox *m_nonResident;
    CT1ComboBox *m_prov;
};
