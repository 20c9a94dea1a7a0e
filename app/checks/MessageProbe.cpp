#include "MessageProbe.h"

MessageProbe::MessageProbe()
    : m_previous(CMessageHandler::setCurrent(this))
{ }

MessageProbe::~MessageProbe()
{
    CMessageHandler::setCurrent(m_previous);
}

int MessageProbe::information(QWidget *parent, const QString &title, const QString &text)
{
    m_asked = true;
    return CMessageHandler::information(parent, title, text);
}

int MessageProbe::question(QWidget *parent, const QString &title, const QString &text)
{
    m_asked = true;
    return CMessageHandler::question(parent, title, text);
}

bool MessageProbe::input(
    QWidget *parent, const QString &title, const QStringList &lines, bool masked, CString &out)
{
    m_asked = true;
    return CMessageHandler::input(parent, title, lines, masked, out);
}

bool MessageProbe::yesNoContinue(QWidget *parent, const QString &title, const QString &text)
{
    m_asked = true;
    return CMessageHandler::yesNoContinue(parent, title, text);
}
