#pragma once

#include "CMessageHandler.h"

#include <QMessageBox>
#include <QStringList>

// A message handler for tests: installed for its lifetime, it records every call and gives the
// scripted answers instead of showing a dialog.
class RecordingMessageHandler : public CMessageHandler
{
public:
    struct Call
    {
        QString kind; // "information", "question", "input" or "yesNoContinue"
        QString title;
        QString text; // the message lines of an input joined by '\n'
        bool masked = false;
    };

    RecordingMessageHandler()
        : m_previous(CMessageHandler::setCurrent(this))
    { }
    ~RecordingMessageHandler() override { CMessageHandler::setCurrent(m_previous); }

    int information(QWidget *, const QString &title, const QString &text) override
    {
        calls.append({QStringLiteral("information"), title, text});
        return 1;
    }
    int question(QWidget *, const QString &title, const QString &text) override
    {
        calls.append({QStringLiteral("question"), title, text});
        return questionAnswer;
    }
    bool input(QWidget *,
        const QString &title,
        const QStringList &lines,
        bool masked,
        CString &out) override
    {
        calls.append({QStringLiteral("input"), title, lines.join(QLatin1Char('\n')), masked});
        if (inputAccepted)
            out = inputText;
        return inputAccepted;
    }
    bool yesNoContinue(QWidget *, const QString &title, const QString &text) override
    {
        calls.append({QStringLiteral("yesNoContinue"), title, text});
        return goOn;
    }

    // Scripted answers.
    int questionAnswer = QMessageBox::Yes;
    bool inputAccepted = true;
    QString inputText;
    bool goOn = true;

    QList<Call> calls;

private:
    CMessageHandler *m_previous;
};
