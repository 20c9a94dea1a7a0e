#pragma once

#include "EnumTypes.h"

#include <QEvent>

// Asks the return window to go to the form that feeds a line. Always posted, never sent: going to
// another form destroys the page that asked.
class EventForwardEdit : public QEvent
{
public:
    static constexpr QEvent::Type Type = static_cast<QEvent::Type>(1235);

    explicit EventForwardEdit(ENUMTYPE_FORM formId);
    ~EventForwardEdit() override;

    ENUMTYPE_FORM formId() const { return m_nFormId; }
    ENUMTYPE_FORM GetFormId() const { return m_nFormId; }

private:
    ENUMTYPE_FORM m_nFormId;
};
