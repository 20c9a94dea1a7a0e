#include "FormLookupLog.h"

Q_LOGGING_CATEGORY(formLookupLog, "quillora.formlookup")
