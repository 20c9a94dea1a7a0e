#include "AddTaxFormDlg.h"

#include "GlobalTables.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

AddTaxFormDlg::AddTaxFormDlg(std::list<unsigned> &jurisdictions, QWidget *parent)
    : QDialog(parent)
    , m_pFilter(new QLineEdit(this))
    , m_pList(new QListWidget(this))
{
    setWindowTitle(tr("Add a Tax Form"));
    m_pFilter->setPlaceholderText(tr("Filter"));
    for (int i = 1; i < Global_Forms_Num; ++i) {
        const STRUCT_FORM_INFO &info = Global_Forms_Info[i];
        if (!info.addable || info.expired || !info.name)
            continue;
        const bool own = info.province == Province::None
            || std::find(jurisdictions.begin(), jurisdictions.end(), unsigned(info.province))
                != jurisdictions.end();
        if (!own)
            continue;
        auto *item = new QListWidgetItem(QString::fromUtf8(info.name) + QStringLiteral(" - ")
                + QString::fromUtf8(info.description ? info.description : ""),
            m_pList);
        item->setData(Qt::UserRole, int(info.formId));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pFilter);
    layout->addWidget(m_pList);
    layout->addWidget(buttons);
    connect(m_pFilter, &QLineEdit::textChanged, this, &AddTaxFormDlg::applyFilter);
    connect(buttons, &QDialogButtonBox::accepted, this, &AddTaxFormDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AddTaxFormDlg::reject);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &AddTaxFormDlg::accept);
    resize(600, 500);
}

AddTaxFormDlg::~AddTaxFormDlg() = default;

void AddTaxFormDlg::applyFilter(const QString &text)
{
    for (int i = 0; i < m_pList->count(); ++i) {
        QListWidgetItem *item = m_pList->item(i);
        item->setHidden(!item->text().contains(text, Qt::CaseInsensitive));
    }
}

void AddTaxFormDlg::accept()
{
    QListWidgetItem *item = m_pList->currentItem();
    m_nSelectedForm = item && !item->isHidden() ? item->data(Qt::UserRole).toInt() : 0;
    QDialog::accept();
}
