#include "DlgChangeFormOrder.h"

#include "IndividualTaxData.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "formDisplayName.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
bool keepsPlace(const STRUCT_FORMDATA_ITEM_2004 *entry)
{
    return entry->type == Form::T1KS || entry->type == Form::T1KS_REFILE
        || entry->type == Form::T1KS_PRIORYEAR;
}
} // namespace

DlgChangeFormOrder::DlgChangeFormOrder(IndividualTaxData *person, QWidget *parent)
    : QDialog(parent)
    , m_pPerson(person)
    , m_pList(new QListWidget(this))
{
    setWindowTitle(tr("Change Forms Order"));
    for (STRUCT_FORMDATA_ITEM_2004 *entry : person->getFormList()) {
        if (keepsPlace(entry))
            continue;
        CString text;
        formDisplayName(false, entry, text);
        auto *item = new QListWidgetItem(text.toQString(), m_pList);
        item->setData(Qt::UserRole, QVariant::fromValue<void *>(entry));
    }
    auto *up = new QPushButton(tr("Move Up"), this);
    auto *down = new QPushButton(tr("Move Down"), this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *side = new QVBoxLayout;
    side->addWidget(up);
    side->addWidget(down);
    side->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_pList);
    row->addLayout(side);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    connect(up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(down, &QPushButton::clicked, this, [this] { move(1); });
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgChangeFormOrder::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DlgChangeFormOrder::reject);
}

DlgChangeFormOrder::~DlgChangeFormOrder() = default;

void DlgChangeFormOrder::move(int step)
{
    const int row = m_pList->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_pList->count())
        return;
    m_pList->insertItem(to, m_pList->takeItem(row));
    m_pList->setCurrentRow(to);
}

void DlgChangeFormOrder::accept()
{
    // Only the order changes; the fixed forms stay where they are.
    const IndividualTaxData::FormList &forms = m_pPerson->getFormList();
    std::vector<STRUCT_FORMDATA_ITEM_2004 *> order(forms.begin(), forms.end());
    int next = 0;
    for (STRUCT_FORMDATA_ITEM_2004 *&slot : order) {
        if (keepsPlace(slot) || next >= m_pList->count())
            continue;
        slot = static_cast<STRUCT_FORMDATA_ITEM_2004 *>(
            m_pList->item(next++)->data(Qt::UserRole).value<void *>());
    }
    m_pPerson->ReorderForms(order);
    QDialog::accept();
}
