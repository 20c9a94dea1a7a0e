#include "CSqliteDBManager.h"

#include "FileUtils.h"
#include "SqliteTableShape.h"
#include "StringUtils.h"
#include "TaxYear.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <cmath>
#include <limits>

namespace {

struct TableSchema
{
    const char *table;
    const char *columns;
    QVector<const char *> indexes; // "name on table (columns)"
};

const TableSchema &configTable()
{
    static const TableSchema schema {"tb_config",
        "(id integer primary key autoincrement, name text, value text)",
        {"idx_tb_config_name on tb_config (name)"}};
    return schema;
}

const TableSchema &taxpayersTable()
{
    static const TableSchema schema {"tb_taxpayers",
        "(id integer primary key autoincrement, name varchar(200), "
        "sin varchar(20), phone varchar(20), email varchar(80))",
        {"idx_tb_taxpayer_sin on tb_taxpayers (sin)"}};
    return schema;
}

const TableSchema &retfileTable()
{
    static const TableSchema schema {"tb_retfile",
        "(id integer primary key autoincrement, name1 varchar(100), name2 varchar(100), "
        "uid1 integer, uid2 integer, filepath varchar(200), open_time datetime)",
        {"idx_tb_retfile_filepath on tb_retfile (filepath)",
            "idx_tb_retfile_names on tb_retfile (name1, name2)",
            "idx_tb_retfile_uid on tb_retfile (uid1, uid2)"}};
    return schema;
}

const TableSchema &taxdataTable()
{
    static const TableSchema schema {"tb_taxdata",
        "(id integer primary key autoincrement, uid integer, "
        "create_time datetime, data1 text, html1 text, taxyear integer)",
        {"idx_tb_taxdata_uid on tb_taxdata (uid)"}};
    return schema;
}

const TableSchema &taxnoaTable()
{
    static const TableSchema schema {"tb_taxnoa",
        "(id integer primary key autoincrement, uid integer, create_time datetime, data1 text, "
        "htmlfile varchar(256), taxyear integer)",
        {"idx_tb_taxnoa_uid on tb_taxnoa (uid)"}};
    return schema;
}

// SQLite's primary result codes; an extended code keeps its primary one in the low byte.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

int primaryCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

// Another connection holds the file.
bool isBusy(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == SqliteBusy || code == SqliteLocked;
}

// The file is not a sound database.
bool isDamage(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

enum class TableState { Present, Absent, Failed };

TableState tableState(const QSqlDatabase &db, const char *table, QSqlError &error)
{
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("select count(*) from sqlite_master where type='table' and name=:name"));
    query.bindValue(QStringLiteral(":name"), QString::fromLatin1(table));
    if (!query.exec() || !query.next()) {
        error = query.lastError();
        return TableState::Failed;
    }
    return query.value(0).toInt() > 0 ? TableState::Present : TableState::Absent;
}

// Schema statements are built from the constants above only.
bool execSchema(const QSqlDatabase &db, const QString &statement, QSqlError &error)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    error = query.lastError();
    return false;
}

bool createTable(const QSqlDatabase &db, const TableSchema &schema, QSqlError &error)
{
    if (!execSchema(db,
            QStringLiteral("create table if not exists ") + QLatin1String(schema.table)
                + QLatin1Char(' ') + QLatin1String(schema.columns),
            error))
        return false;
    for (const char *indexStatement : schema.indexes) {
        if (!execSchema(db,
                QStringLiteral("create index if not exists ") + QLatin1String(indexStatement),
                error))
            return false;
    }
    return true;
}

bool dropTable(const QSqlDatabase &db, const TableSchema &schema, QSqlError &error)
{
    return execSchema(
        db, QStringLiteral("drop table if exists ") + QLatin1String(schema.table), error);
}

QString toNative(const QString &path, int pathFlag)
{
    return pathFlag == 1 ? QDir::toNativeSeparators(path) : path;
}

} // namespace

CSqliteDBManager::CSqliteDBManager() = default;

CSqliteDBManager::~CSqliteDBManager() = default;

void CSqliteDBManager::getDBFilename(CString &name)
{
    name = TaxYear::SettingsStore;
}

QSqlDatabase CSqliteDBManager::database() const
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

