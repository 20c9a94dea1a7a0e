/*
 * Construction pushes onto Qt's override cursor stack and destruction pops, so nested objects
 * balance.
 */
#include "MyWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

MyWaitCursor::MyWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

MyWaitCursor::~MyWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
