#pragma once

#include <QString>

// The folders the print generators write to: the key file's JAVAPROJPATH, XMLPATH and
// OFORM_XMLPATH. An empty java folder means nothing is written.
struct PrintSourceFolders
{
    QString java;
    QString xml;
    QString oform;
};
