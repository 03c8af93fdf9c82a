// The older builds of the plug-ins, as laid out in bin-older/Plugins, run through the main window.
#include "PluginFixture.h"
#include "PluginTestTools.h"

#include "shared/GettingFileVersion.h"
#include "shared/PluginInterface.h"

#include <QUrl>

#include <string>
#include <utility>
#include <vector>

namespace {

// The word "plugin", a space and 71 dashes, 78 characters in all. The log checks compare it as a
// whole line, so the count of dashes matters.
const QString Separator = QStringLiteral("plugin ") + QString(71, QLatin1Char('-'));
// U+FFFC is what Qt's plain text holds in the place of an embedded object, so a pasted picture can
// be expected as one character within an ordinary string.
const QChar Picture = QChar(QChar::ObjectReplacementCharacter);

// Adds what the tests below share: copying a library in, its version, the log as plain text and
// the expected head of a block. Each test copies its libraries before it calls Start, and reads
// the log only after it.
class OlderPlugins : public PluginFixture {
protected:
    // The older library, copied into the program's Plugins folder under its own file name.
    void AddOlder(const QString& name) { AddPluginFile(BuiltPlugin(name), name + QStringLiteral(".spm")); }
    // Read from the built library itself, so the expected captions follow its version instead of
    // repeating a number that would have to be kept in step here.
    static QString Version(const QString& name)
    {
        return GetFileVersionValue(BuiltPlugin(name), QStringLiteral("ProductVersion"));
    }
    // The whole log, not the last block: a test that expects one block, or none, also proves that
    // a refused calculation wrote nothing. It dereferences Window, so it is for use after Start.
    QString LogText() const { return Control<TRichEdit>(*Window, "RichEdit1")->toPlainText(); }
    // The block's head as the older frame writes it: separator, caption, the picture always.
    static QString Head(const QString& caption)
    {
        // Only the part all the blocks share. What follows differs by library: toroid_gauge
        // repeats separator and caption, zigzag_board and quad_frame repeat the caption alone,
        // manyturn and ferrite go straight on to their lines.
        return Separator + QStringLiteral("\n\n") + caption + QStringLiteral("\n\n") + Picture + QLatin1Char('\n');
    }
};

// --- Kinds and names ----------------------------------------------------------------------------

struct Kind {
    // The file's base name, used for the built library and for its .spm copy alike.
    const char* library;
    // What the library's name entry returns, which is also its caption in the main window. It need
    // not match the caption in the log: "Multi loop" writes "Multiwinding loop v" and its version
    // there.
    const char* name;
    // "RICH" or "INTER". It decides which of the two run entries the library has to export.
    const char* type;
};

// The order of the rows carries no meaning, as the names are sorted before they are compared with
// the window's list.
const Kind Kinds[] = {
    {"toroid_gauge", "Ring permeability", "RICH"},
    {"quad_frame", "Single square loop", "RICH"},
    {"manyturn", "Multi loop", "INTER"},
    {"screen", "screen", "INTER"},
    {"ferrite", "Ferrite", "INTER"},
    {"zigzag_board", "Meandr form coil on PCB", "RICH"},
};

// Works in two passes. The first opens each built library directly and checks its exports; the
// second starts the main window on the copies and runs each through its menu item.
TEST_F(OlderPlugins, KindsAndNamesAndTheEntryOfTheirKind)
{
    for (const Kind& k : Kinds) {
        const QString path = BuiltPlugin(QLatin1String(k.library));
        // RTLD_NOW makes a library with an unresolved function fail here and not at some later
        // call. RTLD_LOCAL keeps its symbols out of the lookup for other libraries, which matters
        // as they all export entries of the same names.
        void* lib = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib, nullptr) << path.toStdString();
        using TText = const char16_t* (*)();
        const auto name = reinterpret_cast<TText>(dlsym(lib, PluginNameEntry));
        const auto type = reinterpret_cast<TText>(dlsym(lib, PluginTypeEntry));
        // Has to stop the test and not just report: the next lines call both pointers, and a null
        // one would crash the whole run.
        ASSERT_TRUE(name && type) << k.library;
        // fromUtf16 copies the characters up to the terminating zero, so the strings compared do
        // not depend on the library's memory after dlclose.
        EXPECT_EQ(QString::fromUtf16(name()), QString::fromUtf8(k.name)) << k.library;
        EXPECT_EQ(QString::fromUtf16(type()), QString::fromUtf8(k.type)) << k.library;
        const bool rich = qstrcmp(k.type, "RICH") == 0;
        // Checked in both directions: a "RICH" library must have the exec entry and lack the inter
        // one, an "INTER" library the reverse. A library exporting both would fail.
        EXPECT_EQ(dlsym(lib, PluginExecEntry) != nullptr, rich) << k.library;
        EXPECT_EQ(dlsym(lib, PluginInterEntry) != nullptr, !rich) << k.library;
        dlclose(lib);
        AddOlder(QLatin1String(k.library));
    }
    Start();
    QStringList names;
    for (const Kind& k : Kinds)
        names << QString::fromUtf8(k.name);
    QStringList listed = PluginCaptions();
    // Sorting both sides leaves the menu's order free, while a missing, surplus or doubled caption
    // still makes the lists differ.
    listed.sort();
    names.sort();
    EXPECT_EQ(listed, names);
    // Each runs through the entry of its kind and shows its window.
    for (const Kind& k : Kinds)
        EXPECT_TRUE(RunPlugin(PluginItem(QString::fromUtf8(k.name)))) << k.library;
}

