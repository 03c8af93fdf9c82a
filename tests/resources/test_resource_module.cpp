/*
 * Checks the compiled resource file that holds the program's texts, pictures and about documents,
 * from unusable paths and handle bookkeeping to the content of single entries. Apart from one
 * direct read of the text table, lookups go through loader functions that take no handle: they
 * serve whatever is registered in the process at that moment. The fixture therefore loads the
 * module before a test body and releases it afterwards, while the two plain tests load and free by
 * themselves. A registration left behind would break the test that expects empty results without a
 * module.
 */
#include "engine/_const.h"
#include "platform/ResourceModule.h"

#include <QColor>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const QString RccPath = QStringLiteral(SPIREX_RCC_PATH);

// Keeps the module registered for one test.
class ModuleLoaded : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle = LoadResourceModule(RccPath);
        // A fatal failure here makes gtest skip the test body but still run TearDown, which then
        // passes 0 to FreeResourceModule; that call has to be harmless, as the first test below
        // exercises.
        ASSERT_NE(handle, 0u) << qPrintable(RccPath);
    }
    void TearDown() override { FreeResourceModule(handle); }
    quintptr handle = 0;
};

QStringList Items(int id)
{
    return LoadLanguageString(id).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Every number that the program reads from the module.
QList<int> ListedNumbers()
{
    QList<int> ids = {2000, 2005, 2006, 2010, 2011, 2023, 2024, 2025, 2033, 2034, 2035, 2037, 2038,
        2040, 2047, 2093, 2094, 2095, 2096, 2103, 2104, 2105, 2106, 2107, 2108};
    const std::pair<int, int> ranges[] = {{2013, 2022}, {2041, 2043}, {2049, 2064}, {2067, 2069},
        {2078, 2081}, {2083, 2085}, {2088, 2090}, {2097, 2102}, {2110, 2115}};
    for (const auto& [from, to] : ranges)
        for (int id = from; id <= to; ++id)
            ids << id;
    return ids;
}

const char* const Pictures[] = {"COIL0", "COIL1", "COIL2", "COIL3", "COIL4", "COIL5", "COIL6",
    "COIL7", "COIL8", "COIL9", "COIL10", "CONTUR"};

} // namespace

TEST(ResourceModuleMissing, GivesNoHandleAndNothingToRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString garbage = dir.filePath(QStringLiteral("Spirex.rcc"));
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a resource file at all");
    f.close();

    for (const QString& path : {QString(), dir.filePath(QStringLiteral("none.rcc")), dir.path(), garbage})
        EXPECT_EQ(LoadResourceModule(path), 0u) << qPrintable(path);

    FreeResourceModule(0);
    FreeResourceModule(12345);
    EXPECT_EQ(LoadLanguageString(2000), QString());
    EXPECT_EQ(LoadLanguageString(2106), QString());
    EXPECT_TRUE(LoadResourcePicture(QStringLiteral("COIL0")).isNull());
    EXPECT_TRUE(LoadResourceDocument(1).isEmpty());
}

TEST(ResourceModuleHandles, EachHandleUnregistersOnce)
{
    // The same file loaded twice counts as two registrations with different handles, so texts and
    // pictures must stay readable until b, the last one, is released.
    const quintptr a = LoadResourceModule(RccPath);
    const quintptr b = LoadResourceModule(RccPath);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    FreeResourceModule(a);
    FreeResourceModule(a); // a second release of the same handle must not take the other one away
    EXPECT_FALSE(LoadLanguageString(2000).isEmpty());
    EXPECT_FALSE(LoadResourcePicture(QStringLiteral("CONTUR")).isNull());
    FreeResourceModule(b);
    EXPECT_EQ(LoadLanguageString(2000), QString());
    EXPECT_TRUE(LoadResourcePicture(QStringLiteral("CONTUR")).isNull());
}

TEST_F(ModuleLoaded, EveryListedNumberHasText)
{
    for (int id : ListedNumbers())
        EXPECT_FALSE(LoadLanguageString(id).trimmed().isEmpty()) << id;
}

TEST_F(ModuleLoaded, UnknownNumberGivesEmptyText)
{
    // 1999 and 2116 lie just outside the listed numbers, 2001 and 2007 in gaps between them.
    // QString's comparison treats null and empty alike, so either result passes.
    for (int id : {-1, 0, 1999, 2001, 2007, 2116, 20000})
        EXPECT_EQ(LoadLanguageString(id), QString()) << id;
}

