/*
 * Runs a download behind a progress dialog. The first show starts a worker, which fetches a token
 * online or parses a saved reply when the configuration names a data file. The shared TddRunState
 * reaches the window in two ways: its observer queues posted messages to showPosted(), while a
 * one-second timer reads the progress, starts the listener and closes the dialog. Both done() and
 * the destructor finish through endRun().
 */
#include "DlgTDDProgressWait.h"

#include "ui_DlgTDDProgressWait.h"

#include "CT1AppConfig.h"
#include "FileUtils.h"
#include "TaxYear.h"
#include "TddHttpServer.h"
#include "TddRunState.h"
#include "ThreadTDDGetWebAuth.h"

#include <QSqlDatabase>
#include <QThread>

#include <atomic>

namespace {
const char *const kErrorText = "Error happened in auto-fill, please try again later.";
}

DlgTDDProgressWait::DlgTDDProgressWait(
    short kind, const std::vector<std::string> &sins, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgTDDProgressWait)
    , m_run(std::make_shared<TddRunState>(kind, sins))
    , m_kind(kind)
{
    ui->setupUi(this);
    setWindowTitle(kind == 1 ? tr("Auto-Fill Return Progress") : tr("Express NOA Progress"));
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &DlgTDDProgressWait::timerTimeout);
    m_timer.start();
    // Each message is shown as it is posted, not only the one a tick happens to see. The update
    // is queued to this dialog's thread; ending the run forgets the observer before the dialog
    // goes, and events still queued for it go with it.
    m_run->setObserver([this](int code, const QString &text) {
        QMetaObject::invokeMethod(
            this, [this, code, text] { showPosted(code, text); }, Qt::QueuedConnection);
    });
}

DlgTDDProgressWait::~DlgTDDProgressWait()
{
    // Covers a dialog destroyed without done(); after done() this call returns at once.
    endRun();
    delete ui;
}

int DlgTDDProgressWait::PostMessage(int code, int detail)
{
    m_run->post(code, detail);
    return 0;
}

int DlgTDDProgressWait::records() const
{
    return m_offline ? m_offlineRecords : m_run->records();
}

std::map<std::string, CString> DlgTDDProgressWait::messages() const
{
    return m_run->messages();
}

DlgTDDProgressWait::Outcome DlgTDDProgressWait::outcome() const
{
    // The pending test must come first: m_offlineRecords starts at 0, so an unfinished parse would
    // otherwise count as Completed.
    if (m_offline && m_offlinePending)
        return Outcome::Cancelled;
    if (m_offline)
        return m_offlineRecords < 0 ? Outcome::Failed : Outcome::Completed;
    // Online the progress value decides: 1000 and above is a failure, 99 and 100 are a finished
    // run, and a run left at 45, say, was cancelled.
    const int progress = m_run->progress();
    if (progress >= 1000)
        return Outcome::Failed;
    if (progress >= 99)
        return Outcome::Completed;
    return Outcome::Cancelled;
}

void DlgTDDProgressWait::showPosted(int code, const QString &text)
{
    // Once the tick has shown the end of the run, an update still queued is out of date.
    if (m_runEnded || m_lastShown >= 99)
        return;
    if (code <= 98)
        ui->progressBar->setValue(code);
    if (!text.isEmpty())
        ui->lblStatus->setText(text);
}

QString DlgTDDProgressWait::statusLabelText() const
{
    return ui->lblStatus->text();
}

int DlgTDDProgressWait::closeDelayMs() const
{
    bool ok = false;
    const CT1AppConfig *config = m_server ? m_server->service().config() : nullptr;
    const int ms = config ? config->TDDWaitMs.toQString().toInt(&ok) : 0;
    // A missing configuration, a text that is not a number or a negative value gives 3000 ms; a
    // configured 0 is kept.
    return ok && ms >= 0 ? ms : 3000;
}

