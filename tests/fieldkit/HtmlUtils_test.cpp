#include "HtmlUtils.h"

#include <gtest/gtest.h>

TEST(toHtmlOneLineItem, appends_an_escaped_labelled_line)
{
    CString html("<body>\n");
    EXPECT_TRUE(toHtmlOneLineItem(html, "<script>alert('x')</script> & co", "Name \"payer\"", ""));
    EXPECT_EQ(html,
        "<body>\nName &quot;payer&quot;: "
        "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; co<br>\n");
}

TEST(toHtmlOneLineItem, skips_an_empty_value_or_one_equal_to_the_default)
{
    const struct
    {
        const char *value;
        const char *dflt;
        bool shown;
    } cases[] = {
        {"", "", false},
        {"   ", "", false},
        {"0", "0", false},
        {"0.0", "0.0", false},
        {"N/a", "n/A", false}, // letter case ignored
        {"0.00", "0", true},
        {"0", "", true},
        {"12.50", "0.0", true},
        {"12.50", nullptr, true},
    };
    for (const auto &c : cases) {
        CString html;
        EXPECT_EQ(toHtmlOneLineItem(html, c.value, "Box 14", c.dflt), c.shown) << c.value;
        EXPECT_EQ(html.IsEmpty(), !c.shown) << c.value;
    }
}

TEST(toHtmlNewLine, appends_a_line_break)
{
    CString html("a");
    toHtmlNewLine(html);
    EXPECT_EQ(html, "a<br>\n");
}