// A value typed into a field is saved when the window closes with the focus still in the field,
// by its close box or by Escape where the window has a cancel button, and the next run shows it
// (the ferrite's inductance excepted: it shows the host's).
TEST_F(OlderPlugins, ClosingSavesTheFieldStillBeingTyped)
{
    for (const Kind& k : Kinds)
        AddOlder(QLatin1String(k.library));
    Start();
    // Each row names the library, the edit to type into, and the settings section and key its
    // value is saved under. The last flag is false just for the ferrite's Data/Induct row, the
    // exception named above.
    const TypedField cases[] = {
        {"toroid_gauge", "NumEditX3", "ring", "h", false, true},
        {"ferrite", "NumEditX2", "ferrite", "l", false, true},
        {"ferrite", "NumEditX1", "Data", "Induct", false, false},
        {"screen", "NumEditX1", "screen", "D", false, true},
        {"quad_frame", "NumEditX4", "rect", "m", true, true},
        {"manyturn", "NumEditX2", "manyturn", "dw", false, true},
        {"zigzag_board", "NumEditX4", "meandr", "h", true, true},
    };
    ExpectClosingSavesTheTypedField(cases);
}

// --- toroid_gauge -------------------------------------------------------------------------------

class OlderToroid : public OlderPlugins {
protected:
    // The base SetUp goes first, so the fixture is ready before the library is copied in. Start is
    // left to the tests, because some of them write settings or language files before it.
    void SetUp() override
    {
        OlderPlugins::SetUp();
        AddOlder(QStringLiteral("toroid_gauge"));
    }
    // Looks the item up by library and not by caption, so the same helper serves the English and
    // the Russian runs.
    QAction* Ring() { return PluginItemOf(QStringLiteral("toroid_gauge")); }
    // 10 µH, 10 turns, height 10 mm, D2 = 10 mm, D1 = 20 mm. The textbook L / (0.0002 N² h
    // ln(D1/D2)) gives 10 / (0.0002 * 100 * 10 * 0.6931) = 72.13; the 73 expected in the log is
    // the next whole number up.
    static void TypeExample(QDialog* w)
    {
        Type(w, "NumEditX1", QStringLiteral("10"));
        Type(w, "NumEditX2", QStringLiteral("10"));
        Type(w, "NumEditX3", QStringLiteral("10"));
        Type(w, "NumEditX4", QStringLiteral("10"));
        Type(w, "NumEditX5", QStringLiteral("20"));
    }
};

