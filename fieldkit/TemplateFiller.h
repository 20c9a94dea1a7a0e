#pragma once

#include "CString.h"

#include <map>
#include <string>

// Results of processTemplatePartInString.
enum TemplateFillResult {
    TemplateFilled = 0,
    TemplateUnreadable = -1, // the resource is missing, unreadable or too large
    TemplateMissingValue = -2, // a placeholder has no value
    TemplateMalformed = -3 // a "$$(" without its ")" on the same line
};

// Appends the template at resourcePath (a file or a ":/" resource, UTF-8 text) to out, with each
// placeholder "$$(name)" replaced by values[name] escaped as XML character data. A name ending in
// "0" reads the key without that "0" and marks an optional element: when the key is absent the
// whole template line holding it is left out. Any other placeholder without a value fails, so an
// incomplete request is never sent. On failure out is left unchanged. The flags are accepted for
// the callers' sake; values are escaped under every flag.
int processTemplatePartInString(std::string &out,
    const QString &resourcePath,
    const std::map<std::string, CString> &values,
    int flags = 0);
int processTemplatePartInString(CString &out,
    const QString &resourcePath,
    const std::map<std::string, CString> &values,
    int flags = 0);
