#include "WorksheetDialog.h"

#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "PpgWizardPage.h"
#include "SampleForm.h"
#include "StyledCheckBox.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A worksheet page on the sample worksheet: its amount and its claim box.
class SampleSheetPage : public PpgWizardPage
{
public:
    SampleSheetPage(SampleWorksheet *worksheet, CTaxData_Form *form, QWidget *parent)
        : PpgWizardPage(worksheet, form, parent)
        , amount(new DoubleLineEdit(this))
        , claim(new StyledCheckBox(this))
    {
        amount->setObjectName("fld_amount");
        claim->setObjectName("fld_claim");
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(amount);
        layout->addWidget(claim);
    }

    void AssociateFormData() override
    {
        bindAmount(amount);
        bindCheckBox(claim);
    }

    DoubleLineEdit *amount;
    StyledCheckBox *claim;
};

// A form page with three worksheet lines: 500 opens two pages (list form), 600 one page (single
// form, default title), 700 nothing.
class SheetOwnerPage : public BaseTaxPage
{
public:
    explicit SheetOwnerPage(SampleForm *form)
        : BaseTaxPage(1, form, nullptr)
        , line(new DoubleLineEdit(this))
        , sample(form)
    {
        line->setObjectName("fld_10100");
        new QVBoxLayout(this);
        layout()->addWidget(line);
    }

    void AssociateFormData() override
    {
        line->setLineNumber(500);
        bindAmount(line);
    }

    PpgWizardPage *getWorksheetEditDlg(int id, long, QString &) override
    {
        ++singleAsked;
        return id == 600 ? new SampleSheetPage(&sample->ws, sample, this) : nullptr;
    }

    int getWorksheetEditDlg(
        int id, long, QString &title, std::list<PpgWizardPage *> &pages) override
    {
        if (id != 500)
            return static_cast<int>(pages.size());
        title = "Sample Worksheet";
        for (const char *caption : {"Page 1", "Page 2"}) {
            auto *page = new SampleSheetPage(&sample->ws, sample, this);
            page->setCaption(caption);
            page->m_nExtraWidth += 100;
            pages.push_back(page);
        }
        return static_cast<int>(pages.size());
    }

    DoubleLineEdit *line;
    SampleForm *sample;
    int singleAsked = 0;
};

// What the dialog looked like while it was open.
struct Seen
{
    bool opened = false;
    QString title;
    int pageCount = 0;
    int width = 0;
    QString firstAmount;
};

// Runs once the dialog is up: records it, lets the test act on it, then closes it.
void driveDialog(QWidget *owner, Seen &seen, std::function<void(WorksheetDialog *)> act)
{
    QTimer::singleShot(0, owner, [owner, &seen, act] {
        auto *dialog = owner->findChild<WorksheetDialog *>();
        if (!dialog)
            return;
        seen.opened = true;
        seen.title = dialog->windowTitle();
        seen.pageCount = static_cast<int>(dialog->pages().size());
        seen.width = dialog->width();
        auto *first = static_cast<SampleSheetPage *>(dialog->pages().front());
        seen.firstAmount = first->amount->text();
        act(dialog);
    });
}

} // namespace

TEST(WorksheetDialog, f3_on_a_worksheet_line_shows_its_pages_and_recalculates_on_close)
{
    SampleForm form;
    form.ws.fld_amount = 40.0;
    SheetOwnerPage page(&form);
    page.syncData();
    std::vector<CField *> calcs;
    QObject::connect(&page, &BaseTaxPage::signalCalc, [&](CTaxData_Form *, CField *field) {
        calcs.push_back(field);
    });
    Seen seen;
    driveDialog(&page, seen, [](WorksheetDialog *dialog) {
        // Typed but never finished: closing the dialog still stores it.
        auto *first = static_cast<SampleSheetPage *>(dialog->pages().front());
        first->amount->setText("250");
        first->amount->setModified(true);
        dialog->reject();
    });

    QTest::keyClick(page.line, Qt::Key_F3);

    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, "Sample Worksheet");
    EXPECT_EQ(seen.pageCount, 2);
    EXPECT_EQ(seen.width, 780 + 100);
    EXPECT_EQ(seen.firstAmount, "40.00");
    EXPECT_EQ(page.singleAsked, 0);
    EXPECT_EQ(form.ws.fld_amount.value, 250.0);
    EXPECT_EQ(calcs, (std::vector<CField *> {nullptr}));
    EXPECT_EQ(page.findChild<WorksheetDialog *>(), nullptr);
}

TEST(WorksheetDialog, falls_back_to_the_single_page_under_the_default_title)
{
    SampleForm form;
    SheetOwnerPage page(&form);
    page.syncData();
    Seen seen;
    driveDialog(&page, seen, [](WorksheetDialog *dialog) {
        QTest::mouseClick(dialog->button(QWizard::FinishButton), Qt::LeftButton);
    });

    page.ShowWorksheetEditDlg(600, 0);

    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.pageCount, 1);
    EXPECT_EQ(seen.title, "Worksheet for line 600");
    EXPECT_EQ(page.singleAsked, 1);
}

TEST(WorksheetDialog, a_line_without_a_worksheet_opens_nothing_and_recalculates_nothing)
{
    SampleForm form;
    SheetOwnerPage page(&form);
    page.syncData();
    int calcs = 0;
    QObject::connect(&page, &BaseTaxPage::signalCalc, [&](CTaxData_Form *, CField *) { ++calcs; });
    Seen seen;
    driveDialog(&page, seen, [](WorksheetDialog *dialog) { dialog->reject(); });

    page.ShowWorksheetEditDlg(700, 0);
    QCoreApplication::processEvents();

    EXPECT_FALSE(seen.opened);
    EXPECT_EQ(calcs, 0);
}
