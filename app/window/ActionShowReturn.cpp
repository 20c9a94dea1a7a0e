#include "ActionShowReturn.h"

ActionShowReturn::ActionShowReturn(Form_Return *window, const QString &text, QObject *parent)
    : QAction(text, parent)
    , m_pWindow(window)
{ }

ActionShowReturn::~ActionShowReturn() = default;
