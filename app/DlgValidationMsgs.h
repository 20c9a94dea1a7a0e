#pragma once

#include <QDialog>
#include <QString>

#include <list>

class QTabWidget;
struct _STRUCT_FORM_VALIDATE_INFO;

// The list of a return's validation messages, one tab per person.
class DlgValidationMsgs : public QDialog
{
    Q_OBJECT

public:
    explicit DlgValidationMsgs(QWidget *parent);
    ~DlgValidationMsgs() override;

    // The second tab only when two is set.
    void loadValErrors(const QString &name1,
        const std::list<_STRUCT_FORM_VALIDATE_INFO *> &list1,
        bool two,
        const QString &name2,
        const std::list<_STRUCT_FORM_VALIDATE_INFO *> &list2);

    QTabWidget *tabs() const { return m_pTabs; }

private:
    void addPersonTab(const QString &name, const std::list<_STRUCT_FORM_VALIDATE_INFO *> &records);

    QTabWidget *m_pTabs;
};
