#pragma once

#include "CMessageHandler.h"

// Installed for its lifetime, a message handler that shows nothing and declines every question
// and warning, so that a walk of messages stops at its first one; it tells whether one was put.
class MessageProbe : public CMessageHandler
{
public:
    MessageProbe();
    ~MessageProbe() override;
    MessageProbe(const MessageProbe &) = delete;
    MessageProbe &operator=(const MessageProbe &) = delete;

    int information(QWidget *parent, const QString &title, const QString &text) override;
    int question(QWidget *parent, const QString &title, const QString &text) override;
    bool input(QWidget *parent,
        const QString &title,
        const QStringList &lines,
        bool masked,
        CString &out) override;
    bool yesNoContinue(QWidget *parent, const QString &title, const QString &text) override;

    // Whether a message was put since the probe was installed.
    bool asked() const { return m_asked; }

private:
    CMessageHandler *m_previous;
    bool m_asked = false;
};