TEST_F(ModuleLoaded, TextTableHasOneWellFormedLinePerNumber)
{
    QFile f(QStringLiteral(":/strings.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QSet<int> seen;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        bool ok = false;
        // The first '=' ends the number, so the text may contain more of them. A line without one
        // (eq is -1) or with nothing before it (eq is 0) leaves ok false and fails the assertion.
        const int id = eq > 0 ? line.left(eq).toInt(&ok) : 0;
        ASSERT_TRUE(ok) << qPrintable(line);
        EXPECT_FALSE(seen.contains(id)) << "twice: " << id;
        seen.insert(id);
        // The readers cut longer texts: 1024 characters for a text, 512 for the wire list.
        EXPECT_LE(LoadLanguageString(id).size(), id == 2106 ? 512 : 1024) << id;
    }
}

TEST_F(ModuleLoaded, PrintedCoilLabelsCarryTheLettersThatTheReportReplaces)
{
    EXPECT_TRUE(LoadLanguageString(2047).contains(QStringLiteral("t:")));
    EXPECT_TRUE(LoadLanguageString(2067).contains(QStringLiteral("b:")));
}

TEST_F(ModuleLoaded, UnitListsMatchTheMultiplierTables)
{
    // U+00B5 is the micro sign; the Greek letter mu, U+03BC, looks the same but compares as
    // different.
    const QString micro(QChar(0x00B5));
    const struct { int id; QStringList items; } lists[] = {
        {2095, {"nH", micro + "H", "mH", "H"}},
        {2094, {"pF", "nF", micro + "F", "mF", "F"}},
        {2096, {"Hz", "kHz", "MHz", "GHz"}},
        {2105, {"mm", "cm", "inch"}},
    };
    for (const auto& l : lists)
        EXPECT_EQ(Items(l.id), l.items) << l.id;
}

TEST_F(ModuleLoaded, WireListIsTheWireTableInEveryLocale)
{
    const QStringList items = Items(2106);
    ASSERT_EQ(items.size(), WireTableRows);
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        for (int r = 0; r < WireTableRows; ++r) {
            // As the pick list shows it, and as the wire table's diameter is written and read back.
            QString shown = items[r];
            shown.replace(QLatin1Char('.'), locale.decimalPoint());
            const double bare = static_cast<double>(WireTable[r][0]);
            // Fifteen significant digits hide the binary rounding of a double: 0.1 prints as 0.1,
            // not 0.10000000000000001. The list must be written without trailing zeros, as 0.10
            // would not match.
            EXPECT_EQ(shown, locale.toString(bare, 'g', 15)) << r << qPrintable(locale.name());
            bool ok = false;
            EXPECT_EQ(locale.toDouble(shown, &ok), bare) << r;
            EXPECT_TRUE(ok) << qPrintable(shown);
        }
    }
}

TEST_F(ModuleLoaded, PotCoreStringsAreSevenNumbersOfARealCore)
{
    // Resource number, the core's outer diameter and, for the carbonyl-iron cores that name it,
    // its height (0: not named).
    const struct { int id; double outer; double height; } cores[] = {
        {2049, 6, 0}, {2050, 9, 0}, {2051, 11, 0}, {2052, 14, 0}, {2053, 18, 0}, {2054, 22, 0},
        {2055, 26, 0}, {2056, 30, 0}, {2110, 36, 0}, {2111, 42, 0}, {2112, 48, 0},
        {2057, 6, 0}, {2058, 9, 0}, {2059, 12, 0}, {2060, 18, 0}, {2061, 23, 11}, {2062, 23, 17},
        {2063, 28, 0}, {2064, 34, 0},
    };
    const QLocale comma(QLocale::German, QLocale::Germany);
    for (const auto& c : cores) {
        const QString text = LoadLanguageString(c.id);
        // Empty parts are kept, unlike in Items(), so a missing value still counts towards the
        // seven and then fails to parse as a number.
        const QStringList items = text.split(QLatin1Char(';'));
        ASSERT_EQ(items.size(), 7) << c.id;
        double v[7];
        for (int i = 0; i < 7; ++i) {
            bool ok = false;
            v[i] = QLocale::c().toDouble(items[i], &ok);
            ASSERT_TRUE(ok) << c.id << " item " << i << ": " << qPrintable(items[i]);
            QString local = items[i];
            // With German rules the point is the thousands separator, so 1.5 has to become 1,5
            // before it is parsed.
            local.replace(QLatin1Char('.'), QLatin1Char(','));
            EXPECT_EQ(comma.toDouble(local, &ok), v[i]) << c.id;
            EXPECT_TRUE(ok) << c.id;
            EXPECT_GT(v[i], 0) << c.id;
        }
        const double D1 = v[0], D2 = v[1], D3 = v[2], D4 = v[3], h1 = v[4], h2 = v[5];
        // Outer wall around the winding space around the centre post around its hole.
        EXPECT_GT(D1, D3) << c.id;
        // By size the diameters run D1, D3, D4, D2, not in the order of their indices.
        EXPECT_GT(D3, D4) << c.id;
        EXPECT_GT(D4, D2) << c.id;
        EXPECT_GT(h1, h2) << c.id;
        EXPECT_NEAR(D1, c.outer, 0.7) << c.id;
        // 2061 and 2062 share the outer diameter 23, so only the heights 11 and 17 tell them
        // apart; with a tolerance of 0.7, swapped texts fail.
        if (c.height > 0) {
            EXPECT_NEAR(h1, c.height, 0.7) << c.id;
        }
    }
}

