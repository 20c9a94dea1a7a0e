#pragma once

#include <QByteArray>

class CString;
class List_FixedBarcodeItem;

// One fixed-width item of a barcode record. It always holds exactly its width in bytes: a short
// text is filled, a long one is cut keeping its left part (never inside a UTF-8 character).
class FixedBarcodeItem
{
public:
    // Joins the list (when given); an item without an initial text holds blanks.
    FixedBarcodeItem(List_FixedBarcodeItem *list, int width, const char *initial = nullptr);
    FixedBarcodeItem(const FixedBarcodeItem &) = delete;
    FixedBarcodeItem &operator=(const FixedBarcodeItem &) = delete;
    ~FixedBarcodeItem();

    // Left-aligned, filled with blanks.
    void SetValue(const char *text);
    void SetValue(const CString &text);
    // Right-aligned, filled on the left.
    void SetValueLeftPadding(const char *text, char fill);
    void SetValueLeftPadding(const CString &text, char fill);
    // Left-aligned, filled on the right.
    void SetValueRightPadding(const char *text, char fill);
    void SetValueRightPadding(const CString &text, char fill);
    void SetAllCharsTo(char fill);

    int GetWidth() const { return m_nWidth; }
    const QByteArray &GetValue() const { return m_value; }

private:
    friend class List_FixedBarcodeItem;
    void place(const QByteArray &text, char fill, bool alignRight);

    List_FixedBarcodeItem *m_pList;
    int m_nWidth;
    QByteArray m_value;
};
