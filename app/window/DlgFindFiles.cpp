/*
 * Searches the usual folders for return files on a worker thread and lists what it finds, so that
 * one can be opened or imported. Earlier results are loaded from a text file at construction and
 * saved again when a search ends. The worker reports through queued signals, so the list, the
 * status text and the label are changed by slots in the dialog's own thread. Opening a file and
 * clearing the list are refused while a search runs, and closing the dialog first cancels the
 * worker and waits for it.
 */
#include "DlgFindFiles.h"

#include "CMessageHandler.h"
#include "FileReplace.h"
#include "MainWindow.h"
#include "MyWaitCursor.h"
#include "TabWndApp.h"
#include "ThreadFindFiles.h"

#include "TaxYear.h"
#include "ui_DlgFindFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// Lines this short are no paths.
constexpr int ShortestPath = 4;

// Used as button ids in the option group. They must not be -1, which checkedId returns when
// nothing is selected.
enum YearOption { LastYear, CurrentYear, PriorYears };

} // namespace

DlgFindFiles::DlgFindFiles(const QString &title, const QString &resultFile, MainWindow *window)
    : QDialog(window)
    , m_ui(new Ui::DlgFindFiles)
    , m_pMainWindow(window)
    , m_pModel(new QStandardItemModel(this))
    , m_strResultFile(resultFile)
{
    m_ui->setupUi(this);
    setWindowTitle(title);
    m_ui->grpSearchOption->setId(m_ui->radLastYear, LastYear);
    m_ui->grpSearchOption->setId(m_ui->radCurYear, CurrentYear);
    m_ui->grpSearchOption->setId(m_ui->radPriorYears, PriorYears);
    const QString prior = QLatin1String(TaxYear::PriorText);
    m_ui->radLastYear->setText(tr("Year %1").arg(prior));
    m_ui->radCurYear->setText(tr("Current Year %1").arg(QLatin1String(TaxYear::Text)));
    m_ui->radPriorYears->setText(tr("Year before %1").arg(prior));
    loadFromSaveFile();
    m_ui->listView->setModel(m_pModel);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &DlgFindFiles::on_btnClose);
    connect(m_ui->btnOpen, &QPushButton::clicked, this, &DlgFindFiles::on_btnOpenReturn);
    connect(m_ui->btnClear, &QPushButton::clicked, this, &DlgFindFiles::on_btnClearResult);
}

DlgFindFiles::~DlgFindFiles()
{
    stopAndWait();
    delete m_ui;
}

// Blocks until the worker has ended, because the worker is given the dialog's model and status
// text and must not outlive them. A second call, from the destructor after done, is harmless:
// waiting for a finished thread returns at once.
void DlgFindFiles::stopAndWait()
{
    if (m_pWorker) {
        m_pWorker->cancel();
        m_pWorker->wait();
    }
}

void DlgFindFiles::done(int result)
{
    // Close, the window's close button and Escape all end here.
    stopAndWait();
    QDialog::done(result);
}

int DlgFindFiles::loadFromSaveFile()
{
    MyWaitCursor busy;
    QFile file(m_strResultFile);
    // A missing results file, as before the first search, just gives an empty list.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    int rows = 0;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.size() < ShortestPath)
            continue;
        addPath(line);
        // Counts the lines accepted as paths, including repeated ones that addPath leaves out of
        // the list.
        ++rows;
    }
    return rows;
}

// Writes one UTF-8 path per line, the form loadFromSaveFile reads back. Returns the number of
// rows, or -1 after telling the user that writing failed.
int DlgFindFiles::saveToSaveFile()
{
    MyWaitCursor busy;
    QByteArray text;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        text += m_pModel->item(row)->text().toUtf8() + '\n';
    // Written whole or not at all; an empty list after "Clear Result" is written too.
    if (!replaceWithBytes(m_strResultFile, text)) {
        TabWndApp::gAppInformation(
            tr("cannot write the results file %1").arg(m_strResultFile), this);
        return -1;
    }
    return m_pModel->rowCount();
}

bool DlgFindFiles::continueIfSearchStopped()
{
    if (!isSearching())
        return true;
    TabWndApp::gAppInformation(tr("Please stop the search process first"), this);
    return false;
}

void DlgFindFiles::addPath(const QString &path)
{
    // m_listed mirrors the model's rows for a quick duplicate test. The search folders can
    // overlap, so the same file may be reported more than once.
    if (m_listed.contains(path))
        return;
    m_listed.insert(path);
    m_pModel->appendRow(new QStandardItem(path));
}