void DlgTDDProgressWait::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once, but the download must start only once.
    if (m_started)
        return;
    m_started = true;
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(m_run->progress());
    ui->progressBar->setTextVisible(true);
    ui->progressBar->setFormat(tr("Loading..."));
    ui->progressBar->setAlignment(Qt::AlignCenter);

    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    m_server = TddHttpServer::getInstance(db, this);
    TddWebService &service = m_server->service();
    service.setForWhich(TaxYear::Text, m_kind);
    const CT1AppConfig *config = service.config();
    const CString dataFile = config ? config->TDDDataFile : CString();
    if (dataFile.IsEmpty()) {
        auto *worker = new ThreadTDDGetWebAuth(&service, nullptr);
        TddHttpServer::registerWorker(worker);
        worker->start(QThread::InheritPriority);
        return;
    }
    // Offline: a saved reply is read and parsed with no network and no listener, on a worker
    // as a downloaded one is, so that a large file never stalls the windows.
    m_offline = true;
    m_offlinePending = true;
    // Stays at -1 when the file cannot be loaded, which offlineParsed() reports as a failure. It
    // is shared because the worker may outlast the dialog, and for the same reason the lambda
    // captures no dialog pointer.
    auto records = std::make_shared<std::atomic<int>>(-1);
    TddWebService *parser = &service;
    const short kind = m_kind;
    QThread *worker = QThread::create([parser, kind, dataFile, records, run = m_run] {
        const TddWebService::BoundRun bound(run);
        FILE *log = TddWebService::openLog(parser->runFolder(), 0);
        std::string reply;
        if (loadFileToString(dataFile, reply, 64, 64) == 0)
            records->store(kind == 1 ? parser->parseTDDTaxData(log, reply)
                                     : parser->parseNOATaxData(log, reply));
        if (log)
            std::fclose(log);
    });
    // Connected before the start so that a quick finish is not missed. With the dialog as context,
    // the result arrives on its thread and is dropped if the dialog is gone.
    connect(worker, &QThread::finished, this, [this, records] { offlineParsed(records->load()); });
    TddHttpServer::registerWorker(worker);
    worker->start(QThread::InheritPriority);
}

void DlgTDDProgressWait::offlineParsed(int records)
{
    m_offlinePending = false;
    m_offlineRecords = records;
    // Zero records is still a success; only a negative count shows the error text.
    ui->lblStatus->setText(records >= 0 ? TddRunState::textForCode(99, records + 1000)
                                        : QString::fromLatin1(kErrorText));
}

void DlgTDDProgressWait::timerTimeout()
{
    const int v = m_run->progress();
    // Each value is handled once, on the tick that first sees it, so the steps below are not
    // repeated while the progress stands still.
    if (v == m_lastShown)
        return;
    m_lastShown = v;
    if (v <= 98) {
        ui->progressBar->setValue(v);
        ui->lblStatus->setText(m_run->statusText());
        if (v == 20 && m_server && !m_server->isRunning() && m_server->service().config())
            m_server->startAndListen(m_server->service().config()->tddListenerPort());
        return;
    }
    if (v == 99) {
        // The bar is filled now; the closing steps below wait for a tick that reads a value above
        // 99.
        m_run->markShown(100);
        ui->progressBar->setValue(100);
        ui->lblStatus->setText(m_run->statusText());
        return;
    }
    m_timer.stop();
    if (m_server)
        m_server->stop();
    if (v != 100) {
        m_failureText = m_run->statusText();
        ui->lblStatus->setText(m_failureText);
        // The specific text gives way to the general one after at most a second: with a delay of
        // 3000 ms it shows for one second and the general text for two. m_failureText keeps the
        // specific text for the caller.
        QTimer::singleShot(std::min(1000, closeDelayMs()), this, [this] {
            ui->lblStatus->setText(QString::fromLatin1(kErrorText));
        });
    }
    // A failed run is closed as Accepted too, so callers must tell the cases apart by outcome().
    QTimer::singleShot(closeDelayMs(), this, [this] { done(QDialog::Accepted); });
}

void DlgTDDProgressWait::endRun()
{
    if (m_runEnded)
        return;
    m_runEnded = true;
    m_timer.stop();
    m_run->end();
    if (m_server) {
        m_server->stop();
        // A different dialog that has registered itself with the server meanwhile keeps its place.
        if (m_server->progressDlg() == this || !m_server->progressDlg())
            m_server->setProgressDlg(nullptr);
    }
}

void DlgTDDProgressWait::done(int result)
{
    // The run is ended first, so nothing is still being posted to this dialog when its caller
    // resumes.
    endRun();
    QDialog::done(result);
}
