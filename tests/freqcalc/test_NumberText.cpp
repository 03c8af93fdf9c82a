/*
 * Checks the conversion between doubles and text in both directions, under a locale with a decimal
 * point and one with a decimal comma. Every test installs its locale through a scoped guard before
 * converting, because the conversions take no locale argument and follow the process-wide default.
 * Tables of cases pin each direction alone, and a last test chains the two.
 */
#include "freqcalc/NumberText.h"

#include <gtest/gtest.h>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Steers the locale the conversions see; restores the previous one afterwards.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(saved_); }
private:
    // A default-constructed QLocale copies the current default, and members are initialised before
    // the constructor body runs, so this holds the previous locale by the time setDefault replaces
    // it.
    QLocale saved_;
};

const QLocale kDot(QLocale::English, QLocale::UnitedStates);
const QLocale kComma(QLocale::German, QLocale::Germany);

struct ReadCase { const char* text; double value; };

TEST(TextToNumber, ReadsTheLongestLeadingNumberWithAPoint)
{
    LocaleGuard guard(kDot);
    const ReadCase cases[] = {
        {"", 0},          {" ", 0},           {"  ", 0},         {"abc", 0},
        {"-", 0},         {".", 0},           {"e5", 0},         {"x12", 0},
        {"12.5abc", 12.5}, {"   7", 7},       {"\t3.25", 3.25},  {"-3.5", -3.5},
        {"+2", 2},        {".5", 0.5},        {"5.", 5},         {"1.2.3", 1.2},
        {"1,5", 1},       {"1e3", 1000},      {"2.5E-2", 0.025}, {"1e", 1},
        {"1e+", 1},       {"4 5", 4},         {"0.094117647", 0.094117647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToNumber(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, AcceptsTheLocaleSeparatorAsWellAsAPoint)
{
    LocaleGuard guard(kComma);
    // The first separator of either kind is the decimal one and a second ends the number, so 1,5.7
    // reads as 1.5.
    const ReadCase cases[] = {
        {"1,5", 1.5}, {"1.5", 1.5}, {" 0,094117647", 0.094117647}, {"-2,25e1", -22.5},
        {",5", 0.5},  {"1,5,7", 1.5}, {"1,5.7", 1.5}, {"abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToNumber(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, OutOfRangeGivesInfinityOrZeroNeverNaN)
{
    LocaleGuard guard(kDot);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(TextToNumber(QStringLiteral("1e400")), inf);
    EXPECT_EQ(TextToNumber(QStringLiteral("-1e99999999999999999999")), -inf);
    EXPECT_EQ(TextToNumber(QStringLiteral("1e-400")), 0.0);
    // A zero mantissa must win over the huge exponent; scaling zero by infinity would give NaN.
    EXPECT_EQ(TextToNumber(QStringLiteral("0.000e999999")), 0.0);
}

TEST(NumberToText, FifteenSignificantDigitsWithTheLocaleSeparator)
{
    // 164.05316035302968 rounds at the fifteenth digit to 164.053160353030, and the trailing zero
    // is dropped.
    const struct { double value; const char* dot; const char* comma; } cases[] = {
        {164.05316035302968, "164.05316035303", "164,05316035303"},
        {0.094117647, "0.094117647", "0,094117647"},
        {159.15494309189535, "159.154943091895", "159,154943091895"},
        {1e20, "1E+20", "1E+20"},
        {1.5e-5, "1.5E-05", "1,5E-05"},
        {-2.25, "-2.25", "-2,25"},
        {-0.0, "0", "0"},
        {42, "42", "42"},
    };
    for (const auto& c : cases) {
        {
            LocaleGuard guard(kDot);
            EXPECT_EQ(NumberToText(c.value), QString::fromUtf8(c.dot));
        }
        {
            LocaleGuard guard(kComma);
            EXPECT_EQ(NumberToText(c.value), QString::fromUtf8(c.comma));
        }
    }
}

TEST(NumberToText, ReadsBackAsTheSameNumberInEitherLocale)
{
    // Each value has at most 15 significant digits, so exact equality can hold; 1.0/3 would come
    // back changed.
    const double values[] = {0.094117647, 1.052631578, 164.05316035303, 1e20, 1.5e-5,
                             -2.25, 123456789012345.0, 1e-300};
    for (const QLocale& locale : {kDot, kComma}) {
        LocaleGuard guard(locale);
        for (double v : values)
            EXPECT_EQ(TextToNumber(NumberToText(v)), v) << qPrintable(NumberToText(v));
    }
}

} // namespace
