#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// A throw-away HOME and runtime folder (XDG_RUNTIME_DIR) for a test or fuzz program, made before
// its application object: nothing it runs touches the developer's documents, and Qt makes no
// runtime folder of its own under the temporary folder. The folder goes with this object.
class ThrowAwayHome
{
public:
    ThrowAwayHome()
    {
        if (m_folder.isValid()) {
            qputenv("HOME", m_folder.path().toUtf8());
            qputenv("XDG_RUNTIME_DIR", m_folder.path().toUtf8());
        }
    }

private:
    QTemporaryDir m_folder;
};
