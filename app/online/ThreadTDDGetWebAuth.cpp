#include "ThreadTDDGetWebAuth.h"

#include "TddWebService.h"

ThreadTDDGetWebAuth::ThreadTDDGetWebAuth(TddWebService *service, QObject *parent)
    : QThread(parent)
    , m_service(service)
    , m_run(service->run())
{ }

void ThreadTDDGetWebAuth::run()
{
    const TddWebService::BoundRun bound(m_run);
    if (!m_service->tryEnterQuery())
        return;
    try {
        if (m_service->wsGetTokenC() == 0)
            m_service->visitTDDWebAuthUrl();
    } catch (...) {
    }
    m_service->leaveOutQuery();
}
