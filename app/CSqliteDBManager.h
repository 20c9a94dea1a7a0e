#pragma once

#include "CString.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// The per-year application database: settings, recent return files and the downloaded tax data,
// on the application's default SQLite connection.
class CSqliteDBManager
{
public:
    // Receives one recent-returns row: id, display name, open time as stored, file path.
    using HistoryItemSink = std::function<void(
        int id, const QString &name, const QString &time, const QString &filepath)>;

    CSqliteDBManager();
    virtual ~CSqliteDBManager();
    CSqliteDBManager(const CSqliteDBManager &) = delete;
    CSqliteDBManager &operator=(const CSqliteDBManager &) = delete;

    static void getDBFilename(CString &name);

    // folder in: the folder of the file; out: the file's full path in native separators.
    // 0 opened; 103 the file cannot be opened; 99 any other failure.
    int openDBFile(CString &folder);
    int closeDBFile();
    bool isOpened() const { return m_bOpened; }
    // The connection every statement of the manager runs on; GUI thread only.
    QSqlDatabase database() const;

    bool tableExists(const char *table) const;

    // Settings: the row with the highest id of a name is its value. Reads give the row id, 0 when
    // the name has no row (the value is left untouched), -100 on a failed query.
    // pathFlag 1: the value is a folder path, kept in native separators.
    int readParameter(const char *name, CString &value, int pathFlag = 0);
    int readParameter(const char *name, int &value);
    int readParameter(const char *name, bool &value);
    // The row id written, 0 or -100 on failure.
    int saveParameter(const char *name, const CString &value, int pathFlag = 0);
    // A text literal would otherwise pick the bool overload.
    int saveParameter(const char *name, const char *value, int pathFlag = 0);
    int saveParameter(const char *name, int value);
    int saveParameter(const char *name, bool value);

    // Recent returns.
    int updateOrInsertHistoryItem(const CString &name1, const CString &name2, const CString &path);
    int insertReturnFileItem(const char *name1, const char *name2, const char *path);
    int locateHistoryItemByFilepath(const CString &path);
    int removeReturnFileItem(const char *path);
    int removeHistoryItemByIDFromDB(int id);
    int removeNonExistHistoryItems();
    // Newest first; filter (when not empty) matches inside either name, ignoring ASCII case.
    // The number of rows handed to sink, -100 on a failed query.
    int loadAllHistoryItems(const QString &filter, const HistoryItemSink &sink);

    // A path saved under another system's Documents folder, moved below this user's home.
    static bool covertToUnixPath(CString &path);

private:
    void createSchema();

    bool m_bOpened = false;
};
