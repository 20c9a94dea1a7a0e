#include "StyledComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace {

// Whether focus that arrives for this reason leaves a box as clicked into as it was.
bool clickKeepsFocus(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::ActiveWindowFocusReason;
}

// What a list shows at least of its items, in characters, whatever their length.
constexpr int kShownCharacters = 4;

// Typing an item's name into a closed list chooses it, as a click on it does. Qt opens the list
// on a space, so a name of two words ("Prince Edward Island", "Non-Resident (Section 216)") would
// stop choosing at its first blank and leave the rest to the open list, which only highlights:
// a space typed while a name is being typed goes on with the search.
class TypedNameSearch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (!combo || event->type() != QEvent::KeyPress || combo->isEditable())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers command
            = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        const bool typed = (key->modifiers() & command) == 0 && !key->text().isEmpty()
            && key->text().at(0).isPrint();
        if (!typed) {
            m_typing.invalidate();
            return false;
        }
        const bool searching
            = m_typing.isValid() && m_typing.elapsed() < QApplication::keyboardInputInterval();
        m_typing.start();
        if (key->key() != Qt::Key_Space || !searching)
            return false;
        // The list's own search keeps the letters typed before the space.
        QAbstractItemView *view = combo->view();
        view->setCurrentIndex(combo->model()->index(
            combo->currentIndex(), combo->modelColumn(), combo->rootModelIndex()));
        const int before = combo->currentIndex();
        view->keyboardSearch(key->text());
        const int found = view->currentIndex().row();
        if (found >= 0 && found != before) {
            combo->setCurrentIndex(found);
            emit combo->activated(found);
        }
        return true;
    }

private:
    QElapsedTimer m_typing;
};

} // namespace

StyledComboBox::StyledComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // A combo box's default wheel focus would let a wheel turn over a page change the choice
    // under the pointer: only a click or Tab gives it focus.
    setFocusPolicy(Qt::StrongFocus);
    // A long list (the countries) would otherwise widen the page to its longest item.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kShownCharacters);
    installEventFilter(new TypedNameSearch(this));
    // The list's items are measured in the font they are drawn in, the pages' style sheet's:
    // a menu's items, measured in the box's own, came out narrower than drawn and were cut.
    setItemDelegate(new QStyledItemDelegate(this));
}

void StyledComboBox::showPopup()
{
    QAbstractItemView *list = view();
    list->ensurePolished();
    int widest = list->sizeHintForColumn(modelColumn());
    if (count() > maxVisibleItems())
        widest += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(widest + 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    QComboBox::showPopup();
}

StyledComboBox::~StyledComboBox() = default;

int StyledComboBox::AddString(const char *text)
{
    return AddString(QString::fromUtf8(text ? text : ""));
}

int StyledComboBox::AddString(const QString &text)
{
    addItem(text);
    return count() - 1;
}

int StyledComboBox::valueAt(int index) const
{
    if (index < 0 || index >= count())
        return -1;
    const QVariant item = itemData(index);
    bool ok = false;
    const int value = item.toInt(&ok);
    return item.isValid() && ok ? value : index;
}

int StyledComboBox::indexOfValue(int value) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemData(i).isValid() && valueAt(i) == value)
            return i;
    }
    if (value >= 0 && value < count() && !itemData(value).isValid())
        return value;
    return -1;
}

void StyledComboBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus() || !m_clickedInto) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void StyledComboBox::mousePressEvent(QMouseEvent *event)
{
    m_clickedInto = isEnabled();
    QComboBox::mousePressEvent(event);
}

void StyledComboBox::focusInEvent(QFocusEvent *event)
{
    // Reached by the keyboard, the combo is not clicked into; the list a click opens, or another
    // window, gives the focus back to a combo the user is still in.
    if (!clickKeepsFocus(event->reason()))
        m_clickedInto = false;
    QComboBox::focusInEvent(event);
}
