#pragma once

#include <QDialog>

class IndividualTaxData;
class QListWidget;

// Reorders a person's forms; tax result and invoice forms keep their places.
class DlgChangeFormOrder : public QDialog
{
    Q_OBJECT

public:
    DlgChangeFormOrder(IndividualTaxData *person, QWidget *parent = nullptr);
    ~DlgChangeFormOrder() override;

    void accept() override;

private:
    void move(int step);

    IndividualTaxData *m_pPerson;
    QListWidget *m_pList;
};
