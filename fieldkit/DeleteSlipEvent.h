#pragma once

#include <QEvent>
#include <QPointer>

class CTaxData_Form;

// A slip page's request to its window to delete the page's slip. It is posted, not sent, because
// deleting the slip destroys the page that asks.
class DeleteSlipEvent : public QEvent
{
public:
    explicit DeleteSlipEvent(CTaxData_Form *slip);
    ~DeleteSlipEvent() override;

    static QEvent::Type eventType();

    // Null when the slip is gone before the window handles the request.
    CTaxData_Form *slip() const { return m_pSlip.data(); }

private:
    QPointer<CTaxData_Form> m_pSlip;
};
