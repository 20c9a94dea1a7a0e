#include "ThreadTDDGetWebAuth.h"

#include "TddWebService.h"

ThreadTDDGetWebAuth::ThreadTDDGetWebAuth(TddWebService *service, QObject *parent)
    : QThread(parent)
    , m_service(service)
{ }

void ThreadTDDGetWebAuth::run()
{
    if (!m_service->tryEnterQuery())
        return;
    try {
        if (m_service->wsGetTokenC() == 0)
            m_service->visitTDDWebAuthUrl();
    } catch (...) {
    }
    m_service->leaveOutQuery();
}
