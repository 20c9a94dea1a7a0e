#include "DeleteSlipEvent.h"

#include "CTaxData_Form.h"

DeleteSlipEvent::DeleteSlipEvent(CTaxData_Form *slip)
    : QEvent(eventType())
    , m_pSlip(slip)
{ }

DeleteSlipEvent::~DeleteSlipEvent() = default;

QEvent::Type DeleteSlipEvent::eventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
