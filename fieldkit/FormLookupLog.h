#pragma once

#include <QLoggingCategory>

// Where a lookup of the one form of a kind that meets several forms of it says so. The program
// logs it; the test programs fail the test that asked, since the code asked the wrong question.
Q_DECLARE_LOGGING_CATEGORY(formLookupLog)
