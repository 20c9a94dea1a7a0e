/*
 * Runs a counting thread to check that cancelling ends it and its progress stays readable, and
 * tests the string list lookup on its own.
 */
#include "MyWorkerThread.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Counts up until cancelled, reporting each step.
class CountingWorker : public MyWorkerThread
{
public:
    // The thread must have ended before the object goes, because run() still uses it and a running
    // QThread must not be destroyed.
    ~CountingWorker() override
    {
        cancel();
        wait();
    }
    void run() override
    {
        for (int step = 1; !isCancelled(); ++step) {
            setProgress(step);
            msleep(1);
        }
    }
};

} // namespace

TEST(MyWorkerThread, a_cancelled_run_ends_and_its_progress_stays_readable)
{
    CountingWorker worker;
    QSignalSpy progress(&worker, &MyWorkerThread::progressChanged);
    QSignalSpy finished(&worker, &QThread::finished);
    worker.start();
    ASSERT_TRUE(progress.wait(5000));
    worker.cancel();
    ASSERT_TRUE(worker.wait(5000));
    EXPECT_TRUE(worker.isCancelled());
    EXPECT_TRUE(finished.count() == 1 || finished.wait(5000));
    // Steps only grow, so the last progress cannot be below the first one reported.
    EXPECT_GE(worker.progress(), progress.constFirst().at(0).toInt());
}

TEST(MyWorkerThread, finds_a_text_in_a_list_with_or_without_letter_case)
{
    QStringList suffixes {"r21", "r20", "r19"};
    QString upper("R20");
    QString absent("r22");
    EXPECT_TRUE(MyWorkerThread::checkStrInStrList(upper, suffixes, false));
    EXPECT_FALSE(MyWorkerThread::checkStrInStrList(upper, suffixes, true));
    EXPECT_FALSE(MyWorkerThread::checkStrInStrList(absent, suffixes, false));
}
