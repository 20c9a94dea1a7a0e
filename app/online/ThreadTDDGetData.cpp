#include "ThreadTDDGetData.h"

#include "TddWebService.h"

ThreadTDDGetData::ThreadTDDGetData(TddWebService *service, QObject *parent)
    : QThread(parent)
    , m_service(service)
    , m_run(service->run())
{ }

void ThreadTDDGetData::run()
{
    const TddWebService::BoundRun bound(m_run);
    try {
        m_service->wsGetDataAtLast();
    } catch (...) {
    }
    m_service->leaveOutQuery();
}
