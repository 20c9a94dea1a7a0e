#pragma once

#include <QStringList>
#include <QtGlobal>

// Records the program's messages of one kind (info lines, Qt's warnings) while it lives.
template <QtMsgType Kind>
class QtMessageCapture
{
public:
    QtMessageCapture() { m_previous = qInstallMessageHandler(&QtMessageCapture::record); }
    ~QtMessageCapture() { qInstallMessageHandler(m_previous); }
    QtMessageCapture(const QtMessageCapture &) = delete;
    QtMessageCapture &operator=(const QtMessageCapture &) = delete;

    static QStringList &lines()
    {
        static QStringList all;
        return all;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == Kind)
            lines().append(text);
    }
    QtMessageHandler m_previous;
};
