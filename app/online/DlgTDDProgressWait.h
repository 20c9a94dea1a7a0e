#pragma once

#include "CString.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class DlgTDDProgressWait;
}
class TddHttpServer;
class TddRunState;

// Drives one auto-fill or Express NOA download: starts the token worker, starts the callback
// listener when the browser is sent to the sign-in page, shows the progress and closes at the
// end. Its workers are not its children: they finish on their own, after the dialog if need be.
class DlgTDDProgressWait : public QDialog
{
    Q_OBJECT

public:
    enum class Outcome { Completed, Failed, Cancelled };

    DlgTDDProgressWait(short kind, const std::vector<std::string> &sins, QWidget *parent);
    ~DlgTDDProgressWait() override;

    // Called by the client from any thread.
    int PostMessage(int code, int detail);

    int records() const;
    std::map<std::string, CString> messages() const;
    Outcome outcome() const;
    // The failure's status text when the run failed.
    const QString &failureText() const { return m_failureText; }
    const std::shared_ptr<TddRunState> &runState() const { return m_run; }
    QString statusLabelText() const;

public slots:
    void timerTimeout();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A posted code as it arrives on the GUI thread.
    void showPosted(int code, const QString &text);
    void endRun();
    int closeDelayMs() const;
    // The offline worker's result: records stored, or below 0 when the file failed.
    void offlineParsed(int records);

    Ui::DlgTDDProgressWait *ui;
    std::shared_ptr<TddRunState> m_run;
    int m_lastShown = -1;
    QTimer m_timer;
    short m_kind;
    TddHttpServer *m_server = nullptr;
    bool m_started = false;
    bool m_offline = false;
    bool m_offlinePending = false;
    int m_offlineRecords = 0;
    bool m_runEnded = false;
    QString m_failureText;
};
