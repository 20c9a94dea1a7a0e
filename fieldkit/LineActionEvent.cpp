#include "LineActionEvent.h"

#include "StringLineEdit.h"

LineActionEvent::LineActionEvent(Action action, StringLineEdit *editor)
    : QEvent(eventType())
    , m_action(action)
    , m_pEditor(editor)
{
    // Unhandled until a page says otherwise.
    setAccepted(false);
}

LineActionEvent::~LineActionEvent() = default;

QEvent::Type LineActionEvent::eventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

int LineActionEvent::line() const
{
    return m_pEditor ? m_pEditor->getLineNumber() : 0;
}
