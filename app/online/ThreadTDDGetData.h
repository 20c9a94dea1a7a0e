#pragma once

#include <QThread>

#include <memory>

class TddRunState;
class TddWebService;

// The second download worker: polls for the data with token A and stores the records. The
// listener enters the client's query before starting it; the worker leaves it when done.
class ThreadTDDGetData : public QThread
{
    Q_OBJECT

public:
    ThreadTDDGetData(TddWebService *service, QObject *parent);

protected:
    void run() override;

private:
    TddWebService *m_service;
    // The run it was started for.
    std::shared_ptr<TddRunState> m_run;
};
