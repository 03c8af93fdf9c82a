#include "engine/FloatToStr.h"
#include "plugins/frame/PluginFrame.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

TEST(PluginFrame, SplitLangTextKeepsQuotedSemicolons)
{
    struct Case {
        QString text;
        QStringList parts;
    } cases[] = {
        {QStringLiteral("Exit;Выход"), {QStringLiteral("Exit"), QStringLiteral("Выход")}},
        {QStringLiteral("Al = ;Al = "), {QStringLiteral("Al = "), QStringLiteral("Al = ")}},
        {QStringLiteral("\"a;b\";\"в;г\""), {QStringLiteral("\"a;b\""), QStringLiteral("\"в;г\"")}},
        {QStringLiteral("whole"), {QStringLiteral("whole")}},
        {QString(), {QString()}},
        {QStringLiteral("a;b;c"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLangText(c.text), c.parts) << c.text.toStdString();
}

TEST(PluginFrame, SeparatorLine)
{
    const QString s = PluginSeparator();
    EXPECT_TRUE(s.startsWith(QStringLiteral("plugin -")));
    EXPECT_EQ(s.count(QLatin1Char('-')), 71);
    EXPECT_EQ(s.size(), 7 + 71 + 1);
    EXPECT_EQ(s.back(), QLatin1Char('\r'));
}

TEST(FloatToStr, GeneralFormat)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        long double v;
        const char* text;
    } cases[] = {
        {0, "0"}, {100, "100"}, {72.5L, "72.5"}, {-0.25L, "-0.25"}, {1234567, "1234567"},
        {0.0001L, "0.0001"}, {0.00001L, "1E-5"}, {1.5e-6L, "1.5E-6"},
        {123456789012345.0L, "123456789012345"}, {1e15L, "1E15"}, {2.5e20L, "2.5E20"},
        {1.0L / 3.0L, "0.333333333333333"}, {0.1L + 0.2L, "0.3"},
        {999999999999999.9L, "1E15"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.v).toStdString(), c.text);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FloatToStr(1234.5L), QStringLiteral("1234,5"));
    QLocale::setDefault(saved);
    EXPECT_THROW(FloatToStr(std::numeric_limits<long double>::infinity()), std::domain_error);
    EXPECT_THROW(FloatToStr(std::numeric_limits<long double>::quiet_NaN()), std::domain_error);
}

} // namespace
