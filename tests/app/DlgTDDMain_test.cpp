#include "DlgTDDMain.h"

#include "CFamilyTaxData.h"
#include "DlgTDDEnterSin.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "RecordingMessageHandler.h"
#include "SampleReturns.h"
#include "TDDDataEntry.h"
#include "TDDTaxDataOnePerson.h"
#include "TddDataStore.h"
#include "TddTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QWizard>

#include <gtest/gtest.h>

namespace {

// Answers the dialogs the entries dialog runs: the wizard is looked at and cancelled or finished.
class ScriptedHandler : public RecordingMessageHandler
{
public:
    int execDialog(QDialog &dialog, const std::function<int()> &) override
    {
        shown.append(dialog.objectName());
        if (auto *wizard = qobject_cast<QWizard *>(&dialog)) {
            wizardPages = wizard->pageIds().size();
            finishText = wizard->buttonText(QWizard::FinishButton);
        }
        return answer;
    }
    int answer = QDialog::Rejected;
    QStringList shown;
    int wizardPages = 0;
    QString finishText;
};

class DlgTDDMainTest : public ::testing::Test
{
protected:
    int store(const char *sin, const char *time, int year, const char *data1 = "<Item/>")
    {
        QSqlDatabase db = env.database();
        CString name;
        int uid = locateIDForSIN(&db, sin, name);
        if (!uid)
            uid = saveSINReturnID(&db, sin);
        QSqlQuery query(db);
        query.prepare("insert into tb_taxdata (uid, create_time, data1, html1, taxyear) values "
                      "(:uid, :time, :data, 'page', :year)");
        query.bindValue(":uid", uid);
        query.bindValue(":time", time);
        query.bindValue(":data", data1);
        query.bindValue(":year", year);
        query.exec();
        return query.lastInsertId().toInt();
    }
    int storeNotice(const char *sin, const QString &htmlfile)
    {
        QSqlDatabase db = env.database();
        int uid = saveSINReturnID(&db, sin);
        updateNOADataForSIN(
            &db, uid, "2024-01-01T00:00:00.000", "<a/>", htmlfile.toUtf8().constData(), 2023);
        return env.count("select max(id) from tb_taxnoa");
    }
    void select(DlgTDDMain &dialog, int row) { dialog.tableView()->selectRow(row); }

    TddTestEnvironment env;
    ScriptedHandler handler;
};

} // namespace

TEST_F(DlgTDDMainTest, lists_newest_first_under_three_headers_in_each_kind)
{
    store("046454286", "2024-01-02T10:00:00.000", 2023);
    store("130692544", "2024-03-05T10:00:00.000", 2023);
    QSqlDatabase db = env.database();
    DlgTDDMain dialog(1, db, "", nullptr, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Auto Fill Tax Data");
    QAbstractItemModel *model = dialog.tableView()->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "S.I.N.");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Update Time");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Tax Year");
    EXPECT_EQ(model->index(0, 0).data().toString(), "130692544");
    DlgTDDMain notices(2, db, "", nullptr, nullptr);
    EXPECT_EQ(notices.windowTitle(), "Express Notice of Assessment");
}

TEST_F(DlgTDDMainTest, after_sorting_view_and_remove_act_on_the_row_selected)
{
    const int older = store("046454286", "2024-01-02T10:00:00.000", 2023);
    store("130692544", "2024-03-05T10:00:00.000", 2023);
    QSqlDatabase db = env.database();
    DlgTDDMain dialog(1, db, "046454286", nullptr, nullptr);
    dialog.show();
    dialog.tableView()->sortByColumn(0, Qt::AscendingOrder);
    select(dialog, 0);
    ASSERT_TRUE(dialog.getSelEntry());
    EXPECT_EQ(dialog.getSelEntry()->getId(), older);
    // Matching SIN: data, notice and options, and the finish button fills the return.
    dialog.on_btnView_clicked();
    EXPECT_EQ(handler.wizardPages, 3);
    EXPECT_EQ(handler.finishText, "Auto-Fill Return");
    select(dialog, 1);
    dialog.on_btnView_clicked();
    EXPECT_EQ(handler.wizardPages, 1);

    select(dialog, 0);
    handler.questionAnswer = QMessageBox::No;
    dialog.on_btnRemove_clicked();
    EXPECT_EQ(env.count("select count(*) from tb_taxdata"), 2);
    handler.questionAnswer = QMessageBox::Yes;
    dialog.on_btnRemove_clicked();
    EXPECT_EQ(env.count("select count(*) from tb_taxdata"), 1);
    EXPECT_EQ(
        env.count(QStringLiteral("select count(*) from tb_taxdata where id=%1").arg(older)), 0);
    EXPECT_EQ(dialog.tableView()->model()->rowCount(), 1);
}

TEST_F(DlgTDDMainTest, a_person_is_rebuilt_from_the_stored_xml_or_refused)
{
    const int good = store("046454286",
        "t1",
        2023,
        "<Item><IndividualTaxpayerIdentifier>x</IndividualTaxpayerIdentifier><Summary>"
        "<InstalmentAmount>300</InstalmentAmount></Summary></Item>");
    const int empty = store("046454286", "t2", 2023, "");
    QSqlDatabase db = env.database();
    DlgTDDMain dialog(1, db, "", nullptr, nullptr);
    TDDTaxDataOnePerson person(2023);
    EXPECT_EQ(dialog.LoadPersonDataByIDFromDB(good, person), 1);
    EXPECT_EQ(person.m_summary.instalmentAmount, "300");
    TDDTaxDataOnePerson untouched(2023);
    EXPECT_EQ(dialog.LoadPersonDataByIDFromDB(empty, untouched), -2);
    CString sin = "keep";
    CString html = "keep";
    int year = 7;
    EXPECT_FALSE(dialog.LoadHtmlByIDFromDB(9999, sin, year, html));
    EXPECT_EQ(sin, CString("keep"));
    EXPECT_EQ(year, 7);
}

