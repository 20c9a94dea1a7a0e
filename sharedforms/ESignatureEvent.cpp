#include "ESignatureEvent.h"

#include "BaseTaxPage.h"

#include <QAbstractButton>
#include <QCoreApplication>

ESignatureEvent::ESignatureEvent(int type)
    : MyEvent(type, 0)
{ }

void ESignatureEvent::sendFrom(BaseTaxPage *page, int type)
{
    QWidget *owner = page->getOwner();
    if (!owner)
        return;
    page->PutDataToDoc();
    ESignatureEvent event(type);
    QCoreApplication::sendEvent(owner, &event);
}

void ESignatureEvent::connectButtons(
    BaseTaxPage *page, QAbstractButton *send, int sendType, QAbstractButton *status, int statusType)
{
    QObject::connect(
        send, &QAbstractButton::clicked, page, [page, sendType] { sendFrom(page, sendType); });
    QObject::connect(status, &QAbstractButton::clicked, page, [page, statusType] {
        sendFrom(page, statusType);
    });
}
