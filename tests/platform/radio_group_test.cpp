#include "platform/controls/radio_group.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// As the system's radio groups, every change of the chosen item runs the click handler, whoever
// makes it; choosing the item already chosen runs nothing.
TEST(RadioGroup, EachChangeOfTheChosenItemRunsTheClickHandler)
{
    RadioGroup group;
    group.setItems({QStringLiteral("自定义"), QStringLiteral("全屏"), QStringLiteral("自动适应")});
    EXPECT_EQ(group.itemIndex(), -1);
    int clicks = 0;
    group.events.onClick = [&] { ++clicks; };
    group.setItemIndex(1);
    group.setItemIndex(1);
    EXPECT_EQ(clicks, 1);

    const QList<QRadioButton*> buttons = group.findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    buttons[2]->click();
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(buttons[1]->isChecked());

    group.setItemIndex(7);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(buttons[2]->isChecked());
}

}  // namespace
