// The collapsible side bar: item positions with hidden items, collapse by the header, events.
#include "platform/TXPBar.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct BarFixture : ::testing::Test {
    BarFixture()
    {
        bar.resize(200, 10);
        for (const char* caption : {"a", "b", "c", "d"})
            bar.AddItem(caption);
    }
    TXPBar bar;
};

} // namespace

TEST_F(BarFixture, HiddenItemKeepsThePositionsOfTheOthers)
{
    const int full = bar.height();
    const int step = bar.ItemRect(1).top() - bar.ItemRect(0).top();
    bar.SetItemVisible(1, false);
    EXPECT_EQ(bar.height(), full - step);
    EXPECT_TRUE(bar.ItemRect(1).isEmpty());

    QSignalSpy clicks(&bar, &TXPBar::ItemClick);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.ItemRect(2).center());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 2);

    bar.SetItemVisible(1, true);
    EXPECT_EQ(bar.height(), full);
}

TEST_F(BarFixture, HeaderClickCollapsesAndExpands)
{
    QSignalSpy changes(&bar, &TXPBar::AfterCollapsedChange);
    QSignalSpy downs(&bar, &TXPBar::MouseDown);
    QSignalSpy clicks(&bar, &TXPBar::ItemClick);
    const int expanded = bar.height();

    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.HeaderRect().center());
    EXPECT_TRUE(bar.Collapsed());
    EXPECT_EQ(bar.height(), bar.HeaderRect().height());
    EXPECT_TRUE(bar.ItemRect(0).isEmpty());

    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.HeaderRect().center());
    EXPECT_FALSE(bar.Collapsed());
    EXPECT_EQ(bar.height(), expanded);

    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(downs.size(), 2);
    EXPECT_EQ(clicks.size(), 0);
    bar.SetCollapsed(false); // no change, no event
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(BarFixture, PressAndReleaseOnDifferentItemsIsNoClick)
{
    QSignalSpy clicks(&bar, &TXPBar::ItemClick);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, bar.ItemRect(0).center());
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, bar.ItemRect(3).center());
    EXPECT_EQ(clicks.size(), 0);
}
