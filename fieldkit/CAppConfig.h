#pragma once

#include "CString.h"

#include <map>
#include <string>

// Base of the program's configuration: a derived class registers its members under their keys,
// and readConfigFile stores what the key file holds through those addresses.
class CAppConfig
{
public:
    CAppConfig();
    virtual ~CAppConfig();
    CAppConfig(const CAppConfig &) = delete;
    CAppConfig &operator=(const CAppConfig &) = delete;

    // Reads "key=value" lines from the file (path in UTF-8). Keys match their registered
    // spelling in any letter case; switches take yes or no; blank lines and lines starting with
    // '#', ';' or '[' are skipped, unknown keys ignored. Calls afterReadConfigFile when read.
    // False when the file cannot be read: every member keeps its value.
    bool readConfigFile(const char *utf8Path);
    virtual void afterReadConfigFile();

    // Sets value to text when value is empty.
    static void setStringValIfNotSet(CString &value, const char *text);

    // The software code the platform gives: "097" when m_nPlatform is 1 or 2, else "095".
    const char *platformSoftwareCode() const;

    // Set by the framework from the platform it was built for: 0 Linux and Windows,
    // 1 macOS on Intel, 2 macOS on Apple silicon.
    int m_nPlatform = 0;

protected:
    void registerStringKey(const char *key, CString *member);
    void registerBoolKey(const char *key, bool *member);

    // Keys in byte-wise order.
    std::map<std::string, CString *> m_mapStringKeys;
    std::map<std::string, bool *> m_mapBoolKeys;

private:
    // Largest key file read; a config file is a few kilobytes.
    static constexpr qint64 s_maxFileSize = 1024 * 1024;
};
