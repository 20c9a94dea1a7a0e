#pragma once

#include <QAction>

class Form_Return;

// The Windows-menu entry of one return window.
class ActionShowReturn : public QAction
{
    Q_OBJECT

public:
    ActionShowReturn(Form_Return *window, const QString &text, QObject *parent);
    ~ActionShowReturn() override;

    Form_Return *getReturnWindow() const { return m_pWindow; }

private:
    Form_Return *m_pWindow;
};
