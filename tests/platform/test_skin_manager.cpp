// The skin manager: which files it takes as skins, and when the application wears one.
#include "platform/FileNames.h"
#include "platform/TLanguageLoader.h"
#include "platform/TSkinManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray GoodSkin = "SkinColors { active-edit: #102030; global: #405060; }\n"
                            "QWidget { background-color: #eeeeee; }\nQPushButton { border: 1px solid #333; }\n";

class SkinManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(Skins())); }
    void TearDown() override { qApp->setStyleSheet(QString()); }
    QString Skins() const { return dir.path() + QStringLiteral("/Skins"); }
    void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(SkinManagerTest, AppliesTheSkinOnlyWhileActive)
{
    Write(Skins() + QStringLiteral("/Blue.asz"), GoodSkin);
    TSkinManager manager(true);
    manager.SetSkinDirectory(Skins());
    manager.SetSkinName(QStringLiteral("Blue"));
    ASSERT_TRUE(manager.SkinLoaded());
    EXPECT_EQ(manager.ActiveEditColor(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(manager.GlobalColor(), QColor(0x40, 0x50, 0x60));
    EXPECT_TRUE(qApp->styleSheet().isEmpty());

    manager.BeginUpdate();
    manager.SetActive(true);
    manager.UpdateSkin();
    EXPECT_TRUE(qApp->styleSheet().isEmpty()); // held until the update ends
    manager.EndUpdate();
    EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(GoodSkin));

    manager.SetActive(false);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());

    // A second manager never styles the application.
    TSkinManager second(false);
    second.SetSkinDirectory(Skins());
    second.SetSkinName(QStringLiteral("Blue"));
    second.SetActive(true);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST_F(SkinManagerTest, TheSkinNameIgnoresLetterCase)
{
    Write(Skins() + QStringLiteral("/Blue.asz"), GoodSkin);
    TSkinManager manager(false);
    manager.SetSkinDirectory(Skins());
    manager.SetSkinName(QStringLiteral("BLUE"));
    EXPECT_TRUE(manager.SkinLoaded());
}

TEST_F(SkinManagerTest, FilesThatAreNoStyleSheetLeaveThePlainLook)
{
    struct Case { const char* name; QByteArray bytes; };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"unbalanced", "QWidget { color: red; "},
        {"binary", QByteArray("\x00\x01\x02\xff\xfe{}", 8)},
        {"not UTF-8", "QWidget { color: red; } /* \xff\xfe */"},
        {"huge", "QWidget { color: red; }" + QByteArray(TSkinManager::MaxSkinSize, ' ')},
        {"garbage", "this is :: not ] a [ style sheet }{"},
        {"balanced but no style sheet", "QWidget:: { color red } 12 { } %%"},
    };
    TSkinManager manager(true);
    manager.SetSkinDirectory(Skins());
    manager.SetActive(true);
    for (const Case& c : cases) {
        Write(Skins() + QStringLiteral("/Bad.asz"), c.bytes);
        manager.SetSkinName(QStringLiteral("Bad"));
        EXPECT_FALSE(manager.SkinLoaded()) << c.name;
        EXPECT_TRUE(qApp->styleSheet().isEmpty()) << c.name;
        // Without a skin the bar takes the platform's colours.
        EXPECT_EQ(manager.GlobalColor(), QApplication::palette().color(QPalette::Highlight)) << c.name;
    }
}

