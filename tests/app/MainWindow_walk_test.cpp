// A newcomer's walk through the program with real widgets: a non-resident living in France who
// worked in Canada creates a return, enters a T4, checks the federal pages, validates, saves,
// reopens from the recent list and prints.
#include "MainWindow.h"

#include "AddTaxFormDlg.h"
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CT1AppConfig.h"
#include "DlgPennaroAfterPrint.h"
#include "DlgValidationMsgs.h"
#include "DoubleLineEdit.h"
#include "FileDialogAnswer.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "MathUtils.h"
#include "PageInput.h"
#include "PersonTyping.h"
#include "PrintTestSupport.h"
#include "RecordingMessageHandler.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"
#include "ScrollTaxForm.h"
#include "StyledDateEdit.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1New.h"
#include "TreeItem.h"
#include "ViewIntroduction.h"
#include "WheelNotch.h"
#include "WizardBase.h"
#include "WorksheetDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWizard>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// The scripted user: fills the new-return wizard, notes the validation list and closes the
// after-print dialog without sending.
class Walker : public RecordingMessageHandler
{
public:
    int execDialog(QDialog &dialog, const std::function<int()> &answer) override
    {
        if (auto *wizard = qobject_cast<WizardBase *>(&dialog)) {
            if (auto *first = wizard->findChild<QLineEdit *>(QStringLiteral("fld_Filename1"))) {
                // Couple Two Returns Together: the two files typed.
                wizard->show();
                first->setText(coupledFiles.value(0));
                wizard->findChild<QLineEdit *>(QStringLiteral("fld_Filename2"))
                    ->setText(coupledFiles.value(1));
                wizard->accept();
                return QDialog::Accepted;
            }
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
    const char *firstName = "Claire";
    const char *lastName = "Martin";
    // An individual tax number: a non-resident without a SIN.
    const char *number = "091234567";
    // The marital status answer: 0 married, 5 single.
    int maritalStatus = 5;
    QStringList coupledFiles;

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
        type("fld_FirstName", firstName);
        type("fld_LastName", lastName);
        type("fld_sin", number);
        auto *jurisdiction = wizard.findChild<QComboBox *>(QStringLiteral("fld_TaxPronv"));
        ASSERT_NE(jurisdiction, nullptr);
        jurisdiction->setCurrentIndex(jurisdiction->findData(province));
        wizard.findChild<QRadioButton *>(QStringLiteral("fld_MaritalStatus_%1").arg(maritalStatus))
            ->click();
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

// The printed return reads as the forms do: no label made of a field key ("fld_...", "Field 101",
// "Part 5 temp 38", "Ws 452 b 4") and the forms in the order given, each first met after the one
// before.
void expectPrintedInOrder(const QString &text, const QStringList &titles)
{
    static const QRegularExpression key(
        QStringLiteral("\\bfld_|\\bbox_|\\bField \\d|\\b[Tt]emp\\b|\\b[Ww]s[_ ]"));
    for (const QString &line : text.split(QLatin1Char('\n')))
        EXPECT_FALSE(line.contains(key)) << qPrintable(line.simplified());
    int last = -1;
    for (const QString &title : titles) {
        const int at = text.indexOf(title, last + 1);
        EXPECT_GT(at, last) << qPrintable(title);
        last = std::max(at, last);
    }
}

// The printed line that holds the text, its blanks made single.
QString printedLine(const QString &text, const QString &part)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.contains(part))
            return line.simplified();
    }
    return QString();
}

// Validate Return: the list holds no message and the return passes.
void expectValidatesWithNoMessage(Walker &user, QAction &validate)
{
    user.calls.clear();
    validate.trigger();
    EXPECT_TRUE(user.validation.isEmpty()) << qPrintable(user.validation.join(QLatin1Char('\n')));
    ASSERT_FALSE(user.calls.isEmpty());
    EXPECT_TRUE(user.calls.first().text.contains(QLatin1String("passes validation check")))
        << qPrintable(user.calls.first().text);
}

// Opens the saved file by a double-click on its row of the recent list.
void reopenFromRecentList(MainWindow &window, const QString &file, const QString &name)
{
    ViewIntroduction *intro = window.getIntroView();
    intro->getModel()->append(
        new ReturnFileEntry(1, name, QStringLiteral("2024-03-01 10:15:00"), file));
    auto *list = intro->findChild<QTableView *>(QStringLiteral("tableView"));
    ASSERT_NE(list, nullptr);
    intro->on_tableView_doubleClicked(list->model()->index(list->model()->rowCount() - 1, 0));
}

// A box by its key and a text: typed into it, or shown by it.
struct BoxText
{
    const char *key;
    const char *text;
};

// The worksheet dialog that the next double-click opens: each amount typed into its box as a
// person types, then Finish.
void fillNextWorksheet(const std::vector<BoxText> &amounts)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, amounts] {
        auto *dialog = qobject_cast<WorksheetDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        for (const BoxText &amount : amounts) {
            auto *box = dialog->findChild<QLineEdit *>(QLatin1String(amount.key));
            if (!box) {
                ADD_FAILURE() << "no " << amount.key << " in the worksheet";
                continue;
            }
            typeAsPerson(box, QLatin1String(amount.text), Entry::ClickMiddle, Leave::Tab);
        }
        dialog->button(QWizard::FinishButton)->click();
    });
    poll->start(20);
}

// A double-click on a line, as a person opens its worksheet or the form it comes from.
void doubleClick(QWidget *line)
{
    ASSERT_NE(line, nullptr);
    QTest::mouseDClick(line, Qt::LeftButton, Qt::NoModifier, line->rect().center());
    QApplication::processEvents();
}

// The deemed resident's walk: the Add Form dialog answered by its T2209 button, as the person
// clicks it; every other dialog as the Walker answers it.
class FormPickingWalker : public Walker
{
public:
    int execDialog(QDialog &dialog, const std::function<int()> &answer) override
    {
        if (!qobject_cast<AddTaxFormDlg *>(&dialog))
            return Walker::execDialog(dialog, answer);
        dialog.show();
        auto *quick = dialog.findChild<QPushButton *>(QStringLiteral("btnAddT2209"));
        if (!quick)
            return QDialog::Rejected;
        QTest::mouseClick(quick, Qt::LeftButton);
        return dialog.result();
    }
};

