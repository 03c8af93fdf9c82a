// The ring permeability plug-in, built as shipped, run through the main window.
#include "PluginFixture.h"
#include "PluginTestTools.h"

#include <QTextImageFormat>

#include <utility>
#include <vector>

namespace {

// The base SetUp has to run first, as it makes the Plugins folder the library is copied into. Each
// test calls Start itself, so it can write settings or skins before that.
class ToroidGauge : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        AddPluginFile(BuiltPlugin(QStringLiteral("toroid_gauge")), QStringLiteral("toroid_gauge.spm"));
    }
    QAction* Ring() { return PluginItem(QStringLiteral("Ring permeability")); }
    // Fills all five fields, so nothing typed earlier in the same window carries over: inductance,
    // turns, height and inner diameter are 10, and d1 is the outer diameter. With 20 the ratio is
    // 2 and the toroid formula applies; with 15 it is 1.5 and the thin-ring formula does.
    static void TypeExample(QDialog* w, const QString& d1)
    {
        Type(w, "NumEditX1", QStringLiteral("10"));
        Type(w, "NumEditX2", QStringLiteral("10"));
        Type(w, "NumEditX3", QStringLiteral("10"));
        Type(w, "NumEditX4", QStringLiteral("10"));
        Type(w, "NumEditX5", d1);
    }
    QString LogText() const { return Control<TRichEdit>(*Window, "RichEdit1")->toPlainText(); }
};

// The text of PluginSeparator without its closing carriage return; the blocks below add the line
// breaks.
const QString Separator = QStringLiteral("plugin ") + QString(71, QLatin1Char('-'));

// Two calculations in one window must append two blocks behind text already in the log. The
// window's title and file label are compared after the run, when the library is unloaded, so they
// are copied with Own and Text while the window is open.
TEST_F(ToroidGauge, CalculateWritesTheBlock)
{
    Start();
    Control<TRichEdit>(*Window, "RichEdit1")->AppendLine(QStringLiteral("before"));
    QString title, file;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        title = Own(w->windowTitle());
        file = Text(w, "sLabelFX1");
        EXPECT_EQ(w->size(), QSize(567, 407));
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMinMaxButtonsHint);
        TypeExample(w, QStringLiteral("20"));
        Click(w, "sBitBtn2");
        // Ratio 1.5, the thin-ring formula, a typed fraction shown as typed.
        TypeExample(w, QStringLiteral("15"));
        Type(w, "NumEditX1", QStringLiteral("10.25"));
        Click(w, "sBitBtn2");
        EXPECT_TRUE(w->isVisible());
        Click(w, "sBitBtn1");
        EXPECT_FALSE(w->isVisible());
    }));
    EXPECT_EQ(title, QStringLiteral("Magnetic permeability of the ring"));
    EXPECT_EQ(file, QStringLiteral("Plugin file: toroid_gauge.spm"));
    // A first start writes Print_Image on, as the host's picture button shows it: the picture
    // (U+FFFC) follows each caption.
    const QString picture = QString(QChar::ObjectReplacementCharacter) + QStringLiteral("\n");
    // For diameters 20 and 10 the permeability is 100000 / (2000 * ln 2) = 72.13, rounded up to
    // 73, and the factor is 1000 * 10 / 10² = 100.
    const QString block1 = Separator + QStringLiteral("\n\n") + title + QStringLiteral("\n\n") + picture
                           + QStringLiteral("\tInductance: 10 µH\n"
                                            "\tNumber of turns of the coil: 10\n"
                                            "\tOutside diameter D1: 20 mm\n"
                                            "\tInternal diameter D2: 10 mm\n"
                                            "\tCore height h: 10 mm\n"
                                            "=>Magnetic permeability  µ= 73\n"
                                            "=>Inductance factor Al =  100\n");
    // 102500 * 25 / (4000 * 5) = 128.125
    const QString block2 = Separator + QStringLiteral("\n\n") + title + QStringLiteral("\n\n") + picture
                           + QStringLiteral("\tInductance: 10.25 µH\n"
                                            "\tNumber of turns of the coil: 10\n"
                                            "\tOutside diameter D1: 15 mm\n"
                                            "\tInternal diameter D2: 10 mm\n"
                                            "\tCore height h: 10 mm\n"
                                            "=>Magnetic permeability  µ= 129\n"
                                            "=>Inductance factor Al =  102.5\n");
    // In the second block 128.125 is rounded up to 129, and the factor is 1000 * 10.25 / 100 =
    // 102.5. The leading "before" shows that earlier text stays in place.
    EXPECT_EQ(LogText(), QStringLiteral("before\n") + block1 + block2);
    // The caret ends at the end of the log.
    const TRichEdit* log = Control<TRichEdit>(*Window, "RichEdit1");
    EXPECT_EQ(log->SelStart(), log->LineIndex(log->LineCount()));
    EXPECT_EQ(PictureCount(log->document()), 2);
    EXPECT_FALSE(Loaded(Folder + QStringLiteral("Plugins/toroid_gauge.spm")));
    EXPECT_EQ(Window->PlugHandle, 0u);
}

