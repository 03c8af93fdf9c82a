// The radio group behaves as the forms library's: an item index set from code clicks.
#include "platform/TRadioGroup.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Pins down when TRadioGroup emits Click: on a change to another item, whether from code or by
// mouse, and not on a repeat, a reset to -1 or a new item list. Each test starts with the three
// metals of SetUp and no item chosen. A spy is created after any preparing SetItemIndex, since
// that call clicks too and would be counted.
class RadioGroupTest : public ::testing::Test
{
protected:
    void SetUp() override { group.SetItems({"Copper", "Silver", "Aluminium"}); }
    TRadioGroup group;
};

TEST_F(RadioGroupTest, ItemIndexFromCodeClicksOnlyOnAChange)
{
    QSignalSpy clicks(&group, &TRadioGroup::Click);
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(group.Button(1)->isChecked());
    group.SetItemIndex(1);
    EXPECT_EQ(clicks.count(), 1);
    // The index was 1, so being clamped to 2 is a change and brings the second click.
    group.SetItemIndex(7);  // beyond the items: the last one
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(clicks.count(), 2);
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(clicks.count(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(group.Button(i)->isChecked());
}

TEST_F(RadioGroupTest, UserClickOnANewItemClicks)
{
    group.SetItemIndex(0);
    QSignalSpy clicks(&group, &TRadioGroup::Click);
    QTest::mouseClick(group.Button(2), Qt::LeftButton);
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(group.Button(2), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(RadioGroupTest, NewItemsKeepTheIndexWithoutClicking)
{
    group.SetItemIndex(2);
    QSignalSpy clicks(&group, &TRadioGroup::Click);
    group.SetItems({"Kupfer", "Silber", "Aluminium"});
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_TRUE(group.Button(2)->isChecked());
    EXPECT_EQ(group.Button(0)->text(), QStringLiteral("Kupfer"));
    // Index 2 does not exist in a list of one, so it drops to 0, still without a click.
    group.SetItems({"only"});
    EXPECT_EQ(group.ItemIndex(), 0);
    EXPECT_EQ(group.Items(), QStringList{"only"});
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(RadioGroupTest, ItemsRunDownTheColumns)
{
    group.SetItems({"a", "b", "c", "d", "e"});
    // Five items in two columns need three rows, 5 / 2 rounded up, so items 0 to 2 fill the first
    // column.
    group.SetColumns(2);
    group.resize(300, 200);
    // Qt settles the layout once the widget is shown and its events have run; positions read
    // earlier would not be the final ones.
    group.show();
    QCoreApplication::processEvents();
    const auto pos = [&](int i) { return group.Button(i)->geometry(); };
    EXPECT_EQ(pos(1).x(), pos(0).x());
    EXPECT_GT(pos(1).y(), pos(0).y());
    EXPECT_EQ(pos(2).x(), pos(0).x());
    EXPECT_GT(pos(3).x(), pos(0).x());  // items 3 and 4 form the second column
    EXPECT_EQ(pos(3).y(), pos(0).y());
    EXPECT_EQ(pos(4).x(), pos(3).x());
}

}  // namespace