TEST_F(SkinManagerTest, NamesThatLeaveTheFolderAreNoSkins)
{
    // A style sheet beside the skin folder, which a crafted name would reach.
    Write(dir.path() + QStringLiteral("/Outside.asz"), GoodSkin);
    TSkinManager manager(true);
    manager.SetSkinDirectory(Skins());
    for (const char* name : {"../Outside", "..", ".", "/tmp/Outside", "a\\b", "Out\nside", ""}) {
        EXPECT_FALSE(ValidFileName(QString::fromUtf8(name))) << name;
        manager.SetSkinName(QString::fromUtf8(name));
        EXPECT_FALSE(manager.SkinLoaded()) << name;
    }
    EXPECT_TRUE(ValidFileName(QStringLiteral("Graphite dark")));

    // Pictures are files of the skin folder; paths out of it name none.
    Write(Skins() + QStringLiteral("/Pictures.asz"),
        "QComboBox::down-arrow { image: url(arrow.svg); }\n"
        "QSpinBox::up-arrow { image: url(\"../Outside.png\"); }\n"
        "QSpinBox::down-arrow { image: url(/etc/passwd); }\n");
    manager.SetSkinName(QStringLiteral("Pictures"));
    ASSERT_TRUE(manager.SkinLoaded());
    EXPECT_EQ(manager.StyleSheet(), QStringLiteral("QComboBox::down-arrow { image: url(\"%1/arrow.svg\"); }\n"
                                                   "QSpinBox::up-arrow { image: none; }\n"
                                                   "QSpinBox::down-arrow { image: none; }\n").arg(Skins()));
}

// The skins and language files the build lays beside the program.
TEST(ShippedFiles, SkinsAreStyleSheetsWithBarColours)
{
    const QDir skins(QString::fromUtf8(SPIREX_BIN_DIR) + QStringLiteral("/Skins"));
    const QStringList files = skins.entryList({QStringLiteral("*.asz")}, QDir::Files);
    EXPECT_GE(files.size(), 3);
    EXPECT_TRUE(files.contains(QStringLiteral("Default.asz")));
    for (const QString& file : files) {
        TSkinManager manager(false);
        manager.SetSkinDirectory(skins.path());
        manager.SetSkinName(file.chopped(4));
        EXPECT_TRUE(manager.SkinLoaded()) << file.toStdString();
        static const QRegularExpression colours(QStringLiteral("SkinColors\\s*\\{\\s*active-edit:\\s*#[0-9a-f]{6};\\s*global:\\s*#[0-9a-f]{6};"));
        EXPECT_TRUE(colours.match(manager.StyleSheet()).hasMatch()) << file.toStdString();
        // The fonts are the user's settings; a skin that set them would override them.
        static const QRegularExpression font(QStringLiteral("font(-size|-family)?\\s*:"));
        EXPECT_FALSE(font.match(manager.StyleSheet()).hasMatch()) << file.toStdString();
    }
}

TEST(ShippedFiles, RussianTranslatesEveryKeyOfEnglish)
{
    const QString folder = QString::fromUtf8(SPIREX_BIN_DIR) + QStringLiteral("/Language/");
    auto keys = [](const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        QStringList out;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0 && !line.startsWith(QLatin1Char(';')))
                out << line.left(eq).trimmed();
        }
        return out;
    };
    const QStringList english = keys(folder + QStringLiteral("ENGLISH.lng"));
    EXPECT_EQ(keys(folder + QStringLiteral("RUSSIAN.lng")), english);
    TLanguageLoader russian;
    russian.SetDictionaryFile(folder + QStringLiteral("RUSSIAN.lng"));
    EXPECT_EQ(russian.Count(), english.size()) << "every Russian value is filled in";
    // The English texts that the older plug-in builds translate at the moment of use.
    for (const char* key : {"Inductance:", "\u00B5H", "nH", "Number of turns of the coil:", "Wrong data was entered",
             "Coil can not be realized", "Length of winding l:", "Width of a printing conductor b:",
             "Outside diameter D1:", "Internal diameter D2:", "Core height h:"})
        EXPECT_TRUE(english.contains(QString::fromUtf8(key))) << key;
    TLanguageLoader plain;
    plain.SetDictionaryFile(folder + QStringLiteral("ENGLISH.lng"));
    for (const QString& key : english)
        EXPECT_EQ(plain.Translate(key), key) << key.toStdString();
}

} // namespace
