// Finding return files on a temporary home: the walk runs on the worker, the list is kept in the
// results file, and the chosen file opens through the main window.
#include "DlgFindFiles.h"

#include "CFamilyTaxData.h"
#include "DialogShot.h"
#include "FileAccess.h"
#include "MainWindow.h"
#include "RecordingMessageHandler.h"
#include "SampleReturns.h"
#include "ThreadFindFiles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FindFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        results = home.filePath(QStringLiteral("run/findfiles.csv"));
        QDir(home.path()).mkpath(QStringLiteral("run"));
        window = std::make_unique<MainWindow>(nullptr);
    }
    void TearDown() override
    {
        window.reset();
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", oldHome);
    }

    QString make(const QString &relative, const QByteArray &bytes = "x")
    {
        const QString path = home.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QFileInfo(path).canonicalFilePath();
    }
    static QStringList rows(DlgFindFiles &dialog)
    {
        QStringList out;
        QAbstractItemModel *model
            = dialog.findChild<QListView *>(QStringLiteral("listView"))->model();
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row, 0).data().toString();
        return out;
    }
    static void click(DlgFindFiles &dialog, const char *name)
    {
        dialog.findChild<QAbstractButton *>(QString::fromLatin1(name))->click();
    }
    static void search(DlgFindFiles &dialog, const char *year)
    {
        click(dialog, year);
        click(dialog, "btnSearch");
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isSearching(); }, 20000));
    }
    QString savedList() const
    {
        QFile file(results);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir home;
    QByteArray oldHome;
    QString results;
    std::unique_ptr<MainWindow> window;
};

TEST_F(FindFiles, a_year_is_needed_first)
{
    DlgFindFiles dialog(QStringLiteral("Find Return Files"), results, window.get());
    dialog.show();
    saveDialogShot(dialog, QStringLiteral("DlgFindFiles"));
    RecordingMessageHandler handler;
    click(dialog, "btnSearch");
    ASSERT_EQ(handler.calls.size(), 1);
    EXPECT_EQ(handler.calls.front().title, QStringLiteral("Warning"));
    EXPECT_EQ(
        handler.calls.front().text, QStringLiteral("Please choose search file option first!"));
    EXPECT_FALSE(dialog.isSearching());
}

TEST_F(FindFiles, the_choices_name_the_tax_year_and_the_year_before)
{
    DlgFindFiles dialog(QStringLiteral("Find Return Files"), results, window.get());
    const struct
    {
        const char *button;
        const char *text;
    } cases[] = {
        {"radLastYear", "Year 2022"},
        {"radCurYear", "Current Year 2023"},
        {"radPriorYears", "Year before 2022"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(dialog.findChild<QRadioButton *>(QString::fromLatin1(c.button))->text(),
            QString::fromLatin1(c.text));
    }
}

TEST_F(FindFiles, the_current_year_lists_each_visible_file_once_and_saves_the_list)
{
    const QString a = make(QStringLiteral("Documents/quillora/2023/a.r23"));
    const QString b = make(QStringLiteral("work/B.R23"));
    make(QStringLiteral(".hidden/c.r23"));
    make(QStringLiteral("work/.d.r23"));
    make(QStringLiteral("work/old.r22"));
    make(QStringLiteral("work/bad\nname.r23"));
    ASSERT_TRUE(QFile::link(a, home.filePath(QStringLiteral("work/link.r23"))));

    DlgFindFiles dialog(QStringLiteral("Find Return Files"), results, window.get());
    search(dialog, "radCurYear");
    QStringList found = rows(dialog);
    found.sort();
    QStringList expected {QDir::toNativeSeparators(a), QDir::toNativeSeparators(b)};
    expected.sort();
    // a.r23 lies below both the documents folder and the home folder.
    EXPECT_EQ(found, expected);
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblSearching"))->text(),
        QStringLiteral("search stopped"));
    EXPECT_EQ(savedList(), rows(dialog).join('\n') + '\n');
    // The list shows where the user keeps taxpayers' returns.
    EXPECT_EQ(modeOf(results), 0600);

    // The next opening lists them again; a second search adds nothing twice.
    DlgFindFiles again(QStringLiteral("Find Return Files"), results, window.get());
    EXPECT_EQ(rows(again), rows(dialog));
    search(again, "radCurYear");
    EXPECT_EQ(rows(again), rows(dialog));
}

