// The in-process atom table.
#include "platform/TAtomTable.h"

#include <gtest/gtest.h>

TEST(AtomTable, CountsAdditionsAndComparesWithoutCase)
{
    const ATOM a = GlobalAddAtom(QStringLiteral("RUSSIAN"));
    ASSERT_NE(a, 0);
    // The same name in other letters gives the same atom and a second count, so two deletions are
    // needed; the first spelling stays.
    EXPECT_EQ(GlobalAddAtom(QStringLiteral("russian")), a);
    EXPECT_EQ(GlobalFindAtom(QStringLiteral("Russian")), a);
    EXPECT_EQ(GlobalGetAtomName(a), QStringLiteral("RUSSIAN"));
    // Zero means the deletion succeeded, even while one addition remains; a failed one returns the
    // atom itself.
    EXPECT_EQ(GlobalDeleteAtom(a), 0);
    EXPECT_EQ(GlobalFindAtom(QStringLiteral("RUSSIAN")), a);  // added twice: still there
    EXPECT_EQ(GlobalDeleteAtom(a), 0);
    EXPECT_EQ(GlobalFindAtom(QStringLiteral("RUSSIAN")), 0);
    EXPECT_EQ(GlobalDeleteAtom(a), a);                       // no longer in the table
    EXPECT_EQ(GlobalAddAtom(QString()), 0);
}

TEST(AtomTable, LongNamesAreCutTo31Characters)
{
    const QString name = QStringLiteral("A_LANGUAGE_NAME_OF_FORTY_CHARACTERS_LONG");
    ASSERT_EQ(name.size(), 40);
    const ATOM a = GlobalAddAtom(name);
    ASSERT_NE(a, 0);
    EXPECT_EQ(GlobalGetAtomName(a), name.left(MaxAtomName));
    EXPECT_EQ(GlobalFindAtom(name.left(31)), a);
    // Lookups cut the name as well, so the 32nd character X is dropped and the atom is still
    // found.
    EXPECT_EQ(GlobalFindAtom(name.left(31) + QStringLiteral("X")), a);
    EXPECT_EQ(GlobalDeleteAtom(a), 0);
    EXPECT_EQ(GlobalFindAtom(name), 0);
}
