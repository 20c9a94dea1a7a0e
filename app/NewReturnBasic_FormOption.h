#pragma once

#include <QList>
#include <QWizardPage>

class CBoolField;
class DataNewReturnBasic;
class QCheckBox;

// New-return wizard, last page: the schedules and forms to start the return with.
class NewReturnBasic_FormOption : public QWizardPage
{
    Q_OBJECT

public:
    NewReturnBasic_FormOption(DataNewReturnBasic *record, QWidget *wizard);
    ~NewReturnBasic_FormOption() override;

    bool validatePage() override;

private:
    QList<QPair<QCheckBox *, CBoolField *>> m_ticks;
};
