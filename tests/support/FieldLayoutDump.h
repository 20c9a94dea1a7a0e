#pragma once

#include "CField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "FormRecord.h"

#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <typeinfo>

// A record's field layout as text: keys in registration order, former keys, each field's kind,
// code, flags, versions and default, the worksheets after them, and the digest of the default
// record. Moving declarations around must leave it as it is.

inline void dumpFieldRegistry(QTextStream &out, const CFieldRegistry &registry)
{
    for (const CField *field : registry.fields()) {
        out << "  " << QString::fromStdString(field->GetKey()) << ' ' << field->GetType() << ' '
            << field->GetCode() << ' ' << int(field->IsEntry()) << int(field->IsCalc()) << ' '
            << int(field->GetAttr()) << ' ' << field->GetExtra() << ' ' << field->GetSinceVersion()
            << '-' << field->GetLastVersion();
        if (auto *amount = dynamic_cast<const CFloatField *>(field))
            out << " d" << amount->getNDecimalsToSave();
        if (auto *text = dynamic_cast<const CStringField *>(field))
            out << " n" << text->GetMaxLength();
        out << " [" << QString::fromStdString(field->toString().toStdString()) << "]\n";
    }
    for (const auto &former : registry.formerKeys())
        out << "  former " << QString::fromStdString(former.first) << " -> "
            << QString::fromStdString(former.second) << '\n';
}

// Nothing is written for a null record, so a caller may offer every id.
inline void dumpFieldLayout(QTextStream &out, const QString &heading, CTaxData_Form *form)
{
    if (!form)
        return;
    out << heading << ' ' << typeid(*form).name() << '\n';
    dumpFieldRegistry(out, form->fieldRegistry());
    for (const CWSBaseData *worksheet : form->worksheets()) {
        out << " worksheet " << QString::fromStdString(worksheet->GetName()) << ' '
            << worksheet->GetSinceVersion() << '\n';
        dumpFieldRegistry(out, worksheet->registry());
    }
    const QByteArray record = writeFormRecord(*form, FileVersion::Current);
    out << " record " << record.size() << ' '
        << QCryptographicHash::hash(record, QCryptographicHash::Sha256).toHex() << '\n';
}

// Compares current with the recording at path, naming the first line that differs and the record
// it is in. With writeVariable set in the environment the recording is written instead.
inline void expectFieldLayouts(const QString &current, const char *path, const char *writeVariable)
{
    QFile file(QString::fromUtf8(path));
    if (!qgetenv(writeVariable).isEmpty()) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(current.toUtf8());
        GTEST_SKIP() << "written " << path;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QStringList expected = QString::fromUtf8(file.readAll()).split('\n');
    const QStringList actual = current.split('\n');
    QString record;
    for (int i = 0; i < qMin(expected.size(), actual.size()); ++i) {
        if (!expected[i].startsWith(' '))
            record = expected[i];
        ASSERT_EQ(expected[i].toStdString(), actual[i].toStdString())
            << "line " << i + 1 << " in " << record.toStdString();
    }
    EXPECT_EQ(expected.size(), actual.size());
}
