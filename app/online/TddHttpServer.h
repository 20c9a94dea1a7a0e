#pragma once

#include "CString.h"
#include "TddWebService.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

class DlgTDDProgressWait;
class QServerSocket;
class QSqlDatabase;
class QTcpSocket;

// The local HTTP responder that the CRA sign-in page sends the browser back to with token A.
// One instance for the life of the program; it owns the web-service client of every run.
class TddHttpServer : public QObject
{
    Q_OBJECT

public:
    static TddHttpServer *getInstance(QSqlDatabase &db, DlgTDDProgressWait *dlg);
    // The instance when it exists; null before first use.
    static TddHttpServer *instance() { return s_server; }

    // Attaches the dialog of the current run (and its run to the client); null detaches.
    void setProgressDlg(DlgTDDProgressWait *dlg);
    DlgTDDProgressWait *progressDlg() const;
    void startAndListen(int port);
    void stop();
    bool isRunning() const { return m_listener != nullptr; }
    // The port listened on; 0 when not listening.
    quint16 port() const;

    TddWebService &service() { return m_service; }

    // Keeps a download worker known until it ends, so the program can wait for it at exit.
    static void registerWorker(QThread *worker);
    // Waits at most that long for the running workers; true when none is left.
    static bool waitForWorkers(int milliseconds);

    // The logout page with the sign-in script's address filled in.
    QByteArray logoutPage() const;

public slots:
    void dataReceived(QTcpSocket *socket, QByteArray arrData);

private:
    explicit TddHttpServer(QSqlDatabase &db);
    ~TddHttpServer() override;

    void writeLog(const char *text) const;

    TddWebService m_service;
    QServerSocket *m_listener = nullptr;
    QPointer<DlgTDDProgressWait> m_progressDlg;

    static TddHttpServer *s_server;
    static QList<QPointer<QThread>> s_workers;
};
