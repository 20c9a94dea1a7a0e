// The page style sheet, as the return window gives it to every page: where the user can type
// must show at a glance.
#include "PageStyle.h"

#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"

#include <QApplication>
#include <QImage>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A page of three amounts: one typed, one the calculation fills, one only shown.
struct StyledPage
{
    QWidget page;
    DoubleLineEdit *typed = new DoubleLineEdit(&page);
    DoubleLineEdit *calculated = new DoubleLineEdit(&page);
    DoubleLineEdit *shown = new DoubleLineEdit(&page);

    StyledPage()
    {
        auto *layout = new QVBoxLayout(&page);
        for (DoubleLineEdit *edit : {typed, calculated, shown})
            layout->addWidget(edit);
        calculated->setReadOnly(true);
        shown->setEnabled(false);
        page.setStyleSheet(pageStyleSheet(9));
        page.resize(200, 120);
        page.show();
        QApplication::processEvents();
    }
};

// The colour inside the editor, away from its frame and its right-aligned text.
QColor background(QWidget *edit)
{
    const QImage image = edit->grab().toImage();
    return image.pixelColor(image.width() / 5, image.height() / 2);
}

} // namespace

TEST(PageStyle, read_only_and_shown_only_amounts_look_alike_and_unlike_typed_ones)
{
    StyledPage p;
    const QColor noTyping {QLatin1String(kNoTypingBackground)};
    EXPECT_NE(background(p.typed), noTyping);
    EXPECT_EQ(background(p.calculated), noTyping);
    EXPECT_EQ(background(p.shown), noTyping);
}

TEST(PageStyle, an_amount_that_starts_taking_typing_looks_typed_at_once)
{
    // An overwrite box turns a count read-only and back while the page is shown.
    StyledPage p;
    const QColor typedLook = background(p.typed);
    p.calculated->setReadOnly(false);
    EXPECT_EQ(background(p.calculated), typedLook);
    p.calculated->setReadOnly(true);
    EXPECT_EQ(background(p.calculated), QColor(QLatin1String(kNoTypingBackground)));
}

// Given once to the window, the sheet styles the pages it holds as the page's own sheet did, and
// leaves the window's other widgets alone.
TEST(PageStyle, a_window_sheet_styles_its_pages_alike_and_nothing_else)
{
    StyledPage own;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *page = new BaseTaxPage(1, nullptr, nullptr);
    auto *pageLayout = new QVBoxLayout(page);
    auto *calculated = new DoubleLineEdit(page);
    calculated->setReadOnly(true);
    pageLayout->addWidget(calculated);
    auto *outside = new DoubleLineEdit(&window);
    outside->setReadOnly(true);
    layout->addWidget(page);
    layout->addWidget(outside);
    window.setStyleSheet(pagesStyleSheet(9));
    window.resize(200, 120);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(background(calculated), QColor(QLatin1String(kNoTypingBackground)));
    EXPECT_NE(background(outside), QColor(QLatin1String(kNoTypingBackground)));
    EXPECT_EQ(calculated->font().pointSize(), 9);
    EXPECT_EQ(page->font().pointSize(), own.calculated->font().pointSize());
}

TEST(PageStyle, keeps_the_programs_font_size)
{
    EXPECT_TRUE(pageStyleSheet(11).contains(QLatin1String("font-size: 11pt")));
}
