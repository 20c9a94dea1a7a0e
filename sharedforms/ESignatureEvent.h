#pragma once

#include "MyEvent.h"

class BaseTaxPage;
class QAbstractButton;

// Asks the return window to send the printed T183 or RC71 for e-signature, or to ask the
// e-signature service whether the form's request is signed.
class ESignatureEvent : public MyEvent
{
public:
    static constexpr int SendT183 = 1831;
    static constexpr int T183Status = 1832;
    static constexpr int SendRC71 = 1871;
    static constexpr int RC71Status = 1872;

    explicit ESignatureEvent(int type);

    // Stores the page's entries first, so the return window works on what the user sees, then
    // sends the event to the page's return window, synchronously.
    static void sendFrom(BaseTaxPage *page, int type);
    // The send and status buttons of a form's page raise the form's two events.
    static void connectButtons(BaseTaxPage *page,
        QAbstractButton *send,
        int sendType,
        QAbstractButton *status,
        int statusType);
};
