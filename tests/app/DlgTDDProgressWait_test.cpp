#include "DlgTDDProgressWait.h"

#include "TddRunState.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

TEST(DlgTDDProgressWait, title_follows_the_kind)
{
    EXPECT_EQ(DlgTDDProgressWait(1, {}, nullptr).windowTitle(), "Auto-Fill Return Progress");
    EXPECT_EQ(DlgTDDProgressWait(2, {}, nullptr).windowTitle(), "Express NOA Progress");
}

TEST(DlgTDDProgressWait, the_timer_shows_the_latest_code_and_the_failure_texts)
{
    struct Case
    {
        int code;
        int detail;
        QString text;
    };
    for (const Case &c : {Case {99, 1002, "2 record(s) saved into tax data locally (1002)."},
             Case {99, 999, "0 record(s) saved into tax data locally (999)."},
             Case {1000, 100, "initial web service handshake failed, code = 100"},
             Case {1000, -20, "some error occured, code = -20"}}) {
        DlgTDDProgressWait dialog(1, {}, nullptr);
        dialog.PostMessage(25, 0);
        dialog.PostMessage(c.code, c.detail);
        dialog.timerTimeout();
        EXPECT_EQ(dialog.statusLabelText(), c.text);
        EXPECT_EQ(dialog.outcome(),
            c.code == 99 ? DlgTDDProgressWait::Outcome::Completed
                         : DlgTDDProgressWait::Outcome::Failed);
    }
    DlgTDDProgressWait waiting(1, {}, nullptr);
    waiting.PostMessage(20, 0);
    waiting.timerTimeout();
    EXPECT_TRUE(waiting.statusLabelText().startsWith("You are about to be redirected"));
    EXPECT_EQ(waiting.findChild<QProgressBar *>("progressBar")->value(), 20);
    EXPECT_EQ(waiting.outcome(), DlgTDDProgressWait::Outcome::Cancelled);
}
