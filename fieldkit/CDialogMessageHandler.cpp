#include "CDialogMessageHandler.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>

bool CDialogMessageHandler::canShowDialogs()
{
    const QApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

int CDialogMessageHandler::information(QWidget *parent, const QString &title, const QString &text)
{
    if (!canShowDialogs())
        return CMessageHandler::information(parent, title, text);
    QMessageBox::information(parent, title, text);
    return 1;
}

int CDialogMessageHandler::question(QWidget *parent, const QString &title, const QString &text)
{
    if (!canShowDialogs())
        return CMessageHandler::question(parent, title, text);
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No);
}

bool CDialogMessageHandler::input(
    QWidget *parent, const QString &title, const QStringList &lines, bool masked, CString &out)
{
    if (!canShowDialogs())
        return CMessageHandler::input(parent, title, lines, masked, out);
    QStringList shown;
    for (const QString &line : lines) {
        if (!line.isEmpty())
            shown.append(line);
    }
    bool accepted = false;
    const QString text = QInputDialog::getText(parent,
        title,
        shown.join(QLatin1Char('\n')),
        masked ? QLineEdit::Password : QLineEdit::Normal,
        QString(),
        &accepted);
    if (accepted)
        out = text;
    return accepted;
}

bool CDialogMessageHandler::yesNoContinue(
    QWidget *parent, const QString &title, const QString &text)
{
    if (!canShowDialogs())
        return CMessageHandler::yesNoContinue(parent, title, text);
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}