// The log is compared as a whole, so a line too many fails the test just as a missing one does.
TEST_F(OlderToroid, BlockWithPictureRepeatedHeadAndNoAlLine)
{
    // Print_Image off: the older frame pastes the picture all the same.
    WriteIniText("[SaveData]\nPrint_Image=0\n");
    Start();
    QString title;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        title = Own(w->windowTitle());
        TypeExample(w);
        Click(w, "sBitBtn2");
    }));
    const QString caption = QStringLiteral("Magnetic permeability of the ring v") + Version(QStringLiteral("toroid_gauge"));
    EXPECT_EQ(title, caption);
    EXPECT_EQ(LogText(), Head(caption) + Separator + QLatin1Char('\n') + caption + QLatin1Char('\n')
                             + QStringLiteral("\tInductance: 10 µH\n"
                                              "\tNumber of turns of the coil: 10\n"
                                              "\tOutside diameter D1: 20 mm\n"
                                              "\tInternal diameter D2: 10 mm\n"
                                              "\tCore height h: 10 mm\n"
                                              "=>Magnetic permeability  µ= 73\n"));
    // The plain text shows only that some object stands in the head. This looks into the document
    // and makes sure it is a picture, and the only one.
    EXPECT_EQ(PictureCount(Control<TRichEdit>(*Window, "RichEdit1")->document()), 1);
}

TEST_F(OlderToroid, RussianThroughTheLanguageFile)
{
    ASSERT_NO_FATAL_FAILURE(CopyLanguageFiles());
    WriteIniText("[Language]\nDefault=RUSSIAN\n");
    Start();
    UrlCatcher urls;
    QString title;
    QStringList texts;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        title = Own(w->windowTitle());
        // The captions are collected in this order and compared with one list below, so the two
        // have to be changed together.
        for (const char* c : {"sGroupBox1", "sGroupBox2", "sBitBtn2", "sBitBtn1", "sLabel1", "sLabel5", "sLabel2"})
            texts << Text(w, c);
        EXPECT_TRUE(Text(w, "sLabel8").startsWith(QStringLiteral("Необходимо намотать")));
        TypeExample(w);
        Click(w, "sBitBtn2");
        // With zero turns the second click must end in the message box alone. Every block carries
        // the separator twice, so the count of 2 below also proves that this click wrote no second
        // block.
        Type(w, "NumEditX2", QStringLiteral("0"));
        Click(w, "sBitBtn2");
        Click(w, "sSpeedButton1");
    }));
    EXPECT_EQ(title, QStringLiteral("Магнитная проницаемость кольца v") + Version(QStringLiteral("toroid_gauge")));
    EXPECT_EQ(texts, QStringList({QStringLiteral("Индуктивность:"), QStringLiteral("Число витков катушки:"), QStringLiteral("Рассчитать"),
                                  QStringLiteral("Выход"), QStringLiteral("мкГн"), QStringLiteral("мм"),
                                  QStringLiteral("h")})); // the core's height, not the henry "H"
    const QStringList lines = LogText().split(QLatin1Char('\n'));
    // The older builds write the separator's word untranslated, both times.
    EXPECT_EQ(lines.count(Separator), 2);
    // The log was split into lines, so these match a complete line with its leading tab, not a
    // piece of one.
    EXPECT_TRUE(lines.contains(QStringLiteral("\tНаружный диаметр D1: 20 мм")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\tВнутренний диаметр D2: 10 мм")));
    EXPECT_TRUE(lines.contains(QStringLiteral("=>Магнитная проницаемость µ= 73")));
    EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("Введены неверные данные")});
    Boxes.Texts.clear();
    ASSERT_EQ(urls.Urls.size(), 1);
    EXPECT_EQ(urls.Urls.at(0), QUrl::fromLocalFile(Folder + QStringLiteral("Help/older/man/ferrite.html")));
}

TEST_F(OlderToroid, EnglishOpensNoHelpAndSkinsWhateverSkinEnableSays)
{
    ASSERT_NO_FATAL_FAILURE(WriteSkinFile(QStringLiteral("Blue"), "QDialog { background: #a0c0ff; }"));
    // The skin is named but SkinEnable is 0. The style sheet read from the dialog is still the
    // Blue one, which shows that the older window does not heed the switch.
    WriteIniText("[Skin]\nDefault=Blue\n[SaveData]\nSkinEnable=0\n");
    Start();
    UrlCatcher urls;
    QString style;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        style = Own(w->styleSheet());
        Click(w, "sSpeedButton1");
    }));
    EXPECT_EQ(style, QStringLiteral("QDialog { background: #a0c0ff; }"));
    // The same button opens the help page in the Russian run above; with no language set it must
    // open nothing.
    EXPECT_TRUE(urls.Urls.isEmpty());
}

