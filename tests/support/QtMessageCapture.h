#pragma once

#include "FormLookupLog.h"

#include <QStringList>
#include <QtGlobal>

#include <cstring>

// Records the program's messages of one kind (info lines, Qt's warnings) while it lives. The
// others, and a wrong form lookup whatever its kind, go on to the handler before it, so a
// capture hides no fault from the test.
template <QtMsgType Kind>
class QtMessageCapture
{
public:
    QtMessageCapture() { previous() = qInstallMessageHandler(&QtMessageCapture::record); }
    ~QtMessageCapture() { qInstallMessageHandler(previous()); }
    QtMessageCapture(const QtMessageCapture &) = delete;
    QtMessageCapture &operator=(const QtMessageCapture &) = delete;

    static QStringList &lines()
    {
        static QStringList all;
        return all;
    }

private:
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        const bool lookup = context.category
            && std::strcmp(context.category, formLookupLog().categoryName()) == 0;
        if (type == Kind && !lookup)
            lines().append(text);
        else if (previous())
            previous()(type, context, text);
    }
};
