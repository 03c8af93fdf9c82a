// The language loader: what it reads from a language file, and how it translates a window.
#include "platform/TLanguageLoader.h"
#include "platform/TRadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Checks the loader at three depths: parsing a language file into a dictionary, decoding the
// escapes in values, and retranslating a live window. Each test gets a fresh temporary folder and
// loader; Write puts bytes in the folder and returns the path that SetDictionaryFile takes, after
// which Translate and TranslateForm work from the entries read. Form supplies a window, and its
// Texts method flattens what it shows into one list for comparison. The key observer is static, so
// it outlives a loader and has to be cleared by the test that sets it.
class LanguageLoaderTest : public ::testing::Test {
protected:
    // Returning destroys f and so closes it, which puts the bytes on disk before the caller passes
    // the path on. An existing file of that name is truncated.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QFile f(path);
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so
        // compiles only in a void function.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
    TLanguageLoader loader;
};

TEST_F(LanguageLoaderTest, ReadsTheMainSectionOnly)
{
    // The section name is matched after trimming, the first of two equal keys wins, and a line
    // with no value, no key or no equals sign adds nothing. A line splits at its equals sign, so
    // the colon in "Length of winding L:" stays part of the key.
    loader.SetDictionaryFile(Write("RUSSIAN.lng",
        "\xEF\xBB\xBF; comment\r\n"
        "[Other]\r\nExit=Wrong section\r\n"
        "[ main ]\r\n"
        "  Exit  =  Выход  \r\n"
        "Empty=\r\n"
        "Exit=Second line of a key\r\n"
        "Length of winding L:=Длина L\r\n"
        "Length of winding l:=Длина l\r\n"
        "H=Гн\r\n"
        "Single straight conductor  on PCB=Проводник\r\n"
        "Lines=one\\ntwo\\t\\x41\\101\\\\ \\q\r\n"
        "no equals sign here\r\n"
        "=value without key\r\n"));
    struct Case { const char* key; const char* expected; };
    // In the value of Lines, \x41 is hexadecimal 65 and \101 is octal 65, so both give A. The
    // doubled backslash gives one, and \q, which is no known escape, keeps its backslash.
    const Case cases[] = {
        {"Exit", "Выход"},
        {"  Exit\t", "Выход"},                          // the key passed is trimmed
        {"exit", "exit"},                               // keys compare letter for letter
        {"H", "Гн"},
        {"h", "h"},                                     // a height is no henry
        {"Empty", "Empty"},                             // an empty value keeps the English
        {"Length of winding L:", "Длина L"},
        {"Length of winding l:", "Длина l"},
        {"Single straight conductor  on PCB", "Проводник"},
        {"Single straight conductor on PCB", "Single straight conductor on PCB"},
        {"Lines", "one\ntwo\tAA\\ \\q"},
        {"Missing ", "Missing "},                       // a missing key comes back as passed
    };
    for (const Case& c : cases)
        EXPECT_EQ(loader.Translate(QString::fromUtf8(c.key)), QString::fromUtf8(c.expected)) << c.key;
    // The six are Exit, the two winding lengths, H, the PCB line and Lines.
    EXPECT_EQ(loader.Count(), 6);
}

TEST_F(LanguageLoaderTest, DamagedFilesTranslateWhatTheyHold)
{
    // The filler alone is MaxFileSize bytes long, so Open lies past the limit, while Exit sits in
    // the first few bytes.
    QByteArray huge = "[Main]\nExit=Выход\n";
    huge += QByteArray(TLanguageLoader::MaxFileSize, 'x');
    huge += "\nOpen=Открыть\n";
    QByteArray binary = "[Main]\nExit=Выход\n";
    // 37 is odd, so i * 37 % 256 runs through all 256 byte values before it repeats, 16 times over
    // in 4096 steps. That puts zero bytes, line breaks and stray equals signs after the valid
    // entry.
    for (int i = 0; i < 4096; ++i)
        binary += char(i * 37 % 256);
    binary += "\nOpen=Открыть\n";
    struct Case { const char* name; QByteArray bytes; const char* exit; };
    const Case cases[] = {
        {"empty", QByteArray(), "Exit"},
        {"not INI", "just some text\n{ not: ini }\n", "Exit"},
        {"binary tail", binary, "Выход"},
        {"huge", huge, "Выход"},
        {"no newline at end", "[Main]\nExit=Выход", "Выход"},
    };
    for (const Case& c : cases) {
        // The same loader and file name serve each case, so a load has to replace the entries of
        // the one before.
        loader.SetDictionaryFile(Write(QStringLiteral("x.lng"), c.bytes));
        EXPECT_EQ(loader.Translate(QStringLiteral("Exit")), QString::fromUtf8(c.exit)) << c.name;
    }
    // The part beyond the size read is not read.
    loader.SetDictionaryFile(Write(QStringLiteral("x.lng"), huge));
    EXPECT_EQ(loader.Translate(QStringLiteral("Open")), QStringLiteral("Open"));

    // The loader still holds Exit from the huge file here. A file that cannot be opened has to
    // drop it, which gives a count of 0 and the key itself as the translation.
    loader.SetDictionaryFile(dir.path() + QStringLiteral("/missing.lng"));
    EXPECT_EQ(loader.Count(), 0);
    EXPECT_EQ(loader.Translate(QStringLiteral("Exit")), QStringLiteral("Exit"));
}

