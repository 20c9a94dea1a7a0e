#pragma once

#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "SHA256.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <string>

// A tax-data download's surroundings for tests: a run folder, the application database with its
// download tables, and a configuration read from a key file with provider keys made for this run
// (none is kept in the repository).
class TddTestEnvironment
{
public:
    explicit TddTestEnvironment(const QString &extraKeyFileLines = QString())
    {
        CString folder = m_dir.path();
        m_dbManager.openDBFile(folder);
        m_dbFile = folder.toQString();
        for (QString *key : {&afrKey, &noaKey, &afrMacKey, &noaMacKey})
            *key = randomKey();
        writeKeyFile(extraKeyFileLines);
    }

    // Rewrites the key file and reads it afresh (hosts, switches, waits).
    void writeKeyFile(const QString &extraLines)
    {
        const QString path = m_dir.filePath(QStringLiteral("gr_path.ini"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const QString text = QStringLiteral("TDDSpKeyNetfile=%1\nTDDSpKeyNetfileMac=%2\n"
                                            "TDDNoaSpKeyNetfile=%3\nTDDNoaSpKeyNetfileMac=%4\n"
                                            "TDDWaitMs=50\n")
                                 .arg(afrKey, afrMacKey, noaKey, noaMacKey)
            + extraLines;
        file.write(text.toUtf8());
        file.close();
        config.setDefaultValue(CString(m_dir.path()), CString(m_dir.path()));
        config.NoaPath = m_dir.filePath(QStringLiteral("noa1"));
        config.readConfigFile(path.toUtf8().constData());
        config.finalize();
    }

    QString runFolder() const { return m_dir.path(); }
    const QString &dbFile() const { return m_dbFile; }
    QSqlDatabase database() const { return m_dbManager.database(); }
    QString noticeFolder() const { return config.NoaPath.toQString(); }

    int count(const QString &statement) const
    {
        QSqlQuery query(m_dbManager.database());
        return query.exec(statement) && query.next() ? query.value(0).toInt() : -1;
    }

    QString readLogs() const
    {
        QString all;
        for (const char *name : {"tddlog.txt", "tddlog2.txt", "runlog.txt"}) {
            QFile file(QDir(m_dir.path()).filePath(QString::fromLatin1(name)));
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(file.readAll());
        }
        return all;
    }

    static std::string sinDigest(const std::string &sin, bool upper = false)
    {
        SHA256 hash;
        hash.add(sin);
        std::string hex = hash.getHash();
        if (upper)
            for (char &c : hex)
                c = char(std::toupper(static_cast<unsigned char>(c)));
        return hex;
    }

    static QString randomKey()
    {
        static const char letters[]
            = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        QString key;
        for (int i = 0; i < 32; ++i)
            key += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        return key;
    }

    CT1AppConfig config;
    QString afrKey;
    QString noaKey;
    QString afrMacKey;
    QString noaMacKey;

private:
    QTemporaryDir m_dir;
    CSqliteDBManager m_dbManager;
    QString m_dbFile;
};
