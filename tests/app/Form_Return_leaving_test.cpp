// What the person types into a box is kept however the page is left: by Tab, by the tree, by
// another page of the form, by a menu or toolbar action, or by closing the return.
#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "DlgValidationMsgs.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "PersonTyping.h"
#include "RecordingMessageHandler.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TabWndApp.h"
#include "TaxData_T1New.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The person at the validation list: double-clicks the message that holds the words, inside the
// list's own loop, as on a screen.
class MessageDoubleClicker : public RecordingMessageHandler
{
public:
    int execDialog(QDialog &dialog, const std::function<int()> &answer) override
    {
        if (!qobject_cast<DlgValidationMsgs *>(&dialog))
            return RecordingMessageHandler::execDialog(dialog, answer);
        QTimer::singleShot(0, &dialog, [this, &dialog] { doubleClickIn(dialog); });
        return dialog.exec();
    }

    void doubleClickIn(QDialog &dialog)
    {
        for (QListWidget *rows : dialog.findChildren<QListWidget *>()) {
            for (int i = 0; i < rows->count(); ++i) {
                QListWidgetItem *item = rows->item(i);
                if (item->toolTip().isEmpty() || !item->toolTip().contains(words))
                    continue;
                clicked = true;
                rows->scrollToItem(item);
                const QPoint at = rows->visualItemRect(item).center();
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseDClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                return;
            }
        }
        dialog.reject();
    }

    QString words;
    bool clicked = false;
};

// How the person leaves the page once the amount is typed.
enum class Away { Nothing, Tree, FontMenu, SaveToolbar, CloseReturn };

void clickTreeItem(FolderView &tree, QTreeWidgetItem *item)
{
    tree.scrollToItem(item);
    QTest::mouseClick(
        tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(item).center());
}

