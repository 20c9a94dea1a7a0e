#include "CSqliteDBManager.h"

#include "StringUtils.h"

#include <QDir>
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

// Schema statements are built from the constants above only; their failures are ignored.
void execSchema(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    query.exec(statement);
}

void createTable(const QSqlDatabase &db, const TableSchema &schema, bool ifMissing)
{
    const QString create = ifMissing ? QStringLiteral("create table if not exists ")
                                     : QStringLiteral("create table ");
    execSchema(db,
        create + QLatin1String(schema.table) + QLatin1Char(' ') + QLatin1String(schema.columns));
    const QString index = ifMissing ? QStringLiteral("create index if not exists ")
                                    : QStringLiteral("create index ");
    for (const char *indexSpec : schema.indexes)
        execSchema(db, index + QLatin1String(indexSpec));
}

void dropTable(const QSqlDatabase &db, const TableSchema &schema)
{
    execSchema(db, QStringLiteral("drop table if exists ") + QLatin1String(schema.table));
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
    name = "mydata2023n.db";
}

QSqlDatabase CSqliteDBManager::database() const
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

int CSqliteDBManager::openDBFile(CString &folder)
{
    m_bOpened = false;
    CString fileName;
    getDBFilename(fileName);
    folder = QDir::toNativeSeparators(folder.toQString() + QLatin1Char('/') + fileName.toQString());

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return 99;
    const QString connection = QLatin1String(QSqlDatabase::defaultConnection);
    QSqlDatabase db = QSqlDatabase::contains(connection)
        ? QSqlDatabase::database(connection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    if (db.isOpen())
        db.close();
    db.setDatabaseName(folder.toQString());
    if (!db.open())
        return 103;

    createSchema();
    m_bOpened = true;
    return 0;
}

void CSqliteDBManager::createSchema()
{
    const QSqlDatabase db = database();

    bool newConfig = false;
    if (!tableExists("tb_config")) {
        createTable(db, configTable(), false);
        newConfig = true;
    }
    // A new settings store means a new or foreign file: its other tables are rebuilt.
    if (!tableExists("tb_taxpayers") || newConfig) {
        dropTable(db, taxpayersTable());
        dropTable(db, retfileTable());
        createTable(db, taxpayersTable(), false);
        createTable(db, retfileTable(), false);
    }
    if (!tableExists("tb_taxdata") || newConfig) {
        dropTable(db, taxdataTable());
        createTable(db, taxdataTable(), false);
        dropTable(db, taxnoaTable());
        createTable(db, taxnoaTable(), false);
    }
    // A file that lost only some of a group's tables or indexes gets them back too.
    for (const TableSchema *schema :
        {&configTable(), &taxpayersTable(), &retfileTable(), &taxdataTable(), &taxnoaTable()})
        createTable(db, *schema, true);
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
    QSqlQuery query(database());
    return query.exec(QStringLiteral("select count(*) from ") + QLatin1String(table));
}

int CSqliteDBManager::readParameter(const char *name, CString &value, int pathFlag)
{
    QSqlQuery query(database());
    if (!query.prepare(
            QStringLiteral("select id, value from tb_config where name=:name order by id desc")))
        return -100;
    query.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
    if (!query.exec())
        return -100;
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
            return -100;
        query.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
        query.bindValue(QStringLiteral(":value"), text);
        if (!query.exec())
            return -100;
        return query.lastInsertId().toInt();
    }
    if (!query.prepare(QStringLiteral("update tb_config set value=? where id=?")))
        return -100;
    query.addBindValue(text);
    query.addBindValue(id);
    return query.exec() ? id : -100;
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
