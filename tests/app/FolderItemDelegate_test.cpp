// How the folder tree paints an item too wide for it: a form keeps its own name and id whole.
#include "FolderItemDelegate.h"

#include "CMultiProvsTaxMgr.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "RecordingMessageHandler.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "SampleReturns.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Keeps the text of every item the tree hands to the style to paint.
class ItemTextRecorder : public QProxyStyle
{
public:
    void drawControl(ControlElement element,
        const QStyleOption *option,
        QPainter *painter,
        const QWidget *widget) const override
    {
        if (element == CE_ItemViewItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option))
                painted << item->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QStringList painted;
};

QTreeWidgetItem *childNamed(QTreeWidgetItem &branch, const QString &start)
{
    for (int i = 0; i < branch.childCount(); ++i)
        if (branch.child(i)->text(0).startsWith(start))
            return branch.child(i);
    return nullptr;
}

} // namespace

// As the width shrinks, the form's name after its number gives way first, then the item's
// number, then the end of the country; the form's number stays whole to the last.
TEST(FolderItemDelegate, fits_a_wide_name_by_cutting_its_head_first)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const QString name = "T2209/T2036 - United Kingdom (107)";
    const auto wide = [&](const QString &text) {
        return metrics.horizontalAdvance(text);
    };
    const QString ellipsis(QChar(0x2026));
    const struct
    {
        const char *what;
        int width;
        QString shown;
    } rows[] = {
        {"wide enough", wide(name), name},
        {"a little short",
            wide("T2209/T2" + ellipsis + " - United Kingdom (107)"),
            "T2209/T2" + ellipsis + " - United Kingdom (107)"},
        {"no room for the item's number",
            wide("T2209/T2" + ellipsis + " - United Kingdom"),
            "T2209/T2" + ellipsis + " - United Kingdom"},
        {"the number and the country", wide("T2209 - United Kingdom"), "T2209 - United Kingdom"},
        // The font's pairs of letters decide where the cut falls: somewhere in "Kingdom".
        {"the country cut",
            wide("T2209 - United Kin" + ellipsis),
            metrics.elidedText(
                "T2209 - United Kingdom", Qt::ElideRight, wide("T2209 - United Kin" + ellipsis))},
        // Nothing of the country would be left beside the number: cut at the end.
        {"too narrow",
            wide("T2209 - " + ellipsis),
            metrics.elidedText(name, Qt::ElideRight, wide("T2209 - " + ellipsis))},
    };
    ASSERT_TRUE(rows[4].shown.startsWith("T2209 - United K") && rows[4].shown.endsWith(ellipsis))
        << rows[4].shown.toStdString();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const QString shown = FolderItemDelegate::fitted(name, metrics, row.width);
        EXPECT_EQ(shown, row.shown);
        EXPECT_LE(wide(shown), row.width);
    }
    // A name with no own part is cut at its end.
    const QString plain = "Federal Foreign Tax Credits";
    const int plainWidth = wide(plain) - wide(ellipsis);
    EXPECT_EQ(FolderItemDelegate::fitted(plain, metrics, plainWidth),
        metrics.elidedText(plain, Qt::ElideRight, plainWidth));
}