TEST_F(OlderToroid, EarlierNumericEditKeepsALetterAfterTheDecimalSeparator)
{
    Start();
    QString typed;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        auto* e = w->findChild<QLineEdit*>(QStringLiteral("NumEditX1"));
        // Inside the lambda a failed ASSERT leaves only the lambda, not the test. The text then
        // stays empty, so the check after the run fails as well.
        ASSERT_NE(e, nullptr);
        // Set in one go, not key by key. The "a" after the decimals has to survive; a minus in the
        // same position is what some cases of NegativeResultsAreWrongData rely on.
        e->setText(QStringLiteral("1.5a"));
        typed = Own(e->text());
    }));
    // The current revision clears such a text at once.
    EXPECT_EQ(typed, QStringLiteral("1.5a"));
}

TEST_F(OlderToroid, EditingShortcutsInNumberFields)
{
    Start();
    std::pair<QString, QString> texts;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        Type(w, "NumEditX1", QStringLiteral("12"));
        // Gives the text after typing over the selection and the text after undo. "7" shows that
        // the selection was replaced and not added to, and "12" that one undo brings the old value
        // back.
        texts = SelectTypeUndo(w, "NumEditX1");
    }));
    EXPECT_EQ(texts.first, QStringLiteral("7"));  // not 127
    EXPECT_EQ(texts.second, QStringLiteral("12"));
}

// --- zigzag_board -------------------------------------------------------------------------------

class OlderMeander : public OlderPlugins {
protected:
    void SetUp() override
    {
        OlderPlugins::SetUp();
        AddOlder(QStringLiteral("zigzag_board"));
    }
    QAction* Meander() { return PluginItemOf(QStringLiteral("zigzag_board")); }
    // Number of elements, winding length, turn height and conductor width, in that order. They are
    // passed as text so that a test can enter a fraction such as "4.2" exactly as typed.
    static void TypeInputs(QDialog* w, const char* n, const char* l, const char* h, const char* b)
    {
        Type(w, "NumEditX2", QLatin1String(n));
        Type(w, "NumEditX3", QLatin1String(l));
        Type(w, "NumEditX4", QLatin1String(h));
        Type(w, "NumEditX5", QLatin1String(b));
    }
};

TEST_F(OlderMeander, BothExamplesWithTheTableAsListed)
{
    Start();
    QString title;
    EXPECT_TRUE(RunPlugin(Meander(), [&](QDialog* w) {
        title = Own(w->windowTitle());
        EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("NumEditX6")), nullptr);
        // The two expected gaps fit S = l / (N - 1) - b: 20 / 4 - 1 = 4 mm here and 10 / 2 - 0.5 =
        // 4.5 mm for the second example. Each click adds a complete block with its own head and
        // picture.
        TypeInputs(w, "5", "20", "10", "1");
        Click(w, "sBitBtn2");
        TypeInputs(w, "3", "10", "5", "0.5");
        Click(w, "sBitBtn2");
    }));
    const QString caption = QStringLiteral("Meandr form coil on PCB v") + Version(QStringLiteral("zigzag_board"));
    EXPECT_EQ(title, caption);
    // K5 = 7.60: (20 ln 8 - 7.60) * 0.01 * 62 = 21.073 nH.
    EXPECT_EQ(LogText(), Head(caption) + caption + QLatin1Char('\n')
                             + QStringLiteral("\tNumber of coil elements: N = 5\n"
                                              "\tLength of winding l: 20 mm\n"
                                              "\tHigh of turn h: 10 mm\n"
                                              "\tWidth of a printing conductor b: 1 mm\n"
                                              "=>S = 4 mm\n"
                                              "=>Inductance: 21.073 nH\n")
                             + Head(caption) + caption + QLatin1Char('\n')
                             + QStringLiteral("\tNumber of coil elements: N = 3\n"
                                              "\tLength of winding l: 10 mm\n"
                                              "\tHigh of turn h: 5 mm\n"
                                              "\tWidth of a printing conductor b: 0.5 mm\n"
                                              "=>S = 4.5 mm\n"
                                              "=>Inductance: 3.537 nH\n"));
}