// Save As under the proposed name (the file dialog applies its proposal after it opens, so
// another name would race it), close (no question: nothing changed since), reopen from the
// recent list.
void saveCloseAndReopen(MainWindow &window, Walker &user, const QString &file, const QString &name)
{
    answerFileDialog(file);
    window.findChild<QAction *>(QStringLiteral("actionSave_Return_As"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(file));
    user.calls.clear();
    window.findChild<QAction *>(QStringLiteral("actionClose_Return"))->trigger();
    EXPECT_TRUE(user.calls.isEmpty()) << qPrintable(user.calls.value(0).text);
    ASSERT_EQ(window.getOpenReturnCount(), 0);
    reopenFromRecentList(window, file, name);
}

// A Manitoba family's walk: the "+Form" dialog answered with the form named, every other dialog
// left to the walker installed before.
class FormChooser : public CMessageHandler
{
public:
    explicit FormChooser(ENUMTYPE_FORM form)
        : m_form(form)
        , m_previous(CMessageHandler::setCurrent(this))
    { }
    ~FormChooser() override { CMessageHandler::setCurrent(m_previous); }

    int information(QWidget *parent, const QString &title, const QString &text) override
    {
        return m_previous->information(parent, title, text);
    }
    int question(QWidget *parent, const QString &title, const QString &text) override
    {
        return m_previous->question(parent, title, text);
    }
    int questionButtons(
        QWidget *parent, const QString &title, const QString &text, int buttons) override
    {
        return m_previous->questionButtons(parent, title, text, buttons);
    }
    bool input(QWidget *parent,
        const QString &title,
        const QStringList &lines,
        bool masked,
        CString &out) override
    {
        return m_previous->input(parent, title, lines, masked, out);
    }
    bool yesNoContinue(QWidget *parent, const QString &title, const QString &text) override
    {
        return m_previous->yesNoContinue(parent, title, text);
    }
    bool yesNoContinueLines(
        QWidget *parent, const QString &title, const QStringList &lines, const QSize &size) override
    {
        return m_previous->yesNoContinueLines(parent, title, lines, size);
    }
    int execDialog(QDialog &dialog, const std::function<int()> &answer) override
    {
        auto *adding = qobject_cast<AddTaxFormDlg *>(&dialog);
        if (!adding)
            return m_previous->execDialog(dialog, answer);
        // The form's number typed into the filter, the form picked from what is left.
        dialog.show();
        auto *filter = dialog.findChild<QLineEdit *>(QStringLiteral("edtFilter"));
        auto *forms = dialog.findChild<QComboBox *>(QStringLiteral("cmbTaxForms"));
        if (!filter || !forms)
            return QDialog::Rejected;
        // The filter of the last opening is kept: cleared as a person would.
        if (!filter->text().isEmpty()) {
            auto *clear = dialog.findChild<QPushButton *>(QStringLiteral("btnClear"));
            if (!clear)
                return QDialog::Rejected;
            QTest::mouseClick(clear, Qt::LeftButton);
        }
        typeAsPerson(
            filter, QString::fromLatin1(getFormInfo(m_form)->name), Entry::ClickMiddle, Leave::Tab);
        const int row = forms->findData(unsigned(m_form));
        if (row < 0)
            return QDialog::Rejected;
        forms->setCurrentIndex(row);
        dialog.accept();
        return QDialog::Accepted;
    }

private:
    ENUMTYPE_FORM m_form;
    CMessageHandler *m_previous;
};

// Picks the entry of a list as the mouse does.
void choose(QComboBox *list, const QString &entry)
{
    ASSERT_NE(list, nullptr) << qPrintable(entry);
    const int row = list->findText(entry);
    ASSERT_GE(row, 0) << qPrintable(entry);
    list->setCurrentIndex(row);
    emit list->activated(row);
    QApplication::processEvents();
}

// Opens an interview of the return's tree by its name, as a click on it does.
void openInterview(Form_Return &window, const char *name)
{
    FolderView *tree = window.getFolderView();
    for (int i = 0; i < tree->wizardItem().childCount(); ++i) {
        auto *item = static_cast<TreeItem *>(tree->wizardItem().child(i));
        if (item->text(0) == QLatin1String(name))
            tree->setCurrentItem(item);
    }
    QApplication::processEvents();
}

// The amount of a line as the return prints it, in cents.
long long printedCents(const CTaxData_Form &form, const char *key)
{
    const auto *amount = dynamic_cast<const CFloatField *>(form.FindField(key));
    if (!amount) {
        ADD_FAILURE() << "no amount " << key;
        return 0;
    }
    return moneyUnits(amount->value, 2);
}

// A printed total and the printed lines it is made of, added or taken off; a floored total is
// the form's "if negative, enter 0".
struct PrintedTotal
{
    const char *line;
    const char *total;
    std::vector<const char *> added;
    std::vector<const char *> taken = {};
    bool floored = false;
};

void expectTotalsOfPrintedLines(
    const CTaxData_Form &form, const char *formName, const std::vector<PrintedTotal> &totals)
{
    for (const PrintedTotal &total : totals) {
        long long cents = 0;
        for (const char *key : total.added)
            cents += printedCents(form, key);
        for (const char *key : total.taken)
            cents -= printedCents(form, key);
        if (total.floored)
            cents = std::max(cents, 0LL);
        EXPECT_EQ(printedCents(form, total.total), cents) << formName << " line " << total.line;
    }
}

// A line that is a rate times a printed line: the product rounded to the cent, half up.
void expectRateLine(const CTaxData_Form &form,
    const char *formName,
    const char *line,
    const char *key,
    const char *base,
    double rate)
{
    const long long millionths = std::llround(rate * 1e6);
    const long long product = printedCents(form, base) * millionths;
    const long long cents = (product + (product < 0 ? -500000 : 500000)) / 1000000;
    EXPECT_EQ(printedCents(form, key), cents) << formName << " line " << line;
}

double rateOf(const CTaxData_Form &form, const char *key)
{
    const auto *rate = dynamic_cast<const CFloatField *>(form.FindField(key));
    return rate ? rate->value : 0.0;
}

// The T1's totals, as the 2023 form adds them up.
void expectT1TotalsOfPrintedLines(const TaxData_T1New &t1)
{
    expectTotalsOfPrintedLines(t1,
        "T1",
        {{"15000",
             "fld_150",
             {"fld_101",
                 "fld_104",
                 "fld_113",
                 "fld_114",
                 "fld_115",
                 "fld_PensionSplitInc",
                 "fld_UUCB",
                 "fld_119",
                 "fld_12000",
                 "fld_121",
                 "fld_122",
                 "fld_125",
                 "fld_126",
                 "fld_127",
                 "fld_128",
                 "fld_129",
                 "fld_12905",
                 "fld_12906",
                 "fld_130",
                 "fld_13010",
                 "fld_135",
                 "fld_137",
                 "fld_139",
                 "fld_141",
                 "fld_143",
                 "fld_147"}},
            {"23300",
                "fld_233",
                {"fld_207",
                    "fld_208",
                    "fld_20805",
                    "fld_PensionSplitDeduction",
                    "fld_212",
                    "fld_213",
                    "fld_214",
                    "fld_215",
                    "fld_217",
                    "fld_219",
                    "fld_220",
                    "fld_221",
                    "fld_222",
                    "fld_22215",
                    "fld_223",
                    "fld_22230",
                    "fld_224",
                    "fld_229",
                    "fld_231",
                    "fld_232"}},
            {"23400", "fld_234", {"fld_150"}, {"fld_233"}, true},
            {"23600", "fld_236", {"fld_234"}, {"fld_235"}, true},
            {"25700",
                "fld_257",
                {"fld_244",
                    "fld_249",
                    "fld_250",
                    "fld_251",
                    "fld_252",
                    "fld_253",
                    "fld_254",
                    "fld_255",
                    "fld_256"}},
            {"26000", "fld_260", {"fld_236"}, {"fld_257"}, true},
            {"33500", "fld_335", {"fld_after_32600", "fld_332"}},
            {"35000", "fld_350", {"fld_338", "fld_349"}},
            {"chart line 41", "fld_after_basetax", {"fld_after_rate", "fld_fedtax_basetax"}},
            {"40400", "fld_40400", {"fld_after_basetax", "fld_40424"}},
            {"40600 before the logging credit",
                "fld_after_40500",
                {"fld_429", "fld_nonresi_surtax"},
                {"fld_405"},
                true},
            {"41600", "fld_41600", {"fld_410", "fld_412", "fld_414"}},
            {"41700", "fld_417", {"fld_406"}, {"fld_41600"}, true},
            {"42000 before the Schedule C credit",
                "fld_nonresi_445_after",
                {"fld_417"},
                {"fld_nonresi_445"},
                true},
            {"42000", "fld_420", {"fld_nonresi_445_after", "fld_41500", "fld_418"}},
            {"43500", "fld_435", {"fld_420", "fld_421", "fld_42120", "fld_422", "fld_428"}}});
    expectRateLine(t1, "T1", "33800", "fld_338", "fld_335", 0.15);
    expectRateLine(t1,
        "T1",
        "chart line 39",
        "fld_after_rate",
        "fld_after_baseamt",
        rateOf(t1, "fld_fedtax_rate"));
    const ENUMTYPE_PROVINCE jurisdiction = t1.getMainTaxProvince();
    const bool provinceResident = jurisdiction <= Province::Last && jurisdiction != Province::QC;
    const std::vector<const char *> common = {"fld_440",
        "fld_448",
        "fld_452",
        "fld_453",
        "fld_45350",
        "fld_45355",
        "fld_454",
        "fld_456",
        "fld_457",
        "fld_469",
        "fld_476"};
    std::vector<const char *> credits = common;
    if (provinceResident)
        credits.insert(credits.end(),
            {"fld_437", "fld_441", "fld_450", "fld_47555", "fld_47556", "fld_47557", "fld_479"});
    else
        credits.insert(credits.end(), {"fld_After438", "fld_451"});
    expectTotalsOfPrintedLines(t1, "T1", {{"48200", "fld_482", credits}});
    // Lines 48400 and 48500: line 43500 less line 48200, whichever way it falls.
    EXPECT_EQ(printedCents(t1, "fld_485") - printedCents(t1, "fld_484"),
        printedCents(t1, "fld_435") - printedCents(t1, "fld_482"));
}

// The tax lines of the province's 428, Part C, each the sum or difference of the printed lines
// above it, and the tax it carries to T1 line 42800.
void expectProvincialTaxLines(IndividualTaxData &person, const TaxData_T1New &t1)
{
    const std::vector<PrintedTotal> shared
        = {{"tax on taxable income", "fld_tax_inc_tax", {"fld_margin_tax", "fld_base_tax"}},
            {"61500", "fld_6150", {"fld_5884", "fld_5896"}}};
    const CTaxData_Form *form = nullptr;
    const char *name = "";
    const char *tax = "";
    const char *rate = "fld_rate";
    const char *creditRate = "fld_nonref_rate";
    std::vector<PrintedTotal> lines;
    switch (t1.getMainTaxProvince()) {
    case Province::ON:
        form = person.GetFormData(Form::ON428, false);
        name = "ON428";
        tax = "fld_ontax";
        rate = "fld_tax_rate";
        creditRate = "fld_rate_5880";
        lines = {shared[1],
            {"tax on taxable income", "fld_tax_inc_tax", {"fld_margin_tax", "fld_base_tax"}},
            {"after credits", "fld_b4_61510", {"fld_tax_inc_tax"}, {"fld_6150"}, true},
            {"61510 added", "fld_after_61510", {"fld_b4_61510", "fld_61510"}},
            {"after 61540", "fld_after_6154", {"fld_after_61510"}, {"fld_6154"}, true},
            {"surtax", "fld_SurTax_Total", {"fld_SurTax_1", "fld_SurTax_2"}},
            {"with surtax",
                "fld_after_SurTax",
                {"fld_t2203_line_adjontax", "fld_t2203_SurTax_Total"}},
            {"after 61520", "fld_after_6152", {"fld_after_SurTax"}, {"fld_61520"}, true},
            {"with minimum tax", "fld_after_TaxFromT691", {"fld_after_6152", "fld_TaxFromT691"}},
            {"after the reduction",
                "fld_tax_after_reduction",
                {"fld_after_TaxFromT691"},
                {"fld_reduction_claimed"},
                true},
            {"after the foreign credit",
                "fld_after_CreditFromT2036",
                {"fld_tax_after_reduction"},
                {"fld_CreditFromT2036"},
                true},
            {"after 62140",
                "fld_after_CreditFrom428A",
                {"fld_after_CreditFromT2036"},
                {"fld_62140"},
                true},
            {"after the food credit",
                "fld_after_FoodCredit",
                {"fld_after_CreditFrom428A"},
                {"fld_FoodCredit"},
                true},
            {"42800", "fld_ontax", {"fld_after_FoodCredit", "fld_ohp"}}};
        break;
    case Province::MB:
        form = person.GetFormData(Form::MB428, false);
        name = "MB428";
        tax = "fld_mb_tax";
        lines = {shared[0],
            shared[1],
            {"61510 added", "fld_after_6151", {"fld_tax_beforecal", "fld_6151"}},
            {"credits", "fld_after_6154", {"fld_nonref_credit_1", "fld_6152", "fld_6154"}},
            {"after credits", "fld_before_AMT", {"fld_after_6151"}, {"fld_after_6154"}, true},
            {"with minimum tax", "fld_after_t691", {"fld_before_AMT", "fld_minimum_tax"}},
            {"share", "fld_t2203_line_tmp29", {"fld_t2203_mb_54"}, {"fld_t2203_line_tmp28"}, true},
            {"after political credit",
                "fld_before_6080",
                {"fld_before_6140"},
                {"fld_polcredit"},
                true},
            {"after 60800", "fld_b4_T2036", {"fld_before_6080"}, {"fld_6080"}, true},
            {"after the foreign credit",
                "fld_b4_6083",
                {"fld_b4_T2036"},
                {"fld_foreign_tax_credit"},
                true},
            {"after 60830", "fld_b4_6085", {"fld_b4_6083"}, {"fld_60830"}, true},
            {"after 60850", "fld_b4_60860", {"fld_b4_6085"}, {"fld_60850"}, true},
            {"after 60860", "fld_b4_6092", {"fld_b4_60860"}, {"fld_60860"}, true},
            {"42800", "fld_mb_tax", {"fld_b4_6092"}, {"fld_60920"}, true}};
        break;
    case Province::BC:
        form = person.GetFormData(Form::BC428, false);
        name = "BC428";
        tax = "fld_bc_tax";
        lines = {shared[1],
            {"tax on taxable income", "fld_total_tax", {"fld_margin_tax", "fld_base_tax"}},
            {"61510 added", "fld_after_6151", {"fld_total_tax_1", "fld_6151"}},
            {"credits", "fld_after_6154", {"fld_6150_again", "fld_6152", "fld_6154"}},
            {"after credits", "fld_before_AMT", {"fld_after_6151"}, {"fld_after_6154"}, true},
            {"with minimum tax", "fld_before_T2036", {"fld_before_AMT", "fld_minimum_tax"}},
            {"share", "fld_t2203_line_tmp29", {"fld_t2203_bc_53"}, {"fld_t2203_line_tmp28"}, true},
            {"after the foreign credit",
                "fld_after_T2036",
                {"fld_t2203_line_tmp29"},
                {"fld_foreign_taxcredit"},
                true},
            {"after the reduction",
                "fld_after_tax_reduction",
                {"fld_after_T2036"},
                {"fld_tax_reduction_t2203"},
                true},
            {"after the logging credit",
                "fld_after_logging_credit",
                {"fld_after_tax_reduction"},
                {"fld_logging_credit"},
                true},
            {"after political credit",
                "fld_after_pol_credit",
                {"fld_after_logging_credit"},
                {"fld_polcredit"},
                true},
            {"after 60450 and 60470",
                "fld_after_emp_inv_credit",
                {"fld_after_pol_credit"},
                {"fld_emp_inv_credit"},
                true},
            {"42800", "fld_bc_tax", {"fld_after_emp_inv_credit"}, {"fld_6881"}, true}};
        break;
    default:
        return;
    }
    ASSERT_NE(form, nullptr) << name;
    expectTotalsOfPrintedLines(*form, name, lines);
    expectRateLine(
        *form, name, "tax on the excess", "fld_margin_tax", "fld_margin_inc", rateOf(*form, rate));
    expectRateLine(*form, name, "58840", "fld_5884", "fld_5880", rateOf(*form, creditRate));
    EXPECT_EQ(printedCents(t1, "fld_428"), printedCents(*form, tax)) << name << " to 42800";
}

// A section 216 return's T1159 totals, as its Parts 1 to 3 add them up.
void expectT1159TotalsOfPrintedLines(IndividualTaxData &person)
{
    const CTaxData_Form *t1159 = person.GetFormData(Form::T1159, false);
    ASSERT_NE(t1159, nullptr);
    expectTotalsOfPrintedLines(*t1159,
        "T1159",
        {{"taxable income", "fld_T1F260", {"fld_150"}, {"fld_233"}, true},
            {"chart line 8", "fld_after_basetax", {"fld_after_rate", "fld_fedtax_basetax"}},
            {"after 42700", "fld_after_427", {"fld_after_basetax"}, {"fld_427"}, true},
            {"federal tax", "fld_FedTax", {"fld_after_427", "fld_b4_FedTax"}},
            {"48200", "fld_482", {"fld_437", "fld_476"}}});
    expectRateLine(*t1159, "T1159", "surtax", "fld_b4_FedTax", "fld_after_427", 0.48);
    EXPECT_EQ(printedCents(*t1159, "fld_485") - printedCents(*t1159, "fld_484"),
        printedCents(*t1159, "fld_435") - printedCents(*t1159, "fld_482"));
}

// Every printed total of the person's T1 and 428 is made of the printed lines above it.
void expectPrintedLinesAddUp(IndividualTaxData &person)
{
    const auto *t1 = dynamic_cast<TaxData_T1New *>(person.GetFormData(Form::T1, false));
    ASSERT_NE(t1, nullptr);
    expectT1TotalsOfPrintedLines(*t1);
    expectProvincialTaxLines(person, *t1);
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

    // A click into the middle of the box, the text, then Tab, as the newcomer types.
    void type(const char *key, const char *text)
    {
        QLineEdit *edit = editor<QLineEdit>(key);
        ASSERT_NE(edit, nullptr) << key;
        typeAsPerson(edit, QLatin1String(text), Entry::ClickMiddle, Leave::Tab);
        QApplication::processEvents();
    }

    // The mailing address and telephone of the T1's first page, box by box.
    void typeAddress(const char *street, const char *city, const char *postCode, const char *phone)
    {
        type("fld_Addr", street);
        type("fld_LargerCity", city);
        type("fld_PostCode", postCode);
        type("fld_Phone", phone);
    }

    // The answers of the T1's questions, each clicked.
    void clickAnswers(std::initializer_list<const char *> answers)
    {
        for (const char *answer : answers) {
            auto *button = editor<QRadioButton>(answer);
            ASSERT_NE(button, nullptr) << answer;
            button->click();
        }
    }

    TaxData_T1New *t1() const
    {
        return dynamic_cast<TaxData_T1New *>(
            shown()->getFamilyData()->getCurIndvTaxData()->GetFormData(Form::T1, false));
    }

    // Lines 10100 to 48400 of the French walk's T4 and NR4 as the federal pages show them.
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
            // The NR4 stays off line 13000: its Part XIII tax is final for a non-resident.
            {"fld_130", "0.00"},
            // Box 16 (3,754.45) is more than 60,000 of earnings require: (60,000 - 3,500) x
            // 5.95% = 3,361.75, of which the base 4.95% is 2,796.75 (line 30800) and the
            // enhanced 1% 565.00 (line 22215); the 392.70 over goes to line 44800.
            {"fld_22215", "565.00"},
            {"fld_308", "2796.75"},
            // Box 18 (1,002.45) against 60,000 x 1.63% = 978.00; 24.45 over on line 45000.
            {"fld_312", "978.00"},
            {"fld_450", "24.45"},
            // T4 box 22 alone; NR4 box 17 stays off line 43700.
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

    // Save As the file (the dialog's proposal, so no race), then print: the PDF's text.
    QString saveAndPrint(const QString &name)
    {
        const QString file = dir.filePath(name + QStringLiteral(".r23"));
        answerFileDialog(file);
        act("actionSave_Return_As")->trigger();
        EXPECT_TRUE(QFileInfo::exists(file)) << qPrintable(file);
        return printShown(name);
    }

    QString printShown(const QString &name)
    {
        act("actionGenerate_Print_pdf_Files")->trigger();
        const QString text = pdfText(printed(name));
        EXPECT_FALSE(text.isEmpty()) << qPrintable(name);
        return text;
    }

    QString printed(const QString &name) const
    {
        return dir.filePath(QStringLiteral("pdf/%1.pdf").arg(name));
    }

    // A return the barcode cannot carry prints none and says why, once, on its first page.
    void expectNoBarcodeSaidWhy(const QString &name, const QString &text, const QString &why)
    {
        EXPECT_EQ(imageCount(printed(name)), 0) << qPrintable(name);
        const QString said = QStringLiteral("No 2D barcode is printed on this return: ") + why;
        EXPECT_EQ(text.count(said), 1) << qPrintable(name);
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
    // The T1 opens on its first identification box.
    ASSERT_NE(window.focusWidget(), nullptr);
    EXPECT_EQ(window.focusWidget()->objectName(), QStringLiteral("fld_FirstName"));
    {
        // At 1366x768 the identification tab, its country list filled, needs no sideways
        // scrolling.
        auto *tabs = shown()->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        auto *scroll = tabs ? qobject_cast<QScrollArea *>(tabs->currentWidget()) : nullptr;
        ASSERT_NE(scroll, nullptr);
        EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    }
    typeAddress("12 rue de la Paix", "Paris", "75002", "+33 1 23 45 67 89");
    auto *country = editor<QComboBox>("cmbMailCountry");
    ASSERT_NE(country, nullptr);
    const int france = country->findText(QStringLiteral("FRA - France"));
    country->setCurrentIndex(france);
    emit country->activated(france);
    {
        // A wheel notch over the list, not focused, scrolls the page and leaves France.
        window.setFocus();
        sendWheelNotch(country, QPoint(country->width() / 2, country->height() / 2));
        EXPECT_EQ(country->currentIndex(), france);
    }
    editor<QRadioButton>("fld_nLanguage_0")->click();
    editor<QRadioButton>("fld_177_0")->click();

    // The T4, typed on its page.
    act("actionAdd_T4_slip")->trigger();
    QApplication::processEvents();
    type("box_14", "60000");
    type("box_16", "3754.45");
    type("box_18", "1002.45");
    type("box_22", "12000");
    // An NR4 slip with 25% withheld (income code 39); the return leaves it out.
    act("actionAdd_NR4_slip")->trigger();
    QApplication::processEvents();
    type("box_14", "39");
    type("box_16", "1000");
    type("box_17", "250");

    expectFederalLines();
    expectPrintedLinesAddUp(*shown()->getFamilyData()->getCurIndvTaxData());

    // Validation passes the French phone, the ITN and the questions a non-resident is not
    // asked: no message at all.
    expectValidatesWithNoMessage(user, *act("actionValidate_Return"));

    saveCloseAndReopen(window,
        user,
        dir.filePath(QStringLiteral("Claire_Martin.r23")),
        QStringLiteral("Claire Martin"));
    ASSERT_EQ(window.getOpenReturnCount(), 1);
    EXPECT_EQ(t1()->fld_Country.value, CString("France"));
    EXPECT_EQ(t1()->fld_CountryCode3.value, CString("FRA"));
    expectFederalLines();

    // Print: the paper reads like the form.
    const QString text = printShown(QStringLiteral("Claire_Martin"));
    ASSERT_FALSE(text.isEmpty());
    expectNoBarcodeSaidWhy(QStringLiteral("Claire_Martin"),
        text,
        QStringLiteral("the barcode takes a social insurance number"));
    for (const char *expected : {"Employment income", "Claire Martin", "France", "60,000.00"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("(^|\\s)10100\\b[^\\n]*\\s60,000\\.00\\s*$"),
            QRegularExpression::MultilineOption)));
    for (const char *key : {"fld_", "nMarital", "iTaxProv"})
        EXPECT_FALSE(text.contains(QLatin1String(key))) << key;
    expectPrintedInOrder(text,
        {QStringLiteral("Mailing Address"),
            QStringLiteral("Total Income"),
            QStringLiteral("Part A - Federal tax on taxable income"),
            QStringLiteral("Refund"),
            QStringLiteral("T4 - Statement of Remuneration Paid"),
            QStringLiteral("NR4 - Statement of Amounts Paid")});
    // The tax chart by its columns: 59,435 in the second bracket, 6,076 over its floor.
    EXPECT_EQ(printedLine(text, QStringLiteral("Amount on line 26000.")),
        QStringLiteral("36 Amount on line 26000. 0.00 59,435.00 0.00 0.00 0.00"));
    EXPECT_EQ(printedLine(text, QStringLiteral("Add lines 40 and 41.")),
        QStringLiteral("42 Add lines 40 and 41. 0.00 9,249.43 0.00 0.00 0.00"));
    EXPECT_EQ(printedLine(text, QStringLiteral("Box 16 Gross income")),
        QStringLiteral("Box 16 Gross income 1,000.00"));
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
    typeAddress("12 King Street West", "Toronto", "M5H 1A1", "416-555-0101");
    // English; no foreign property over $100,000; the CRA's record of the person is current.
    clickAnswers({"fld_nLanguage_0", "fld_nForeignProperty_1", "fld_m_iSameNameAddrAsLastYear_0"});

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
    // (15,000 + 2,796.75 + 978.00 + 1,368) x 15% = 6,228.02. ON428 line by line, in cents:
    // 10,204 x 9.15% = 933.67 plus 2,486.17 on the threshold is 3,419.84, less (11,865 +
    // 2,796.75 + 978.00) x 5.05% = 789.81 is 2,630.03, no surtax or reduction, health premium
    // on 59,435 is 600: 3,230.03. Paid 12,417.15 - 9,458.05: refund 2,959.10.
    EXPECT_NEAR(t1()->fld_484.value, 2959.10, 0.005);
    expectPrintedLinesAddUp(*person);

    // Living alone, she applies for the energy and property tax credit (box 61020 came ticked)
    // with the rent of her home; the benefit changes no amount of the return.
    shown()->forwardTaxFormThere(Form::ON_BEN);
    QApplication::processEvents();
    auto *applies = editor<QCheckBox>("fld_OEPTC_apply");
    ASSERT_NE(applies, nullptr);
    EXPECT_TRUE(applies->isChecked());
    type("fld_addr_1", "12 King Street West, Toronto");
    type("fld_postcode_1", "M5H 1A1");
    type("fld_month_1", "12");
    type("fld_proptax_1", "14400");
    type("fld_landlord_1", "King Street Lofts");
    EXPECT_NEAR(t1()->fld_484.value, 2959.10, 0.005);
    expectValidatesWithNoMessage(user, *act("actionValidate_Return"));

    // A valid SIN: the print carries the barcode and no word against it.
    const QString text = saveAndPrint(QStringLiteral("Claire_Martin"));
    EXPECT_GE(imageCount(printed(QStringLiteral("Claire_Martin"))), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("No 2D barcode")));
    EXPECT_EQ(printedLine(text, QStringLiteral("48400")), QStringLiteral("48400 Refund 2,959.10"));
}

