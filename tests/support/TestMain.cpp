// Shared entry point of the test programs: an offscreen QApplication and a throw-away HOME,
// so no test touches the developer's documents folder or needs a display.
#include "CMessageHandler.h"
#include "Clock.h"
#include "FormLookupLog.h"
#include "ThrowAwayHome.h"

#include <QApplication>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <cstring>

namespace {

QtMessageHandler qtHandler = nullptr;
QLoggingCategory::CategoryFilter rulesFilter = nullptr;
const QLoggingCategory *lookupCategory = nullptr;

// A lookup of the one form of a kind that met several asked the wrong question: the program only
// logs it, the test that asked fails at the line that asked.
void failWrongFormLookup(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (context.category && std::strcmp(context.category, formLookupLog().categoryName()) == 0)
        ADD_FAILURE_AT(context.file ? context.file : "unknown file", context.line)
            << text.toStdString();
    if (qtHandler)
        qtHandler(type, context, text);
}

// Whatever the logging rules of the environment say, a wrong lookup is logged, so it fails.
void keepFormLookupWarnings(QLoggingCategory *category)
{
    if (rulesFilter)
        rulesFilter(category);
    if (category == lookupCategory)
        category->setEnabled(QtWarningMsg, true);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ThrowAwayHome home;

    // What a return records as today is the day the recorded returns were saved, whatever the
    // machine's date; a test that needs another day sets its own.
    Clock::setFixed(QDateTime(QDate(2026, 12, 19), QTime(12, 0)));

    QApplication app(argc, argv);
    // Prompts answer at once instead of waiting for a click; tests that need answers install a
    // scripted handler of their own.
    CMessageHandler quiet;
    CMessageHandler::setCurrent(&quiet);
    qtHandler = qInstallMessageHandler(failWrongFormLookup);
    // Made before the filter that compares each category with it.
    lookupCategory = &formLookupLog();
    rulesFilter = QLoggingCategory::installFilter(keepFormLookupWarnings);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
