#pragma once

#include <QComboBox>

// A list box bound to an int field. An item with item data stands for that value (a province or
// form code); an item without it stands for its index.
class StyledComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit StyledComboBox(QWidget *parent = nullptr);
    ~StyledComboBox() override;

    // Appends an item; returns its index.
    int AddString(const char *text);
    int AddString(const QString &text);
    void SetCurSel(int index) { setCurrentIndex(index); }
    int GetCurSel() const { return currentIndex(); }

    // The value an item stands for, or -1 for no item.
    int valueAt(int index) const;
    // The item that stands for value, or -1.
    int indexOfValue(int value) const;

    // Opens the list at least as wide as its widest name, so that no name is cut.
    void showPopup() override;

protected:
    // Pages sit in scroll areas: a wheel turned over a combo scrolls the page instead of changing
    // the choice, unless the user clicked into the combo. A combo reached by Tab does not take
    // it either, or the page scrolled under the pointer would change the combo it stops on.
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool m_clickedInto = false;
};