QStringList DlgFindFiles::searchFolders()
{
    const QString sep = QDir::separator();
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // absolutePath drops the last part: a data folder ".../Local/App" gives ".../Local", where the
    // folders of other editions are looked for.
    const QString parent = QDir::toNativeSeparators(QFileInfo(appData).absolutePath());
    const QString documents = QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString product = QStringLiteral("quillora");
    const QString prior = QLatin1String(TaxYear::PriorText);
    const QString current = QLatin1String(TaxYear::Text);
    // The specific folders come first and the broad ones, the home folder and the data folder's
    // parent, last.
    return {parent + sep + product + QLatin1Char('_') + prior + QLatin1Char('n'),
        parent + sep + product + QLatin1Char('_') + prior + QLatin1Char('e'),
        documents + sep + product + sep + prior,
        documents + sep + product + QStringLiteral("-efile") + sep + prior,
        documents + sep + product + sep + current,
        documents + sep + product + QStringLiteral("-efile") + sep + current,
        QDir::toNativeSeparators(QDir::homePath()),
        parent};
}

void DlgFindFiles::on_btnSearch_clicked()
{
    if (isSearching())
        return;
    QStringList suffixes;
    switch (m_ui->grpSearchOption->checkedId()) {
    case CurrentYear:
        suffixes = QStringList {QLatin1String(TaxYear::ReturnSuffix)};
        break;
    case LastYear:
        suffixes = QStringList {QLatin1String(TaxYear::PriorReturnSuffix)};
        break;
    case PriorYears:
        suffixes
            = QStringList {QStringLiteral("r21"), QStringLiteral("r20"), QStringLiteral("r19")};
        break;
    // Reached when no option is selected; no worker has been created yet, so returning leaves
    // nothing to undo.
    default: {
        const QString text = tr("Please choose search file option first!");
        QMessageBox box(QMessageBox::Warning, tr("Warning"), text, QMessageBox::Ok, this);
        CMessageHandler::current()->execDialog(box, [this, &text] {
            return CMessageHandler::current()->information(this, tr("Warning"), text);
        });
        return;
    }
    }
    QStringList folders = searchFolders();
    auto *worker = new ThreadFindFiles(this, m_pModel, m_strStatus);
    m_pWorker = worker;
    // All connections are made before start, so no early report is lost. Queued delivery also
    // keeps the order: paths emitted before the thread finishes are added before onThreadFinished
    // saves the list.
    connect(
        worker, &ThreadFindFiles::pathFound, this, &DlgFindFiles::addPath, Qt::QueuedConnection);
    connect(
        worker,
        &ThreadFindFiles::statusChanged,
        this,
        [this](const QString &status) { m_strStatus = status; },
        Qt::QueuedConnection);
    connect(worker,
        &MyWorkerThread::progressChanged,
        this,
        &DlgFindFiles::onProgressChanged,
        Qt::QueuedConnection);
    connect(
        worker, &QThread::finished, this, &DlgFindFiles::onThreadFinished, Qt::QueuedConnection);
    worker->setFileSuffixForSearch(folders, suffixes);
    worker->start(QThread::InheritPriority);
}

void DlgFindFiles::on_btnStop_clicked()
{
    // Only asks the worker to stop and does not wait, so the window stays responsive; the rest
    // happens in onThreadFinished.
    if (m_pWorker)
        m_pWorker->cancel();
}

void DlgFindFiles::on_btnOpenReturn()
{
    if (!continueIfSearchStopped())
        return;
    const QModelIndex current = m_ui->listView->currentIndex();
    if (!current.isValid())
        return;
    QString path = current.data().toString();
    const QFileInfo info(path);
    // The list may come from an earlier run, so the file can have gone since. The dialog stays
    // open for another choice.
    if (!info.isFile() || !info.isReadable()) {
        TabWndApp::gAppInformation(tr("cannot read this file"), this);
        return;
    }
    // suffix() is the part after the last dot, compared without regard to case. Files of the
    // current return type are opened; others go through the import.
    if (info.suffix().compare(QLatin1String(TaxYear::ReturnSuffix), Qt::CaseInsensitive) == 0)
        m_pMainWindow->openReturnFile(path);
    else
        m_pMainWindow->importReturnFile(path);
    reject();
}

void DlgFindFiles::on_btnClose()
{
    reject();
}

void DlgFindFiles::on_btnClearResult()
{
    if (!continueIfSearchStopped())
        return;
    m_pModel->clear();
    // Must be cleared with the model; otherwise a new search would treat the removed paths as
    // already listed and never show them.
    m_listed.clear();
}

void DlgFindFiles::onProgressChanged(int nSeconds)
{
    // The markers are numbered out of order on purpose: status "abc" after 12 seconds reads "(12
    // seconds) abc".
    m_ui->lblSearching->setText(QStringLiteral("(%2 seconds) %1").arg(m_strStatus).arg(nSeconds));
}

// Runs after a cancelled search as well as a completed one, so partial results are saved too.
void DlgFindFiles::onThreadFinished()
{
    m_strStatus = QStringLiteral("search stopped");
    m_ui->lblSearching->setText(m_strStatus);
    m_pWorker = nullptr;
    saveToSaveFile();
}