// A menu's or toolbar's action is triggered as a click on it does: the focus stays in the box.
void triggerAction(MainWindow &main, const char *name)
{
    auto *action = main.findChild<QAction *>(QLatin1String(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
}

} // namespace

// An Ontario resident with a T4 of employment in Quebec whose box 55 is empty, read from its
// file: the PPIP message opens that slip at box 55, the person types the premiums and leaves the
// page each way. The
// amount stays in the slip, and the box shows it when the slip is shown again (or the saved
// file holds it, once the return is closed).
TEST(FormReturnLeaving, the_amount_typed_is_kept_on_every_way_out_of_the_page)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    const struct
    {
        const char *name;
        bool tabFirst;
        Away away;
    } cases[] = {
        {"Tab", true, Away::Nothing},
        {"Tab, then the tree", true, Away::Tree},
        {"the tree", false, Away::Tree},
        {"Tab, then a smaller font from the menu", true, Away::FontMenu},
        {"a smaller font from the menu", false, Away::FontMenu},
        {"the toolbar's save", false, Away::SaveToolbar},
        {"Tab, then closing the return", true, Away::CloseReturn},
        {"closing the return", false, Away::CloseReturn},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        TabWndApp::s_appTitle = QStringLiteral("Quillora");
        auto main = std::make_unique<MainWindow>(nullptr);
        main->show();
        auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family->_getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::ON);
        addT4(*filer, 20000.0, 0.0, 326.0, Province::ON);
        addT4(*filer, 15000.0, 0.0, 190.5, Province::QC);
        ASSERT_NE(filer->GetFormData(Form::T2204, true), nullptr);
        family->Calculate(-1, nullptr);
        QFileInfo file(dir.filePath(QStringLiteral("ann.r23")));
        ASSERT_EQ(family->saveToFile(CString(file.absoluteFilePath())), 0);
        delete family;
        QString opened = file.absoluteFilePath();
        main->openReturnFile(opened);
        Form_Return *window = main->currentReturnWindow();
        ASSERT_NE(window, nullptr);
        CTaxData_Form *quebec = nullptr;
        for (STRUCT_SLIPDATA_ITEM_2004 *slip :
            window->getFamilyData()->getCurIndvTaxData()->getSlipList())
            if (slip->type == Slip::T4 && amountOf(slip->data, "box_14") == 15000.0)
                quebec = slip->data;
        ASSERT_NE(quebec, nullptr);
        QApplication::setActiveWindow(main.get());

        MessageDoubleClicker user;
        user.words = QStringLiteral("box 55");
        triggerAction(*main, "actionValidate_Return");
        ASSERT_TRUE(user.clicked);
        QApplication::processEvents();
        QApplication::setActiveWindow(main.get());
        ASSERT_EQ(window->getCurForm(), quebec);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("box_55"));
        typeKeys(QStringLiteral("75.30"));
        if (c.tabFirst)
            leaveBox(Leave::Tab);

        FolderView *tree = window->getFolderView();
        switch (c.away) {
        case Away::Nothing:
            break;
        case Away::Tree:
            clickTreeItem(*tree, tree->formsItem().child(0));
            ASSERT_NE(window->getCurForm(), quebec);
            break;
        case Away::FontMenu:
            triggerAction(*main, "actionSmall");
            break;
        case Away::SaveToolbar:
            triggerAction(*main, "actionSave_Return");
            break;
        case Away::CloseReturn:
            // Asked whether to save the change: yes.
            user.questionAnswer = QMessageBox::Yes;
            triggerAction(*main, "actionClose_Return");
            break;
        }
        QApplication::processEvents();

        if (c.away == Away::CloseReturn) {
            EXPECT_EQ(main->getOpenReturnCount(), 0);
            CFamilyTaxData reopened(MultiProvsTaxMgrMode_File);
            QFile saved(file.absoluteFilePath());
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            ASSERT_EQ(loadFromBytes(reopened, saved.readAll()), 0);
            double kept = 0.0;
            for (STRUCT_SLIPDATA_ITEM_2004 *slip :
                reopened._getIndvTaxData(CFamilyTaxData::FilerIndex)->getSlipList()) {
                if (slip->type == Slip::T4 && amountOf(slip->data, "box_14") == 15000.0)
                    kept = amountOf(slip->data, "box_55");
            }
            EXPECT_DOUBLE_EQ(kept, 75.30);
            continue;
        }
        EXPECT_DOUBLE_EQ(amountOf(quebec, "box_55"), 75.30);
        EXPECT_TRUE(quebec->FindField("box_55")->typedByPerson());
        // Shown again, the slip's box reads what was typed.
        clickTreeItem(*tree, tree->slipsItem().child(1));
        QApplication::processEvents();
        ASSERT_EQ(window->getCurForm(), quebec);
        auto *box = window->findChild<QLineEdit *>(QStringLiteral("box_55"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("75.30"));
    }
}

// The T1's first page: the city typed, the person clicks the second page's tab, by Tab first or
// straight away; the T1 holds the city and the first page shows it when shown again.
TEST(FormReturnLeaving, the_text_typed_is_kept_when_another_page_of_the_form_is_shown)
{
    for (const bool tabFirst : {true, false}) {
        SCOPED_TRACE(tabFirst ? "Tab, then another page" : "another page");
        auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family->_getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident);
        family->Calculate(-1, nullptr);
        auto window = std::make_unique<Form_Return>(nullptr, family, nullptr, nullptr, 1, 0, 10);
        window->show();
        auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(Form::T1, false));
        ASSERT_EQ(window->getCurForm(), t1);
        auto *city = window->findChild<QLineEdit *>(QStringLiteral("fld_LargerCity"));
        ASSERT_NE(city, nullptr);
        city->setText(QString());
        enterBox(city, Entry::ClickEnd);
        typeKeys(QStringLiteral("Kingston"));
        if (tabFirst)
            leaveBox(Leave::Tab);
        auto *tabs = window->findChild<QTabWidget *>();
        ASSERT_NE(tabs, nullptr);
        ASSERT_GE(tabs->count(), 2);
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
        QApplication::processEvents();
        ASSERT_EQ(tabs->currentIndex(), 1);
        EXPECT_EQ(t1->fld_LargerCity.value.toQString(), QStringLiteral("Kingston"));
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        QApplication::processEvents();
        EXPECT_EQ(city->text(), QStringLiteral("Kingston"));
    }
}
