#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;
class QSqlError;

// Whether a table of an SQLite file has the shape a table definition gives it, with the columns
// of the definition as SQLite itself reads them: a column type holding a comma
// ("decimal(10,2)") or a table constraint is no column of its own.
class SqliteTableShape
{
public:
    enum Result {
        Fits,
        // The table lacks a column of the definition, has one of its own that each new row must
        // give, or its name is taken by something else (a view, an index).
        Other,
        // The file could not be asked; error tells why.
        Failed
    };

    // The column names of a table made by "create table t <definition>", in order; empty when
    // SQLite refuses the definition.
    static QStringList columnsOf(const QString &definition);

    // The shape of the file's table against the definition. A table the file does not have fits:
    // the schema's repair creates it.
    static Result of(
        const QSqlDatabase &db, const QString &table, const QString &definition, QSqlError &error);
    // Whether the name, which the program gives something of that type ("table", "index"), is
    // taken by anything else in the file (a view where a table belongs); Failed when the file
    // could not be asked.
    static Result nameOf(
        const QSqlDatabase &db, const QString &name, const QString &type, QSqlError &error);
    // Other when the file holds a trigger: the program makes none, so any trigger is another
    // program's, and it may change or delete what the program writes.
    static Result triggersOf(const QSqlDatabase &db, QSqlError &error);
};
