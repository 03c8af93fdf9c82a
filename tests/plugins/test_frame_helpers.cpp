#include "engine/FloatToStr.h"
#include "plugins/frame/PluginFrame.h"

#include "shared/GettingFileVersion.h"
#include "shared/PluginResources.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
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

// The frame run outside a host and outside a library (here linked into the test program).
TEST(PluginFrame, OutsideTheHostAVisiblePlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("SPIREX_HOST_FOLDER", dir.path().toUtf8());
    {
        TPluginForm form(QStringLiteral("test"), QSize(200, 100));
        form.FrameCreate();
        form.PlaceWindow();
        form.show();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(form.frameGeometry().topLeft())) << form.x() << "," << form.y();
        // No string table: empty texts; the version is this program's.
        EXPECT_EQ(GetLangText(2001), QString());
        form.SetPluginTitle(2001);
        EXPECT_EQ(form.windowTitle(), QStringLiteral(" v") + GetFileVersionString(PluginFileName()));
        EXPECT_FALSE(GetFileVersionString(PluginFileName()).isEmpty());
        form.close();
    }
    qunsetenv("SPIREX_HOST_FOLDER");
    // Closing wrote the position into the host's settings file.
    TIniFile ini(dir.path() + QStringLiteral("/Spirex.ini"));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("layout"), QStringLiteral("test_x")));
    EXPECT_EQ(PluginIni, nullptr);
}

// A block as the build writes it: magic, size, its complement, then the resource file.
QByteArray Block(const QByteArray& rcc, quint32 size, quint32 check)
{
    QByteArray b("\x7FSPIREX-RESOURCE");
    for (quint32 v : {size, check})
        for (int i = 0; i < 4; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
    return b + rcc;
}

TEST(PluginResources, FindsOnlyWellFormedBlocks)
{
    // The smallest resource file: "qres", version 1, tree, data and names offsets inside it.
    QByteArray rcc("qres");
    for (quint32 v : {1u, 20u, 20u, 20u})
        for (int i = 3; i >= 0; --i)
            rcc += static_cast<char>((v >> (8 * i)) & 0xFF);
    rcc += QByteArray(16, '\0');
    const quint32 n = static_cast<quint32>(rcc.size());
    const QByteArray good = Block(rcc, n, ~n);
    EXPECT_EQ(FindResourceBlock(QByteArray("junk") + good + "tail").toByteArray(), rcc);
    // A stray magic before the block is passed over.
    EXPECT_EQ(FindResourceBlock(Block("xx", 7, 7) + good).toByteArray(), rcc);
    const QByteArray bad[] = {
        Block(rcc, n, n),                      // wrong check
        Block(rcc, n + 1, ~(n + 1)),           // runs past the end
        Block(rcc.left(3) + "x" + rcc.mid(4), n, ~n), // not a resource file
        good.left(20),                         // cut header
        QByteArray(),
    };
    for (const QByteArray& b : bad)
        EXPECT_TRUE(FindResourceBlock(b).isEmpty());
    // Nothing registered for an invalid block, and no path.
    const TResourceBlock none{QByteArrayView()};
    EXPECT_FALSE(none.IsValid());
    EXPECT_TRUE(none.Picture(QStringLiteral("bitmap")).isNull());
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