// SelectTypeUndo puts the caret behind the text, so the digit would be appended if Select All had
// no effect. Type sets 12 through setText, which clears the undo history, so the undo can take
// back only the typed 7.
TEST_F(ToroidGauge, EditingShortcutsInNumberFields)
{
    Start();
    std::pair<QString, QString> texts;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        Type(w, "NumEditX1", QStringLiteral("12"));
        texts = SelectTypeUndo(w, "NumEditX1");
    }));
    EXPECT_EQ(texts.first, QStringLiteral("7"));  // not 127
    EXPECT_EQ(texts.second, QStringLiteral("12"));
}

TEST_F(ToroidGauge, BadInputShowsTheMessageAndWritesNothing)
{
    Start();
    // Each row spoils one field of the example: no turns, no height, no inner diameter, D1 equal
    // to D2, and an inductance whose permeability, about 7.2e12, does not fit in 32 bits.
    struct Case {
        const char* edit;
        const char* value;
    } cases[] = {{"NumEditX2", "0"}, {"NumEditX3", "0"}, {"NumEditX4", "0"}, {"NumEditX5", "10"}, {"NumEditX1", "1000000000000"}};
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        for (const Case& c : cases) {
            TypeExample(w, QStringLiteral("20"));
            Type(w, c.edit, QLatin1String(c.value));
            Click(w, "sBitBtn2");
            EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("Wrong data was entered")}) << c.edit;
            Boxes.Texts.clear();
            EXPECT_TRUE(w->isVisible());
        }
    }));
    EXPECT_EQ(LogText(), QString());
}

// Permeability is never negative: diameters given the wrong way round, or an inductance typed
// with the minus after its decimals, give the message and no block.
TEST_F(ToroidGauge, NegativePermeabilityIsWrongData)
{
    Start();
    // In the last row two negatives cancel: -10.5 with D2 = 30 and D1 = 20 gives -105000 * 50 /
    // (4000 * -10) = 131.25, so a check of the result's sign alone would let it through. The
    // second row gives 100000 * 21 / (4000 * -1) = -525.
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> typed;
    } cases[] = {
        {"diameters swapped", {{"NumEditX4", "20"}, {"NumEditX5", "10"}}},
        {"thin ring swapped", {{"NumEditX4", "11"}, {"NumEditX5", "10"}}},
        {"negative inductance", {{"NumEditX1", "10.5-"}}},
        {"negative inductance, diameters swapped", {{"NumEditX1", "10.5-"}, {"NumEditX4", "30"}}},
    };
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        for (const auto& c : cases) {
            TypeExample(w, QStringLiteral("20"));
            // Key by key, because the field's filter has to see the minus arrive after the
            // decimals; Type would hand over the whole text at once.
            for (const auto& [edit, text] : c.typed)
                TypeKeys(w, edit, QLatin1String(text));
            Click(w, "sBitBtn2");
            EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("Wrong data was entered")}) << c.what;
            Boxes.Texts.clear();
        }
    }));
    EXPECT_EQ(LogText(), QString());
}

