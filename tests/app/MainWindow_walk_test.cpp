// A newcomer's walk through the program with real widgets: a non-resident living in France who
// worked in Canada creates a return, enters a T4, checks the federal pages, validates, saves,
// reopens from the recent list and prints.
#include "MainWindow.h"

#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CT1AppConfig.h"
#include "DlgPennaroAfterPrint.h"
#include "DlgValidationMsgs.h"
#include "DoubleLineEdit.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "PageInput.h"
#include "RecordingMessageHandler.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"
#include "ScrollTaxForm.h"
#include "TaxData_T1New.h"
#include "ViewIntroduction.h"
#include "WizardBase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The scripted user: fills the new-return wizard, notes the validation list and closes the
// after-print dialog without sending.
class Walker : public RecordingMessageHandler
{
public:
    int execDialog(QDialog &dialog, const std::function<int()> &answer) override
    {
        if (auto *wizard = qobject_cast<WizardBase *>(&dialog)) {
            fillWizard(*wizard);
            return QDialog::Accepted;
        }
        if (qobject_cast<DlgValidationMsgs *>(&dialog)) {
            for (QListWidget *rows : dialog.findChildren<QListWidget *>()) {
                for (int i = 0; i < rows->count(); ++i) {
                    if (!rows->item(i)->toolTip().isEmpty())
                        validation.append(rows->item(i)->toolTip());
                }
            }
            return QDialog::Accepted;
        }
        if (qobject_cast<DlgPennaroAfterPrint *>(&dialog))
            return QDialog::Rejected;
        return RecordingMessageHandler::execDialog(dialog, answer);
    }

    QStringList validation;
    ENUMTYPE_PROVINCE province = Province::NonResident;
    // An individual tax number: a non-resident without a SIN.
    const char *number = "091234567";

private:
    void fillWizard(WizardBase &wizard)
    {
        wizard.show();
        auto type = [&wizard](const char *name, const char *text) {
            auto *edit = wizard.findChild<QLineEdit *>(QLatin1String(name));
            ASSERT_NE(edit, nullptr) << name;
            edit->setFocus();
            typeAndFinish(edit, QLatin1String(text));
            emit edit->editingFinished();
        };
        type("fld_FirstName", "Claire");
        type("fld_LastName", "Martin");
        type("fld_sin", number);
        auto *jurisdiction = wizard.findChild<QComboBox *>(QStringLiteral("fld_TaxPronv"));
        ASSERT_NE(jurisdiction, nullptr);
        jurisdiction->setCurrentIndex(jurisdiction->findData(province));
        wizard.findChild<QRadioButton *>(QStringLiteral("fld_MaritalStatus_5"))->click();
        wizard.next();
        wizard.accept();
    }
};

QString pdfText(const QString &pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Answers the next file dialog with path, as the user picks a file.
void answerFileDialog(const QString &path)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, path] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            // The dialog applies its proposed name after it opens; pick ours until it holds.
            dialog->selectFile(path);
            if (QFileInfo(dialog->selectedFiles().value(0)) != QFileInfo(path))
                return;
            poll->stop();
            poll->deleteLater();
            // At once, before the proposal can come back.
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        }
    });
    poll->start(20);
}