TEST_F(DlgTDDMainTest, notices_open_and_delete_only_pages_inside_the_notice_folder)
{
    QDir().mkpath(env.noticeFolder());
    const QString inside = QDir(env.noticeFolder()).filePath("noa2023_xxxxx4286_1.html");
    QFile(inside).open(QIODevice::WriteOnly);
    const QString outside = QDir(env.runFolder()).filePath("outside.html");
    QFile(outside).open(QIODevice::WriteOnly);
    const int insideId = storeNotice("046454286", inside);
    const int outsideId = storeNotice("130692544", outside);
    storeNotice("046456789", "For tax payer (S.I.N. xxxxx6789), no message presents.");
    storeNotice("046456788", "for tax payer");
    QSqlDatabase db = env.database();
    DlgTDDMain dialog(2, db, "", nullptr, nullptr);
    dialog.setNoticeFolder(env.noticeFolder());
    dialog.show();
    dialog.tableView()->sortByColumn(0, Qt::AscendingOrder);
    // Rows by SIN: 046454286 inside, 046456788 "for ", 046456789 "For ", 130692544 outside.
    select(dialog, 2);
    dialog.on_btnView_clicked();
    EXPECT_EQ(handler.calls.last().text, "For tax payer (S.I.N. xxxxx6789), no message presents.");
    select(dialog, 1);
    dialog.on_btnView_clicked();
    EXPECT_EQ(handler.calls.last().text, "cannot find the file for viewing");
    select(dialog, 3);
    dialog.on_btnView_clicked();
    EXPECT_EQ(handler.calls.last().text, "cannot find the file for viewing");
    select(dialog, 0);
    dialog.on_btnView_clicked();
    EXPECT_EQ(handler.shown.last(), "DlgNoticeViewer");

    dialog.removeByIDFromDB(outsideId);
    EXPECT_TRUE(QFile::exists(outside));
    dialog.removeByIDFromDB(insideId);
    EXPECT_FALSE(QFile::exists(inside));
    EXPECT_EQ(env.count("select count(*) from tb_taxnoa"), 2);
    EXPECT_EQ(env.count("select count(*) from tb_taxpayers"), 4);
}

TEST_F(DlgTDDMainTest, the_sin_dialog_stops_at_the_first_invalid_sin_and_keeps_duplicates)
{
    std::vector<std::string> sins;
    DlgTDDEnterSin dialog(sins, nullptr);
    const char *valid[] = {"130692544", "193456787", "130692544", "193456787", "123456782"};
    for (int i = 0; i < 5; ++i)
        dialog
            .findChild<QLineEdit *>(QStringLiteral("edtSin%1").arg(i + 1, 2, 10, QLatin1Char('0')))
            ->setText(valid[i]);
    dialog.findChild<QLineEdit *>("edtSin06")->setText("123456789");
    dialog.accept();
    EXPECT_EQ(handler.calls.last().text, "The S.I.N (123456789) entered is invalid!");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.findChild<QLineEdit *>("edtSin06")->clear();
    dialog.findChild<QLineEdit *>("edtSin10")->setText("130692544");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(sins.size(), 6u);
    EXPECT_EQ(sins[2], "130692544");
    EXPECT_EQ(sins[5], "130692544");
}

TEST_F(DlgTDDMainTest, finishing_the_wizard_fills_the_open_return_of_the_same_sin_and_closes)
{
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    startSingleReturn(*family->_getIndvTaxData(CFamilyTaxData::FilerIndex), 9);
    family->Calculate(-1, nullptr);
    QFileInfo file(QDir(env.runFolder()).filePath("lee.r23"));
    Form_Return window(&file, family, nullptr, nullptr, 1, 0, 10);
    CString sin;
    ASSERT_TRUE(window.getFedStringClaimed(1, sin));
    const int id = store(sin.toUtf8().constData(),
        "2024-01-02T10:00:00.000",
        2023,
        "<ns2:IndividualIncomeTaxDataItem xmlns:ns2=\"n\"><ns2:IndividualTaxpayerIdentifier>x"
        "</ns2:IndividualTaxpayerIdentifier><ns2:Summary><ns2:InstalmentAmount>750"
        "</ns2:InstalmentAmount></ns2:Summary><ns2:Slips><ns2:T4Slip><ns2:EmployerName>ACME"
        "</ns2:EmployerName><ns2:A boxNumber=\"14\">41000</ns2:A></ns2:T4Slip></ns2:Slips>"
        "</ns2:IndividualIncomeTaxDataItem>");
    ASSERT_GT(id, 0);
    IndividualTaxData *person = family->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    const int t4Before = person->GetCountOfSlip(1);

    QSqlDatabase db = env.database();
    DlgTDDMain dialog(1, db, sin, &window, nullptr);
    dialog.show();
    select(dialog, 0);
    handler.answer = QDialog::Rejected; // cancelled: the return stays as it was
    dialog.on_btnView_clicked();
    EXPECT_EQ(person->GetCountOfSlip(1), t4Before);
    handler.answer = QDialog::Accepted;
    dialog.on_btnView_clicked();
    EXPECT_EQ(person->GetCountOfSlip(1), t4Before + 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