TEST_F(Walk, a_section_216_return_of_canadian_rents_files_and_prints_its_t1159)
{
    user.province = Province::Section216;
    act("actionNew")->trigger();
    ASSERT_NE(shown(), nullptr);
    shown()->forwardTaxFormThere(Form::T1159);
    QApplication::processEvents();
    // Rents of 24,000 with 25% withheld; 10,000 net of expenses.
    type("fld_TotalInc", "24000");
    type("fld_NetInc", "10000");
    type("fld_437", "6000");
    // Taxable income 10,000: 15% = 1,500, the non-resident surtax 48% of it 720, federal tax
    // 2,220; withheld 6,000: refund 3,780.
    EXPECT_EQ(amountShown("fld_FedTax"), QStringLiteral("2220.00"));
    EXPECT_EQ(amountShown("fld_484"), QStringLiteral("3780.00"));
    expectT1159TotalsOfPrintedLines(*shown()->getFamilyData()->getCurIndvTaxData());

    const QString text = saveAndPrint(QStringLiteral("Claire_Martin"));
    expectPrintedInOrder(text,
        {QStringLiteral("T1159"),
            QStringLiteral("Rental income"),
            QStringLiteral("Part 1 - Federal tax on taxable income"),
            QStringLiteral("Refund or balance owing")});
    // The chart by its columns, the taxes by their lines.
    EXPECT_EQ(printedLine(text, QStringLiteral("Add lines 6 and 7.")),
        QStringLiteral("8 Add lines 6 and 7. 1,500.00 0.00 0.00 0.00 0.00"));
    EXPECT_EQ(printedLine(text, QStringLiteral("43700")),
        QStringLiteral("43700 Total income tax deducted 6,000.00"));
    EXPECT_EQ(printedLine(text, QStringLiteral("48400")), QStringLiteral("48400 Refund 3,780.00"));
    expectNoBarcodeSaidWhy(QStringLiteral("Claire_Martin"),
        text,
        QStringLiteral(
            "the barcode carries a T1 return, and a section 216 return (T1159) has none."));
}