// 4.2 elements are computed as 5, and the block says so: the results of the 5-element example.
TEST_F(OlderMeander, BlockNamesTheElementsComputedWith)
{
    Start();
    EXPECT_TRUE(RunPlugin(Meander(), [&](QDialog* w) {
        // 4.2 tells rounding up from rounding to nearest, which would give 4 elements and another
        // inductance.
        TypeInputs(w, "4.2", "20", "10", "1");
        Click(w, "sBitBtn2");
    }));
    const QStringList lines = LogText().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("\tNumber of coil elements: N = 5"))) << LogText().toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("=>Inductance: 21.073 nH")));
    // Searches the whole log, so the number as typed must not turn up in any line.
    EXPECT_FALSE(LogText().contains(QStringLiteral("4.2")));
}

TEST_F(OlderMeander, RussianHeightIsNoHenry)
{
    ASSERT_NO_FATAL_FAILURE(CopyLanguageFiles());
    WriteIniText("[Language]\nDefault=RUSSIAN\n");
    Start();
    QString height;
    EXPECT_TRUE(RunPlugin(Meander(), [&](QDialog* w) {
        height = Text(w, "sLabel6");
        TypeInputs(w, "5", "20", "10", "1");
        Click(w, "sBitBtn2");
    }));
    // With the Russian texts loaded the height must stay a Latin "h", in the window's label here
    // and in the block's line below.
    EXPECT_EQ(height, QStringLiteral("h"));
    EXPECT_TRUE(LogText().split(QLatin1Char('\n')).contains(QStringLiteral("\tВысота витка h: 10 мм"))) << LogText().toStdString();
}

TEST_F(OlderMeander, RefusalsAndCrossedKeys)
{
    ASSERT_NO_FATAL_FAILURE(CopyLanguageFiles());
    WriteIniText("[Language]\nDefault=RUSSIAN\n");
    Start();
    UrlCatcher urls;
    bool infoVisible = false;
    EXPECT_TRUE(RunPlugin(Meander(), [&](QDialog* w) {
        infoVisible = w->findChild<QToolButton*>(QStringLiteral("sSpeedButton1"))->isVisible();
        // The gap would be ample, 200 / 12 - 1 = 15.7 mm, so the count alone causes the refusal.
        // It has a message of its own, unlike the next two.
        TypeInputs(w, "13", "200", "10", "1"); // no coefficient beyond 12 elements
        Click(w, "sBitBtn2");
        // One element leaves no interval to divide the winding length by, as N - 1 is 0.
        TypeInputs(w, "1", "20", "10", "1"); // one element
        Click(w, "sBitBtn2");
        // 4 / (5 - 1) - 1 = 0, so neighbouring conductors would touch.
        TypeInputs(w, "5", "4", "10", "1"); // no gap
        Click(w, "sBitBtn2");
        // Typed but not calculated: these are the values left in the fields at closing, and so the
        // ones looked up in the settings and in the second run. All four differ, so a swapped pair
        // shows.
        TypeInputs(w, "7", "30", "4", "0.5");
        Click(w, "sSpeedButton2");
    }));
    EXPECT_TRUE(infoVisible);
    EXPECT_EQ(LogText(), QString());
    // One message per refused click, in the order of the clicks, while the log stays empty.
    EXPECT_EQ(Boxes.Texts, QStringList({QStringLiteral("Катушку невозможно реализовать"), QStringLiteral("Введены неверные данные"),
                                        QStringLiteral("Введены неверные данные")}));
    Boxes.Texts.clear();
    ASSERT_EQ(urls.Urls.size(), 1);
    EXPECT_EQ(urls.Urls.at(0), QUrl::fromLocalFile(Folder + QStringLiteral("Help/older/man/meandr.html")));
    // "N" holds the winding length and "l" the number of elements; they come back in place.
    TIniFile ini = Ini();
    // The default of -1 cannot be mistaken for a typed value, so a key that was not written fails
    // the check too.
    EXPECT_EQ(static_cast<double>(ini.ReadFloat(QStringLiteral("meandr"), QStringLiteral("N"), -1)), 30.0);
    EXPECT_EQ(static_cast<double>(ini.ReadFloat(QStringLiteral("meandr"), QStringLiteral("l"), -1)), 7.0);
    // Changed while the main window keeps running. The second run has no new Start before it and
    // must still come up in English, with the info button hidden.
    Ini().WriteString(QStringLiteral("Language"), QStringLiteral("Default"), QStringLiteral("ENGLISH"));
    QStringList values;
    EXPECT_TRUE(RunPlugin(Meander(), [&](QDialog* w) {
        for (const char* e : {"NumEditX2", "NumEditX3", "NumEditX4", "NumEditX5"})
            values << Text(w, e);
        EXPECT_FALSE(w->findChild<QToolButton*>(QStringLiteral("sSpeedButton1"))->isVisible());
        Click(w, "sSpeedButton2"); // any language
    }));
    // The reading side has to cross the two keys in the same way as the writing side. Putting only
    // one of them right would swap 7 and 30 here.
    EXPECT_EQ(values, QStringList({QStringLiteral("7"), QStringLiteral("30"), QStringLiteral("4"), QStringLiteral("0.5")}));
    EXPECT_EQ(urls.Urls.size(), 2);
}

