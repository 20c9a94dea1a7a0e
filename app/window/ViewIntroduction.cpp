/*
 * Lists the recent returns and passes the user's actions on to the main window. The list is
 * rebuilt from the database at each show and each change of the filter text, and reaches the table
 * through a proxy attached at the first show. Selected and clicked rows are therefore proxy
 * indexes, which are mapped to the source before the model is asked for a path. Without an
 * application object the list stays empty; without a main window the open, new, import and
 * preference actions do nothing.
 */
#include "ViewIntroduction.h"

#include "CMessageHandler.h"
#include "MainWindow.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"
#include "TabWndApp.h"
#include "ui_ViewIntroduction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSortFilterProxyModel>

ViewIntroduction::ViewIntroduction(TabWndApp *application, MainWindow *window, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::ViewIntroduction)
    , m_pApp(application)
    , m_pMainWnd(window)
    , m_model(new ReturnFileEntriesModel(this))
    , m_proxy(new QSortFilterProxyModel)
{
    // Creates the widgets and connects the on_... slots by name, so it comes before any use of
    // m_ui's members.
    m_ui->setupUi(this);
    m_ui->newButton->setIcon(QIcon(QStringLiteral(":/res/images/icon_blank.ico")));
    m_ui->prefButton->setIcon(QIcon(QStringLiteral(":/res/images/icon_setting.ico")));
    m_ui->tableView->verticalHeader()->hide();
    m_ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->tableView->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: cyan; font-weight: bold; "
                       "height:24;}"));
    m_ui->tableView->horizontalHeader()->setStretchLastSection(true);
    m_ui->tableView->setSortingEnabled(false);
}

ViewIntroduction::~ViewIntroduction()
{
    delete m_ui;
    // The proxy was created without a parent and needs this delete; the model is a child of this
    // widget, and Qt deletes it later.
    delete m_proxy;
}

void ViewIntroduction::reloadModel(const QString &filter)
{
    // Old rows go first, since the callback below only appends; otherwise every reload would
    // repeat the list.
    m_model->clear();
    if (!m_pApp)
        return;
    m_pApp->dbManager().loadAllHistoryItems(
        filter, [this](int id, const QString &name, const QString &time, const QString &filepath) {
            // The model takes over the new entry.
            m_model->append(new ReturnFileEntry(id, name, time, filepath));
        });
}

void ViewIntroduction::on_edtFilter_textChanged(const QString &text)
{
    reloadModel(text);
}

void ViewIntroduction::on_resetFilterButton_clicked()
{
    // Clearing a non-empty edit emits textChanged, and that slot reloads the full list. An edit
    // already empty emits nothing.
    m_ui->edtFilter->clear();
}

void ViewIntroduction::on_tableView_doubleClicked(const QModelIndex &index)
{
    openRow(index);
}

void ViewIntroduction::on_openButton_clicked()
{
    const QModelIndex row = firstSelectedRow();
    if (row.isValid())
        openRow(row);
}

void ViewIntroduction::on_delButton_clicked()
{
    const QModelIndex row = firstSelectedRow();
    CMessageHandler *handler = CMessageHandler::current();
    if (!row.isValid()) {
        handler->information(
            this, tr("Remove Return"), tr("Please choose a return file entry first."));
        return;
    }
    const QModelIndex source = m_proxy->mapToSource(row);
    // Copied before the row goes, because removing the row deletes the entry that holds the path.
    const QString path = m_model->getFilePath(source);
    // Deleting the file under an open window would lose the return the user is working on.
    if (m_pMainWnd && m_pMainWnd->isReturnFileOpen(path)) {
        handler->information(this,
            tr("Remove Return"),
            tr("This return file is open in a window, please close it first."));
        return;
    }
    // The file itself goes, not only its row: the question says so and names it.
    const int answer = handler->question(this,
        tr("Remove Return"),
        tr("Remove the return file \"%1\" from the list and delete it from the disk?\n%2")
            .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(path)));
    if (answer != QMessageBox::Ok && answer != QMessageBox::Yes)
        return;
    QFile::remove(path);
    // The database record must go too, or the next reload would bring the row back.
    if (m_pApp)
        m_pApp->dbManager().removeReturnFileItem(path.toUtf8().constData());
    // Takes the source index; the proxy follows through the model's signals.
    m_model->remove(source);
}

void ViewIntroduction::on_newButton_clicked()
{
    if (m_pMainWnd)
        m_pMainWnd->actionNewReturn();
}

void ViewIntroduction::on_importButton_clicked()
{
    if (m_pMainWnd)
        m_pMainWnd->on_actionImport_Prior_Year_s_Return_triggered();
}

void ViewIntroduction::on_prefButton_clicked()
{
    if (m_pMainWnd)
        m_pMainWnd->on_actionPreference_triggered();
}

void ViewIntroduction::keyPressEvent(QKeyEvent *event)
{
    // Only the main Return key opens; the keypad's Enter does not.
    if (event->key() == Qt::Key_Return && m_ui->tableView->hasFocus()) {
        const QModelIndex row = firstSelectedRow();
        if (row.isValid()) {
            openRow(row);
            // Skips the base handler, so the key counts as used and goes no further; with no row
            // selected it is handled as usual.
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void ViewIntroduction::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}

void ViewIntroduction::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Reads the filter edit again, so a filter typed earlier still applies when the page comes
    // back.
    reloadModel(m_ui->edtFilter->text());
    if (m_bFirstShow) {
        m_proxy->setSourceModel(m_model);
        m_proxy->setFilterKeyColumn(2);
        // Comes before the widths: the columns exist only once the view has a model.
        m_ui->tableView->setModel(m_proxy);
        m_ui->tableView->setColumnWidth(0, 508);
        m_ui->tableView->setColumnWidth(1, 168);
        m_bFirstShow = false;
    } else {
        // Later shows keep the model and widths and reset the view's state, including the
        // selection.
        m_ui->tableView->reset();
    }
}

QModelIndex ViewIntroduction::firstSelectedRow() const
{
    // Until the first show sets a model, the view may have no selection model to ask.
    if (!m_ui->tableView->selectionModel())
        return QModelIndex();
    const QModelIndexList rows = m_ui->tableView->selectionModel()->selectedRows();
    return rows.isEmpty() ? QModelIndex() : rows.first();
}

void ViewIntroduction::openRow(const QModelIndex &index)
{
    if (!index.isValid() || !m_pMainWnd)
        return;
    QString path = m_model->getFilePath(m_proxy->mapToSource(index));
    // A return already open is shown, whatever the number of open returns.
    if (path.isEmpty() || (!m_pMainWnd->isReturnFileOpen(path) && !m_pMainWnd->canOpenMoreReturn()))
        return;
    // Reached for a non-empty path whose return is already open, or when there is room for one
    // more.
    m_pMainWnd->openReturnFile(path);
}
