#include "TaxForm_Sch3_tab2.h"

#include "CMessageHandler.h"
#include "CT1ComboBox.h"
#include "CTaxData_Schedule_3.h"
#include "DlgSch3ExtraShares.h"
#include "DlgSch3ImportF13200.h"
#include "DoubleLineEdit.h"
#include "Sch3ExtraShares.h"
#include "ui_TaxForm_Sch3_tab2.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The wait cursor for the life of the object, so that every way out restores it.
struct WaitCursor
{
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

TaxForm_Sch3_tab2::TaxForm_Sch3_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{
    connect(m_ui->btnChangeExtraEntries,
        &QPushButton::clicked,
        this,
        &TaxForm_Sch3_tab2::onViewExtraShares);
    connect(
        m_ui->btnImportEntries, &QPushButton::clicked, this, &TaxForm_Sch3_tab2::onImportShares);
}

void TaxForm_Sch3_tab2::AssociateFormData()
{
    if (!formAs<CTaxData_Schedule_3>())
        return;
    // Filled before binding, so that filling writes no province.
    for (CT1ComboBox *province : findChildren<CT1ComboBox *>())
        province->LoadProvs();
    const int wholeNumber = 0;
    const int percentDecimals = 4;
    m_ui->fld_ws_moreentry_num->m_nDecimals = wholeNumber;
    m_ui->fld_158_percent->m_nDecimals = percentDecimals;
    m_ui->fld_159_percent->m_nDecimals = percentDecimals;
    bindByObjectName(this);
}

void TaxForm_Sch3_tab2::onViewExtraShares()
{
    auto *schedule = formAs<CTaxData_Schedule_3>();
    if (!schedule)
        return;
    CMessageHandler *handler = CMessageHandler::current();
    const QString title = QStringLiteral("Extra Shares");
    const int current = schedule->moreEquityEntryCount();
    const Sch3ExtraShares::ResizePlan plan
        = Sch3ExtraShares::planResize(schedule->fld_ws_moreentry_num.value, current);
    if (plan.resetRequest)
        schedule->fld_ws_moreentry_num = plan.requestedShown;
    if (plan.clamped)
        handler->information(
            this, title, QStringLiteral("At most 100,000 extra share entries can be held."));
    if (plan.confirm
        && handler->question(this,
               title,
               QStringLiteral("Please click 'Yes' to confirm deleting some extra share entries?"))
            != QMessageBox::Yes) {
        schedule->fld_ws_moreentry_num = double(current);
        GetDataFromDoc();
        return;
    }
    if (plan.action == Sch3ExtraShares::ResizePlan::Clear) {
        schedule->FreeMoreEquityEntries();
        CalcFormData(nullptr);
        return;
    }
    schedule->AllocateMoreEquityEntries(plan.requested);
    {
        DlgSch3ExtraShares dialog(schedule, window());
        handler->execDialog(dialog, [] { return int(QDialog::Accepted); });
    }
    CalcFormData(nullptr);
}

void TaxForm_Sch3_tab2::onImportShares()
{
    auto *schedule = formAs<CTaxData_Schedule_3>();
    if (!schedule)
        return;
    CMessageHandler *handler = CMessageHandler::current();
    DlgSch3ImportF13200 dialog(window());
    // Without a user to choose a file, nothing is imported.
    if (handler->execDialog(dialog, [] { return int(QDialog::Rejected); }) != QDialog::Accepted)
        return;
    Sch3ExtraShares::Columns columns;
    columns.numShares = Sch3ExtraShares::columnNumber(dialog.strColNumShares);
    columns.name = Sch3ExtraShares::columnNumber(dialog.strColNameShares);
    columns.disposition = Sch3ExtraShares::columnNumber(dialog.strColDisposition);
    columns.costbase = Sch3ExtraShares::columnNumber(dialog.strColCostbase);
    columns.expenses = Sch3ExtraShares::columnNumber(dialog.strColExpense);
    Sch3ExtraShares::ImportOutcome outcome;
    {
        WaitCursor wait;
        outcome = Sch3ExtraShares::importSharesCsv(
            *schedule, dialog.strCSVFile, columns, dialog.bAppend);
    }
    if (outcome.result != Sch3ExtraShares::ImportResult::Imported) {
        handler->information(this, QStringLiteral("Error"), outcome.message);
        return;
    }
    CalcFormData(nullptr);
    GetDataFromDoc();
}
