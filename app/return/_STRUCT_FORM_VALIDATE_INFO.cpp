#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QString>

void _STRUCT_FORM_VALIDATE_INFO::insertMsg(const char *text)
{
    messages.push_back(CString(text));
}

void _STRUCT_FORM_VALIDATE_INFO::insertMsg1(const char *format, const char *argument)
{
    messages.push_back(CString(QString::asprintf(format, argument)));
}
