// The place of a partnership's permanent establishment on its T5013 slip: asked while the slip
// reports business income and names none, and chosen on the slip's page as a person does.
#include "TaxData_Slip_T5013.h"

#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "PersonTyping.h"
#include "PlaceOfBusiness.h"
#include "ScrollTaxForm.h"

#include <QApplication>
#include <QLabel>
#include <QPoint>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> validationOf(TaxData_Slip_T5013 &slip)
{
    std::list<CString> messages;
    slip.Validate(Purpose::Netfile, messages);
    std::vector<std::string> said;
    for (const CString &message : messages)
        said.push_back(message.toUtf8().constData());
    return said;
}

const char placeQuestion[]
    = "Please choose the province or territory of the partnership's permanent establishment (or "
      "\"Outside Canada\") on the slip T5013 - Lakeshore Ventures LP.";

} // namespace

// Validation asks the place of a slip with business income (boxes 101, 103, 104, a loss as
// well) that names none; a slip placed, or one with no business income, is not asked.
TEST(TaxData_Slip_T5013, validation_asks_the_place_of_business_income_only)
{
    const struct
    {
        const char *name;
        double box101;
        double box104;
        double box23;
        int place;
        bool asked;
    } cases[] = {
        {"business income, no place", 0.0, 60000.0, 0.0, Province::None, true},
        {"a farming loss, no place", -4000.0, 0.0, 0.0, Province::None, true},
        {"business income in Ontario", 0.0, 60000.0, 0.0, Province::ON, false},
        {"business income abroad", 0.0, 60000.0, 0.0, PlaceOfBusiness::kOutsideCanada, false},
        {"rental income only (box 107), no place", 0.0, 0.0, 9000.0, Province::None, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_Slip_T5013 slip;
        slip.box_name = "Lakeshore Ventures LP";
        slip.box_101 = c.box101;
        slip.box_104 = c.box104;
        slip.box_23 = c.box23;
        slip.box_placeOfBusiness = c.place;
        const std::vector<std::string> said = validationOf(slip);
        EXPECT_EQ(
            said, c.asked ? std::vector<std::string> {placeQuestion} : std::vector<std::string> {});
    }
}

// The page says the place is not given while the slip's business income names none, below the
// boxes, so that the sentence moves none of them under the pointer; beside the place it says at
// all times what "Outside Canada" and the foreign slip's tick each mean. The person chooses the
// place in the list by the keyboard, leaving it by Tab.
TEST(TaxData_Slip_T5013, the_page_asks_the_place_until_the_person_chooses_it)
{
    TaxData_Slip_T5013 slip;
    slip.box_name = "Lakeshore Ventures LP";
    std::list<BaseTaxPage *> built;
    slip.getUIPages(built, nullptr);
    ASSERT_EQ(built.size(), 1u);
    // In its tab's scrolling frame, as the return window shows it.
    ScrollTaxForm frame(QStringLiteral("white"), nullptr, nullptr);
    BaseTaxPage *page = built.front();
    page->syncData();
    frame.setWidget(page);
    frame.resize(900, 600);
    frame.show();
    QApplication::processEvents();
    auto *note = page->findChild<QLabel *>(QStringLiteral("lblPlaceNotGiven"));
    auto *choices = page->findChild<QLabel *>(QStringLiteral("lblPlaceChoices"));
    auto *place = page->findChild<CT1ComboBox *>(QStringLiteral("box_placeOfBusiness"));
    ASSERT_NE(note, nullptr);
    ASSERT_NE(choices, nullptr);
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(note->isHidden());
    EXPECT_EQ(place->itemText(PlaceOfBusiness::kOutsideCanada), QStringLiteral("Outside Canada"));
    EXPECT_TRUE(choices->isVisible());
    // The closed list shows each place whole once chosen ("Newfoundland and Labrador").
    QStyleOptionComboBox shape;
    shape.initFrom(place);
    const int room
        = place->style()
              ->subControlRect(QStyle::CC_ComboBox, &shape, QStyle::SC_ComboBoxEditField, place)
              .width();
    for (int row = 0; row < place->count(); ++row)
        EXPECT_LE(place->fontMetrics().horizontalAdvance(place->itemText(row)), room)
            << place->itemText(row).toStdString();
    for (const char *word :
        {"\"Outside Canada\"", "line 12200", "surtax", "foreign country", "box 146", "Schedule A"})
        EXPECT_TRUE(choices->text().contains(QLatin1String(word))) << word;

    std::vector<std::pair<QWidget *, QPoint>> boxes;
    for (const char *key : {"box_30", "box_104", "box_236"}) {
        auto *box = page->findChild<QWidget *>(QLatin1String(key));
        ASSERT_NE(box, nullptr) << key;
        boxes.emplace_back(box, box->mapTo(page, QPoint()));
    }
    auto *box104 = page->findChild<QWidget *>(QStringLiteral("box_104"));
    typeAsPerson(box104, QStringLiteral("60000"), Entry::ClickMiddle, Leave::Tab);
    ASSERT_DOUBLE_EQ(slip.box_104.value, 60000.0);
    // The page is shown again after the edit's calculation.
    page->GetDataFromDoc();
    QApplication::processEvents();
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().contains(QStringLiteral("T5013 - Lakeshore Ventures LP")));
    for (const auto &[box, at] : boxes)
        EXPECT_EQ(box->mapTo(page, QPoint()), at) << box->objectName().toStdString();

    // Tabbed into, the list takes the first letters typed.
    enterBox(place, Entry::Tab);
    typeKeys(QStringLiteral("Ont"));
    leaveBox(Leave::Tab);
    EXPECT_EQ(slip.box_placeOfBusiness.value, Province::ON);
    page->GetDataFromDoc();
    EXPECT_TRUE(note->isHidden());
}