// The return window at the size the program opens it with on a 1366x768 screen: a United
// Kingdom T2209 reads by the form's number and as much of the country as the tree has room for.
TEST(FolderItemDelegate, the_default_window_shows_a_t2209s_number_whole_beside_its_country)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    RecordingMessageHandler user;
    ItemTextRecorder style;
    {
        MainWindow window(nullptr);
        window.resize(QSize(1366, 768) - QSize(40, 120));
        window.show();
        auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family->_getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::ON);
        ASSERT_TRUE(setText(filer->NewFormDataItem(Form::T2209, 0, true, 0, true)->data,
            "fld_Country",
            "United Kingdom"));
        window._presentAReturn(-1, nullptr, family);
        ASSERT_NE(window.currentReturnWindow(), nullptr);
        FolderView *tree = window.currentReturnWindow()->getFolderView();
        tree->expandAll();
        QApplication::processEvents();
        QTreeWidgetItem *form = childNamed(tree->formsItem(), "T2209/T2036 - United Kingdom (");
        ASSERT_NE(form, nullptr);
        tree->setStyle(&style);
        // QUILLORA_PAGE_SHOTS=<folder> saves the tree as the window shows it, to look at.
        const QImage shot = tree->grab().toImage();
        const QString shots = qEnvironmentVariable("QUILLORA_PAGE_SHOTS");
        if (!shots.isEmpty())
            shot.save(shots + QStringLiteral("/FolderView_T2209.png"));
        tree->setStyle(nullptr);
        ASSERT_GT(QFontMetrics(tree->font()).horizontalAdvance(form->text(0)),
            tree->visualItemRect(form).width())
            << "the tree is wide enough for the whole name";
    }
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    const QStringList forms = style.painted.filter(QStringLiteral("United"));
    ASSERT_FALSE(forms.isEmpty()) << style.painted.join(" | ").toStdString();
    for (const QString &painted : forms) {
        EXPECT_TRUE(painted.startsWith(QLatin1String("T2209"))) << painted.toStdString();
        EXPECT_TRUE(painted.contains(QLatin1String(" - United K"))) << painted.toStdString();
    }
}

TEST(FolderItemDelegate, a_narrow_tree_shows_a_forms_country_whole_and_leaves_slips_to_the_style)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    buildCoupledReturn(family, 9);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    std::list<STRUCT_FORMDATA_ITEM_2004 *> forms;
    filer->GetFormDataList(Form::T2209, forms);
    ASSERT_FALSE(forms.empty());
    ASSERT_TRUE(setText(forms.front()->data, "fld_Country", "Japan"));
    ASSERT_TRUE(setText(filer->getSlipList().front()->data, "box_name", "Japan Trading Company"));

    ItemTextRecorder style;
    FolderView view;
    view.setStyle(&style);
    view.populate(&family);
    QTreeWidgetItem *form = childNamed(view.formsItem(), "T2209/T2036 - Japan (");
    QTreeWidgetItem *slip = childNamed(view.slipsItem(), "T4 - Japan Trading");
    ASSERT_NE(form, nullptr);
    ASSERT_NE(slip, nullptr);
    const QString name = form->text(0);
    const QString tail = name.mid(name.indexOf(" - "));

    // Make the form's cell a few characters narrower than its name.
    view.resize(400, 600);
    view.show();
    const QFontMetrics metrics(view.font());
    const int cell = view.visualItemRect(form).width();
    const int wanted = metrics.horizontalAdvance(name) - metrics.horizontalAdvance("T20");
    view.resize(400 - (cell - wanted), 600);
    ASSERT_LT(view.visualItemRect(form).width(), metrics.horizontalAdvance(name));
    ASSERT_LT(view.visualItemRect(slip).width(), metrics.horizontalAdvance(slip->text(0)));

    style.painted.clear();
    view.grab();
    const QStringList painted = style.painted;
    view.setStyle(nullptr);
    CMultiProvsTaxMgr::setLibraryFolder(QString());

    // The tree's own text stays the whole name; only what is painted is shortened.
    EXPECT_EQ(form->text(0), name);
    auto paintedForm = std::find_if(painted.begin(), painted.end(), [&](const QString &text) {
        return text.startsWith("T2209") && text.endsWith(tail);
    });
    ASSERT_NE(paintedForm, painted.end()) << painted.join(" | ").toStdString();
    EXPECT_NE(*paintedForm, name);
    EXPECT_LE(metrics.horizontalAdvance(*paintedForm), view.visualItemRect(form).width());
    // A slip's kind says what it is: its text goes to the style whole, to be cut at its end.
    EXPECT_TRUE(painted.contains(slip->text(0))) << painted.join(" | ").toStdString();
}
