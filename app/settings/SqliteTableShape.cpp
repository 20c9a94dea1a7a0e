#include "SqliteTableShape.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <atomic>

QStringList SqliteTableShape::columnsOf(const QString &definition)
{
    // A database in memory of its own, so that the file's connection is never touched.
    static std::atomic<int> serial {0};
    const QString connection = QStringLiteral("quillora-table-shape-%1").arg(++serial);
    QStringList columns;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("create table shape ") + definition)
                && query.exec(QStringLiteral("pragma table_info(shape)"))) {
                while (query.next())
                    columns << query.value(1).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return columns;
}

SqliteTableShape::Result SqliteTableShape::nameOf(
    const QSqlDatabase &db, const QString &name, const QString &type, QSqlError &error)
{
    // Tables, views and indexes share one set of names, the same to SQLite in any letter case.
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select count(*) from sqlite_master where name=:name collate "
                                 "nocase and type in ('table', 'view', 'index') and type<>:type"));
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":type"), type);
    if (!query.exec() || !query.next()) {
        error = query.lastError();
        return Failed;
    }
    return query.value(0).toInt() > 0 ? Other : Fits;
}

SqliteTableShape::Result SqliteTableShape::triggersOf(const QSqlDatabase &db, QSqlError &error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("select count(*) from sqlite_master where type='trigger'"))
        || !query.next()) {
        error = query.lastError();
        return Failed;
    }
    return query.value(0).toInt() > 0 ? Other : Fits;
}

SqliteTableShape::Result SqliteTableShape::of(
    const QSqlDatabase &db, const QString &table, const QString &definition, QSqlError &error)
{
    const Result name = nameOf(db, table, QStringLiteral("table"), error);
    if (name != Fits)
        return name;
    QStringList missing = columnsOf(definition);
    if (missing.isEmpty()) {
        error = QSqlError(QString(),
            QStringLiteral("SQLite does not take the table definition %1").arg(definition));
        return Failed;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("pragma table_info(") + table + QLatin1Char(')'))) {
        error = query.lastError();
        return Failed;
    }
    bool present = false;
    bool unknownRequired = false;
    while (query.next()) {
        present = true;
        const QString column = query.value(1).toString();
        const auto known
            = std::find_if(missing.begin(), missing.end(), [&column](const QString &wanted) {
                  return wanted.compare(column, Qt::CaseInsensitive) == 0;
              });
        if (known != missing.end())
            missing.erase(known);
        else if (query.value(3).toInt() != 0 && query.value(4).isNull())
            unknownRequired = true;
    }
    if (query.lastError().isValid()) {
        error = query.lastError();
        return Failed;
    }
    return !present || (missing.isEmpty() && !unknownRequired) ? Fits : Other;
}
