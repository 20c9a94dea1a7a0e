#include "PageEntries.h"

#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "GlobalTables.h"
#include "PageHarness.h"
#include "TypingSweep.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace {

// Whether a bound widget takes the person's typing, as the page stands built and loaded.
bool takesTyping(QObject *widget, QWidget *page)
{
    if (auto *group = qobject_cast<QButtonGroup *>(widget)) {
        const QList<QAbstractButton *> buttons = group->buttons();
        return std::any_of(buttons.begin(), buttons.end(), [page](const QAbstractButton *button) {
            return button->isEnabledTo(page);
        });
    }
    auto *shown = qobject_cast<QWidget *>(widget);
    if (!shown || !shown->isEnabledTo(page))
        return false;
    if (const auto *line = qobject_cast<QLineEdit *>(shown))
        return !line->isReadOnly();
    if (const auto *spin = qobject_cast<QAbstractSpinBox *>(shown))
        return !spin->isReadOnly();
    if (const auto *text = qobject_cast<QPlainTextEdit *>(shown))
        return !text->isReadOnly();
    return true;
}

// "form T2042", "slip T5007": a kind of record as its name reads.
std::string kindOf(const CTaxData_Form &record)
{
    const int id = record.getTypeId();
    if (record.getObjectKind() == CTaxData_Form::KindSlip)
        return std::string("slip ") + Global_Slips_Info[id].shortName;
    return std::string("form ") + Global_Forms_Info[id].name;
}

} // namespace

// The fields the printed layout lists as typable on a form's or slip's pages, which a record of
// an older file is asked by, hold every field those pages, built and loaded, let the person type
// into: a page that takes typing the layout does not list would leave what a person typed there
// taken for nobody's. A page may take less than its table lists, as its rules close a box for the
// return at hand. The kinds below have boxes on pages the layout gives another form (or none).
TEST(PageEntries, list_every_field_the_built_pages_let_the_person_type_into)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    const std::set<std::string> apart {
        "form T1255", // the pages of T2091(IND)
        "form T2042", // the vehicle pages of T2125
        "form T2121", // the vehicle pages of T2125
        "form T2038(IND)", // boxes its page binds by hand
        "form T1248 Schedule D", // laid out as T1248SCHD
        "slip T5007", // a province box its page binds by hand
    };
    std::set<std::string> seen;
    std::string missing;
    for (const ENUMTYPE_PROVINCE jurisdiction : sweptJurisdictions()) {
        forEveryFormOfAReturn(jurisdiction, true, [&](CFamilyTaxData &, CTaxData_Form &record) {
            const std::string kind = kindOf(record);
            if (record.getObjectKind() == CTaxData_Form::KindInterview || apart.count(kind)
                || !seen.insert(kind).second)
                return;
            std::set<std::string> layout;
            for (const std::string_view key : PageEntries::typableKeys(record))
                layout.emplace(key);
            OfferedPages pages(record);
            for (BaseTaxPage *page : pages.pages) {
                page->syncData();
                for (const FieldBinder::Binding &binding : page->bindings()) {
                    const std::string key = binding.key.toStdString();
                    if (!binding.display && binding.field && takesTyping(binding.widget, page)
                        && record.FindField(key) == binding.field && !layout.count(key))
                        missing += " " + kind + ":" + key;
                }
            }
        });
    }
    EXPECT_EQ(missing, std::string());
    EXPECT_TRUE(seen.count("form Schedule 4"));
}
