#pragma once

// The buttons of a choice the calculation makes take no click and no Tab stop: a click on one
// leaves the field as it was and asks for no calculation.

#include "CIntField.h"

#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

class CField;

inline void expectClosedChoice(const QWidget &page,
    std::initializer_list<const char *> buttons,
    const CIntField &field,
    std::vector<CField *> &calcs)
{
    const int before = field.value;
    for (const char *name : buttons) {
        SCOPED_TRACE(name);
        calcs.clear();
        auto *button = page.findChild<QRadioButton *>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(field.value, before);
        EXPECT_TRUE(calcs.empty());
    }
}