int CSqliteDBManager::openDBFile(CString &folder)
{
    m_bOpened = false;
    m_strDamagedMovedTo.clear();
    CString fileName;
    getDBFilename(fileName);
    folder = QDir::toNativeSeparators(folder.toQString() + QLatin1Char('/') + fileName.toQString());
    const QString path = folder.toQString();
    // The database would write through a link, and a second name lets it reach a file elsewhere.
    if (!linkedEntryProblem(path).isEmpty())
        return DbLinked;

    int result = openConnection(path);
    if (result != DbOpened)
        return result;
    Check check = checkIntegrity();
    // Tables of other columns fail the program's every statement as surely as damage does.
    if (check == Check::Sound)
        check = checkTableShapes();
    if (check == Check::Damaged) {
        // Nothing is written into a damaged file: it is kept aside for a rescue and a new one
        // started.
        closeDBFile();
        if (!moveDamagedFileAside(path))
            return DbDamaged;
        result = openConnection(path);
        if (result != DbOpened)
            return result;
        check = checkIntegrity();
    }
    if (check == Check::Sound)
        check = createSchema();
    if (check != Check::Sound) {
        closeDBFile();
        return check == Check::Busy ? DbBusy : check == Check::Damaged ? DbDamaged : DbFailed;
    }
    m_bOpened = true;
    return DbOpened;
}

int CSqliteDBManager::openConnection(const QString &path)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return DbFailed;
    const QString connection = QLatin1String(QSqlDatabase::defaultConnection);
    QSqlDatabase db = QSqlDatabase::contains(connection)
        ? QSqlDatabase::database(connection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    if (db.isOpen())
        db.close();
    db.setDatabaseName(path);
    if (!db.open())
        return DbCannotOpen;
    // It holds taxpayers' names and SINs.
    makeFilePrivate(path);
    QSqlQuery timeout(db);
    timeout.exec(QStringLiteral("pragma busy_timeout = %1").arg(qMax(0, m_nBusyTimeout)));
    return DbOpened;
}

CSqliteDBManager::Check CSqliteDBManager::failedCheck(const QSqlError &error)
{
    return isBusy(error) ? Check::Busy : isDamage(error) ? Check::Damaged : Check::Failed;
}

CSqliteDBManager::Check CSqliteDBManager::checkIntegrity() const
{
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("pragma quick_check"))) {
        return failedCheck(query.lastError());
    }
    if (!query.next()) {
        const QSqlError error = query.lastError();
        return isBusy(error) ? Check::Busy : Check::Damaged;
    }
    return query.value(0).toString() == QLatin1String("ok") ? Check::Sound : Check::Damaged;
}

CSqliteDBManager::Check CSqliteDBManager::checkTableShapes() const
{
    const QSqlDatabase db = database();
    QSqlError error;
    // A trigger is part of the shape: one the program did not make changes what it writes.
    SqliteTableShape::Result shape = SqliteTableShape::triggersOf(db, error);
    for (const TableSchema *schema :
        {&configTable(), &taxpayersTable(), &retfileTable(), &taxdataTable(), &taxnoaTable()}) {
        if (shape != SqliteTableShape::Fits)
            break;
        shape = SqliteTableShape::of(
            db, QLatin1String(schema->table), QLatin1String(schema->columns), error);
        // A view or a table in an index's place fails the schema's repair.
        for (const char *indexStatement : schema->indexes) {
            if (shape == SqliteTableShape::Fits)
                shape = SqliteTableShape::nameOf(db,
                    QString::fromLatin1(indexStatement).section(QLatin1Char(' '), 0, 0),
                    QStringLiteral("index"),
                    error);
        }
    }
    if (shape == SqliteTableShape::Other)
        return Check::Damaged;
    if (shape == SqliteTableShape::Failed)
        return failedCheck(error);
    return Check::Sound;
}

