#include "CAppConfig.h"

#include "FileUtils.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace {

// The registered entry whose key equals key, exactly or else ignoring letter case.
template <typename Map>
typename Map::mapped_type findKey(const Map &map, const QByteArray &key)
{
    const auto exact = map.find(key.toStdString());
    if (exact != map.end())
        return exact->second;
    for (const auto &entry : map) {
        if (qstricmp(entry.first.c_str(), key.constData()) == 0)
            return entry.second;
    }
    return nullptr;
}

} // namespace

CAppConfig::CAppConfig()
{
#if defined(Q_OS_MACOS) && defined(Q_PROCESSOR_ARM)
    m_nPlatform = 2;
#elif defined(Q_OS_MACOS)
    m_nPlatform = 1;
#endif
}

CAppConfig::~CAppConfig() = default;

void CAppConfig::registerStringKey(const char *key, CString *member)
{
    m_mapStringKeys[key] = member;
}

void CAppConfig::registerBoolKey(const char *key, bool *member)
{
    m_mapBoolKeys[key] = member;
}

bool CAppConfig::readConfigFile(const char *utf8Path)
{
    if (!utf8Path)
        return false;
    QFile file(QString::fromUtf8(utf8Path));
    if (!openRegularFile(file) || file.size() > s_maxFileSize)
        return false;
    QByteArray text = file.read(s_maxFileSize);
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);

    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &rawLine : lines) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';') || line.startsWith('['))
            continue;
        const int equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (CString *member = findKey(m_mapStringKeys, key)) {
            *member = QString::fromUtf8(value);
        } else if (bool *flag = findKey(m_mapBoolKeys, key)) {
            const QByteArray answer = value.toLower();
            if (answer == "yes" || answer == "true" || answer == "1")
                *flag = true;
            else if (answer == "no" || answer == "false" || answer == "0")
                *flag = false;
        }
    }
    afterReadConfigFile();
    return true;
}

void CAppConfig::afterReadConfigFile() { }

void CAppConfig::setStringValIfNotSet(CString &value, const char *text)
{
    if (value.IsEmpty())
        value = text;
}

const char *CAppConfig::platformSoftwareCode() const
{
    return (m_nPlatform == 1 || m_nPlatform == 2) ? "097" : "095";
}
