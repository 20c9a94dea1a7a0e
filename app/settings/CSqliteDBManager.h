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

    // Results of openDBFile.
    enum OpenResult {
        DbOpened = 0,
        DbFailed = 99,
        DbCannotOpen = 103,
        // Another program held the file past the busy wait; nothing was changed.
        DbBusy = 104,
        // The file is damaged and could not be moved aside; nothing was written to it.
        DbDamaged = 105,
        // A link or a file with a second name is in the file's place; it was not opened.
        DbLinked = 106
    };

    static void getDBFilename(CString &name);

    // How long a statement waits on a file another program holds, in milliseconds.
    void setBusyTimeout(int milliseconds) { m_nBusyTimeout = milliseconds; }

    // folder in: the folder of the file; out: the file's full path in native separators.
    // A damaged file, or one whose tables have other columns or are views, is moved aside (see
    // damagedFileMovedTo) and a new one started. Returns an OpenResult.
    int openDBFile(CString &folder);
    // Where the last open moved a damaged file; empty when it moved none.
    const QString &damagedFileMovedTo() const { return m_strDamagedMovedTo; }
    int closeDBFile();
    bool isOpened() const { return m_bOpened; }
    // The connection every statement of the manager runs on; GUI thread only.
    QSqlDatabase database() const;

    // Whether the schema lists the table; false too when the schema cannot be read.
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
    // Why the last settings query failed since clearLastError; empty when none failed.
    const QString &lastError() const { return m_strLastError; }
    void clearLastError() { m_strLastError.clear(); }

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
    enum class Check { Sound, Damaged, Busy, Failed };

    // What a failed statement says of the file.
    static Check failedCheck(const class QSqlError &error);
    int openConnection(const QString &path);
    Check checkIntegrity() const;
    // Damaged where one of the program's tables has other columns than it reads and writes, or
    // the name of one of its tables or indexes is taken by something else (a view).
    Check checkTableShapes() const;
    bool moveDamagedFileAside(const QString &path);
    Check createSchema();
    // Keeps the query's reason as the last error; -100.
    int settingFailed(const class QSqlQuery &query);

    bool m_bOpened = false;
    int m_nBusyTimeout = 3000;
    QString m_strDamagedMovedTo;
    QString m_strLastError;
};