class Walk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Form_Return::appConfig().RetPdfPath = dir.filePath(QStringLiteral("pdf"));
        Form_Return::appConfig().PdfPathSameAsRet = 0;
        window.config().RetPdfPath = dir.filePath(QStringLiteral("pdf"));
        window.config().RetPath = dir.path();
        window.resize(1366, 768);
        window.show();
    }

    QAction *act(const char *name) const
    {
        return window.findChild<QAction *>(QLatin1String(name));
    }

    Form_Return *shown() const { return window.currentReturnWindow(); }

    // The shown form's tabs, every page built; the editor of key on whichever page holds it.
    template <class Widget = DoubleLineEdit>
    Widget *editor(const char *key)
    {
        auto *tabs = shown()->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            auto *scroll = qobject_cast<QScrollArea *>(tabs->widget(tab));
            QWidget *page = scroll ? scroll->widget() : nullptr;
            if (Widget *found = page ? page->findChild<Widget *>(QLatin1String(key)) : nullptr)
                return found;
        }
        return nullptr;
    }

    QString amountShown(const char *key)
    {
        DoubleLineEdit *edit = editor(key);
        return edit ? edit->text() : QStringLiteral("(no %1)").arg(QLatin1String(key));
    }

    void type(const char *key, const char *text)
    {
        QLineEdit *edit = editor<QLineEdit>(key);
        ASSERT_NE(edit, nullptr) << key;
        edit->setFocus();
        typeAndFinish(edit, QLatin1String(text));
        QApplication::processEvents();
    }

    TaxData_T1New *t1() const
    {
        return dynamic_cast<TaxData_T1New *>(
            shown()->getFamilyData()->getCurIndvTaxData()->GetFormData(Form::T1, false));
    }

    // Lines 10100 to 48400 as the federal pages show them.
    void expectFederalLines()
    {
        shown()->forwardTaxFormThere(Form::T1);
        QApplication::processEvents();
        const struct
        {
            const char *key;
            const char *amount;
        } lines[] = {
            // T4 box 14.
            {"fld_101", "60000.00"},
            // Box 16 (3,754.45) is more than 60,000 of earnings require: (60,000 - 3,500) x
            // 5.95% = 3,361.75, of which the base 4.95% is 2,796.75 (line 30800) and the
            // enhanced 1% 565.00 (line 22215); the 392.70 over goes to line 44800.
            {"fld_22215", "565.00"},
            {"fld_308", "2796.75"},
            // Box 18 (1,002.45) against 60,000 x 1.63% = 978.00; 24.45 over on line 45000.
            {"fld_312", "978.00"},
            {"fld_450", "24.45"},
            // Box 22.
            {"fld_437", "12000.00"},
            // Taxable income 60,000 - 565 = 59,435: 53,359 x 15% = 8,003.85 plus 6,076 x 20.5%
            // = 1,245.58 gives 9,249.43. Credits (15,000 + 2,796.75 + 978.00 + 1,368) x 15%
            // = 3,021.41: basic federal tax 6,228.02, with the 48% surtax of a non-resident
            // 2,989.45 net federal tax 9,217.47. Paid 12,000 + 392.70 + 24.45 = 12,417.15:
            // refund 3,199.68.
            {"fld_484", "3199.68"},
        };
        for (const auto &line : lines)
            EXPECT_EQ(amountShown(line.key), QLatin1String(line.amount)) << line.key;
    }

    QTemporaryDir dir;
    Walker user;
    MainWindow window {nullptr};
};

} // namespace

TEST_F(Walk, a_non_resident_in_france_files_a_t4_return_end_to_end)
{
    // The wizard: non-resident, single.
    act("actionNew")->trigger();
    ASSERT_NE(shown(), nullptr);

    // Identification: a Paris address and phone.
    shown()->forwardTaxFormThere(Form::T1);
    QApplication::processEvents();
    {
        // At 1366x768 the identification tab, its country list filled, needs no sideways
        // scrolling.
        auto *tabs = shown()->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        auto *scroll = tabs ? qobject_cast<QScrollArea *>(tabs->currentWidget()) : nullptr;
        ASSERT_NE(scroll, nullptr);
        EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    }
    type("fld_Addr", "12 rue de la Paix");
    type("fld_LargerCity", "Paris");
    type("fld_PostCode", "75002");
    type("fld_Phone", "+33 1 23 45 67 89");
    auto *country = editor<QComboBox>("cmbMailCountry");
    ASSERT_NE(country, nullptr);
    const int france = country->findText(QStringLiteral("FRA - France"));
    country->setCurrentIndex(france);
    emit country->activated(france);
    editor<QRadioButton>("fld_nLanguage_0")->click();
    editor<QRadioButton>("fld_177_0")->click();

    // The T4, typed on its page.
    act("actionAdd_T4_slip")->trigger();
    QApplication::processEvents();
    type("box_14", "60000");
    type("box_16", "3754.45");
    type("box_18", "1002.45");
    type("box_22", "12000");

    expectFederalLines();

    // Validation passes the French phone, the ITN and the questions a non-resident is not
    // asked: no message at all.
    user.calls.clear();
    act("actionValidate_Return")->trigger();
    EXPECT_TRUE(user.validation.isEmpty()) << qPrintable(user.validation.join(QLatin1Char('\n')));
    ASSERT_FALSE(user.calls.isEmpty());
    EXPECT_TRUE(user.calls.first().text.contains(QLatin1String("passes validation check")));

    // Save As under the proposed name (the file dialog applies its proposal after it opens, so
    // another name would race it), close (no question: nothing changed since), reopen from the
    // recent list.
    const QString file = dir.filePath(QStringLiteral("Claire_Martin.r23"));
    answerFileDialog(file);
    act("actionSave_Return_As")->trigger();
    ASSERT_TRUE(QFileInfo::exists(file));
    user.calls.clear();
    act("actionClose_Return")->trigger();
    EXPECT_TRUE(user.calls.isEmpty()) << qPrintable(user.calls.value(0).text);
    ASSERT_EQ(window.getOpenReturnCount(), 0);
    ViewIntroduction *intro = window.getIntroView();
    intro->getModel()->append(new ReturnFileEntry(
        1, QStringLiteral("Claire Martin"), QStringLiteral("2024-03-01 10:15:00"), file));
    auto *list = intro->findChild<QTableView *>(QStringLiteral("tableView"));
    ASSERT_NE(list, nullptr);
    intro->on_tableView_doubleClicked(list->model()->index(list->model()->rowCount() - 1, 0));
    ASSERT_EQ(window.getOpenReturnCount(), 1);
    EXPECT_EQ(t1()->fld_Country.value, CString("France"));
    EXPECT_EQ(t1()->fld_CountryCode3.value, CString("FRA"));
    expectFederalLines();

    // Print: the paper reads like the form.
    act("actionGenerate_Print_pdf_Files")->trigger();
    const QString text = pdfText(dir.filePath(QStringLiteral("pdf/Claire_Martin.pdf")));
    ASSERT_FALSE(text.isEmpty());
    for (const char *expected : {"Employment income", "Claire Martin", "France", "60,000.00"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("(^|\\s)10100\\b[^\\n]*\\s60,000\\.00\\s*$"),
            QRegularExpression::MultilineOption)));
    for (const char *key : {"fld_", "nMarital", "iTaxProv"})
        EXPECT_FALSE(text.contains(QLatin1String(key))) << key;
}