TEST_F(LanguageLoaderTest, EscapesOfValues)
{
    struct Case { const char* in; const char* out; };
    // Hex escapes take either letter case and can run past two digits: \x3bc is U+03BC, whose
    // UTF-8 bytes are CE BC. Octal ones stop after three digits, so \1010 is A followed by 0.
    // Escapes for character zero, \x without digits, unknown letters and a lone backslash at the
    // end stay as written.
    const Case cases[] = {
        {"a\\nb", "a\nb"}, {"\\r\\n", "\r\n"}, {"\\\"q\\\"", "\"q\""}, {"\\x4a\\x4B", "JK"},
        {"\\x00", "\\x00"}, {"\\0", "\\0"}, {"\\", "\\"}, {"end\\", "end\\"}, {"\\z", "\\z"},
        {"\\x", "\\x"}, {"\\x3bc", "\xCE\xBC"}, {"\\101\\1010", "AA0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TLanguageLoader::DecodeEscapes(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// A small window with one control of each kind the loader translates.
struct Form {
    // The window owns the controls, directly or through a parent, so destroying the Form frees
    // them and the raw pointers need no cleanup.
    Form()
    {
        auto* box = new QVBoxLayout(&window);
        label = new QLabel(QStringLiteral("Results"), &window);
        label->setToolTip(QStringLiteral("Click for change"));
        button = new QPushButton(QStringLiteral("Calculate"), &window);
        check = new QCheckBox(QStringLiteral("Enable skins"), &window);
        group = new QGroupBox(QStringLiteral("Inductance"), &window);
        radio = new TRadioGroup(&window);
        radio->setTitle(QStringLiteral("Material of wire"));
        radio->SetItems({QStringLiteral("Copper"), QStringLiteral("Silver")});
        // Not the first item, so a translation that rebuilds the items and loses the choice shows
        // up as a changed index. The combo box below is set to 1 for the same reason.
        radio->SetItemIndex(1);
        tabs = new QTabWidget(&window);
        // The page has no parent here; addTab hands it to the tab widget.
        tabs->addTab(new QWidget, QStringLiteral("Coil"));
        combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("Metric"), QStringLiteral("AWG"), QStringLiteral("0.5")});
        combo->setCurrentIndex(1);
        menu = new QMenu(QStringLiteral("File"), &window);
        action = new QAction(QStringLiteral("Exit"), &window);
        menu->addAction(action);
        // Same text as the action above but marked noTranslate, so the pair shows that the mark
        // decides and not the text. It belongs to the window without being in the menu.
        fileItem = new QAction(QStringLiteral("Exit"), &window);
        fileItem->setProperty("noTranslate", true);
        log = new QWidget(&window);
        // IgnoreList is matched against this object name, and logLabel, as a child of the widget,
        // must be skipped along with it.
        log->setObjectName(QStringLiteral("RichEdit1"));
        logLabel = new QLabel(QStringLiteral("Results"), log);
        number = new QLabel(QStringLiteral("=> 12.5"), &window);
        // A braced list in a range-for needs elements of one type, hence the casts. The menu and
        // actions take no place in the layout, and logLabel belongs to log.
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(button), static_cast<QWidget*>(check),
                 static_cast<QWidget*>(group), static_cast<QWidget*>(radio), static_cast<QWidget*>(tabs),
                 static_cast<QWidget*>(combo), log, static_cast<QWidget*>(number)})
            box->addWidget(w);
    }
    // The order here fixes the order of the expected lists: 16 entries, with the radio items
    // joined into one, such as Copper|Silver.
    QStringList Texts() const
    {
        return {label->text(), label->toolTip(), button->text(), check->text(), group->title(), radio->title(),
            radio->Items().join(QLatin1Char('|')), tabs->tabText(0), combo->itemText(0), combo->itemText(1),
            combo->itemText(2), menu->title(), action->text(), fileItem->text(), logLabel->text(), number->text()};
    }
    QWidget window;
    QLabel* label;
    QPushButton* button;
    QCheckBox* check;
    QGroupBox* group;
    TRadioGroup* radio;
    QTabWidget* tabs;
    QComboBox* combo;
    QMenu* menu;
    QAction* action;
    QAction* fileItem;
    QWidget* log;
    QLabel* logLabel;
    QLabel* number;
};