TEST_F(Walk, a_section_217_return_carries_its_nr4_pension_into_schedule_c)
{
    user.province = Province::Section217;
    act("actionNew")->trigger();
    ASSERT_NE(shown(), nullptr);
    // CPP benefits paid abroad (NR4 income code 46): 12,000 with 25% withheld.
    act("actionAdd_NR4_slip")->trigger();
    QApplication::processEvents();
    type("box_14", "46");
    type("box_16", "12000");
    type("box_17", "3000");

    shown()->forwardTaxFormThere(Form::SCHC);
    QApplication::processEvents();
    DoubleLineEdit *cpp = editor("fld_CPPBenefit");
    ASSERT_NE(cpp, nullptr);
    EXPECT_EQ(cpp->text(), QStringLiteral("12000.00"));
    EXPECT_TRUE(cpp->isReadOnly());
    EXPECT_EQ(amountShown("fld_CPPBenefitTax"), QStringLiteral("3000.00"));
    EXPECT_EQ(amountShown("fld_13300"), QStringLiteral("12000.00"));
    // Taxable income 12,000 (line 11400): 15% = 1,800, less the credits Schedule B allows:
    // line 35000 2,250 (15,000 x 15%) and 15% of box 13300, 1,800, whichever is less, leave
    // no tax; the 3,000 withheld is refunded.
    EXPECT_NEAR(t1()->fld_484.value, 3000.00, 0.005);
    expectPrintedLinesAddUp(*shown()->getFamilyData()->getCurIndvTaxData());

    const QString text = saveAndPrint(QStringLiteral("Claire_Martin"));
    expectPrintedInOrder(text,
        {QStringLiteral("T1 (5013-R)"),
            QStringLiteral("Schedule C"),
            QStringLiteral("NR4 - Statement of Amounts Paid")});
    EXPECT_EQ(printedLine(text, QStringLiteral("Canada Pension Plan and Quebec Pension Plan"))
                  .section(' ', -3),
        QStringLiteral("12,000.00 25% 3,000.00"));
}