// --- quad_frame ---------------------------------------------------------------------------------

TEST_F(OlderPlugins, SquareLoopWithoutSettingsComputesWithZeroPermeability)
{
    AddOlder(QStringLiteral("quad_frame"));
    Start();
    QString mu;
    EXPECT_TRUE(RunPlugin(PluginItem(QStringLiteral("Single square loop")), [&](QDialog* w) {
        // Read before anything is typed, and the field is not touched later, so the calculation
        // runs with the permeability the window shows when there are no settings.
        mu = Text(w, "NumEditX4");
        Type(w, "NumEditX1", QStringLiteral("100"));
        Type(w, "NumEditX2", QStringLiteral("50"));
        Type(w, "NumEditX3", QStringLiteral("1"));
        Click(w, "sBitBtn2");
        // A wire of zero diameter is refused, so the log below still holds just the first block
        // and the message list one entry.
        Type(w, "NumEditX3", QStringLiteral("0"));
        Click(w, "sBitBtn2");
    }));
    EXPECT_EQ(mu, QStringLiteral("0"));
    // The logs are compared as std::string because gtest prints a line-by-line difference for text
    // of several lines.
    const QString caption = QStringLiteral("Square single loop v") + Version(QStringLiteral("quad_frame"));
    // µ = 0 drops the term 0.4 (a + b) µ / 4 = 0.015 of the µ = 1 result 0.26270: 0.24770, shown as 0.248.
    EXPECT_EQ(LogText().toStdString(), (Head(caption) + caption + QLatin1Char('\n')
                             + QStringLiteral("\tWidth a = 100 mm\n"
                                              "\tHigh b = 50 mm\n"
                                              "\tDiameter of a wire d = 1 mm\n"
                                              "\tRelative permeability of a wire µ = 0\n"
                                              "=>Inductance: 0.248 µH\n")).toStdString());
    EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("Wrong data was entered")});
    Boxes.Texts.clear();
    // Zero is a real value here; with 0 as the default a missing key would pass unnoticed.
    EXPECT_EQ(static_cast<double>(Ini().ReadFloat(QStringLiteral("rect"), QStringLiteral("m"), -1)), 0.0);
}

// --- manyturn -----------------------------------------------------------------------------------

TEST_F(OlderPlugins, MultiLoopsTwoChangedLines)
{
    AddOlder(QStringLiteral("manyturn"));
    Start();
    EXPECT_TRUE(RunPlugin(PluginItem(QStringLiteral("Multi loop")), [&](QDialog* w) {
        Type(w, "NumEditX5", QStringLiteral("10"));
        Type(w, "NumEditX1", QStringLiteral("100"));
        Type(w, "NumEditX2", QStringLiteral("1"));
        Click(w, "sBitBtn2");
    }));
    const QString caption = QStringLiteral("Multiwinding loop v") + Version(QStringLiteral("manyturn"));
    // Compared letter by letter, including the double spaces in the result lines. These strings
    // follow what the library writes and must not be tidied up on their own.
    EXPECT_EQ(LogText().toStdString(), (Head(caption)
                                        + QStringLiteral("\tInductance: 10 µH\n"
                                                         "\tInner diameter of the coil D: 100 mm\n"
                                                         "\tDiameter of a wire d: 1 mm\n"
                                                         "=> Number of turns of the coil: w =  6.7\n"
                                                         "=> Thickness of the llop T =  4.3 mm\n")).toStdString());
}

// --- screen -------------------------------------------------------------------------------------

