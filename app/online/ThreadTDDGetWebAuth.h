#pragma once

#include <QThread>

#include <memory>

class TddRunState;
class TddWebService;

// The first download worker: requests token C and opens the signed sign-in address.
class ThreadTDDGetWebAuth : public QThread
{
    Q_OBJECT

public:
    ThreadTDDGetWebAuth(TddWebService *service, QObject *parent);

protected:
    void run() override;

private:
    TddWebService *m_service;
    // The run it was started for.
    std::shared_ptr<TddRunState> m_run;
};