TEST_F(Walk, a_married_couple_prints_both_returns_in_one_pdf)
{
    // Ann and Bob Lee, married residents of Ontario, each with a return of one T4.
    user.province = Province::ON;
    user.maritalStatus = 0;
    user.lastName = "Lee";
    const struct
    {
        const char *first;
        const char *number;
        const char *salary;
    } people[] = {{"Ann", "246454284", "52000"}, {"Bob", "130692544", "48000"}};
    QStringList files;
    for (const auto &person : people) {
        user.firstName = person.first;
        user.number = person.number;
        act("actionNew")->trigger();
        ASSERT_NE(shown(), nullptr);
        act("actionAdd_T4_slip")->trigger();
        QApplication::processEvents();
        type("box_14", person.salary);
        const QString file = dir.filePath(QStringLiteral("%1_Lee.r23").arg(person.first));
        answerFileDialog(file);
        act("actionSave_Return_As")->trigger();
        ASSERT_TRUE(QFileInfo::exists(file));
        files << file;
        act("actionClose_Return")->trigger();
    }

    user.coupledFiles = files;
    act("actionCouple_Returns_2to1")->trigger();
    ASSERT_NE(shown(), nullptr);
    ASSERT_TRUE(shown()->getFamilyData()->IsCoupledReturn());
    for (int index : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex})
        expectPrintedLinesAddUp(*shown()->getFamilyData()->_getIndvTaxData(index));
    const QString text = saveAndPrint(QStringLiteral("Ann_Lee_Bob_Lee"));
    // Ann's return, then Bob's, each from its identification to its T4.
    expectPrintedInOrder(text,
        {QStringLiteral("Ann Lee"),
            QStringLiteral("Mailing Address"),
            QStringLiteral("T4 - Statement of Remuneration Paid"),
            QStringLiteral("Bob Lee"),
            QStringLiteral("Mailing Address"),
            QStringLiteral("T4 - Statement of Remuneration Paid")});
    // Each T4 in its own person's return.
    const int bob = text.indexOf(QStringLiteral("Bob Lee"));
    const int annT4 = text.indexOf(QRegularExpression(QStringLiteral("Box 14[^\\n]* 52,000\\.00")));
    const int bobT4 = text.indexOf(QRegularExpression(QStringLiteral("Box 14[^\\n]* 48,000\\.00")));
    EXPECT_GE(annT4, 0);
    EXPECT_LT(annT4, bob);
    EXPECT_GT(bobT4, bob);
    // Both hold SINs: each return carries its barcode.
    EXPECT_GE(imageCount(printed(QStringLiteral("Ann_Lee_Bob_Lee"))), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("No 2D barcode")));
    // No CPP or tax was deducted. Ann: federal 52,000 x 15% = 7,800 less (15,000 + 1,368) x 15%
    // = 2,455.20 is 5,344.80; Ontario 2,769 x 9.15% = 253.36 plus 2,486.17 is 2,739.53 less
    // 11,865 x 5.05% = 599.18 is 2,140.35, health premium 450 + 25% of 4,000, at most 600:
    // 8,085.15 owing. Bob: federal 7,200 - 2,455.20 = 4,744.80; Ontario 48,000 x 5.05% =
    // 2,424.00 - 599.18 = 1,824.82, premium 450: 7,019.62 owing.
    EXPECT_EQ(printedLine(text.left(bob), QStringLiteral("48500")),
        QStringLiteral("48500 Balance owing 8,085.15"));
    EXPECT_EQ(printedLine(text.mid(bob), QStringLiteral("48500")),
        QStringLiteral("48500 Balance owing 7,019.62"));
}