TEST_F(OlderPlugins, ScreenTitleAndTranslatedErrorInRussian)
{
    AddOlder(QStringLiteral("screen"));
    ASSERT_NO_FATAL_FAILURE(CopyLanguageFiles());
    WriteIniText("[Language]\nDefault=RUSSIAN\n");
    Start();
    QString title;
    EXPECT_TRUE(RunPlugin(PluginItemOf(QStringLiteral("screen")), [&](QDialog* w) {
        title = Own(w->windowTitle());
        Click(w, "sBitBtn2"); // all zero: Ds = 0
    }));
    // This caption has a space between the "v" and the version, which the other libraries'
    // captions lack.
    EXPECT_EQ(title, QStringLiteral("Влияние экрана v ") + Version(QStringLiteral("screen")));
    EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("Введены неверные данные")});
    Boxes.Texts.clear();
    EXPECT_EQ(LogText(), QString());
}

// --- ferrite ------------------------------------------------------------------------------------

TEST_F(OlderPlugins, FerriteRodOlderMethod)
{
    AddOlder(QStringLiteral("ferrite"));
    Start();
    EXPECT_TRUE(RunPlugin(PluginItem(QStringLiteral("Ferrite")), [&](QDialog* w) {
        EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("NumEditX6")), nullptr);
        Type(w, "NumEditX1", QStringLiteral("10"));
        Type(w, "NumEditX2", QStringLiteral("100"));
        Type(w, "NumEditX3", QStringLiteral("10"));
        Type(w, "NumEditX4", QStringLiteral("400"));
        Type(w, "NumEditX5", QStringLiteral("10"));
        Type(w, "NumEditX7", QStringLiteral("0.5"));
        // The one accepted calculation: 4 turns of 0.5 mm wire give the winding length of 2 mm
        // expected in the block.
        Click(w, "sBitBtn2");
        // 10000 times the inductance takes about 100 times the turns, so some 400 turns of 0.5 mm,
        // or 200 mm, on a rod of 100 mm.
        Type(w, "NumEditX1", QStringLiteral("100000")); // outgrows the rod
        Click(w, "sBitBtn2");
        // With a wire of 0 mm the winding length stays 0 for any number of turns, so comparing it
        // with the rod could not end the search.
        Type(w, "NumEditX7", QStringLiteral("0")); // never outgrows it: the search is bounded
        Click(w, "sBitBtn2");
    }));
    const QString caption = QStringLiteral("Ferrite core v") + Version(QStringLiteral("ferrite"));
    EXPECT_EQ(LogText().toStdString(), (Head(caption)
                                        + QStringLiteral("Inductance: 10 µH\n"
                                                         "\tCore parameters:\n"
                                                         "\t\tLength of core l: 100 mm\n"
                                                         "\t\tDiameter of core d: 10 mm\n"
                                                         "\t\tPermeability µ: 400\n"
                                                         "\tCoil parameters:\n"
                                                         "\t\tFormer diameter df: 10 mm\n"
                                                         "\t\tWire diameter dw: 0.5 mm\n"
                                                         "=>Number of turns of the coil:w = 4\n"
                                                         "=>Effective magnetic permeability µ: 58\n"
                                                         "=>Length of winding lk: 2 mm\n")).toStdString());
    const QString outgrows = QStringLiteral("Length of winding greater then rod length");
    // The two refusals share one text, so the list must hold it twice; the log above has to show a
    // single block.
    EXPECT_EQ(Boxes.Texts, QStringList({outgrows, outgrows}));
    Boxes.Texts.clear();
    TIniFile ini = Ini();
    // Checks that the keys do not exist at all, since reading them with a default could not tell a
    // missing key from a stored one of equal value.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("ferrite"), QStringLiteral("x")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("ferrite"), QStringLiteral("p")));
    EXPECT_EQ(static_cast<double>(ini.ReadFloat(QStringLiteral("ferrite"), QStringLiteral("Dk"), -1)), 10.0);
}