bool CSqliteDBManager::moveDamagedFileAside(const QString &path)
{
    const QFileInfo info(path);
    const QString aside = info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
        + QStringLiteral("-damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
        + QLatin1Char('.') + info.suffix();
    if (QFileInfo::exists(aside) || !QFile::rename(path, aside))
        return false;
    // A journal left beside the file belongs to it, not to the new one.
    for (const char *companion : {"-journal", "-wal", "-shm"}) {
        const QString file = path + QLatin1String(companion);
        if (QFileInfo::exists(file))
            QFile::rename(file, aside + QLatin1String(companion));
    }
    m_strDamagedMovedTo = aside;
    return true;
}

CSqliteDBManager::Check CSqliteDBManager::createSchema()
{
    QSqlDatabase db = database();
    QSqlError error;
    const auto failed = [&error] {
        return failedCheck(error);
    };
    // Only what the schema itself lists as missing is repaired: a query that fails (a busy
    // file) must never pass for a missing table and cost the user a table.
    TableState state[3];
    const char *const probed[3] = {"tb_config", "tb_taxpayers", "tb_taxdata"};
    for (int i = 0; i < 3; ++i) {
        state[i] = tableState(db, probed[i], error);
        if (state[i] == TableState::Failed)
            return failed();
    }
    const bool newConfig = state[0] == TableState::Absent;

    // One transaction: a repair cut short leaves the file as it was.
    if (!db.transaction()) {
        error = db.lastError();
        return failed();
    }
    bool ok = true;
    // A new settings store means a new or foreign file: its other tables are rebuilt.
    if (state[1] == TableState::Absent || newConfig)
        ok = dropTable(db, taxpayersTable(), error) && dropTable(db, retfileTable(), error);
    if (ok && (state[2] == TableState::Absent || newConfig))
        ok = dropTable(db, taxdataTable(), error) && dropTable(db, taxnoaTable(), error);
    // A file that lost only some of a group's tables or indexes gets them back too.
    for (const TableSchema *schema :
        {&configTable(), &taxpayersTable(), &retfileTable(), &taxdataTable(), &taxnoaTable()}) {
        if (ok)
            ok = createTable(db, *schema, error);
    }
    if (ok && !db.commit()) {
        error = db.lastError();
        ok = false;
    }
    if (ok)
        return Check::Sound;
    db.rollback();
    return failed();
}

int CSqliteDBManager::closeDBFile()
{
    QSqlDatabase db = database();
    if (db.isOpen())
        db.close();
    m_bOpened = false;
    return 0;
}

bool CSqliteDBManager::tableExists(const char *table) const
{
    QSqlError error;
    return tableState(database(), table, error) == TableState::Present;
}

int CSqliteDBManager::readParameter(const char *name, CString &value, int pathFlag)
{
    QSqlQuery query(database());
    if (!query.prepare(
            QStringLiteral("select id, value from tb_config where name=:name order by id desc")))
        return settingFailed(query);
    query.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
    if (!query.exec())
        return settingFailed(query);
    if (!query.next())
        return 0;
    value = toNative(query.value(1).toString().trimmed(), pathFlag);
    return query.value(0).toInt();
}

int CSqliteDBManager::readParameter(const char *name, int &value)
{
    CString text;
    const int id = readParameter(name, text, 0);
    if (id > 0) {
        // Truncated toward zero; a number out of range is held at the nearest end.
        const double number = std::trunc(myStringToDouble(text));
        if (number >= double(std::numeric_limits<int>::max()))
            value = std::numeric_limits<int>::max();
        else if (number <= double(std::numeric_limits<int>::min()))
            value = std::numeric_limits<int>::min();
        else
            value = int(number);
    }
    return id;
}

int CSqliteDBManager::readParameter(const char *name, bool &value)
{
    int number = 0;
    const int id = readParameter(name, number);
    if (id > 0)
        value = number != 0;
    return id;
}

int CSqliteDBManager::saveParameter(const char *name, const CString &value, int pathFlag)
{
    CString current;
    const int id = readParameter(name, current, 0);
    if (id < 0)
        return id;
    const QString text = toNative(value.toQString().trimmed(), pathFlag);

    QSqlQuery query(database());
    if (id == 0) {
        if (!query.prepare(
                QStringLiteral("insert into tb_config (name, value) values (:name,:value)")))
            return settingFailed(query);
        query.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
        query.bindValue(QStringLiteral(":value"), text);
        if (!query.exec())
            return settingFailed(query);
        return query.lastInsertId().toInt();
    }
    if (!query.prepare(QStringLiteral("update tb_config set value=? where id=?")))
        return settingFailed(query);
    query.addBindValue(text);
    query.addBindValue(id);
    return query.exec() ? id : settingFailed(query);
}

int CSqliteDBManager::settingFailed(const QSqlQuery &query)
{
    m_strLastError = query.lastError().text().trimmed();
    if (m_strLastError.isEmpty())
        m_strLastError = database().lastError().text().trimmed();
    return -100;
}

int CSqliteDBManager::saveParameter(const char *name, const char *value, int pathFlag)
{
    return saveParameter(name, CString(value), pathFlag);
}

int CSqliteDBManager::saveParameter(const char *name, int value)
{
    return saveParameter(name, CString(QString::number(value)), 0);
}

int CSqliteDBManager::saveParameter(const char *name, bool value)
{
    return saveParameter(name, value ? 1 : 0);
}

int CSqliteDBManager::updateOrInsertHistoryItem(
    const CString &name1, const CString &name2, const CString &path)
{
    const int id = locateHistoryItemByFilepath(path);
    if (id < 0)
        return 0;
    if (id == 0)
        return insertReturnFileItem(
            name1.toUtf8().constData(), name2.toUtf8().constData(), path.toUtf8().constData());

    QSqlQuery query(database());
    if (!query.prepare(
            QStringLiteral("update tb_retfile set name1=:name1, name2=:name2, filepath=:path, "
                           "open_time=datetime('now','localtime') where id=:id")))
        return 0;
    query.bindValue(QStringLiteral(":name1"), name1.toQString());
    query.bindValue(QStringLiteral(":name2"), name2.toQString());
    query.bindValue(QStringLiteral(":path"), path.toQString());
    query.bindValue(QStringLiteral(":id"), id);
    return query.exec() ? id : 0;
}

int CSqliteDBManager::insertReturnFileItem(const char *name1, const char *name2, const char *path)
{
    QSqlQuery query(database());
    if (!query.prepare(
            QStringLiteral("insert into tb_retfile (name1, name2, filepath, open_time) "
                           "values (:name1,:name2, :path, datetime('now','localtime'))")))
        return 0;
    query.bindValue(QStringLiteral(":name1"), QString::fromUtf8(name1));
    query.bindValue(QStringLiteral(":name2"), QString::fromUtf8(name2));
    query.bindValue(QStringLiteral(":path"), QString::fromUtf8(path));
    if (!query.exec())
        return 0;
    return query.lastInsertId().toInt();
}

int CSqliteDBManager::locateHistoryItemByFilepath(const CString &path)
{
    QSqlQuery query(database());
    // Of rows with the same open time the newest row is kept.
    if (!query.prepare(QStringLiteral(
            "select id from tb_retfile where filepath=:path order by open_time desc, id desc")))
        return -100;
    query.bindValue(QStringLiteral(":path"), path.toQString());
    if (!query.exec())
        return -100;
    QVector<int> ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    query.finish();
    if (ids.isEmpty())
        return 0;
    for (int i = 1; i < ids.size(); ++i)
        removeHistoryItemByIDFromDB(ids[i]);
    return ids.first();
}

int CSqliteDBManager::removeReturnFileItem(const char *path)
{
    QSqlQuery query(database());
    if (!query.prepare(QStringLiteral("delete from tb_retfile where filepath=:path")))
        return -1;
    query.bindValue(QStringLiteral(":path"), QString::fromUtf8(path));
    return query.exec() ? 0 : -1;
}

int CSqliteDBManager::removeHistoryItemByIDFromDB(int id)
{
    QSqlQuery query(database());
    if (!query.prepare(QStringLiteral("delete from tb_retfile where id=:id")))
        return -100;
    query.bindValue(QStringLiteral(":id"), id);
    return query.exec() ? 1 : -100;
}

int CSqliteDBManager::removeNonExistHistoryItems()
{
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("select id, filepath from tb_retfile")))
        return 0;
    QVector<int> missing;
    while (query.next()) {
        CString path = query.value(1).toString();
        covertToUnixPath(path);
        if (!QFileInfo(path.toQString()).isFile())
            missing.append(query.value(0).toInt());
    }
    query.finish();
    int removed = 0;
    for (int id : missing) {
        if (removeHistoryItemByIDFromDB(id) == 1)
            ++removed;
    }
    return removed;
}

