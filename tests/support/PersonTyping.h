#pragma once

// Typing as a person does: the focus comes by a click inside the box (in its middle or at its
// end) or by Tab from the box before; the text is typed without selecting or deleting anything;
// the box is left by Tab or Return. What the box shows then is what the person sees.
// (typeAndFinish in PageInput.h types as a program does: it selects all and deletes first.)

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

enum class Entry { ClickMiddle, ClickEnd, Tab };
enum class Leave { Tab, Return };

// Every way in and out, for tables that try them all.
constexpr Entry everyEntry[] = {Entry::ClickMiddle, Entry::ClickEnd, Entry::Tab};
constexpr Leave everyLeave[] = {Leave::Tab, Leave::Return};

inline const char *entryName(Entry entry)
{
    switch (entry) {
    case Entry::ClickMiddle:
        return "a click in its middle";
    case Entry::ClickEnd:
        return "a click at its end";
    case Entry::Tab:
        return "Tab";
    }
    return "";
}

inline const char *leaveName(Leave leave)
{
    return leave == Leave::Tab ? "Tab" : "Return";
}

// The window of the box shown and active, so that clicks and Tab move the focus as they do on a
// screen.
inline void showForTyping(QWidget *box)
{
    QWidget *window = box->window();
    if (!window->isVisible())
        window->show();
    if (!window->isActiveWindow()) {
        QApplication::setActiveWindow(window);
        // Best effort: offscreen there may be no window manager to activate it.
        static_cast<void>(QTest::qWaitForWindowActive(window));
    }
}

// The widget that takes a click at a point of the box (a date box's text is its line edit), with
// the point in that widget's coordinates.
inline QWidget *clickTarget(QWidget *box, QPoint &at)
{
    QWidget *child = box->childAt(at);
    if (!qobject_cast<QLineEdit *>(child))
        return box;
    at = child->mapFrom(box, at);
    return child;
}

// The box before this one in the Tab order, from which Tab comes to this one. Tables, lists and
// text areas keep Tab for themselves: the person comes from a box.
inline QWidget *tabbedFrom(QWidget *box)
{
    for (QWidget *w = box->previousInFocusChain(); w && w != box; w = w->previousInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(box->window())
            && w->isEnabled() && w->focusProxy() == nullptr
            && !qobject_cast<QAbstractScrollArea *>(w))
            return w;
    }
    return nullptr;
}

// Puts the focus into the box the way a person does.
inline void enterBox(QWidget *box, Entry entry)
{
    showForTyping(box);
    if (entry == Entry::Tab) {
        if (QWidget *before = tabbedFrom(box)) {
            before->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(before, Qt::Key_Tab);
        }
        // A Tab order that passes the box by: the person tabs there from elsewhere.
        if (!box->hasFocus())
            box->setFocus(Qt::TabFocusReason);
        return;
    }
    const QRect inside = box->rect();
    QPoint at = entry == Entry::ClickMiddle ? inside.center()
                                            : QPoint(inside.right() - 3, inside.center().y());
    // A spin box's arrows are at its right: its end is where its text ends.
    if (entry == Entry::ClickEnd && qobject_cast<QAbstractSpinBox *>(box)) {
        if (QWidget *text = box->childAt(inside.center()))
            at = text->geometry().topRight() + QPoint(-3, text->height() / 2);
    }
    QWidget *target = clickTarget(box, at);
    // Where a click puts the cursor depends on the text as last painted: paint what is pending.
    QApplication::processEvents();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
}

// Where the keyboard sends a key: an open popup (a box's list of completions) takes it first and
// hands on what is not its own, as on a screen; otherwise the box with the focus.
inline QWidget *keyboardTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

// Whether Tab from the box before comes to the tick box, and a click in it then ticks it.
inline bool tabsInAndTicks(const QWidget *before, QAbstractButton *box)
{
    if (tabbedFrom(box) != before)
        return false;
    enterBox(box, Entry::Tab);
    if (QApplication::focusWidget() != box)
        return false;
    enterBox(box, Entry::ClickMiddle);
    return box->isChecked();
}

// Types into whatever has the focus, as the keyboard does.
inline void typeKeys(const QString &text)
{
    for (const QChar c : text) {
        if (QWidget *target = keyboardTarget())
            QTest::keyClicks(target, QString(c));
    }
}

inline void leaveBox(Leave leave)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    QTest::keyClick(keyboardTarget(), leave == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return);
    // A page shown alone may hold no other stop, where the return window around it has some:
    // Tab leaves the box all the same.
    if (leave == Leave::Tab && QApplication::focusWidget() == focus)
        focus->clearFocus();
}

// What the box shows, as the person reads it.
inline QString shownText(const QWidget *box)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(box))
        return spin->text();
    return QString();
}

// Enters the box, types the text and leaves; gives what the box showed just before it was left.
inline QString typeAsPerson(
    QWidget *box, const QString &text, Entry entry = Entry::ClickMiddle, Leave leave = Leave::Tab)
{
    enterBox(box, entry);
    typeKeys(text);
    const QString held = shownText(box);
    leaveBox(leave);
    return held;
}
