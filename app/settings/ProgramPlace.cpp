#include "ProgramPlace.h"

#include "TaxYear.h"

#include <QCoreApplication>
#include <QDir>

namespace {

ProgramPlace *s_current = nullptr;

} // namespace

QString ProgramPlace::s_appTitle;

ProgramPlace *ProgramPlace::current()
{
    return s_current;
}

void ProgramPlace::setCurrent(ProgramPlace *place)
{
    s_current = place;
}

QString ProgramPlace::productWebHost()
{
    if (s_current)
        return s_current->m_config.QuilloraWebServer;
    const CT1AppConfig defaults;
    return defaults.QuilloraWebServer;
}

QString ProgramPlace::defaultDocFolder()
{
    return QDir::homePath() + QStringLiteral("/Documents/quillora_special/")
        + QLatin1String(TaxYear::Text);
}

QString ProgramPlace::currentRunFolder()
{
    if (s_current)
        return s_current->m_runFolder;
    return defaultDocFolder() + QStringLiteral("/run");
}

CT1AppConfig &ProgramPlace::currentConfig()
{
    if (s_current)
        return s_current->m_config;
    static CT1AppConfig defaults;
    static const bool initialised = [] {
        defaults.setDefaultValue(QCoreApplication::applicationDirPath(), defaultDocFolder());
        return true;
    }();
    Q_UNUSED(initialised);
    return defaults;
}