TEST_F(Walk, a_british_columbia_designer_files_her_business_car_rrsp_and_gifts)
{
    // Maya Chen, single, of Vancouver: a self-employed graphic designer.
    user.province = Province::BC;
    user.firstName = "Maya";
    user.lastName = "Chen";
    user.number = "727453185";
    act("actionNew")->trigger();
    ASSERT_NE(shown(), nullptr);
    shown()->forwardTaxFormThere(Form::T1);
    QApplication::processEvents();
    // The postal code as people type it, without its space.
    typeAddress("800 Burrard Street", "Vancouver", "V6C1T2", "604-555-0142");
    // English; no foreign property over $100,000; the CRA's record is current; not living on
    // Nisga'a Lands.
    clickAnswers({"fld_nLanguage_0",
        "fld_nForeignProperty_1",
        "fld_m_iSameNameAddrAsLastYear_0",
        "fld_iIsBCNisga_1"});

    // Line 13700 goes to the statement of professional activities.
    doubleClick(editor("fld_137"));
    ASSERT_NE(shown()->getCurForm(), nullptr);
    ASSERT_EQ(shown()->getCurForm()->formId(), Form::T2125);
    editor<QRadioButton>("fld_IsBusiOrProf_1")->click();
    type("fld_businessname", "Maya Chen Design");
    type("fld_mainprod", "Graphic design");
    type("fld_industrycode", "541430");
    // The business is run from the mailing address.
    auto *copyAddress = editor<QPushButton>("btnCopyT1Addr");
    ASSERT_NE(copyAddress, nullptr);
    copyAddress->click();
    QApplication::processEvents();
    // Line D comes from its worksheet: the fees are typed there.
    fillNextWorksheet({{"fld_ws_a", "80000"}});
    doubleClick(editor("fld_prof_fee"));
    EXPECT_EQ(amountShown("fld_prof_fee"), QStringLiteral("80000.00"));
    EXPECT_EQ(amountShown("fld_8299"), QStringLiteral("80000.00"));

    const BoxText typed[] = {// Part 5, the expenses of the year.
        {"fld_exp_8521", "1200"},
        {"fld_exp_8760", "800"},
        {"fld_exp_8810", "1500"},
        {"fld_exp_8811", "2000"},
        {"fld_exp_8860", "1000"},
        {"fld_exp_8910", "9800"},
        {"fld_exp_9220", "1800"},
        // The car, Chart A: 12,000 of 20,000 km for the business.
        {"fld_chartA_1_1", "12000"},
        {"fld_chartA_2_1", "20000"},
        {"fld_chartA_3_1", "3000"},
        {"fld_chartA_5_1", "2400"},
        {"fld_chartA_6_1", "300"},
        {"fld_chartA_7_1", "1300"},
        // Area A: the car, class 10, bought in an earlier year; its personal 40 % of the CCA is
        // taken off.
        {"fld_a_1_1", "10"},
        {"fld_a_UCC1_1", "15000"},
        {"fld_cca_usehome", "1800"}};
    for (const BoxText &box : typed)
        type(box.key, box.text);

    // T2125 by hand: line D 80,000 = line 8299. Chart A: 3,000 + 2,400 + 300 + 1,300 = 7,000
    // (line 12) x 12,000 / 20,000 = 4,200 (lines 13 and 16) to line 9281. Area A: 15,000 x 30 %
    // = 4,500 less the personal part 1,800: 2,700 to line 9936. Expenses 1,200 + 800 + 1,500 +
    // 2,000 + 1,000 + 9,800 + 1,800 + 4,200 + 2,700 = 25,000 (line 9368): net income 55,000.
    const BoxText figures[] = {{"fld_chartA_TotalExp_1", "7000.00"},
        {"fld_chartA_AllowExp_1", "4200.00"},
        {"fld_a_Rate_1", "30.0000"},
        {"fld_a_Claim_1", "4500.00"},
        {"fld_a_cca", "2700.00"},
        {"fld_exp_9281", "4200.00"},
        {"fld_cca", "2700.00"},
        {"fld_exp_total", "25000.00"},
        {"fld_9946", "55000.00"}};
    for (const BoxText &line : figures)
        EXPECT_EQ(amountShown(line.key), QLatin1String(line.text)) << line.key;

    // The earnings owe CPP: Schedule 8 joins without being asked for.
    auto *person = shown()->getFamilyData()->getCurIndvTaxData();
    EXPECT_TRUE(person->HasForm(Form::SCH8_14));

    // Line 20800 goes to Schedule 7: the 5,000 RRSP receipt and the 12,000 limit of the notice
    // of assessment.
    shown()->forwardTaxFormThere(Form::T1);
    QApplication::processEvents();
    doubleClick(editor("fld_208"));
    ASSERT_EQ(shown()->getCurForm()->formId(), Form::SCH7);
    type("fld_2", "5000");
    type("fld_10", "12000");
    EXPECT_EQ(amountShown("fld_208"), QStringLiteral("5000.00"));

    // Line 34900 goes to Schedule 9: 1,200 given to registered charities.
    shown()->forwardTaxFormThere(Form::T1);
    QApplication::processEvents();
    doubleClick(editor("fld_349"));
    ASSERT_EQ(shown()->getCurForm()->formId(), Form::SCH9);
    type("fld_ThisYearAmount", "1200");
    EXPECT_EQ(amountShown("fld_1"), QStringLiteral("1200.00"));

    // The return by hand from the 2023 forms. Schedule 8, Part 4: 55,000 - 3,500 = 51,500 x
    // 11.9 % = 6,128.50 (line 7, to line 42100); x 83.1933 % = 5,098.50 base (line 8),
    // 1,030.00 enhanced (line 9); line 31000 = 5,098.50 x 50 % = 2,549.25; line 22200 =
    // 1,030.00 + 2,549.25 = 3,579.25. Net income (line 23600, = 26000): 55,000 - 5,000 -
    // 3,579.25 = 46,420.75. Federal: 46,420.75 x 15 % = 6,963.1125, entered as 6,963.11, less
    // (15,000 + 2,549.25) x 15 % = 2,632.3875, entered as 2,632.39, and the gifts (Schedule 9)
    // 200 x 15 % + 1,000 x 29 % = 320.00, line 35000 2,952.39: line 42000 6,963.11 - 2,952.39
    // = 4,010.72. BC428: 2,310.09 + (46,420.75 - 45,654) x 7.7 % = 59.04 is 2,369.13, less
    // (11,981 + 2,549.25) x 5.06 % = 735.23 and the gifts 200 x 5.06 % + 1,000 x 16.8 % =
    // 178.12; no reduction at a net income over 37,814: line 42800 1,455.78. Line 43500 =
    // 4,010.72 + 6,128.50 + 1,455.78 = 11,595.00, nothing paid: balance owing 11,595.00.
    const BoxText lines[] = {{"fld_164", "80000.00"},
        {"fld_137", "55000.00"},
        {"fld_208", "5000.00"},
        {"fld_222", "3579.25"},
        {"fld_236", "46420.75"},
        {"fld_260", "46420.75"},
        {"fld_310", "2549.25"},
        {"fld_349", "320.00"},
        {"fld_420", "4010.72"},
        {"fld_421", "6128.50"},
        {"fld_428", "1455.78"},
        {"fld_435", "11595.00"}};
    auto expectLines = [&] {
        shown()->forwardTaxFormThere(Form::T1);
        QApplication::processEvents();
        for (const BoxText &line : lines)
            EXPECT_EQ(amountShown(line.key), QLatin1String(line.text)) << line.key;
        EXPECT_NEAR(t1()->fld_485.value, 11595.00, 0.005);
        expectPrintedLinesAddUp(*shown()->getFamilyData()->getCurIndvTaxData());
    };
    expectLines();

    // Nothing was said on the way but the questions of the lines that went to their forms.
    QStringList said;
    for (const auto &call : user.calls)
        said << call.text;
    EXPECT_EQ(said,
        (QStringList {QStringLiteral("Do you want to go to form [T2125]"),
            QStringLiteral("Do you want to go to form [Schedule 7]"),
            QStringLiteral("Do you want to go to form [Schedule 9]")}));

    // Validation: the postal code copied into the statement passes there too; no message.
    expectValidatesWithNoMessage(user, *act("actionValidate_Return"));

    // Saved, closed and reopened: the same amounts.
    saveCloseAndReopen(
        window, user, dir.filePath(QStringLiteral("Maya_Chen.r23")), QStringLiteral("Maya Chen"));
    ASSERT_EQ(window.getOpenReturnCount(), 1);
    expectLines();

    // Printed with its barcode and the balance of the hand calculation.
    const QString text = printShown(QStringLiteral("Maya_Chen"));
    EXPECT_GE(imageCount(printed(QStringLiteral("Maya_Chen"))), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("No 2D barcode")));
    EXPECT_EQ(printedLine(text, QStringLiteral("48500")),
        QStringLiteral("48500 Balance owing 11,595.00"));
    expectPrintedInOrder(text,
        {QStringLiteral("Mailing Address"),
            QStringLiteral("BC428 (5010-C) - British Columbia Tax"),
            QStringLiteral("T2125 - Statement of Business or Professional Activities"),
            QStringLiteral("Schedule 8 (5000-S8)"),
            QStringLiteral("Schedule 7 (5000-S7)"),
            QStringLiteral("Schedule 9 (5000-S9)")});
    // The postal code typed without its space is kept one way, on the T1 and the statement.
    EXPECT_EQ(printedLine(text, QStringLiteral("Postal Code (Zipcode)")),
        QStringLiteral("Postal Code (Zipcode) V6C 1T2"));
    const QString statement = text.mid(text.indexOf(QStringLiteral("T2125 - Statement")));
    EXPECT_EQ(printedLine(statement, QStringLiteral("Postal code")),
        QStringLiteral("Postal code V6C 1T2"));
    EXPECT_EQ(printedLine(text, QStringLiteral("9946")),
        QStringLiteral("9946 Your net income (loss) (line Q minus line R) 55,000.00"));
}