TEST_F(Walk, an_ontario_resident_with_one_t4_validates_with_no_message)
{
    user.province = Province::ON;
    user.number = "123456782";
    act("actionNew")->trigger();
    ASSERT_NE(shown(), nullptr);

    shown()->forwardTaxFormThere(Form::T1);
    QApplication::processEvents();
    // The T1 opens on its first identification box.
    ASSERT_NE(window.focusWidget(), nullptr);
    EXPECT_EQ(window.focusWidget()->objectName(), QStringLiteral("fld_FirstName"));
    type("fld_Addr", "12 King Street West");
    type("fld_LargerCity", "Toronto");
    type("fld_PostCode", "M5H 1A1");
    type("fld_Phone", "416-555-0101");
    // English; no foreign property over $100,000; the CRA's record of the person is current.
    for (const char *choice :
        {"fld_nLanguage_0", "fld_nForeignProperty_1", "fld_m_iSameNameAddrAsLastYear_0"}) {
        auto *button = editor<QRadioButton>(choice);
        ASSERT_NE(button, nullptr) << choice;
        button->click();
    }

    act("actionAdd_T4_slip")->trigger();
    QApplication::processEvents();
    auto *employedIn = editor<QComboBox>("box_prov");
    ASSERT_NE(employedIn, nullptr);
    employedIn->setCurrentIndex(employedIn->findText(QStringLiteral("Ontario")));
    emit employedIn->activated(employedIn->currentIndex());
    type("box_14", "60000");
    type("box_16", "3754.45");
    type("box_18", "1002.45");
    type("box_22", "12000");

    auto *person = shown()->getFamilyData()->getCurIndvTaxData();
    EXPECT_FALSE(person->HasForm(Form::T2203));
    // Without T2203 the return is taxed as an Ontario one, no surtax: federal 9,249.43 - credits
    // (15,000 + 2,796.75 + 978.00 + 1,368) x 15% = 6,228.02; Ontario 49,231 x 5.05% + 10,204 x
    // 9.15% = 3,419.83 - (11,865 + 2,796.75 + 978.00) x 5.05% = 2,630.02, no surtax or
    // reduction, health premium 600: 3,230.02. Paid 12,417.15: refund about 2,959.11.
    EXPECT_NEAR(t1()->fld_484.value, 2959.11, 0.01);
    user.calls.clear();
    act("actionValidate_Return")->trigger();
    EXPECT_TRUE(user.validation.isEmpty()) << qPrintable(user.validation.join(QLatin1Char('\n')));
    ASSERT_FALSE(user.calls.isEmpty());
    EXPECT_TRUE(user.calls.first().text.contains(QLatin1String("passes validation check")))
        << qPrintable(user.calls.first().text);
}
