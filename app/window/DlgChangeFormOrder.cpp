/*
 * Lets the user reorder a person's forms in a list and writes the new order back on OK. The list
 * widget and m_entries run in parallel, row for row, and moveCurrentRow changes both together.
 * Nothing reaches the person before OK, so Cancel simply drops the dialog's own order.
 */
#include "DlgChangeFormOrder.h"

#include "IndividualTaxData.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "formDisplayName.h"

#include "ui_DlgChangeFormOrder.h"

#include <utility>

namespace {

// The constructor and the OK handler must use this same test; otherwise the number of movable
// places would no longer match m_entries.
bool keepsPlace(const STRUCT_FORMDATA_ITEM_2004 *entry)
{
    return entry->type == Form::T1KS || entry->type == Form::T1KS_REFILE
        || entry->type == Form::T1KS_PRIORYEAR;
}

} // namespace

DlgChangeFormOrder::DlgChangeFormOrder(IndividualTaxData *person, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DlgChangeFormOrder)
    , m_pPerson(person)
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (STRUCT_FORMDATA_ITEM_2004 *entry : person->getFormList()) {
        if (keepsPlace(entry))
            continue;
        m_entries.push_back(entry);
        CString name;
        formDisplayName(false, entry, name);
        m_ui->listFormsWgt->addItem(name.toQString());
    }
}

DlgChangeFormOrder::~DlgChangeFormOrder()
{
    delete m_ui;
}

void DlgChangeFormOrder::moveCurrentRow(int step)
{
    const int row = m_ui->listFormsWgt->currentRow();
    const int to = row + step;
    // The row is -1 when nothing is selected; a move past either end is ignored.
    if (row < 0 || to < 0 || to >= m_ui->listFormsWgt->count())
        return;
    // takeItem runs first, so the target counts in the shortened list. Moving row 2 of 4 down
    // gives target 3, which is the end of the 3 remaining rows.
    m_ui->listFormsWgt->insertItem(to, m_ui->listFormsWgt->takeItem(row));
    m_ui->listFormsWgt->setCurrentRow(to);
    std::swap(m_entries[size_t(row)], m_entries[size_t(to)]);
}

void DlgChangeFormOrder::on_btnUp_clicked()
{
    moveCurrentRow(-1);
}

void DlgChangeFormOrder::on_btnDown_clicked()
{
    moveCurrentRow(1);
}

void DlgChangeFormOrder::on_buttonBox_accepted()
{
    const IndividualTaxData::FormList &forms = m_pPerson->getFormList();
    // A copy to work on; the person's own list stays as it is until ReorderForms.
    std::vector<STRUCT_FORMDATA_ITEM_2004 *> order(forms.begin(), forms.end());
    size_t next = 0;
    // Movable places are filled in turn and fixed ones skipped. With forms A, T1KS, B and a shown
    // order of B, A, the result is B, T1KS, A.
    for (STRUCT_FORMDATA_ITEM_2004 *&place : order) {
        if (next >= m_entries.size())
            break;
        if (!keepsPlace(place))
            place = m_entries[next++];
    }
    // The same entries in another order, which the person's setter checks.
    m_pPerson->ReorderForms(order);
}