TEST_F(Walk, a_deemed_resident_abroad_claims_the_foreign_tax_credit_end_to_end)
{
    // Nadia Roy works in London for a Canadian development program: deemed resident for other
    // reasons, no province, a valid SIN.
    FormPickingWalker nadia;
    nadia.firstName = "Nadia";
    nadia.lastName = "Roy";
    nadia.number = "527000145";
    act("actionNew")->trigger();
    ASSERT_NE(shown(), nullptr);

    shown()->forwardTaxFormThere(Form::T1);
    QApplication::processEvents();
    typeAddress("22 Baker Street", "London", "NW1 6XE", "+44 20 7946 0321");
    auto *country = editor<QComboBox>("cmbMailCountry");
    ASSERT_NE(country, nullptr);
    const int kingdom = country->findText(QStringLiteral("GBR - United Kingdom"));
    ASSERT_GE(kingdom, 0);
    country->setCurrentIndex(kingdom);
    emit country->activated(kingdom);
    // English; deemed resident for other reasons; no foreign property over $100,000; the CRA's
    // record of her is current.
    clickAnswers({"fld_nLanguage_0",
        "fld_177_3",
        "fld_nForeignProperty_1",
        "fld_m_iSameNameAddrAsLastYear_0"});
    // Her salary in London, in Canadian dollars, on the worksheet of line 10400.
    {
        DoubleLineEdit *line = editor("fld_104");
        ASSERT_NE(line, nullptr);
        fillNextWorksheet({{"fld_ws_104_other", "58000"}});
        doubleClick(line);
    }

    // Interest from her Canadian bank: box 13 adds up its kinds.
    act("actionAdd_T5_slip")->trigger();
    QApplication::processEvents();
    type("box_9909", "1245");
    EXPECT_EQ(amountShown("box_13"), QStringLiteral("1245.00"));

    // T2209 by the Add Form dialog's button: the United Kingdom's tax on the salary.
    act("actionAdd_a_Tax_Form")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(shown()->getFamilyData()->getCurIndvTaxData()->HasForm(Form::T2209));
    type("fld_Country", "United Kingdom");
    {
        DoubleLineEdit *tax = editor("fld_1");
        ASSERT_NE(tax, nullptr);
        fillNextWorksheet({{"fld_ws_1_other", "5000"}});
        doubleClick(tax);
        DoubleLineEdit *income = editor("fld_2a");
        ASSERT_NE(income, nullptr);
        fillNextWorksheet({{"fld_ws_nbincome_other", "58000"}});
        doubleClick(income);
    }

    // Net income 58,000 + 1,245 = 59,245, no deduction. T2209: line 2 is 58,000 / 59,245 of the
    // basic federal tax 6,755.28 = 6,613.32, more than the 5,000 paid: line 3 is 5,000.
    const struct
    {
        ENUMTYPE_FORM form;
        const char *key;
        const char *amount;
    } lines[] = {
        {Form::T2209.id, "fld_1", "5000.00"},
        {Form::T2209.id, "fld_2a", "58000.00"},
        {Form::T2209.id, "fld_2b", "59245.00"},
        {Form::T2209.id, "fld_3", "5000.00"},
        {Form::T2209.id, "fld_ForeignTC", "5000.00"},
        {Form::T1, "fld_104", "58000.00"},
        {Form::T1, "fld_121", "1245.00"},
        {Form::T1, "fld_150", "59245.00"},
        {Form::T1, "fld_260", "59245.00"},
        // 53,359 x 15% = 8,003.85 plus 5,886 x 20.5% = 1,206.63: 9,210.48. Credits (15,000 +
        // the Canada employment amount 1,368) x 15% = 2,455.20: line 42900 6,755.28.
        {Form::T1, "fld_429", "6755.28"},
        // No province: the surtax in its place, 48% of 6,755.28 = 3,242.53.
        {Form::T1, "fld_nonresi_surtax", "3242.53"},
        {Form::T1, "fld_405", "5000.00"},
        // 6,755.28 + 3,242.53 - 5,000 = 4,997.81, nothing withheld: owing 4,997.81.
        {Form::T1, "fld_fedtax", "4997.81"},
        {Form::T1, "fld_428", "0.00"},
        {Form::T1, "fld_485", "4997.81"},
    };
    const auto expectLines = [&] {
        for (const auto &line : lines) {
            shown()->forwardTaxFormThere(line.form);
            QApplication::processEvents();
            EXPECT_EQ(amountShown(line.key), QLatin1String(line.amount)) << line.key;
        }
        expectPrintedLinesAddUp(*shown()->getFamilyData()->getCurIndvTaxData());
    };
    expectLines();

    expectValidatesWithNoMessage(nadia, *act("actionValidate_Return"));

    // Saved, closed, reopened with the same amounts.
    saveCloseAndReopen(
        window, nadia, dir.filePath(QStringLiteral("Nadia_Roy.r23")), QStringLiteral("Nadia Roy"));
    ASSERT_EQ(window.getOpenReturnCount(), 1);
    EXPECT_EQ(t1()->fld_177.value, 3);
    EXPECT_EQ(t1()->fld_CountryCode3.value, CString("GBR"));
    expectLines();

    // A deemed resident with a SIN: the barcode, and the lines as worked out.
    const QString text = printShown(QStringLiteral("Nadia_Roy"));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GE(imageCount(printed(QStringLiteral("Nadia_Roy"))), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("No 2D barcode")));
    expectPrintedInOrder(text,
        {QStringLiteral("Mailing Address"),
            QStringLiteral("Total Income"),
            QStringLiteral("Refund"),
            QStringLiteral("T5 - Statement of Investment Income")});
    for (const char *expected :
        {"United Kingdom", "deemed resident of Canada for", "Federal Foreign Tax Credits"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    EXPECT_EQ(printedLine(text, QStringLiteral("10400")),
        QStringLiteral("2 10400 Other employment income 58,000.00"));
    EXPECT_EQ(printedLine(text, QStringLiteral("43100")),
        QStringLiteral("1 43100 Non-business income tax paid to a foreign country 5,000.00"));
    EXPECT_EQ(printedLine(text, QStringLiteral("40500")),
        QStringLiteral("40500 Federal foreign tax credit (complete Form T2209) 5,000.00"));
    EXPECT_EQ(
        printedLine(text, QStringLiteral("48500")), QStringLiteral("48500 Balance owing 4,997.81"));
}

TEST_F(Walk, a_manitoba_couple_claims_child_care_and_medical_expenses_for_their_children)
{
    // Mark and Lisa Dubois, married residents of Winnipeg, each with a Manitoba T4.
    user.province = Province::MB;
    user.maritalStatus = 0;
    user.lastName = "Dubois";
    const struct
    {
        const char *first;
        const char *number;
        const char *box14;
        const char *box16;
        const char *box18;
        const char *box22;
    } people[] = {{"Mark", "246454284", "60000", "3361.75", "978", "9000"},
        {"Lisa", "130692544", "40000", "2171.75", "652", "5000"}};
    QStringList files;
    for (const auto &person : people) {
        user.firstName = person.first;
        user.number = person.number;
        act("actionNew")->trigger();
        ASSERT_NE(shown(), nullptr);
        shown()->forwardTaxFormThere(Form::T1);
        QApplication::processEvents();
        typeAddress("200 Portage Avenue", "Winnipeg", "R3C 4T3", "204-555-0144");
        clickAnswers(
            {"fld_nLanguage_0", "fld_nForeignProperty_1", "fld_m_iSameNameAddrAsLastYear_0"});
        act("actionAdd_T4_slip")->trigger();
        QApplication::processEvents();
        choose(editor<QComboBox>("box_prov"), QStringLiteral("Manitoba"));
        type("box_14", person.box14);
        type("box_16", person.box16);
        type("box_18", person.box18);
        type("box_22", person.box22);
        const QString file = dir.filePath(QStringLiteral("%1_Dubois.r23").arg(person.first));
        answerFileDialog(file);
        act("actionSave_Return_As")->trigger();
        ASSERT_TRUE(QFileInfo::exists(file));
        files << file;
        act("actionClose_Return")->trigger();
    }
    user.coupledFiles = files;
    act("actionCouple_Returns_2to1")->trigger();
    ASSERT_NE(shown(), nullptr);
    CFamilyTaxData *family = shown()->getFamilyData();
    ASSERT_TRUE(family->IsCoupledReturn());
    auto *person = shown()->findChild<QComboBox *>(QStringLiteral("comboBox"));
    ASSERT_NE(person, nullptr);
    const auto showPerson = [&](int index) {
        person->setCurrentIndex(person->findData(index));
        QApplication::processEvents();
        ASSERT_EQ(family->getCurIndv(), index);
    };

    // Mark's interview: the two children, their birth dates typed as digits and with dashes.
    showPerson(CFamilyTaxData::FilerIndex);
    openInterview(*shown(), "Dependants");
    const struct
    {
        const char *row;
        const char *first;
        const char *relation;
        const char *born;
    } children[] = {{"1", "Emma", "Daughter", "20190315"}, {"2", "Noah", "Son", "2014-06-01"}};
    for (const auto &child : children) {
        const auto key = [&child](const char *prefix) {
            return QByteArray(prefix) + child.row;
        };
        type(key("fld_firstname").constData(), child.first);
        type(key("fld_lastname").constData(), "Dubois");
        choose(editor<QComboBox>(key("fld_relation").constData()), QLatin1String(child.relation));
        auto *born = editor<StyledDateEdit>(key("fld_dob").constData());
        ASSERT_NE(born, nullptr) << child.first;
        typeAsPerson(born, QLatin1String(child.born), Entry::ClickMiddle, Leave::Tab);
        QApplication::processEvents();
    }
    for (const auto &[row, shownDate] :
        {std::pair {"fld_dob1", "2019/03/15"}, std::pair {"fld_dob2", "2014/06/01"}}) {
        auto *born = editor<StyledDateEdit>(row);
        ASSERT_NE(born, nullptr) << row;
        EXPECT_EQ(born->text(), QLatin1String(shownDate)) << row;
    }

    // Lisa's interview: medical expenses for herself, Mark and Emma.
    showPerson(CFamilyTaxData::SpouseIndex);
    openInterview(*shown(), "Medical Expenses");
    type("fld_medexp_me", "1500");
    type("fld_medexp_spouse", "800");
    type("fld_medexp_1", "600");
    for (const auto &[key, amount] : {std::pair {"fld_medexp_me", "1500.00"},
             std::pair {"fld_medexp_spouse", "800.00"},
             std::pair {"fld_medexp_1", "600.00"}})
        EXPECT_EQ(amountShown(key), QLatin1String(amount)) << key;

    // Lisa, the one with the lower net income, claims the child care on T778: a daycare for
    // Emma, an after-school club for Noah.
    {
        FormChooser adding(Form::T778);
        act("actionAdd_a_Tax_Form")->trigger();
    }
    QApplication::processEvents();
    ASSERT_TRUE(family->getCurIndvTaxData()->HasForm(Form::T778));
    choose(editor<QComboBox>("fld_idxFullInfoDep_1"), QStringLiteral("Emma Dubois"));
    choose(editor<QComboBox>("fld_idxFullInfoDep_2"), QStringLiteral("Noah Dubois"));
    choose(editor<QComboBox>("fld_idxDep_1"), QStringLiteral("Emma Dubois"));
    type("fld_kid_org_1", "Little Stars Daycare");
    type("fld_kid_exp_1", "6240");
    choose(editor<QComboBox>("fld_idxDep_2"), QStringLiteral("Noah Dubois"));
    type("fld_kid_org_2", "River Heights After School Club");
    type("fld_kid_exp_2", "3295");
    for (const auto &[key, amount] : {std::pair {"fld_kid_exp_1", "6240.00"},
             std::pair {"fld_kid_exp_2", "3295.00"},
             std::pair {"fld_67950", "9535.00"}})
        EXPECT_EQ(amountShown(key), QLatin1String(amount)) << key;

    const auto expectBalances = [&] {
        const auto t1Of = [family](int index) {
            return dynamic_cast<TaxData_T1New *>(
                family->_getIndvTaxData(index)->GetFormData(Form::T1, false));
        };
        TaxData_T1New *mark = t1Of(CFamilyTaxData::FilerIndex);
        TaxData_T1New *lisa = t1Of(CFamilyTaxData::SpouseIndex);
        ASSERT_NE(mark, nullptr);
        ASSERT_NE(lisa, nullptr);
        // Lisa. T778: Emma (born 2019) 8,000 and Noah (born 2014) 5,000 make line 4 13,000;
        // paid 6,240 + 3,295 = 9,535; 2/3 of 40,000 earned is 26,666.67: line 21400 9,535.
        // Enhanced CPP (40,000 - 3,500) x 1% = 365 on line 22215: line 23600 30,100.
        EXPECT_NEAR(lisa->fld_214.value, 9535.00, 0.005);
        EXPECT_NEAR(lisa->fld_236.value, 30100.00, 0.005);
        // Line 33099 1,500 + 800 + 600 = 2,900, less 3% of 30,100 = 903 (under 2,635): 1,997.
        EXPECT_NEAR(lisa->fld_330.value, 2900.00, 0.005);
        EXPECT_NEAR(lisa->fld_330_b.value, 1997.00, 0.005);
        // Federal: 30,100 x 15% = 4,515.00, less (15,000 + base CPP 36,500 x 4.95% = 1,806.75
        // + EI 652 + 1,368 + 1,997) = 20,823.75 x 15% = 3,123.56: 1,391.44. MB428: 30,100 x
        // 10.8% = 3,250.80, less (15,000 + 1,806.75 + 652 + 2,900 - 903 (under 1,728)) =
        // 19,455.75 x 10.8% = 2,101.22; no family tax benefit (2,065 less 9% of 30,100 is
        // below 0): 1,149.58. Paid 5,000 - 2,541.02: refund 2,458.98.
        EXPECT_NEAR(lisa->fld_484.value, 2458.98, 0.005);
        EXPECT_NEAR(lisa->fld_485.value, 0.00, 0.005);
        // Mark. Line 23600 60,000 - 565 = 59,435. Federal 53,359 x 15% = 8,003.85 + 6,076 x
        // 20.5% = 1,245.58 is 9,249.43, less (15,000 + 2,796.75 + 978 + 1,368) x 15% =
        // 3,021.41: 6,228.02. MB428: line 7's 3,978.94 on 36,842 + 22,593 x 12.75% = 2,880.61
        // is 6,859.55. MB428-A, the children with the higher net income: 2,065 + 2 x 2,752 =
        // 7,569 less 9% of 59,435 = 5,349.15 is 2,219.85 on line 61470; credits (15,000 +
        // 2,796.75 + 978 + 2,219.85) x 10.8% = 2,267.42: 4,592.13. Owing 10,820.15 - 9,000 =
        // 1,820.15.
        EXPECT_NEAR(mark->fld_214.value, 0.00, 0.005);
        EXPECT_NEAR(mark->fld_485.value, 1820.15, 0.005);
        EXPECT_NEAR(mark->fld_484.value, 0.00, 0.005);
        for (int index : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex})
            expectPrintedLinesAddUp(*family->_getIndvTaxData(index));
    };
    expectBalances();

    // Validation: nothing the return does not deserve.
    user.calls.clear();
    user.validation.clear();
    act("actionValidate_Return")->trigger();
    EXPECT_TRUE(user.validation.isEmpty()) << qPrintable(user.validation.join(QLatin1Char('\n')));
    ASSERT_FALSE(user.calls.isEmpty());
    EXPECT_TRUE(user.calls.first().text.contains(QLatin1String("passes validation check")))
        << qPrintable(user.calls.first().text);

    // Save, close, reopen from the recent list: the same amounts.
    const QString name = QStringLiteral("Mark_Dubois_Lisa_Dubois");
    const QString file = dir.filePath(name + QStringLiteral(".r23"));
    answerFileDialog(file);
    act("actionSave_Return_As")->trigger();
    ASSERT_TRUE(QFileInfo::exists(file));
    act("actionClose_Return")->trigger();
    ASSERT_EQ(window.getOpenReturnCount(), 0);
    ViewIntroduction *intro = window.getIntroView();
    intro->getModel()->append(new ReturnFileEntry(
        1, QStringLiteral("Mark Dubois"), QStringLiteral("2024-03-01 10:15:00"), file));
    auto *list = intro->findChild<QTableView *>(QStringLiteral("tableView"));
    ASSERT_NE(list, nullptr);
    intro->on_tableView_doubleClicked(list->model()->index(list->model()->rowCount() - 1, 0));
    ASSERT_EQ(window.getOpenReturnCount(), 1);
    family = shown()->getFamilyData();
    ASSERT_TRUE(family->IsCoupledReturn());
    expectBalances();
    person = shown()->findChild<QComboBox *>(QStringLiteral("comboBox"));
    ASSERT_NE(person, nullptr);
    showPerson(CFamilyTaxData::SpouseIndex);
    openInterview(*shown(), "Medical Expenses");
    EXPECT_EQ(amountShown("fld_medexp_1"), QStringLiteral("600.00"));
    showPerson(CFamilyTaxData::FilerIndex);
    openInterview(*shown(), "Dependants");
    {
        auto *born = editor<StyledDateEdit>("fld_dob1");
        ASSERT_NE(born, nullptr);
        EXPECT_EQ(born->text(), QStringLiteral("2019/03/15"));
    }

    // Both returns in one print, each with its barcode and its balance.
    const QString text = printShown(name);
    const int lisa = text.indexOf(QStringLiteral("Lisa Dubois"));
    ASSERT_GT(lisa, 0);
    EXPECT_GE(imageCount(printed(name)), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("No 2D barcode")));
    EXPECT_EQ(printedLine(text.left(lisa), QStringLiteral("48500")),
        QStringLiteral("48500 Balance owing 1,820.15"));
    EXPECT_EQ(printedLine(text.mid(lisa), QStringLiteral("48400")),
        QStringLiteral("48400 Refund 2,458.98"));
    EXPECT_EQ(printedLine(text.mid(lisa), QStringLiteral("21400")),
        QStringLiteral("41 21400 Child care expenses (attach Form T778) 9,535.00"));
    // Line 33200 stands in its column and is carried into the column of the credits.
    EXPECT_EQ(printedLine(text.mid(lisa), QStringLiteral("33200")),
        QStringLiteral("112 33200 Add lines 110 and 111. 1,997.00 1,997.00"));
    expectPrintedInOrder(text.mid(lisa),
        {QStringLiteral("Mailing Address"),
            QStringLiteral("T778 - Child Care Expenses Deduction"),
            QStringLiteral("T4 - Statement of Remuneration Paid")});
}