// A former narrower than its rod, a bundle thicker than its loop's inner diameter: the older
// window's wrong-data message and no block.
TEST_F(OlderPlugins, WindingsThatCannotExistAreWrongData)
{
    const struct {
        const char* library;
        const char* caption;
        // A list of edit and text pairs, as the windows differ in how many fields a case has to
        // fill in and in their numbers.
        std::vector<std::pair<const char*, const char*>> typed;
    } cases[] = {
        {"ferrite", "Ferrite",
         {{"NumEditX1", "10"}, {"NumEditX2", "100"}, {"NumEditX3", "10"}, {"NumEditX4", "400"}, {"NumEditX5", "9.9"},
          {"NumEditX7", "0.5"}}},
        {"manyturn", "Multi loop", {{"NumEditX5", "100000"}, {"NumEditX1", "200"}, {"NumEditX2", "0.5"}}},
    };
    for (const auto& c : cases)
        AddOlder(QLatin1String(c.library));
    Start();
    for (const auto& c : cases) {
        EXPECT_TRUE(RunPlugin(PluginItem(QLatin1String(c.caption)), [&](QDialog* w) {
            for (const auto& [edit, text] : c.typed)
                Type(w, edit, QLatin1String(text));
            Click(w, "sBitBtn2");
        })) << c.library;
        // The log is never emptied between cases, so this also confirms that the earlier ones left
        // nothing behind.
        EXPECT_EQ(LogText(), QString()) << c.library;
        EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("Wrong data was entered")}) << c.library;
        EXPECT_EQ(Boxes.Titles, QStringList{QStringLiteral("Error")}) << c.library;
        // Empties the texts and titles, so the next case's exact comparison sees its own message
        // only.
        Boxes.Clear();
    }
}

// --- results no coil has ------------------------------------------------------------------------

// A negative permeability, loop inductance, shielded inductance or winding, from inputs typed key
// by key into the earlier numeric edit (a minus after the decimals is kept): the older window's
// wrong-data message and no block.
TEST_F(OlderPlugins, NegativeResultsAreWrongData)
{
    const struct {
        const char* library;
        const char* caption;
        std::vector<std::pair<const char*, const char*>> typed;
        // Part of each case because the title depends on the library: "Spirex" for quad_frame,
        // "Error" for the other three.
        const char* boxTitle;
    } cases[] = {
        {"toroid_gauge", "Ring permeability",
         {{"NumEditX1", "10"}, {"NumEditX2", "10"}, {"NumEditX3", "10"}, {"NumEditX4", "20"}, {"NumEditX5", "10"}}, "Error"},
        {"quad_frame", "Single square loop", {{"NumEditX1", "0.1"}, {"NumEditX2", "50"}, {"NumEditX3", "1"}, {"NumEditX4", "1"}},
         "Spirex"},
        {"quad_frame", "Single square loop", {{"NumEditX1", "2"}, {"NumEditX2", "2"}, {"NumEditX3", "3"}, {"NumEditX4", "1"}},
         "Spirex"},
        {"ferrite", "Ferrite",
         {{"NumEditX1", "10"}, {"NumEditX2", "100"}, {"NumEditX3", "10"}, {"NumEditX4", "400"}, {"NumEditX5", "10"},
          {"NumEditX7", "4.9-"}},
         "Error"},
        {"ferrite", "Ferrite", // a rod too short for its permeability model, no inductance wanted
         {{"NumEditX1", "0"}, {"NumEditX2", "10"}, {"NumEditX3", "10"}, {"NumEditX4", "400"}, {"NumEditX5", "10"},
          {"NumEditX7", "0.5"}},
         "Error"},
        {"screen", "screen",
         {{"NumEditX5", "10.5-"}, {"NumEditX1", "10"}, {"NumEditX2", "20"}, {"NumEditX3", "20"}, {"NumEditX4", "40"}}, "Error"},
    };
    // Listed apart from the cases, where quad_frame and ferrite occur twice, so that each library
    // is copied once.
    for (const char* library : {"toroid_gauge", "quad_frame", "ferrite", "screen"})
        AddOlder(QLatin1String(library));
    Start();
    for (const auto& c : cases) {
        EXPECT_TRUE(RunPlugin(PluginItem(QLatin1String(c.caption)), [&](QDialog* w) {
            // Windows save their fields on closing, so a library's second case may open with the
            // first one's values. It therefore types every field its first case typed.
            for (const auto& [edit, text] : c.typed)
                TypeKeys(w, edit, QLatin1String(text));
            Click(w, "sBitBtn2");
        })) << c.library;
        EXPECT_EQ(LogText(), QString()) << c.library;
        EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("Wrong data was entered")}) << c.library;
        EXPECT_EQ(Boxes.Titles, QStringList{QLatin1String(c.boxTitle)}) << c.library;
        Boxes.Clear();
    }
}

} // namespace
