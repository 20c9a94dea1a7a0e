#include "ReturnFiles.h"

#include "EnumTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ReturnFilesTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
};

// The file a return's copies belong to is the one a save writes: the end of the links the window
// took its file by, wherever they are and whatever they are named; a link the window did not take
// is replaced by the save, so that its copies are its own.
TEST_F(ReturnFilesTest, the_copies_belong_to_the_file_the_window_s_own_links_lead_to)
{
    ASSERT_TRUE(QDir().mkpath(path("real")));
    ASSERT_TRUE(QDir().mkpath(path("links")));
    QFile file(path("real/ann.r23"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::link(path("real/ann.r23"), path("links/mine.r23")));
    ASSERT_TRUE(QFile::link(path("links/mine.r23"), path("links/again.r23")));
    ASSERT_TRUE(QFile::link(path("real/ann.r23"), path("real/other.r23")));
    const struct
    {
        const char *name;
        const char *path;
        bool throughLink;
        const char *written;
        const char *backup;
    } rows[] = {
        {"the file itself", "real/ann.r23", false, "real/ann.r23", "real/ann_backup.r23"},
        {"a link in another folder", "links/mine.r23", true, "real/ann.r23", "real/ann_backup.r23"},
        {"a link to a link", "links/again.r23", true, "real/ann.r23", "real/ann_backup.r23"},
        {"a link beside the file under another name",
            "real/other.r23",
            true,
            "real/ann.r23",
            "real/ann_backup.r23"},
        {"a link the window did not take",
            "links/mine.r23",
            false,
            "links/mine.r23",
            "links/mine_backup.r23"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const ReturnFiles files(path(row.path), row.throughLink, Purpose::Netfile);
        EXPECT_EQ(files.path(), path(row.path));
        EXPECT_EQ(files.written(), path(row.written));
        // In the folder's canonical path.
        EXPECT_EQ(files.companions().backup(),
            QDir(dir.path()).canonicalPath() + QLatin1Char('/') + QLatin1String(row.backup));
    }
    // An open takes a link as the window's own.
    EXPECT_EQ(ReturnFiles::opened(path("links/again.r23"), Purpose::Netfile).written(),
        path("real/ann.r23"));
    EXPECT_EQ(ReturnFiles::opened(path("real/ann.r23"), Purpose::Netfile).written(),
        path("real/ann.r23"));
}