TEST_F(LanguageLoaderTest, TranslatesAWindowIntoOneLanguageAfterAnother)
{
    // AWG has no entry here and 0.5 has no letter, so both combo texts must stay as they are.
    const QString russian = Write("RUSSIAN.lng",
        "[Main]\nResults=Результаты\nClick for change=Щёлкните\nCalculate=Рассчитать\nEnable skins=Оформление\n"
        "Inductance=Индуктивность\nMaterial of wire=Материал\nCopper=Медь\nSilver=Серебро\nCoil=Катушка\n"
        "Metric=Метрическая\nFile=Файл\nExit=Выход\n");
    // Enable skins has no German entry, so the check box must go back to English rather than keep
    // its Russian text.
    const QString german = Write("GERMAN.lng", "[Main]\nResults=Ergebnisse\nCalculate=Berechnen\nExit=Beenden\n");
    Form f;
    const QStringList english = f.Texts();
    loader.IgnoreList << QStringLiteral("RichEdit1");

    loader.SetDictionaryFile(russian);
    loader.TranslateForm(&f.window);
    EXPECT_EQ(f.Texts(), QStringList({"Результаты", "Щёлкните", "Рассчитать", "Оформление", "Индуктивность",
                             "Материал", "Медь|Серебро", "Катушка", "Метрическая", "AWG", "0.5", "Файл",
                             "Выход", "Exit", "Results", "=> 12.5"}));
    // The items got new texts, yet the second one must still be chosen in both lists.
    EXPECT_EQ(f.radio->ItemIndex(), 1);
    EXPECT_EQ(f.combo->currentIndex(), 1);

    // The next language starts from the English texts, not from the Russian ones.
    loader.SetDictionaryFile(german);
    loader.TranslateForm(&f.window);
    EXPECT_EQ(f.label->text(), QStringLiteral("Ergebnisse"));
    EXPECT_EQ(f.check->text(), QStringLiteral("Enable skins"));
    EXPECT_EQ(f.action->text(), QStringLiteral("Beenden"));

    // With no file there are no entries, so each control falls back to its English text and the
    // list must equal the one taken before the first translation.
    loader.SetDictionaryFile(QString());
    loader.TranslateForm(&f.window);
    EXPECT_EQ(f.Texts(), english);

    // A text set by code after a translation is the key from then on.
    loader.SetDictionaryFile(russian);
    loader.TranslateForm(&f.window);
    // The button's key was Calculate until now. Had the loader held on to it, the next pass would
    // show Рассчитать instead of the word for Coil.
    f.button->setText(QStringLiteral("Coil"));
    loader.TranslateForm(&f.window);
    EXPECT_EQ(f.button->text(), QStringLiteral("Катушка"));
}

TEST_F(LanguageLoaderTest, ObserverSeesEveryKeyLookedUp)
{
    QStringList seen;
    // No dictionary is set, so keys are reported whether or not a translation exists. The lambda
    // refers to the local list seen, so the observer must be cleared before the test ends, or a
    // later lookup would write to a dead object.
    TLanguageLoader::SetKeyObserver([&](const QString& key) { seen << key; });
    loader.Translate(QStringLiteral("  Exit "));
    Form f;
    loader.IgnoreList << QStringLiteral("RichEdit1");
    loader.TranslateForm(&f.window);
    TLanguageLoader::SetKeyObserver(nullptr);
    // The observer gets the trimmed key, not the text as passed to Translate.
    EXPECT_EQ(seen.first(), QStringLiteral("Exit"));
    EXPECT_TRUE(seen.contains(QStringLiteral("Material of wire")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Copper")));
    EXPECT_FALSE(seen.contains(QStringLiteral("0.5")));      // no letter: not a text to translate
    EXPECT_FALSE(seen.contains(QStringLiteral("=> 12.5")));
    EXPECT_EQ(seen.count(QStringLiteral("Results")), 1);     // not the one inside the log
}

} // namespace
