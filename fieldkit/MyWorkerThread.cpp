#include "MyWorkerThread.h"

#include <QMutexLocker>

MyWorkerThread::MyWorkerThread(QObject *parent)
    : QThread(parent)
{ }

MyWorkerThread::~MyWorkerThread()
{
    cancel();
    wait();
}

void MyWorkerThread::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_bCancelled = true;
}

bool MyWorkerThread::isCancelled() const
{
    QMutexLocker lock(&m_mutex);
    return m_bCancelled;
}

int MyWorkerThread::progress() const
{
    QMutexLocker lock(&m_mutex);
    return m_nProgress;
}

void MyWorkerThread::setProgress(int value)
{
    {
        QMutexLocker lock(&m_mutex);
        m_nProgress = value;
    }
    emit progressChanged(value);
}

bool MyWorkerThread::checkStrInStrList(QString &text, QStringList &list, bool caseSensitive)
{
    return list.contains(text, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
