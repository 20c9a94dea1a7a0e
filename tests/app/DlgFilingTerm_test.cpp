#include "DlgFilingTerm.h"

#include "StyledCheckBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

QLabel *label(DlgFilingTerm &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(QLatin1String(name));
}

TEST(DlgFilingTerm, ok_closes_the_dialog_only_once_the_agreement_is_ticked)
{
    DlgFilingTerm dialog(0, nullptr);
    dialog.setMsg("I agree", "https://example.test/terms", "Terms", ":/none");
    dialog.show();
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    ok->click();
    EXPECT_TRUE(dialog.isVisible());
    dialog.findChild<StyledCheckBox *>(QStringLiteral("fld_bAgree"))->setChecked(true);
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.windowTitle(), "Terms");
}

TEST(DlgFilingTerm, service_texts_show_as_text_and_only_a_web_address_becomes_a_link)
{
    struct Case
    {
        const char *link;
        bool anchor;
    };
    for (const Case &c : {Case {"https://example.test/t?a=1&b=2", true},
             Case {"javascript:alert(1)", false},
             Case {"file:///etc/passwd", false},
             Case {"", false}}) {
        DlgFilingTerm dialog(0, nullptr);
        dialog.setMsg("<b>agree</b> & go", c.link, "T", ":/none");
        EXPECT_EQ(label(dialog, "lblLink")->text().contains("<a href="), c.anchor) << c.link;
        EXPECT_EQ(label(dialog, "lblAgree")->textFormat(), Qt::PlainText);
        EXPECT_EQ(label(dialog, "lblAgree")->text(), "<b>agree</b> & go");
    }
}

TEST(DlgFilingTerm, each_service_shows_its_own_terms_text)
{
    struct Case
    {
        const char *resource;
        const char *heading;
        const char *about;
    };
    for (const Case &c : {Case {":/net/net/netfileterm.txt",
                              "NETFILE Terms and Conditions and Privacy Notice",
                              "Legal obligations"},
             Case {":/tdd/tdd/tdd_netfile.txt", "NETFILE", "Auto-fill my return"},
             Case {":/tdd/tdd/noa_netfile.txt", "NETFILE", "Express notice of assessment"}}) {
        DlgFilingTerm dialog(0, nullptr);
        dialog.setMsg(
            "I agree to the terms and conditions", "", "Auto-Fill Tax Return", c.resource);
        const QTextBrowser *terms = dialog.findChild<QTextBrowser *>(QStringLiteral("fld_term"));
        const QString text = terms->toPlainText();
        EXPECT_TRUE(text.startsWith(c.heading)) << c.resource;
        EXPECT_TRUE(text.contains(c.about)) << c.resource;
        EXPECT_TRUE(terms->openExternalLinks());
        EXPECT_TRUE(terms->isReadOnly());
        // No link from the service: nothing shows above the text.
        EXPECT_TRUE(label(dialog, "lblLink")->text().isEmpty());
    }
}

TEST(DlgFilingTerm, cancel_and_escape_reject_even_when_ticked)
{
    DlgFilingTerm cancelled(0, nullptr);
    cancelled.setMsg("I agree", "", "T", ":/tdd/tdd/noa_netfile.txt");
    cancelled.show();
    cancelled.findChild<StyledCheckBox *>(QStringLiteral("fld_bAgree"))->setChecked(true);
    cancelled.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_FALSE(cancelled.isVisible());

    DlgFilingTerm escaped(0, nullptr);
    escaped.show();
    QTest::keyClick(&escaped, Qt::Key_Escape);
    EXPECT_FALSE(escaped.isVisible());
    EXPECT_EQ(escaped.result(), QDialog::Rejected);
}

} // namespace
