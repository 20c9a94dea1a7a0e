#include "TddDataStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {
bool run(QSqlQuery &query)
{
    return query.exec();
}

// The delete and the insert of one download stand or fall together.
bool replaceRows(QSqlDatabase &db, QSqlQuery &remove, QSqlQuery &insert)
{
    if (!db.transaction())
        return false;
    if (run(remove) && run(insert))
        return db.commit();
    db.rollback();
    return false;
}
} // namespace

int locateIDForSIN(QSqlDatabase *db, const char *sin, CString &name)
{
    try {
        if (!db || !db->isOpen())
            return 0;
        QSqlQuery query(*db);
        query.prepare(QStringLiteral("select id, name from tb_taxpayers where sin=:sin"));
        query.bindValue(QStringLiteral(":sin"), QString::fromUtf8(sin));
        if (!query.exec() || !query.next())
            return 0;
        name = query.value(QStringLiteral("name")).toString();
        return query.value(QStringLiteral("id")).toInt();
    } catch (...) {
        return 0;
    }
}

int saveSINReturnID(QSqlDatabase *db, const char *sin)
{
    try {
        if (!db || !db->isOpen())
            return 0;
        QSqlQuery query(*db);
        query.prepare(QStringLiteral("insert into tb_taxpayers (name, sin) values ('', :sin)"));
        query.bindValue(QStringLiteral(":sin"), QString::fromUtf8(sin));
        if (!query.exec())
            return 0;
        return query.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int updateDataForSIN(
    QSqlDatabase *db, int uid, const char *time, const char *xml, const char *html, int taxYear)
{
    try {
        if (!db || !db->isOpen())
            return 0;
        QSqlQuery remove(*db);
        remove.prepare(QStringLiteral("delete from tb_taxdata where uid=:uid"));
        remove.bindValue(QStringLiteral(":uid"), uid);
        QSqlQuery insert(*db);
        insert.prepare(QStringLiteral("insert into tb_taxdata (uid, create_time, data1, html1, "
                                      "taxyear) values (:uid, :time, :xmldata, :htmldata, :year)"));
        insert.bindValue(QStringLiteral(":uid"), uid);
        insert.bindValue(QStringLiteral(":time"), QString::fromUtf8(time));
        insert.bindValue(QStringLiteral(":xmldata"), QString::fromUtf8(xml));
        insert.bindValue(QStringLiteral(":htmldata"), QString::fromUtf8(html));
        insert.bindValue(QStringLiteral(":year"), taxYear);
        return replaceRows(*db, remove, insert) ? 2 : 0;
    } catch (...) {
        return 0;
    }
}

int updateNOADataForSIN(
    QSqlDatabase *db, int uid, const char *time, const char *xml, const char *htmlfile, int taxYear)
{
    try {
        if (!db || !db->isOpen())
            return 0;
        QSqlQuery remove(*db);
        remove.prepare(QStringLiteral("delete from tb_taxnoa where uid=:uid and taxyear=:year"));
        remove.bindValue(QStringLiteral(":uid"), uid);
        remove.bindValue(QStringLiteral(":year"), taxYear);
        QSqlQuery insert(*db);
        insert.prepare(QStringLiteral("insert into tb_taxnoa (uid, create_time, data1, htmlfile, "
                                      "taxyear) values (:uid, :time, :data, :path, :year)"));
        insert.bindValue(QStringLiteral(":uid"), uid);
        insert.bindValue(QStringLiteral(":time"), QString::fromUtf8(time));
        insert.bindValue(QStringLiteral(":data"), QString::fromUtf8(xml));
        insert.bindValue(QStringLiteral(":path"), QString::fromUtf8(htmlfile));
        insert.bindValue(QStringLiteral(":year"), taxYear);
        return replaceRows(*db, remove, insert) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
