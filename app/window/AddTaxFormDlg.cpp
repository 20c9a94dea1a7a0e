#include "AddTaxFormDlg.h"

#include "TabWndApp.h"
#include "formHasPages.h"

#include "ui_AddTaxFormDlg.h"

#include <QFocusEvent>
#include <QPushButton>
#include <QSignalBlocker>

QString AddTaxFormDlg::s_strFilter;

AddTaxFormDlg::AddTaxFormDlg(std::list<unsigned> &provinces, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::AddTaxFormDlg)
    , m_pProvinces(&provinces)
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    {
        // The kept filter shows in its box; the list is filled once below for it.
        const QSignalBlocker quiet(m_ui->edtFilter);
        m_ui->edtFilter->setText(s_strFilter);
    }
    m_ui->edtFilter->installEventFilter(this);
    refreshFormList();
    // The list opens for typing a filter, which replaces the kept one.
    m_ui->edtFilter->selectAll();
    m_ui->edtFilter->setFocus(Qt::OtherFocusReason);
}

AddTaxFormDlg::~AddTaxFormDlg()
{
    delete m_ui;
}

void AddTaxFormDlg::refreshFormList()
{
    m_ui->cmbTaxForms->clear();
    m_ui->cmbTaxForms->LoadTaxForms(TabWndApp::s_appPurpose, *m_pProvinces, s_strFilter);
    // A form without a page would open on an empty page.
    for (int row = m_ui->cmbTaxForms->count() - 1; row >= 0; --row) {
        if (!formHasPages(ENUMTYPE_FORM(m_ui->cmbTaxForms->itemData(row).toUInt()), nullptr))
            m_ui->cmbTaxForms->removeItem(row);
    }
    const bool found = m_ui->cmbTaxForms->count() > 0;
    if (!found)
        m_ui->cmbTaxForms->addItem(tr("No form matches \"%1\"").arg(s_strFilter.trimmed()), 0u);
    if (QPushButton *ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(found);
}

// The kept filter is most often replaced: entering the box selects its text, so that what the
// person types replaces it. Tab selects it already; a click would only place the cursor, so the
// text is selected when the click ends, unless the person dragged over part of it. The box has the
// focus as the list opens: the first click in it is still the person's coming into it.
bool AddTaxFormDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->edtFilter) {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            m_bFilterClicked = reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason;
        } else if (event->type() == QEvent::MouseButtonRelease && m_bFilterClicked) {
            m_bFilterClicked = false;
            if (!m_ui->edtFilter->hasSelectedText())
                m_ui->edtFilter->selectAll();
        }
    }
    return QDialog::eventFilter(watched, event);
}

unsigned AddTaxFormDlg::getSelectedForm()
{
    if (m_bQuickAdd)
        return m_nQuickForm;
    return m_ui->cmbTaxForms->currentData().toUInt();
}

void AddTaxFormDlg::on_edtFilter_textChanged(const QString &text)
{
    s_strFilter = text;
    refreshFormList();
}

void AddTaxFormDlg::on_btnClear_clicked()
{
    s_strFilter.clear();
    m_ui->edtFilter->setText(s_strFilter);
}

void AddTaxFormDlg::_addQuickFormType(ENUMTYPE_FORM id)
{
    m_bQuickAdd = true;
    m_nQuickForm = id;
    accept();
}

void AddTaxFormDlg::on_btnAddT2125_clicked()
{
    _addQuickFormType(Form::T2125.id);
}

void AddTaxFormDlg::on_btnAddT2042_clicked()
{
    _addQuickFormType(Form::T2042.id);
}

void AddTaxFormDlg::on_btnAddCommission_clicked()
{
    _addQuickFormType(Form::T2125_COMMISSION.id);
}

void AddTaxFormDlg::on_btnAddT776_clicked()
{
    _addQuickFormType(Form::T776.id);
}

void AddTaxFormDlg::on_btnAddT2209_clicked()
{
    _addQuickFormType(Form::T2209.id);
}

void AddTaxFormDlg::on_btnAddSch7_clicked()
{
    _addQuickFormType(Form::SCH7);
}

void AddTaxFormDlg::on_btnAddSch11_clicked()
{
    _addQuickFormType(Form::SCH11);
}

void AddTaxFormDlg::on_btnAddSch5_clicked()
{
    _addQuickFormType(Form::SCH5);
}

void AddTaxFormDlg::on_btnAddSch9_clicked()
{
    _addQuickFormType(Form::SCH9);
}
