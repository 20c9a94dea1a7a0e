#include "DlgValidationMsgs.h"

#include "GlobalTables.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

DlgValidationMsgs::DlgValidationMsgs(QWidget *parent)
    : QDialog(parent)
    , m_pTabs(new QTabWidget(this))
{
    setWindowTitle(tr("Validation Messages"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

DlgValidationMsgs::~DlgValidationMsgs() = default;

void DlgValidationMsgs::loadValErrors(const QString &name1,
    const std::list<_STRUCT_FORM_VALIDATE_INFO *> &list1,
    bool two,
    const QString &name2,
    const std::list<_STRUCT_FORM_VALIDATE_INFO *> &list2)
{
    m_pTabs->clear();
    addPersonTab(name1, list1);
    if (two)
        addPersonTab(name2, list2);
}

void DlgValidationMsgs::addPersonTab(
    const QString &name, const std::list<_STRUCT_FORM_VALIDATE_INFO *> &records)
{
    auto *tree = new QTreeWidget(m_pTabs);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    for (const _STRUCT_FORM_VALIDATE_INFO *record : records) {
        if (!record)
            continue;
        QString title;
        if (record->kind == _STRUCT_FORM_VALIDATE_INFO::KindSlip && record->id > 0
            && record->id < Global_Slips_Num)
            title = QString::fromUtf8(Global_Slips_Info[record->id].displayName);
        else if (record->kind == _STRUCT_FORM_VALIDATE_INFO::KindForm && record->id > 0
            && record->id < Global_Forms_Num)
            title = QString::fromUtf8(Global_Forms_Info[record->id].name);
        if (title.isEmpty())
            title = tr("General");
        auto *item = new QTreeWidgetItem(tree, QStringList(title));
        for (const CString &message : record->messages)
            new QTreeWidgetItem(item, QStringList(message.toQString()));
        item->setExpanded(true);
    }
    m_pTabs->addTab(tree, name.isEmpty() ? tr("Return") : name);
}