int CSqliteDBManager::loadAllHistoryItems(const QString &filter, const HistoryItemSink &sink)
{
    QString statement
        = QStringLiteral("select id, name1, name2, filepath, open_time from tb_retfile");
    if (!filter.isEmpty())
        statement += QStringLiteral(" where name1 like :filter1 or name2 like :filter2");
    statement += QStringLiteral(" order by open_time desc, id asc");

    QSqlQuery query(database());
    if (!query.prepare(statement))
        return -100;
    if (!filter.isEmpty()) {
        const QString pattern = QLatin1Char('%') + filter + QLatin1Char('%');
        query.bindValue(QStringLiteral(":filter1"), pattern);
        query.bindValue(QStringLiteral(":filter2"), pattern);
    }
    if (!query.exec())
        return -100;
    int count = 0;
    while (query.next()) {
        QString name = query.value(1).toString();
        const QString name2 = query.value(2).toString();
        if (!name2.isEmpty())
            name += QStringLiteral(" & ") + name2;
        if (sink)
            sink(
                query.value(0).toInt(), name, query.value(4).toString(), query.value(3).toString());
        ++count;
    }
    return count;
}

bool CSqliteDBManager::covertToUnixPath(CString &path)
{
    const QString text = path.toQString();
    const int at = text.indexOf(QLatin1String("Documents\\"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    QString rewritten = QDir::homePath() + QLatin1Char('/') + text.mid(at);
    rewritten.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path = rewritten;
    return true;
}