// The answers of Schedule 6 given by clicks: each radio button clicked, and the value its
// question then holds (0 for Yes, 1 for No).
struct Schedule6Answers
{
    const char *name;
    std::vector<const char *> buttons;
    int topOfPart1;
};

class Schedule6Walk : public Walk, public ::testing::WithParamInterface<Schedule6Answers>
{ };

TEST_P(Schedule6Walk, a_newfoundland_worker_keeps_her_schedule_6_answers_through_a_reopen)
{
    // Sarah Power of St. John's, single, claims the Canada workers benefit: every question of
    // Step 1 answered by a click, the return saved, closed and opened again.
    user.province = Province::NL;
    user.firstName = "Sarah";
    user.lastName = "Power";
    user.number = "130692544";
    act("actionNew")->trigger();
    ASSERT_NE(shown(), nullptr);
    {
        FormChooser adding(Form::SCH6);
        act("actionAdd_a_Tax_Form")->trigger();
    }
    QApplication::processEvents();
    ASSERT_TRUE(shown()->getFamilyData()->getCurIndvTaxData()->HasForm(Form::SCH6));
    const std::vector<const char *> &answers = GetParam().buttons;
    const auto clickEach = [&] {
        for (const char *answer : answers) {
            auto *button = editor<QRadioButton>(answer);
            ASSERT_NE(button, nullptr) << answer;
            QTest::mouseClick(
                button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
            QApplication::processEvents();
        }
    };
    clickEach();
    const auto expectAnswered = [&](const char *when) {
        shown()->forwardTaxFormThere(Form::SCH6);
        QApplication::processEvents();
        for (const char *answer : answers) {
            auto *button = editor<QRadioButton>(answer);
            ASSERT_NE(button, nullptr) << answer;
            EXPECT_TRUE(button->isChecked()) << answer << " " << when;
        }
        const auto *schedule = dynamic_cast<TaxData_Sch6 *>(
            shown()->getFamilyData()->getCurIndvTaxData()->GetFormData(Form::SCH6, false));
        ASSERT_NE(schedule, nullptr);
        const int answer = GetParam().topOfPart1;
        EXPECT_EQ(schedule->fld_student_13weeks.value, answer) << when;
        EXPECT_EQ(schedule->fld_inprison.value, answer) << when;
        EXPECT_EQ(schedule->fld_officer.value, answer) << when;
        user.validation.clear();
        act("actionValidate_Return")->trigger();
        // The Schedule 6 messages all name the schedule or its page 1 questions.
        for (const QString &message : user.validation) {
            EXPECT_FALSE(message.contains(QLatin1String("part1"))) << qPrintable(message) << when;
            EXPECT_FALSE(message.contains(QLatin1String("3810"))) << qPrintable(message) << when;
        }
    };
    expectAnswered("before the save");

    saveCloseAndReopen(window,
        user,
        dir.filePath(QStringLiteral("Sarah_Power.r23")),
        QStringLiteral("Sarah Power"));
    ASSERT_EQ(window.getOpenReturnCount(), 1);
    expectAnswered("after the reopen");
}

INSTANTIATE_TEST_SUITE_P(Answers,
    Schedule6Walk,
    ::testing::Values(
        // Yes to claiming the basic benefit, No to every other question.
        Schedule6Answers {"no_to_the_top_of_part_1",
            {"fld_38100_1",
                "fld_38101_1",
                "fld_38102_0",
                "fld_38103_1",
                "fld_38104_1",
                "fld_38105_1",
                "fld_student_13weeks_1",
                "fld_inprison_1",
                "fld_officer_1"},
            1},
        // Yes to each question at the top of Part 1 (a Yes is stored as 0), answered first;
        // only the disability supplement claimed, which they do not bar.
        Schedule6Answers {"yes_to_the_top_of_part_1",
            {"fld_student_13weeks_0",
                "fld_inprison_0",
                "fld_officer_0",
                "fld_38100_0",
                "fld_38101_1",
                "fld_38102_1",
                "fld_38103_0",
                "fld_38104_1",
                "fld_38105_1"},
            0}),
    [](const ::testing::TestParamInfo<Schedule6Answers> &row) {
        return std::string(row.param.name);
    });