TEST_F(ToroidGauge, FirstRunBesideTheHostSecondRunRestoresPositionAndInputs)
{
    Start();
    Window->move(140, 90);
    // Lets the move take effect before the frame is read, since the plug-in's first position is
    // compared with it.
    QApplication::processEvents();
    const QRect host = Window->frameGeometry();
    QPoint first;
    QString shown;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        first = w->pos();
        shown = Text(w, "NumEditX1") + Text(w, "NumEditX2") + Text(w, "NumEditX3") + Text(w, "NumEditX4") + Text(w, "NumEditX5");
        TypeExample(w, QStringLiteral("20"));
        Type(w, "NumEditX2", QStringLiteral("7.5"));
        w->move(300, 200);
    }));
    // With no saved position the window opens at the host's left edge, 30 pixels below its top.
    EXPECT_EQ(first, QPoint(host.left(), host.top() + 30));
    EXPECT_EQ(shown, QStringLiteral("00000"));
    EXPECT_EQ(LogText(), QString()); // no calculation, yet the inputs are kept
    TIniFile ini = Ini();
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("layout"), QStringLiteral("ring_x"), -1), 300);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("layout"), QStringLiteral("ring_y"), -1), 200);
    EXPECT_EQ(static_cast<double>(ini.ReadFloat(QStringLiteral("ring"), QStringLiteral("N"), -1)), 7.5);
    EXPECT_EQ(static_cast<double>(ini.ReadFloat(QStringLiteral("ring"), QStringLiteral("D1"), -1)), 20.0);

    QPoint second;
    QStringList values;
    // The second run loads the library anew, so the position and the values have to come from the
    // settings file.
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        second = w->pos();
        for (const char* e : {"NumEditX1", "NumEditX2", "NumEditX3", "NumEditX4", "NumEditX5"})
            values << Text(w, e);
    }));
    EXPECT_EQ(second, QPoint(300, 200));
    EXPECT_EQ(values, QStringList({QStringLiteral("10"), QStringLiteral("7.5"), QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("20")}));
}

TEST_F(ToroidGauge, RussianPairsAndHelpPages)
{
    WriteIniText("[Language]\nDefault=russian\n");
    Start();
    // The host writes its own language name; the plug-in must still read it without letter case.
    Ini().WriteString(QStringLiteral("Language"), QStringLiteral("Default"), QStringLiteral("russian"));
    // Collects the pages opened in both runs, so the count goes from 1 to 2 and the second page
    // stands at index 1.
    UrlCatcher urls;
    QStringList texts;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        for (const char* c : {"sGroupBox1", "sGroupBox2", "sBitBtn2", "sBitBtn1", "sLabel1", "sLabel5"})
            texts << Text(w, c);
        EXPECT_TRUE(Text(w, "sLabel8").startsWith(QStringLiteral("Необходимо намотать")));
        TypeExample(w, QStringLiteral("20"));
        Click(w, "sBitBtn2");
        Click(w, "sSpeedButton1");
    }));
    EXPECT_EQ(texts, QStringList({QStringLiteral("Индуктивность:"), QStringLiteral("Число витков катушки:"), QStringLiteral("Вычислить"),
                         QStringLiteral("Выход"), QStringLiteral("мкГн"), QStringLiteral("мм")}));
    const QStringList lines = LogText().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("\tНаружный диаметр D1: 20 мм")));
    EXPECT_TRUE(lines.contains(QStringLiteral("=>Магнитная проницаемость µ= 73")));
    EXPECT_TRUE(lines.contains(QStringLiteral("=>Коэффициент индуктивности Al =  100")));
    ASSERT_EQ(urls.Urls.size(), 1);
    EXPECT_EQ(urls.Urls.at(0), QUrl::fromLocalFile(Folder + QStringLiteral("Help/ru/man/ferrite.html")));

    // Any other language: the English parts and the English page.
    Ini().WriteString(QStringLiteral("Language"), QStringLiteral("Default"), QStringLiteral("GERMAN"));
    // The language was changed while the main window stayed open, so the plug-in has to read it
    // again at each run.
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        EXPECT_EQ(Text(w, "sGroupBox1"), QStringLiteral("Inductance:"));
        EXPECT_TRUE(Text(w, "sLabel8").startsWith(QStringLiteral("You have to wind")));
        Click(w, "sSpeedButton1");
    }));
    ASSERT_EQ(urls.Urls.size(), 2);
    EXPECT_EQ(urls.Urls.at(1), QUrl::fromLocalFile(Folder + QStringLiteral("Help/en/ferrite-toroid-core.html")));
}

