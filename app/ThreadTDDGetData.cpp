#include "ThreadTDDGetData.h"

#include "TddWebService.h"

ThreadTDDGetData::ThreadTDDGetData(TddWebService *service, QObject *parent)
    : QThread(parent)
    , m_service(service)
{ }

void ThreadTDDGetData::run()
{
    try {
        m_service->wsGetDataAtLast();
    } catch (...) {
    }
    m_service->leaveOutQuery();
}
