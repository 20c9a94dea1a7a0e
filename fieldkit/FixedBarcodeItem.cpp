#include "FixedBarcodeItem.h"

#include "CString.h"
#include "List_FixedBarcodeItem.h"

FixedBarcodeItem::FixedBarcodeItem(List_FixedBarcodeItem *list, int width, const char *initial)
    : m_pList(list)
    , m_nWidth(width > 0 ? width : 0)
    , m_value(m_nWidth, ' ')
{
    if (initial)
        SetValue(initial);
    if (m_pList)
        m_pList->add(this);
}

FixedBarcodeItem::~FixedBarcodeItem()
{
    if (m_pList)
        m_pList->remove(this);
}

void FixedBarcodeItem::SetValue(const char *text)
{
    place(QByteArray(text ? text : ""), ' ', false);
}

void FixedBarcodeItem::SetValue(const CString &text)
{
    place(text.toUtf8(), ' ', false);
}

void FixedBarcodeItem::SetValueLeftPadding(const char *text, char fill)
{
    place(QByteArray(text ? text : ""), fill, true);
}

void FixedBarcodeItem::SetValueLeftPadding(const CString &text, char fill)
{
    place(text.toUtf8(), fill, true);
}

void FixedBarcodeItem::SetValueRightPadding(const char *text, char fill)
{
    place(QByteArray(text ? text : ""), fill, false);
}

void FixedBarcodeItem::SetValueRightPadding(const CString &text, char fill)
{
    place(text.toUtf8(), fill, false);
}

void FixedBarcodeItem::SetAllCharsTo(char fill)
{
    m_value.fill(fill, m_nWidth);
}

void FixedBarcodeItem::place(const QByteArray &text, char fill, bool alignRight)
{
    int length = text.size();
    if (length > m_nWidth) {
        // Cut on a character boundary; the fill makes up any byte left over.
        length = m_nWidth;
        while (length > 0 && (static_cast<unsigned char>(text.at(length)) & 0xC0) == 0x80)
            --length;
    }
    const QByteArray padding(m_nWidth - length, fill);
    const QByteArray kept = text.left(length);
    m_value = alignRight ? padding + kept : kept + padding;
}