TEST_F(ToroidGauge, PictureOnlyWithPrintImageAndGarbageRecordChangesNothing)
{
    Start();
    // The plug-in alone takes a missing key as off (the host writes it at start).
    Ini().DeleteKey(QStringLiteral("SaveData"), QStringLiteral("Print_Image"));
    // Everything after D0 in the host's record holds garbage.
    std::memset(reinterpret_cast<char*>(&Window->d) + 44, 0xFF, sizeof(TIData) - 44);
    // Both runs type the same numbers and calculate once, so the picture setting is the only thing
    // changed between them.
    auto run = [&] {
        return RunPlugin(Ring(), [&](QDialog* w) {
            TypeExample(w, QStringLiteral("20"));
            Click(w, "sBitBtn2");
        });
    };
    EXPECT_TRUE(run());
    EXPECT_EQ(PictureCount(Control<TRichEdit>(*Window, "RichEdit1")->document()), 0);
    // Kept as the pattern for the second run; the log is cleared next so that it holds a single
    // block again.
    const QString withoutPicture = LogText();
    Control<TRichEdit>(*Window, "RichEdit1")->ClearAll();
    Ini().WriteBool(QStringLiteral("SaveData"), QStringLiteral("Print_Image"), true);
    EXPECT_TRUE(run());
    EXPECT_EQ(PictureCount(Control<TRichEdit>(*Window, "RichEdit1")->document()), 1);
    // The picture stands after the caption line; the lines are the same.
    const QString caption = QStringLiteral("ring\n\n");
    // The title line in the log ends in "ring" with an empty line after it, the only place this
    // pattern occurs. Putting the picture character and a line break there must give the second
    // log exactly. QString(withoutPicture) makes a copy, since replace changes its own object.
    EXPECT_EQ(LogText().toStdString(), QString(withoutPicture).replace(caption, caption + QChar(QChar::ObjectReplacementCharacter) + QLatin1Char('\n')).toStdString());
}

// Calls the run entry again from inside the first run's window. RunPlugin has stopped its timer by
// then, so nothing would close a second modal window and the test would hang in it.
TEST_F(ToroidGauge, RunEntryWhileTheWindowIsOpenReturnsAtOnce)
{
    Start();
    const QString path = Folder + QStringLiteral("Plugins/toroid_gauge.spm");
    bool result = false;
    int windows = 0;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog*) {
        // The host holds the library; this takes a second reference to the same loaded copy.
        void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(library, nullptr);
        auto inter = reinterpret_cast<TPluginInterFunc>(dlsym(library, PluginInterEntry));
        ASSERT_NE(inter, nullptr);
        result = inter(nullptr, &Window->d, 0);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible())
                ++windows;
        // Drops only the reference taken here; the host's own keeps the code loaded while the
        // window's call is still on the stack. Without this call the library would stay loaded
        // after the run and the last check would fail.
        dlclose(library);
    }));
    EXPECT_TRUE(result);
    EXPECT_EQ(windows, 1);
    EXPECT_FALSE(Loaded(path));
}

TEST_F(ToroidGauge, SkinFromTheHostsFolderOnlyWhenOn)
{
    // An ASSERT inside the helper ends only the helper, so the wrapper is needed to stop the test
    // when the file cannot be written.
    ASSERT_NO_FATAL_FAILURE(WriteSkinFile(QStringLiteral("Blue"), "QDialog { background: #a0c0ff; }"));
    WriteIniText("[Skin]\nDefault=Blue\n[SaveData]\nSkinEnable=0\n");
    Start();
    QString off, on;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) { off = Own(w->styleSheet()); }));
    // Switched on while the main window stays open, so the next run shows that the plug-in reads
    // the setting at each start.
    Ini().WriteBool(QStringLiteral("SaveData"), QStringLiteral("SkinEnable"), true);
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) { on = Own(w->styleSheet()); }));
    EXPECT_EQ(off, QString());
    EXPECT_EQ(on, QStringLiteral("QDialog { background: #a0c0ff; }"));
}

} // namespace