TEST_F(FindFiles, clear_then_an_empty_search_empties_the_results_file)
{
    QFile old(results);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("/old/one.r23\nabc\n\n/old/two.r23\n");
    old.close();
    DlgFindFiles dialog(QStringLiteral("Find Return Files"), results, window.get());
    // Lines of three characters or fewer are no paths.
    EXPECT_EQ(rows(dialog), QStringList({"/old/one.r23", "/old/two.r23"}));
    click(dialog, "btnClear");
    search(dialog, "radPriorYears");
    EXPECT_TRUE(rows(dialog).isEmpty());
    EXPECT_EQ(savedList(), QString());
}

TEST_F(FindFiles, a_results_file_that_cannot_be_written_is_reported)
{
    const QString nowhere = home.filePath(QStringLiteral("missing/findfiles.csv"));
    DlgFindFiles dialog(QStringLiteral("Find Return Files"), nowhere, window.get());
    RecordingMessageHandler handler;
    search(dialog, "radPriorYears");
    ASSERT_EQ(handler.calls.size(), 1);
    EXPECT_EQ(
        handler.calls.front().text, QStringLiteral("cannot write the results file ") + nowhere);
}

TEST_F(FindFiles, stop_and_close_end_the_worker_and_keep_the_rows)
{
    QFile old(results);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("/old/one.r23\n");
    old.close();
    {
        DlgFindFiles dialog(QStringLiteral("Find Return Files"), results, window.get());
        click(dialog, "radLastYear");
        click(dialog, "btnSearch");
        click(dialog, "btnStop");
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isSearching(); }, 20000));
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblSearching"))->text(),
            QStringLiteral("search stopped"));
        EXPECT_EQ(rows(dialog), QStringList({"/old/one.r23"}));
        EXPECT_EQ(savedList(), QStringLiteral("/old/one.r23\n"));
    }
    DlgFindFiles dialog(QStringLiteral("Find Return Files"), results, window.get());
    click(dialog, "radCurYear");
    click(dialog, "btnSearch");
    auto *worker = dialog.findChild<ThreadFindFiles *>();
    ASSERT_NE(worker, nullptr);
    click(dialog, "btnClose");
    EXPECT_TRUE(worker->isFinished());
}

TEST_F(FindFiles, a_chosen_r23_opens_and_an_unreadable_row_is_refused)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    startSingleReturn(*family._getIndvTaxData(CFamilyTaxData::FilerIndex), Province::NonResident);
    const QString path = home.filePath(QStringLiteral("LEE.R23"));
    ASSERT_EQ(family.saveToFile(CString(path)), 0);
    QFile list(results);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(home.filePath(QStringLiteral("gone.r23")).toUtf8() + '\n' + path.toUtf8() + '\n');
    list.close();

    DlgFindFiles dialog(QStringLiteral("Find Return Files"), results, window.get());
    auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    RecordingMessageHandler handler;
    view->setCurrentIndex(view->model()->index(0, 0));
    click(dialog, "btnOpen");
    ASSERT_EQ(handler.calls.size(), 1);
    EXPECT_EQ(handler.calls.front().text, QStringLiteral("cannot read this file"));
    EXPECT_EQ(window->getOpenReturnCount(), 0);
    view->setCurrentIndex(view->model()->index(1, 0));
    click(dialog, "btnOpen");
    EXPECT_EQ(window->getOpenReturnCount(), 1);
}

} // namespace