TEST_F(ModuleLoaded, EveryPictureRendersADrawing)
{
    for (const char* name : Pictures) {
        const QString n = QString::fromLatin1(name);
        // QSize() is -1 by -1 and counts as empty; it asks for the default size, expected to be
        // 250 by 200.
        for (const QSize& size : {QSize(), QSize(256, 256)}) {
            const QImage img = LoadResourcePicture(n, size);
            ASSERT_FALSE(img.isNull()) << name;
            EXPECT_EQ(img.size(), size.isEmpty() ? QSize(250, 200) : size) << name;
            // Samples every second pixel both ways, 125 * 100 = 12500 at the default size, and
            // counts the dark ones; an all-white image gives 0 and fails.
            int ink = 0;
            for (int y = 0; y < img.height(); y += 2)
                for (int x = 0; x < img.width(); x += 2)
                    ink += QColor(img.pixel(x, y)).lightness() < 128;
            EXPECT_GT(ink, 50) << name;
            EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::white)) << name;
        }
    }
}

TEST_F(ModuleLoaded, UnknownOrMalformedPictureNamesGiveNothing)
{
    // A name must not work as a path: even pictures/COIL0 and :/strings.txt, which exists in the
    // module, have to give a null image.
    for (const char* name : {"", "COIL11", "COIL-1", "coil", "../strings", "pictures/COIL0", ":/strings.txt"})
        EXPECT_TRUE(LoadResourcePicture(QString::fromLatin1(name)).isNull()) << name;
}

TEST_F(ModuleLoaded, AboutDocumentsOneToSix)
{
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(LoadResourceDocument(n).contains(QStringLiteral("<p>"))) << n;
    EXPECT_TRUE(LoadResourceDocument(0).isEmpty());
    EXPECT_TRUE(LoadResourceDocument(7).isEmpty());
}

// The about window's "Conditions for use" is written from LICENSE: the pane shows every word of it,
// in order, without the heading rules and list numbers of the plain text.
TEST_F(ModuleLoaded, ConditionsForUseSayWhatLicenseSays)
{
    QFile f(QStringLiteral(SPIREX_LICENSE_PATH));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString license = QString::fromUtf8(f.readAll());
    // MultilineOption lets ^ and $ match at every line, so only lines made up entirely of = or of
    // - go; a hyphen within the text stays.
    license.remove(QRegularExpression(QStringLiteral("^(=+|-+)$"), QRegularExpression::MultilineOption));
    license.remove(QRegularExpression(QStringLiteral("^[0-9]+\\. "), QRegularExpression::MultilineOption));

    QTextDocument pane;
    pane.setHtml(LoadResourceDocument(3));
    // simplified() reduces each run of white space, line breaks included, to one space, so
    // different line wrapping in the two texts does not matter.
    const QString shown = pane.toPlainText().simplified();
    EXPECT_EQ(shown, license.simplified());
    // Both terms the README quotes, and the notices of the libraries.
    for (const char* words : {"non-commercial", "complete and unchanged", "written permission", "without warranty",
             "GNU Lesser General Public License version 3", "Copyright (c) 2006-2012, Brodie Thiesfield"})
        EXPECT_TRUE(shown.contains(QLatin1String(words))) << words;
}
