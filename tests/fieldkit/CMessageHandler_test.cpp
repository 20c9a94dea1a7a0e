#include "CMessageHandler.h"

#include "CYesNoContinueDlg.h"
#include "MessageFunctions.h"
#include "RecordingMessageHandler.h"
#include "dlgGeneralInput.h"

#include <QMessageBox>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

TEST(CMessageHandler, message_functions_reach_the_installed_handler_with_the_purpose_title)
{
    RecordingMessageHandler handler;
    EXPECT_EQ(gMsgInformation(2, QStringLiteral("Saved."), nullptr), 1);
    handler.questionAnswer = QMessageBox::No;
    EXPECT_EQ(gMsgQuestion(0, QStringLiteral("Delete?"), nullptr), int(QMessageBox::No));

    ASSERT_EQ(handler.calls.size(), 2);
    EXPECT_EQ(handler.calls[0].kind, QStringLiteral("information"));
    EXPECT_EQ(handler.calls[0].title, QStringLiteral("Quillora 2023 for NetFile"));
    EXPECT_EQ(handler.calls[0].text, QStringLiteral("Saved."));
    EXPECT_EQ(handler.calls[1].kind, QStringLiteral("question"));
    EXPECT_EQ(handler.calls[1].title, QStringLiteral("Quillora 2023"));
}

TEST(CMessageHandler, yes_no_warnings_go_on_only_when_confirmed)
{
    RecordingMessageHandler handler;
    for (const bool goOn : {true, false}) {
        handler.goOn = goOn;
        EXPECT_EQ(CYesNoContinueDlg::warnYesNoMsg(
                      nullptr, QStringLiteral("Quillora Warning Message"), QStringLiteral("Sure?")),
            goOn);

        CYesNoContinueDlg composite(QStringLiteral("Quillora Warning Message"));
        composite.setMsg(2, QStringLiteral("Name changed."));
        composite.setMsg(3, QStringLiteral("Call the CRA."));
        composite.setMsg(5, QStringLiteral("out of range"));
        EXPECT_EQ(composite.exec(), goOn ? 1 : 0);
    }
    ASSERT_EQ(handler.calls.size(), 4);
    EXPECT_EQ(handler.calls[0].text, QStringLiteral("Sure?"));
    EXPECT_EQ(handler.calls[1].title, QStringLiteral("Quillora Warning Message"));
    EXPECT_EQ(handler.calls[1].text, QStringLiteral("Name changed.\n\nCall the CRA."));
}

TEST(CMessageHandler, a_warning_of_paragraphs_is_put_as_one_text_without_the_empty_ones)
{
    RecordingMessageHandler handler;
    for (const bool goOn : {true, false}) {
        handler.goOn = goOn;
        EXPECT_EQ(CMessageHandler::current()->yesNoContinueLines(nullptr,
                      QStringLiteral("Quillora Warning Message"),
                      {QString(), QStringLiteral("Name changed."), QStringLiteral("Call the CRA.")},
                      QSize(700, 400)),
            goOn);
    }
    ASSERT_EQ(handler.calls.size(), 2);
    EXPECT_EQ(handler.calls[0].kind, QStringLiteral("yesNoContinue"));
    EXPECT_EQ(handler.calls[0].title, QStringLiteral("Quillora Warning Message"));
    EXPECT_EQ(handler.calls[0].text, QStringLiteral("Name changed.\n\nCall the CRA."));

    // Unattended, it stops.
    CMessageHandler unattended;
    CMessageHandler *previous = CMessageHandler::setCurrent(&unattended);
    EXPECT_FALSE(unattended.yesNoContinueLines(nullptr, "t", {"x"}, QSize()));
    CMessageHandler::setCurrent(previous);
}

TEST(CMessageHandler, the_input_prompt_is_masked_and_gives_the_text_only_when_accepted)
{
    RecordingMessageHandler handler;
    handler.inputText = QStringLiteral("s3cret");
    dlgGeneralInput prompt(QStringLiteral("Enter password to open file"));
    prompt.setMsg(0, QStringLiteral("Please enter the password for this return file"));
    prompt.setMsg(3, QStringLiteral("Press 'Cancel' button to cancel"));
    EXPECT_EQ(prompt.exec(), int(QDialog::Accepted));
    EXPECT_EQ(prompt.inputText(), CString("s3cret"));
    ASSERT_EQ(handler.calls.size(), 1);
    EXPECT_TRUE(handler.calls[0].masked);
    EXPECT_EQ(handler.calls[0].title, QStringLiteral("Enter password to open file"));
    EXPECT_EQ(handler.calls[0].text,
        QStringLiteral("Please enter the password for this return file\n\n\n"
                       "Press 'Cancel' button to cancel"));

    handler.inputAccepted = false;
    EXPECT_EQ(prompt.exec(), int(QDialog::Rejected));
    EXPECT_TRUE(prompt.inputText().IsEmpty());
}

TEST(CMessageHandler, the_unattended_answers_never_wait)
{
    // The base handler, as the batch mode installs it, on the GUI thread.
    CMessageHandler unattended;
    CMessageHandler *previous = CMessageHandler::setCurrent(&unattended);
    EXPECT_EQ(gMsgInformation(2, QStringLiteral("x")), 1);
    EXPECT_EQ(gMsgQuestion(2, QStringLiteral("x")), int(QMessageBox::No));
    EXPECT_FALSE(
        CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("t"), QStringLiteral("x")));
    dlgGeneralInput prompt(QStringLiteral("t"));
    EXPECT_EQ(prompt.exec(), int(QDialog::Rejected));
    CMessageHandler::setCurrent(nullptr);

    // The default dialog handler called from a worker thread, where no dialog can be shown.
    int information = 0;
    int question = 0;
    bool goOn = true;
    bool accepted = true;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        information = gMsgInformation(2, QStringLiteral("x"));
        question = gMsgQuestion(2, QStringLiteral("x"));
        goOn = CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("t"), QStringLiteral("x"));
        CString out;
        accepted = CMessageHandler::current()->input(nullptr, "t", {"line"}, true, out);
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
    EXPECT_EQ(information, 1);
    EXPECT_EQ(question, int(QMessageBox::No));
    EXPECT_FALSE(goOn);
    EXPECT_FALSE(accepted);
    CMessageHandler::setCurrent(previous);
}
