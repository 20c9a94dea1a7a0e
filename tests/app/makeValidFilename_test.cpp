#include "makeValidFilename.h"

#include <gtest/gtest.h>

TEST(makeValidFilename, keeps_names_and_replaces_what_could_leave_the_folder)
{
    const struct
    {
        QString in;
        QString out;
    } cases[] = {
        {"Mary Ann_Lee", "Mary Ann_Lee"},
        {"Hélène_Côté-Roy", "Hélène_Côté-Roy"},
        {QString::fromUtf8("He\xcc\x81le\xcc\x80ne"), "Hélène"}, // decomposed accents
        {"a/b\\c", "a_b_c"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {".profile", "profile"},
        {"...x", "x"},
        {".", "unknown"},
        {"..", "unknown"},
        {"", "unknown"},
        {"   ", "unknown"},
        {"C:\\Windows", "C__Windows"},
        {"a:b*c?\"<>|", "a_b_c_____"},
        {QString("x") + QChar(1) + "y" + QChar('\n'), "x_y_"},
        {"  Lee  ", "Lee"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(makeValidFilename(CString(c.in)).toQString(), c.out) << c.in.toStdString();
}

TEST(makeValidFilename, caps_the_length)
{
    const CString name = makeValidFilename(CString(QString(200, QLatin1Char('a'))));
    EXPECT_EQ(name.toQString(), QString(80, QLatin1Char('a')));
}
