// The ferrite, screen, rectangular loop, multi-loop and meander plug-ins, built as shipped, run
// through the main window's Plugins menu from a temporary program folder.
#include "PluginFixture.h"
#include "PluginTestTools.h"

#include "shared/GettingFileVersion.h"

#include <QSlider>
#include <QToolTip>

#include <string>
#include <utility>
#include <vector>

namespace {

using Inputs = std::vector<std::pair<const char*, const char*>>;

// Seven characters and 71 dashes: the line that opens each block is 78 characters long.
const QString Separator = QStringLiteral("plugin ") + QString(71, QLatin1Char('-'));

// One plug-in of this folder: its file, menu caption, window and a worked example.
struct Plugin {
    // Without the ".spm" extension; the tests append it to build the path in the Plugins folder.
    const char* file;
    const char* caption;
    QSize size;
    const char* title;      // before the version
    // Object names of edits with the text to type into each, in typing order. An edit that is left
    // out keeps what the window put there: the ferrite's NumEditX1, for one, shows the host's
    // inductance.
    Inputs example;
    const char* lines;      // the block's lines for the example
};

// The tests loop over this table or pick from it through PluginOf. The expected lines hang
// together: the ferrite's winding is 23 turns · 0.5 mm · packing 1 = 11.5 mm, and the screen's
// 8.203 µH left of 10 µH is a loss of 17.97, shown as 18 %. A changed input therefore needs its
// result lines changed too.
const Plugin Plugins[] = {
    {"ferrite", "Ferrite", QSize(709, 532), "Ferrite core v",
     {{"NumEditX2", "100"}, {"NumEditX3", "10"}, {"NumEditX4", "400"}, {"NumEditX5", "10"}, {"NumEditX6", "0"},
      {"NumEditX7", "0.5"}},
     "Inductance: 100 µH\n"
     "\tCore parameters:\n"
     "\t\tLength of core l: 100 mm\n"
     "\t\tDiameter of core d: 10 mm\n"
     "\t\tPermeability µ: 400\n"
     "\t\tCore shift x: 0 mm\n"
     "\tCoil parameters:\n"
     "\t\tFormer diameter dk: 10 mm\n"
     "\t\tWire diameter dw: 0.5 mm\n"
     "\t\tPacking factor p: 1\n"
     "=>Number of turns of the coil N = 23\n"
     "=>\"Al \"factor of the core : 194\n"
     "=>Length of winding a: 11.5 mm\n"},
    {"screen", "screen", QSize(567, 361), "Shield influence v ",
     {{"NumEditX5", "10"}, {"NumEditX1", "10"}, {"NumEditX2", "20"}, {"NumEditX3", "20"}, {"NumEditX4", "40"}},
     "\tInductance: 10 µH\n"
     "\tDiameter of the coil D: 10 mm\n"
     "\tLength of winding L: 20 mm\n"
     "\tDiameter of screen Ds: 20 mm\n"
     "\tHigh of screen H: 40 mm\n"
     "\tForm of screen -> Cylindrical\n"
     "=> Resulting inductance: 8.203 µH\n"
     "=> Reducing of inductance: 18 %\n"},
    {"quad_frame", "Rectangular loop", QSize(556, 320), "Rectangular single loop v",
     {{"NumEditX1", "100"}, {"NumEditX2", "50"}, {"NumEditX3", "1"}, {"NumEditX4", "1"}},
     "\tWidth a = 100 mm\n"
     "\tHigh b = 50 mm\n"
     "\tDiameter of a wire d = 1 mm\n"
     "\tRelative permeability of a wire µ = 1\n"
     "=>Inductance: 0.263 µH\n"},
    {"manyturn", "Multi loop", QSize(567, 361), "Multiwinding loop v",
     {{"NumEditX5", "10"}, {"NumEditX1", "100"}, {"NumEditX2", "1"}},
     "\tInductance: 10 µH\n"
     "\tInner diameter of the coil D: 100 mm\n"
     "\tDiameter of a wire d: 1 mm\n"
     "=> Number of turns of the coil:  N =  6.7\n"
     "=> Thickness of the loop  T =  4.3 mm\n"},
    {"zigzag_board", "Meander coil on PCB", QSize(689, 379), "Meander coil on PCB v",
     {{"NumEditX2", "5"}, {"NumEditX3", "10"}, {"NumEditX4", "2"}, {"NumEditX5", "10"}, {"NumEditX6", "0.5"}},
     "\tNumber of turns: N = 5\n"
     "\tLength a: 10 mm\n"
     "\tWidth of turn d: 2 mm\n"
     "\tHigh of turn h: 10 mm\n"
     "\tWidth of trace W: 0.5 mm\n"
     "=>Inductance: 67.515 nH\n"
     "=>Length of winding: 40 mm\n"},
};

// Returns a reference into the table, valid for the whole run. The names are compared by content,
// not by pointer, and an unknown one aborts the program, since no test could go on without its
// plug-in.
const Plugin& PluginOf(const char* file)
{
    for (const Plugin& p : Plugins)
        if (qstrcmp(p.file, file) == 0)
            return p;
    std::abort();
}

// Starts the host with the five plug-ins of the table. A test then runs one through RunPlugin,
// whose callback works on the open window, and checks what is left behind: the text in the host's
// log, the message boxes recorded in Boxes and the settings file.
class PluginWindows : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        // The files have to be in the folder before Start; a test that adds another one later must
        // start the window again.
        for (const Plugin& p : Plugins)
            AddPluginFile(BuiltPlugin(QLatin1String(p.file)), QLatin1String(p.file) + QStringLiteral(".spm"));
        Start();
        // The ferrite plug-in starts from the host's wanted inductance.
        Window->d.Induct = 100.0L;
    }
    // Looks the item up at each call, so it stays right after a test has replaced the window.
    QAction* Item(const Plugin& p) { return PluginItem(QString::fromUtf8(p.caption)); }
    static void TypeAll(QDialog* w, const Inputs& inputs)
    {
        // Type replaces the edit's text, so when an edit occurs twice the last value wins. Tests
        // use this by appending their changes to a worked example.
        for (const auto& [edit, value] : inputs)
            Type(w, edit, QString::fromUtf8(value));
    }
    // Runs the plug-in, types the inputs and presses Calculate; body (if any) runs afterwards.
    bool Calculate(const Plugin& p, const Inputs& inputs, const std::function<void(QDialog*)>& body = {})
    {
        // The result is RunPlugin's own. The body runs while the window is still open and after
        // the calculation, so it can read both the window and the log.
        return RunPlugin(Item(p), [&](QDialog* w) {
            TypeAll(w, inputs);
            Click(w, "sBitBtn2");
            if (body)
                body(w);
        });
    }
    // A picture appears in this text as a single U+FFFC character.
    QString LogText() const { return Control<TRichEdit>(*Window, "RichEdit1")->toPlainText(); }
    // Presses Calculate once for each input of a worked example set to 0 and once for it set to a
    // negative value, the other inputs as in the example. Every press must answer with one block
    // or one box. Returns the changes not answered so (edit=value); clears the boxes' record.
    QStringList UnansweredCalculations(QDialog* w, const Inputs& example)
    {
        QStringList unanswered;
        for (const auto& change : example) {
            for (const QString& value : {QStringLiteral("0"), QStringLiteral("-0.5")}) {
                // Every field is typed again for each press, which also undoes the change made for
                // the one before.
                for (const auto& [edit, text] : example)
                    Type(w, edit, edit == change.first ? value : QString::fromUtf8(text));
                const QString before = LogText();
                // The boxes are counted before and after the press, so earlier ones do not matter.
                const qsizetype boxes = Boxes.Texts.size();
                Click(w, "sBitBtn2");
                const QString after = LogText();
                const qsizetype shown = Boxes.Texts.size() - boxes;
                // A block may only be appended: the log must have grown and must still begin with
                // its former text.
                const bool block = after.size() > before.size() && after.startsWith(before);
                // With a block there must be no box; without one there must be exactly one box and
                // an untouched log. A block together with a box is thus reported, as is a press
                // that does nothing.
                if (block ? shown != 0 : (shown != 1 || after != before))
                    unanswered << QLatin1String(change.first) + QLatin1Char('=') + value;
            }
        }
        Boxes.Clear();
        return unanswered;
    }
    // A block with its picture (U+FFFC) after the caption line.
    QString Block(const QString& title, const QString& lines) const
    {
        // Split at the line breaks, a block has the separator at index 0, the title at 2 and the
        // picture at 4, with empty lines between them.
        return Separator + QStringLiteral("\n\n") + title + QStringLiteral("\n\n") + QChar(QChar::ObjectReplacementCharacter)
               + QStringLiteral("\n") + lines;
    }
};

TEST_F(PluginWindows, MenuListsEveryPluginWithItsPicture)
{
    for (const Plugin& p : Plugins) {
        QAction* item = Item(p);
        // The check ends the test on a missing item, because the next line dereferences it.
        ASSERT_NE(item, nullptr) << p.file;
        EXPECT_FALSE(item->icon().isNull()) << p.file;
    }
}

// On a first start the host writes Print_Image as its picture button shows it (down), so every
// block carries the plug-in's picture.
TEST_F(PluginWindows, ExampleWritesTheBlockLineByLine)
{
    for (const Plugin& p : Plugins) {
        // Each plug-in starts from an empty log, so the whole text can be compared with a single
        // block.
        Control<TRichEdit>(*Window, "RichEdit1")->ClearAll();
        QString title, file;
        QSize size;
        EXPECT_TRUE(Calculate(p, p.example, [&](QDialog* w) {
            // The texts are kept in variables outside the callback and compared once the plug-in
            // has finished.
            title = Own(w->windowTitle());
            file = Text(w, "sLabelFX1");
            size = w->size();
            EXPECT_TRUE(w->isVisible());
        })) << p.file;
        // The version is read from the plug-in file itself, so the expected title follows a new
        // version without a change here.
        const QString version = GetFileVersionString(Folder + QStringLiteral("Plugins/") + QLatin1String(p.file) + QStringLiteral(".spm"));
        // With an empty version the title check below would accept a title that names none.
        EXPECT_FALSE(version.isEmpty());
        EXPECT_EQ(title, QString::fromUtf8(p.title) + version) << p.file;
        EXPECT_EQ(file, QStringLiteral("Plugin file: ") + QLatin1String(p.file) + QStringLiteral(".spm"));
        EXPECT_EQ(size, p.size) << p.file;
        EXPECT_EQ(LogText().toStdString(), Block(title, QString::fromUtf8(p.lines)).toStdString()) << p.file;
        const TRichEdit* log = Control<TRichEdit>(*Window, "RichEdit1");
        // After the block is written the caret must stand at the position LineIndex gives for the
        // line count.
        EXPECT_EQ(log->SelStart(), log->LineIndex(log->LineCount()));
        EXPECT_EQ(PictureCount(log->document()), 1) << p.file;
        // The library must be unloaded again once its window has gone.
        EXPECT_FALSE(Loaded(Folder + QStringLiteral("Plugins/") + QLatin1String(p.file) + QStringLiteral(".spm")));
    }
}

TEST_F(PluginWindows, ExitClosesEveryWindow)
{
    for (const Plugin& p : Plugins) {
        // Starts as true, so the test cannot pass without the callback having read the real state.
        bool open = true;
        EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog* w) {
            Click(w, "sBitBtn1");
            // Read right after the click, so it is the button that closes the window and not the
            // end of the run.
            open = w->isVisible();
        })) << p.file;
        EXPECT_FALSE(open) << p.file;
        EXPECT_FALSE(Loaded(Folder + QStringLiteral("Plugins/") + QLatin1String(p.file) + QStringLiteral(".spm"))) << p.file;
    }
}

// Escape presses the cancel button of the rectangular loop and the meander, which close and save
// their inputs like Exit; the other windows have no cancel button, so Escape leaves them open and
// saves nothing.
TEST_F(PluginWindows, EscapeClosesOnlyTheWindowsWithACancelButton)
{
    // The settings section is given apart from the plug-in name because two differ: quad_frame
    // saves under "rect" and zigzag_board under "meandr".
    struct Case {
        const char* plugin;
        const char* section;
        const char* edit;
        const char* key;
        bool closes;
    };
    const Case cases[] = {
        {"ferrite", "ferrite", "NumEditX2", "l", false},
        {"screen", "screen", "NumEditX1", "D", false},
        {"manyturn", "manyturn", "NumEditX1", "D", false},
        {"quad_frame", "rect", "NumEditX1", "a", true},
        {"zigzag_board", "meandr", "NumEditX3", "a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plugin);
        const QString section = QLatin1String(c.section), key = QLatin1String(c.key);
        bool open = false;
        double savedAtEscape = 0;
        EXPECT_TRUE(RunPlugin(Item(PluginOf(c.plugin)), [&](QDialog* w) {
            Type(w, c.edit, QStringLiteral("42"));
            // The key goes to the edit just typed into, so Escape is tried with the value still
            // being edited there.
            QTest::keyClick(w->findChild<QLineEdit*>(QLatin1String(c.edit)), Qt::Key_Escape);
            open = w->isVisible();
            // Must be read inside the callback: closing the window later would save the value in
            // the other windows too. The default of -1 means that nothing had been written by
            // then.
            savedAtEscape = static_cast<double>(Ini().ReadFloat(section, key, -1));
        }));
        EXPECT_EQ(open, !c.closes);
        EXPECT_EQ(savedAtEscape, c.closes ? 42.0 : -1.0);
    }
}

// A value typed into a field is saved when the window closes with the focus still in the field,
// by its close box or by Escape where the window has a cancel button, and the next run shows it
// (the ferrite's inductance excepted: it shows the host's).
TEST_F(PluginWindows, ClosingSavesTheFieldStillBeingTyped)
{
    AddPluginFile(BuiltPlugin(QStringLiteral("toroid_gauge")), QStringLiteral("toroid_gauge.spm"));
    // The window is started anew so that its menu takes in the file just added.
    Window.reset();
    Start();
    // The first flag marks the windows that Escape closes, the second whether the next run shows
    // the typed value. Only the ferrite's inductance has the second one false, and it is also the
    // one stored under "Data" and not under the plug-in's own section.
    const TypedField cases[] = {
        {"toroid_gauge", "NumEditX3", "ring", "h", false, true},
        {"ferrite", "NumEditX2", "ferrite", "l", false, true},
        {"ferrite", "NumEditX1", "Data", "Induct", false, false},
        {"screen", "NumEditX1", "screen", "D", false, true},
        {"quad_frame", "NumEditX4", "rect", "m", true, true},
        {"manyturn", "NumEditX2", "manyturn", "dw", false, true},
        {"zigzag_board", "NumEditX6", "meandr", "W", true, true},
    };
    ExpectClosingSavesTheTypedField(cases);
}

// A failing calculation leaves the log as it was and the window open; the message, its icon and
// its box are those of the plug-in.
TEST_F(PluginWindows, BadInputGivesThePluginsMessageAndNoBlock)
{
    struct Case {
        const char* plugin;
        const char* what;
        // Typed after the plug-in's worked example, so only the listed edits differ from a
        // calculation that succeeds.
        Inputs change;
        const char* message;
        QMessageBox::Icon icon;
        const char* boxTitle;
    };
    const char* const wrong = "Wrong data was entered";
    const char* const shift = "Length of winding or coil shift greater then rod length";
    // The values sit just past a limit or far beyond it. A shift of 45 mm exceeds 0.44 · 100 = 44
    // mm; a former of 9.9 is narrower than the rod of 10; the long winding is 361 turns · 0.5 mm =
    // 180.5 mm on a rod of 100; coils of 25 and 45 do not go into a screen of 20 by 40. The box
    // title is part of the expectation, since the plug-ins do not share one.
    const Case cases[] = {
        {"ferrite", "shift beyond 0.44 of the rod", {{"NumEditX6", "45"}}, shift, QMessageBox::Critical, "Error"},
        {"ferrite", "no wanted inductance", {{"NumEditX1", "0"}}, shift, QMessageBox::Critical, "Error"},
        {"ferrite", "zero permeability", {{"NumEditX4", "0"}}, shift, QMessageBox::Critical, "Error"},
        {"ferrite", "zero rod diameter", {{"NumEditX3", "0"}}, shift, QMessageBox::Critical, "Error"},
        {"ferrite", "zero rod length", {{"NumEditX2", "0"}}, wrong, QMessageBox::Critical, "Error"},
        {"ferrite", "zero wire", {{"NumEditX7", "0"}}, wrong, QMessageBox::Critical, "Error"},
        {"ferrite", "winding of 180.5 mm on a rod of 100 mm", {{"NumEditX1", "10000"}, {"NumEditX5", "11"}}, shift,
         QMessageBox::Critical, "Error"},
        {"ferrite", "former narrower than the rod", {{"NumEditX5", "9.9"}}, wrong, QMessageBox::Critical, "Error"},
        {"screen", "coil wider than the screen", {{"NumEditX1", "25"}}, wrong, QMessageBox::Critical, "Error"},
        {"screen", "coil longer than the screen", {{"NumEditX2", "45"}}, wrong, QMessageBox::Critical, "Error"},
        {"screen", "no screen", {{"NumEditX1", "0"}, {"NumEditX3", "0"}}, wrong, QMessageBox::Critical, "Error"},
        {"screen", "no height", {{"NumEditX2", "0"}, {"NumEditX4", "0"}}, wrong, QMessageBox::Critical, "Error"},
        {"screen", "no inductance", {{"NumEditX5", "0"}}, wrong, QMessageBox::Critical, "Error"},
        {"quad_frame", "zero side", {{"NumEditX1", "0"}}, wrong, QMessageBox::Critical, "Spirex"},
        {"quad_frame", "zero wire", {{"NumEditX3", "0"}}, wrong, QMessageBox::Critical, "Spirex"},
        {"quad_frame", "beyond the 32-bit range", {{"NumEditX1", "1000000000"}, {"NumEditX2", "1000000000"}}, wrong,
         QMessageBox::Critical, "Spirex"},
        {"manyturn", "no diameters", {{"NumEditX1", "0"}, {"NumEditX2", "0"}}, wrong, QMessageBox::Critical, "Error"},
        {"manyturn", "no wanted inductance", {{"NumEditX5", "0"}}, wrong, QMessageBox::Critical, "Error"},
        {"manyturn", "beyond any loop", {{"NumEditX5", "1000000000000"}}, wrong, QMessageBox::Critical, "Error"},
        {"manyturn", "bundle of 258.23 mm in a loop of 200 mm", {{"NumEditX5", "100000"}, {"NumEditX1", "200"}, {"NumEditX2", "0.5"}},
         wrong, QMessageBox::Critical, "Error"},
        {"zigzag_board", "no trace width", {{"NumEditX6", "0"}}, "Coil can not be realized", QMessageBox::Warning, "Spirex"},
        {"zigzag_board", "no turns", {{"NumEditX2", "0"}}, "Coil can not be realized", QMessageBox::Warning, "Spirex"},
        {"zigzag_board", "trace as wide as the turn", {{"NumEditX6", "2"}}, "Coil can not be realized", QMessageBox::Warning,
         "Spirex"},
        {"zigzag_board", "trace wider than the turn", {{"NumEditX4", "3"}, {"NumEditX6", "5"}}, "Coil can not be realized",
         QMessageBox::Warning, "Spirex"},
    };
    for (const Case& c : cases) {
        const Plugin& p = PluginOf(c.plugin);
        Control<TRichEdit>(*Window, "RichEdit1")->ClearAll();
        // A known line in the log shows both kinds of damage: a failing calculation must neither
        // add to it nor clear it.
        Control<TRichEdit>(*Window, "RichEdit1")->AppendLine(QStringLiteral("before"));
        Inputs inputs = p.example;
        // Appended and not merged: the later value for an edit replaces the example's.
        inputs.insert(inputs.end(), c.change.begin(), c.change.end());
        EXPECT_TRUE(Calculate(p, inputs, [&](QDialog* w) { EXPECT_TRUE(w->isVisible()) << c.what; })) << c.what;
        EXPECT_EQ(LogText(), QStringLiteral("before\n")) << c.plugin << ": " << c.what;
        // The whole record is compared, so a second box would fail the test as well as a wrong
        // text.
        EXPECT_EQ(Boxes.Texts, QStringList{QString::fromUtf8(c.message)}) << c.plugin << ": " << c.what;
        EXPECT_EQ(Boxes.Icons, QList<int>{c.icon}) << c.plugin << ": " << c.what;
        EXPECT_EQ(Boxes.Titles, QStringList{QString::fromUtf8(c.boxTitle)}) << c.plugin << ": " << c.what;
        // The record keeps growing until it is cleared, and the next case expects only its own
        // box.
        Boxes.Clear();
    }
}

// Every zero among the rod's inputs, alone or with others, at both ends of the packing factor:
// each Calculate writes a block or shows one of the plug-in's two refusals, never nothing. Only
// the former (the wire on the rod) and the shift may be 0 for a result.
TEST_F(PluginWindows, FerriteAnswersEveryCalculateOfZeroInputs)
{
    const Plugin& p = PluginOf("ferrite");
    // This array and the next run in parallel, and the index is also the bit number in the mask
    // below: bit 0 is NumEditX1, bit 6 is NumEditX7.
    const char* const edits[] = {"NumEditX1", "NumEditX2", "NumEditX3", "NumEditX4", "NumEditX5", "NumEditX6", "NumEditX7"};
    const char* const example[] = {"100", "100", "10", "400", "10", "10", "0.5"};
    // Bits 4 and 5 are NumEditX5 and NumEditX6, which gives the mask 16 + 32 = 48.
    const int mayBeZero = 1 << 4 | 1 << 5; // dk, x
    const QStringList refusals = {QStringLiteral("Wrong data was entered"),
                                  QStringLiteral("Length of winding or coil shift greater then rod length")};
    QStringList faults;
    EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog* w) {
        // The track bar position sets the packing factor; other tests here show 0 as 1, 2 as 1.2
        // and 5 as 1.5.
        for (int position : {0, 10}) {
            w->findChild<QSlider*>(QStringLiteral("sTrackBar1"))->setValue(position);
            // Counts through all 128 subsets of the seven edits at each of the two positions, 256
            // presses in one window. For zeros = 5, binary 101, NumEditX1 and NumEditX3 are typed
            // as 0 and the other five as in the example.
            for (int zeros = 0; zeros < 1 << 7; ++zeros) {
                QString what = QStringLiteral("p at %1, zero:").arg(position);
                for (int i = 0; i < 7; ++i) {
                    const bool zero = zeros & (1 << i);
                    Type(w, edits[i], zero ? QStringLiteral("0") : QLatin1String(example[i]));
                    if (zero)
                        what += QLatin1Char(' ') + QLatin1String(edits[i]);
                }
                // The log is not cleared between presses, so a block is recognised by the text
                // having changed.
                const QString before = LogText();
                Boxes.Clear();
                Click(w, "sBitBtn2");
                const bool block = LogText() != before;
                const bool refused = Boxes.Texts.size() == 1 && refusals.contains(Boxes.Texts.first());
                // Once the two permitted bits are masked off, any bit left demands a refusal. For
                // zeros = 48 nothing is left, so a block without a box is required; for 49 bit 0
                // remains, so exactly one known refusal and no block is.
                const bool answer = (zeros & ~mayBeZero) == 0 ? block && Boxes.Texts.isEmpty() : refused && !block;
                // Faults are collected and compared once at the end, which lists every failing
                // combination in one message.
                if (!answer)
                    faults << what + QStringLiteral(" -> ") + (block ? QStringLiteral("block ") : QString()) + Boxes.Texts.join(u'|');
            }
        }
    }));
    Boxes.Clear();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// Windings at the rod's limits, changed from the worked example: a former of 0 (the wire on the
// rod); windings exactly as long as the rod in sizes binary cannot hold (0.3 · 200, 0.6 · 100,
// 0.5 · 100 · 1.2 on 60 mm); shifted windings whose ends reach the rod's ends or leave them.
// A winding as long as the rod has Al = 3π/4 · 400 · 1 cm² / 6 cm = 157.1.
TEST_F(PluginWindows, FerriteWindingsAtTheRodsLimits)
{
    struct Case {
        const char* what;
        Inputs change;
        // Set in every case, also where it is 0: the plug-in saves the position when it closes, so
        // the case after the one with 2 would otherwise open with 1.2.
        int packing;                 // track bar position
        const char* turns = nullptr; // N, Al and the winding length; none for the refusal
        const char* al = nullptr;
        const char* length = nullptr;
    };
    // A shifted winding fits while half its length plus the shift stays within half the rod. On 60
    // mm, 59.7 / 2 + 0.15 = 30 just fits, while 60 / 2 + 0.15 = 30.15 does not. On 100 mm, 99.5 /
    // 2 + 30 = 79.75 and 90.5 / 2 + 5 = 50.25 both pass the limit of 50. The inductances are
    // chosen for the turns: 6225.8 µH at 157.08 nH gives √39634.6 = 199.08, hence 200.
    const Case cases[] = {
        {"former of 0", {{"NumEditX5", "0"}}, 0, "23", "194", "11.5"},
        {"200 turns of 0.3 mm", {{"NumEditX1", "6225.8"}, {"NumEditX2", "60"}, {"NumEditX7", "0.3"}}, 0, "200", "157", "60"},
        {"100 turns of 0.6 mm", {{"NumEditX1", "1550"}, {"NumEditX2", "60"}, {"NumEditX7", "0.6"}}, 0, "100", "157", "60"},
        {"100 turns of 0.5 mm at 1.2", {{"NumEditX1", "1550"}, {"NumEditX2", "60"}}, 2, "100", "157", "60"},
        {"59.7 mm at 0.15 mm", {{"NumEditX1", "6182"}, {"NumEditX2", "60"}, {"NumEditX6", "0.15"}, {"NumEditX7", "0.3"}}, 0,
         "199", "157", "59.7"},
        {"59.7 mm at -0.15 mm", {{"NumEditX1", "6163"}, {"NumEditX2", "60"}, {"NumEditX6", "-0.15"}, {"NumEditX7", "0.3"}}, 0,
         "199", "157", "59.7"},
        {"60 mm at 0.15 mm", {{"NumEditX1", "6234"}, {"NumEditX2", "60"}, {"NumEditX6", "0.15"}, {"NumEditX7", "0.3"}}, 0},
        {"99.5 mm at 30 mm", {{"NumEditX1", "3000"}, {"NumEditX6", "30"}}, 0},
        // The field drops the sign of a whole number.
        {"90.5 mm at -5 mm", {{"NumEditX1", "3150"}, {"NumEditX6", "-5.0"}}, 0},
    };
    const Plugin& p = PluginOf("ferrite");
    for (const Case& c : cases) {
        Control<TRichEdit>(*Window, "RichEdit1")->ClearAll();
        Inputs inputs = p.example;
        inputs.insert(inputs.end(), c.change.begin(), c.change.end());
        EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog* w) {
            TypeAll(w, inputs);
            w->findChild<QSlider*>(QStringLiteral("sTrackBar1"))->setValue(c.packing);
            Click(w, "sBitBtn2");
        })) << c.what;
        // A case without turns expects the refusal and an empty log.
        if (c.turns) {
            // Only the end of the block is compared, because the inputs echoed above it differ
            // from case to case.
            const QString result = QStringLiteral("=>Number of turns of the coil N = %1\n=>\"Al \"factor of the core : %2\n"
                                                  "=>Length of winding a: %3 mm\n")
                                       .arg(QLatin1String(c.turns), QLatin1String(c.al), QLatin1String(c.length));
            EXPECT_TRUE(LogText().endsWith(result)) << c.what << "\n" << LogText().toStdString();
            EXPECT_EQ(Boxes.Texts, QStringList()) << c.what;
        } else {
            EXPECT_EQ(LogText().toStdString(), "") << c.what;
            EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("Length of winding or coil shift greater then rod length")})
                << c.what;
        }
        Boxes.Clear();
    }
}

// Each input of each window at 0 or below, the others as in its worked example: Calculate always
// answers with a block or a box.
TEST_F(PluginWindows, NoWindowIgnoresCalculate)
{
    AddPluginFile(BuiltPlugin(QStringLiteral("toroid_gauge")), QStringLiteral("toroid_gauge.spm"));
    // Started again to bring the added plug-in into the menu. The host's inductance belongs to the
    // window, so it has to be set once more after that.
    Window.reset();
    Start();
    Window->d.Induct = 100.0L;
    const Inputs ring = {{"NumEditX1", "10"}, {"NumEditX2", "10"}, {"NumEditX3", "10"}, {"NumEditX4", "10"}, {"NumEditX5", "20"}};
    // Filled only after the restart, since the items of the former window are gone with it.
    std::vector<std::pair<QAction*, Inputs>> windows = {{PluginItem(QStringLiteral("Ring permeability")), ring}};
    for (const Plugin& p : Plugins)
        windows.emplace_back(Item(p), p.example);
    for (const auto& [item, example] : windows) {
        // One window takes all the presses for its plug-in: two per input, so 10 for the ring with
        // its five.
        QStringList unanswered;
        EXPECT_TRUE(RunPlugin(item, [&](QDialog* w) { unanswered = UnansweredCalculations(w, example); }));
        EXPECT_EQ(unanswered.join(u' ').toStdString(), "") << item->text().toStdString();
    }
}

// Results no coil has (a negative inductance or reduction, a length beyond the double range),
// from inputs typed key by key: the plug-in's wrong-data message and no block. A small negative
// inductance that would round to 0 is refused too.
TEST_F(PluginWindows, NegativeOrOutOfRangeResultsAreWrongData)
{
    struct Case {
        const char* plugin;
        const char* what;
        // Typed with TypeKeys after the worked example, where TypeAll has filled in the other
        // fields.
        Inputs typed;
        const char* boxTitle;
    };
    // Must stay alive as long as the table, which holds only a pointer to its characters. A double
    // ends near 1.8E308, so the value itself can still be read, and only the calculated length
    // overflows.
    const std::string huge = "1" + std::string(308, '0'); // 1E308: twice that is beyond a double
    // The minus sign is the last key of the negative values. The loop of 0.1 by 50 mm has a wire
    // of 1 mm, thicker than its short side; the one of 2 by 2 has a wire of 3 and comes out only
    // slightly negative, which must be judged before rounding to the shown digits.
    const Case cases[] = {
        {"quad_frame", "wire thicker than a side", {{"NumEditX1", "0.1"}, {"NumEditX2", "50"}, {"NumEditX3", "1"}}, "Spirex"},
        {"quad_frame", "a small negative rounding to 0", {{"NumEditX1", "2"}, {"NumEditX2", "2"}, {"NumEditX3", "3"}}, "Spirex"},
        {"quad_frame", "negative permeability", {{"NumEditX4", "100.5-"}}, "Spirex"},
        {"screen", "negative inductance", {{"NumEditX5", "10.5-"}}, "Error"},
        {"screen", "negative coil diameter raising the inductance", {{"NumEditX1", "10.5-"}}, "Error"},
        {"zigzag_board", "winding longer than a double holds", {{"NumEditX3", huge.c_str()}}, "Spirex"},
    };
    for (const Case& c : cases) {
        const Plugin& p = PluginOf(c.plugin);
        Control<TRichEdit>(*Window, "RichEdit1")->ClearAll();
        EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog* w) {
            TypeAll(w, p.example);
            for (const auto& [edit, text] : c.typed)
                TypeKeys(w, edit, QString::fromUtf8(text));
            Click(w, "sBitBtn2");
        })) << c.what;
        EXPECT_EQ(LogText(), QString()) << c.plugin << ": " << c.what;
        EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("Wrong data was entered")}) << c.plugin << ": " << c.what;
        EXPECT_EQ(Boxes.Icons, QList<int>{QMessageBox::Critical}) << c.plugin << ": " << c.what;
        EXPECT_EQ(Boxes.Titles, QStringList{QString::fromUtf8(c.boxTitle)}) << c.plugin << ": " << c.what;
        Boxes.Clear();
    }
}

// The edits take no minus sign; a negative value can only come from the settings file.
TEST_F(PluginWindows, MeanderNegativeSavedValueIsWrongData)
{
    const Plugin& p = PluginOf("zigzag_board");
    // Written before the plug-in runs, because the window fills its edits from the settings as it
    // opens.
    Ini().WriteFloat(QStringLiteral("meandr"), QStringLiteral("a"), -10);
    Inputs inputs = p.example;
    // The example's own value for this edit has to go, or typing it would replace the saved -10
    // before the calculation.
    std::erase_if(inputs, [](const auto& input) { return qstrcmp(input.first, "NumEditX3") == 0; });
    EXPECT_TRUE(Calculate(p, inputs));
    EXPECT_EQ(LogText(), QString());
    EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("Wrong data was entered")});
    EXPECT_EQ(Boxes.Icons, QList<int>{QMessageBox::Critical});
    EXPECT_EQ(Boxes.Titles, QStringList{QStringLiteral("Spirex")});
    Boxes.Clear();
}

// The first run stands beside the host with the default inputs; closing saves the inputs (also
// without a calculation) and the position, which the second run restores.
TEST_F(PluginWindows, SettingsRoundTrip)
{
    struct Case {
        const char* plugin;
        const char* section;
        std::vector<std::pair<const char*, const char*>> edits;   // edit, key
        // The texts are joined without a gap, one character per edit in the order of the list.
        // "0001" means that the loop's permeability starts at 1 and its other inputs at 0.
        const char* firstValues;                                  // the edits' texts at the first run
    };
    const Case cases[] = {
        {"ferrite", "ferrite",
         {{"NumEditX3", "D"}, {"NumEditX2", "l"}, {"NumEditX4", "m"}, {"NumEditX6", "x"}, {"NumEditX5", "Dk"}, {"NumEditX7", "Dw"}},
         "000000"},
        {"screen", "screen", {{"NumEditX5", "Ind"}, {"NumEditX1", "D"}, {"NumEditX2", "l"}, {"NumEditX3", "Ds"}, {"NumEditX4", "H"}}, "00000"},
        {"quad_frame", "rect", {{"NumEditX1", "a"}, {"NumEditX2", "b"}, {"NumEditX3", "d"}, {"NumEditX4", "m"}}, "0001"},
        {"manyturn", "manyturn", {{"NumEditX5", "L"}, {"NumEditX1", "D"}, {"NumEditX2", "dw"}}, "000"},
        {"zigzag_board", "meandr", {{"NumEditX2", "N"}, {"NumEditX3", "a"}, {"NumEditX4", "d"}, {"NumEditX5", "h"}, {"NumEditX6", "W"}},
         "00000"},
    };
    Window->move(140, 90);
    // Lets the move take effect before the frame is read, as the expected position is derived from
    // it.
    QApplication::processEvents();
    const QRect host = Window->frameGeometry();
    for (const Case& c : cases) {
        const Plugin& p = PluginOf(c.plugin);
        QPoint first;
        QString shown;
        EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog* w) {
            first = w->pos();
            for (const auto& [edit, key] : c.edits)
                shown += Text(w, edit);
            // The edits get 1.5, 2.5, 3.5 and so on. All differ, so two edits saved under each
            // other's keys would show up, and the fraction shows that the values are not cut to
            // whole numbers.
            int n = 1;
            for (const auto& [edit, key] : c.edits)
                Type(w, edit, QString::number(n++) + QStringLiteral(".5"));
            w->move(300, 200);
        }));
        // The first position is the left edge of the host's frame, 30 pixels below its top.
        EXPECT_EQ(first, QPoint(host.left(), host.top() + 30)) << c.plugin;
        EXPECT_EQ(shown, QLatin1String(c.firstValues)) << c.plugin;
        // Opened after the run, so it sees what closing the window has written.
        TIniFile ini = Ini();
        const QString section = QLatin1String(c.section);
        // All plug-ins keep their positions in the shared "layout" section, told apart by their
        // own section name as a prefix: "rect_x" for the rectangular loop.
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("layout"), section + QStringLiteral("_x"), -1), 300) << c.plugin;
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("layout"), section + QStringLiteral("_y"), -1), 200) << c.plugin;
        int n = 1;
        for (const auto& [edit, key] : c.edits)
            EXPECT_EQ(static_cast<double>(ini.ReadFloat(section, QLatin1String(key), -1)), n++ + 0.5) << c.plugin << " " << key;

        // The second run changes nothing and only reads back the position and the edits.
        QPoint second;
        QStringList values, expected;
        EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog* w) {
            second = w->pos();
            for (const auto& [edit, key] : c.edits)
                values << Text(w, edit);
        }));
        for (int i = 1; i <= static_cast<int>(c.edits.size()); ++i)
            expected << QString::number(i) + QStringLiteral(".5");
        EXPECT_EQ(second, QPoint(300, 200)) << c.plugin;
        EXPECT_EQ(values, expected) << c.plugin;
    }
    // Nobody pressed Calculate in any of these runs, so nothing may have reached the log.
    EXPECT_EQ(LogText(), QString());
}

TEST_F(PluginWindows, RussianTexts)
{
    // The host was already started in SetUp, so this test depends on the plug-ins reading the
    // language from the settings at each run.
    Ini().WriteString(QStringLiteral("Language"), QStringLiteral("Default"), QStringLiteral("russian"));
    struct Case {
        const char* plugin;
        const char* title;
        // Compared with whole lines of the log, so tabs and spaces count: two lines of the
        // rectangular loop have a space after the tab.
        const char* line;   // one line of the example's block
    };
    // A plug-in has one entry for each line to check, and each entry runs it again with an empty
    // log.
    const Case cases[] = {
        {"ferrite", "Ферритовый сердечник v", "=>Число витков катушки N = 23"},
        {"ferrite", "Ферритовый сердечник v", "\t\tДиаметр провода dw: 0.5 мм"},
        {"ferrite", "Ферритовый сердечник v", "Индуктивность: 100 мкГн"},
        {"screen", "Влияние экрана v ", "=> Результирующая индуктивность: 8.203 мкГн"},
        {"screen", "Влияние экрана v ", "\tФорма экрана -> Цилиндрический"},
        {"quad_frame", "Одиночная квадратная рамка v", "\t Ширина a = 100 мм"},
        {"quad_frame", "Одиночная квадратная рамка v", "\t Диаметр провода d = 1 мм"},
        {"quad_frame", "Одиночная квадратная рамка v", "\tОтносительная проницаемость провода µ = 1"},
        {"quad_frame", "Одиночная квадратная рамка v", "=>Индуктивность: 0.263 мкГн"},
        {"manyturn", "Многовитковая круглая петля v", "=> Число витков катушки:  N =  6.7"},
        {"manyturn", "Многовитковая круглая петля v", "=> Толщина петли  T =  4.3 мм"},
        {"zigzag_board", "Печатная катушка в форме меандра v", "=>Индуктивность: 67.515 нГн"},
        {"zigzag_board", "Печатная катушка в форме меандра v", "\tЧисло витков катушки N = 5"},
    };
    for (const Case& c : cases) {
        const Plugin& p = PluginOf(c.plugin);
        Control<TRichEdit>(*Window, "RichEdit1")->ClearAll();
        QString title;
        EXPECT_TRUE(Calculate(p, p.example, [&](QDialog* w) { title = Own(w->windowTitle()); }));
        EXPECT_TRUE(title.startsWith(QString::fromUtf8(c.title))) << title.toStdString();
        EXPECT_TRUE(LogText().split(QLatin1Char('\n')).contains(QString::fromUtf8(c.line)))
            << c.plugin << ": " << c.line << "\n" << LogText().toStdString();
    }
}

TEST_F(PluginWindows, PictureOnlyWithPrintImage)
{
    for (bool print : {false, true}) {
        // The setting is changed while the host is running and must apply from the next run of a
        // plug-in.
        Ini().WriteBool(QStringLiteral("SaveData"), QStringLiteral("Print_Image"), print);
        for (const Plugin& p : Plugins) {
            Control<TRichEdit>(*Window, "RichEdit1")->ClearAll();
            EXPECT_TRUE(Calculate(p, p.example));
            EXPECT_EQ(PictureCount(Control<TRichEdit>(*Window, "RichEdit1")->document()), print ? 1 : 0) << p.file;
            // The picture stands right after the caption line.
            if (print) {
                // Index 4 follows from the layout in Block: separator, empty line, title, empty
                // line, picture.
                EXPECT_EQ(LogText().split(QLatin1Char('\n')).value(4), QString(QChar::ObjectReplacementCharacter)) << p.file;
            }
        }
    }
}

TEST_F(PluginWindows, HelpButtonsOpenTheLanguagesPage)
{
    // The two languages have unrelated page names, and the Russian ones lie one folder deeper,
    // under "man". The button differs as well: sSpeedButton1 in some windows, sSpeedButton2 in
    // others.
    struct Case {
        const char* plugin;
        const char* button;
        const char* ru;
        const char* en;
    };
    const Case cases[] = {
        {"ferrite", "sSpeedButton2", "man/ferrite-rod.html", "ferrite-rod-core-coil.html"},
        {"screen", "sSpeedButton1", "man/screen.html", "shield-inductance.html"},
        {"quad_frame", "sSpeedButton2", "man/square.html", "rectangular-frame-inductor.html"},
        {"manyturn", "sSpeedButton1", "man/manyturn.html", "multi-winding-round-loop.html"},
        {"zigzag_board", "sSpeedButton2", "man/meandr.html", "zigzag-board-coil.html"},
    };
    // Takes the addresses the plug-ins ask to open and keeps them in Urls for the comparison.
    UrlCatcher urls;
    for (const char* language : {"RUSSIAN", "ENGLISH"}) {
        Ini().WriteString(QStringLiteral("Language"), QStringLiteral("Default"), QLatin1String(language));
        const bool ru = qstrcmp(language, "RUSSIAN") == 0;
        for (const Case& c : cases) {
            // Emptied for each case, so the list compared below must hold exactly the one page of
            // this click.
            urls.Urls.clear();
            EXPECT_TRUE(RunPlugin(Item(PluginOf(c.plugin)), [&](QDialog* w) { Click(w, c.button); }));
            const QString page = Folder + (ru ? QStringLiteral("Help/ru/") : QStringLiteral("Help/en/")) + QLatin1String(ru ? c.ru : c.en);
            EXPECT_EQ(urls.Urls, QList<QUrl>{QUrl::fromLocalFile(page)}) << c.plugin << " " << language;
        }
    }
}

TEST_F(PluginWindows, FerriteShowsTheHostsInductanceAndHandsItsOwnBack)
{
    const Plugin& p = PluginOf("ferrite");
    // The saved rod length should appear in the window while the inductance comes from the host,
    // which gives the expected "100 80".
    Ini().WriteFloat(QStringLiteral("ferrite"), QStringLiteral("l"), 80);
    QString shown;
    EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog* w) {
        shown = Text(w, "NumEditX1") + QLatin1Char(' ') + Text(w, "NumEditX2");
        Type(w, "NumEditX1", QStringLiteral("250"));
        w->findChild<QSlider*>(QStringLiteral("sTrackBar1"))->setValue(5);
    }));
    EXPECT_EQ(shown, QStringLiteral("100 80"));
    TIniFile ini = Ini();
    // The typed 250 goes into the host's "Data" section and not into that of the ferrite, where
    // the other inputs are saved.
    EXPECT_EQ(static_cast<double>(ini.ReadFloat(QStringLiteral("Data"), QStringLiteral("Induct"), -1)), 250.0);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ferrite"), QStringLiteral("p"), -1), 5);

    // The next run shows the host's value again, and the saved packing factor.
    Window->d.Induct = 100.0L;
    int position = -1;
    // The ferrite's example does not type into NumEditX1 or move the track bar, so both still show
    // what the window opened with.
    EXPECT_TRUE(Calculate(p, p.example, [&](QDialog* w) {
        shown = Text(w, "NumEditX1");
        position = w->findChild<QSlider*>(QStringLiteral("sTrackBar1"))->value();
    }));
    EXPECT_EQ(shown, QStringLiteral("100"));
    EXPECT_EQ(position, 5);
    EXPECT_TRUE(LogText().split(QLatin1Char('\n')).contains(QStringLiteral("\t\tPacking factor p: 1.5")));
}

TEST_F(PluginWindows, FerriteOfflineHelpLivesInAPrivateFolderUntilTheWindowCloses)
{
    const Plugin& p = PluginOf("ferrite");
    UrlCatcher urls;
    for (const char* language : {"ENGLISH", "RUSSIAN"}) {
        Ini().WriteString(QStringLiteral("Language"), QStringLiteral("Default"), QLatin1String(language));
        urls.Urls.clear();
        bool existedWhileOpen = false;
        EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog* w) {
            Click(w, "sSpeedButton1");
            Click(w, "sSpeedButton1");   // a second click writes the document again
            // A failed ASSERT leaves only the callback and not the test, which is why the count is
            // checked again after the run before the list is indexed.
            ASSERT_EQ(urls.Urls.size(), 2);
            // Must be asked while the window is open, since the file is expected to be gone
            // afterwards.
            existedWhileOpen = QFile::exists(urls.Urls.at(1).toLocalFile());
        }));
        ASSERT_EQ(urls.Urls.size(), 2) << language;
        const QString file = urls.Urls.at(1).toLocalFile();
        EXPECT_TRUE(existedWhileOpen);
        // The file must lie in a folder of its own and not directly in the shared temporary one.
        // That folder has to disappear with it, as the check two lines below demands.
        EXPECT_NE(QFileInfo(file).absolutePath(), QDir::tempPath()) << file.toStdString();
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).absolutePath()));
        // The document no longer exists here, so its text comes from the bytes the catcher took
        // when the address was opened.
        const QString text = QString::fromUtf8(urls.Bytes);
        EXPECT_TRUE(text.startsWith(QStringLiteral("<!DOCTYPE html>")));
        const QString heading = qstrcmp(language, "RUSSIAN") == 0 ? QStringLiteral("Катушка на ферритовом стержне")
                                                                    : QStringLiteral("Coil on a ferrite rod");
        EXPECT_TRUE(text.contains(heading));
    }
}

// The radio group is the plug-in's own copy of the class: it is reached through its buttons.
int CheckedItem(QDialog* w)
{
    // Returns the position of the checked button among the group's buttons in the order
    // findChildren gives them, or -1 when none is checked. The tests rely on 0 being the cylinder
    // and 1 the rectangle.
    const QList<QAbstractButton*> items = w->findChild<QGroupBox*>(QStringLiteral("sRadioGroup1"))->findChildren<QAbstractButton*>();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->isChecked())
            return i;
    return -1;
}

TEST_F(PluginWindows, ScreenShapeChoiceAndItsPicture)
{
    const Plugin& p = PluginOf("screen");
    qint64 cylinder = 0, rectangle = 0;
    int first = -1;
    EXPECT_TRUE(Calculate(p, p.example, [&](QDialog* w) {
        auto* image = w->findChild<QLabel*>(QStringLiteral("Image2"));
        ASSERT_NE(image, nullptr);
        first = CheckedItem(w);
        // The cache key identifies a pixmap's contents, so two different keys show that the choice
        // has swapped the picture without comparing pixels.
        cylinder = image->pixmap().cacheKey();
        EXPECT_FALSE(image->pixmap().isNull());
        w->findChild<QGroupBox*>(QStringLiteral("sRadioGroup1"))->findChildren<QAbstractButton*>().at(1)->click();
        rectangle = image->pixmap().cacheKey();
        // A second press in the same window: the log then holds the cylinder's block from
        // Calculate and the rectangle's after it. The lines checked below occur only in the
        // latter, with 10 - 8.709 = 1.291 µH lost, or 13 %.
        Click(w, "sBitBtn2");
    }));
    EXPECT_EQ(first, 0);
    EXPECT_NE(cylinder, rectangle);
    const QStringList lines = LogText().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("\tForm of screen -> Rectangular")));
    EXPECT_TRUE(lines.contains(QStringLiteral("=> Resulting inductance: 8.709 µH")));
    EXPECT_TRUE(lines.contains(QStringLiteral("=> Reducing of inductance: 13 %")));
    // The next run opens with the cylinder again.
    int index = -1;
    EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog* w) { index = CheckedItem(w); }));
    // The shape is the one input here that is not saved on closing.
    EXPECT_EQ(index, 0);
}

TEST_F(PluginWindows, ScreenTouchingTheCoilLosesAllInductance)
{
    const Plugin& p = PluginOf("screen");
    // Coil and screen have equal diameters and equal lengths. That is still a valid input with a
    // result of 0, whereas a coil larger than its screen is refused.
    EXPECT_TRUE(Calculate(p, {{"NumEditX5", "10"}, {"NumEditX1", "20"}, {"NumEditX2", "40"}, {"NumEditX3", "20"}, {"NumEditX4", "40"}}));
    const QStringList lines = LogText().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("=> Resulting inductance: 0 µH")));
    EXPECT_TRUE(lines.contains(QStringLiteral("=> Reducing of inductance: 100 %")));
}

// Three loops of the same size and wire that differ only in the wire's permeability: each block
// names its µ beside its own inductance (0.4 (a + b) µ / 4 = 0.015 µH per unit of µ).
TEST_F(PluginWindows, RectangularLoopBlockNamesItsPermeability)
{
    const Plugin& p = PluginOf("quad_frame");
    // All three calculations run in one window, so their blocks follow each other in the log in
    // the order of the presses.
    EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog* w) {
        TypeAll(w, p.example);
        for (const char* mu : {"1", "2", "0.5"}) {
            Type(w, "NumEditX4", QLatin1String(mu));
            Click(w, "sBitBtn2");
        }
    }));
    QStringList named;
    // Keeps two lines of each block, the permeability and the result, so the comparison shows
    // which value belongs to which.
    for (const QString& line : LogText().split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("µ =")) || line.startsWith(QStringLiteral("=>")))
            named << line;
    // From µ = 1 to 2 the inductance rises by 0.015, from 0.263 to 0.278 µH; at 0.5 it falls by
    // half of that, to 0.256.
    EXPECT_EQ(named.join(u'\n').toStdString(), "\tRelative permeability of a wire µ = 1\n=>Inductance: 0.263 µH\n"
                                              "\tRelative permeability of a wire µ = 2\n=>Inductance: 0.278 µH\n"
                                              "\tRelative permeability of a wire µ = 0.5\n=>Inductance: 0.256 µH");
}

TEST_F(PluginWindows, RectangularLoopInformationHint)
{
    const Plugin& p = PluginOf("quad_frame");
    for (const char* language : {"ENGLISH", "RUSSIAN"}) {
        Ini().WriteString(QStringLiteral("Language"), QStringLiteral("Default"), QLatin1String(language));
        QString hint;
        EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog* w) {
            Click(w, "sSpeedButton1");
            // The tooltip's text is global to the application, so it is read straight after the
            // click and passed through Own before it leaves the callback.
            hint = Own(QToolTip::text());
        }));
        if (qstrcmp(language, "RUSSIAN") == 0) {
            EXPECT_EQ(hint, QStringLiteral("a, b - размеры рамки в мм\nd - диаметр провода рамки мм\n"
                                           "µ - относительная магнитная проницаемость \nметалла из которого изготовлена рамка\n"
                                           "(для немагнитных металлов µ~1)\n"));
        } else {
            EXPECT_EQ(hint, QStringLiteral("a, b - loop dimensions mm\nd - wire diameter mm\nµ - magnetic permrability \n"
                                           "of loop metal\n(for non magnetic µ~1)\n"));
        }
        // Hides the hint, so that the next language cannot be judged by a text left over from this
        // one.
        QToolTip::hideText();
    }
}

// N 4.2 is computed as 5 turns, and the block says so.
TEST_F(PluginWindows, MeanderCountsAndShowsWholeTurns)
{
    const Plugin& p = PluginOf("zigzag_board");
    Inputs inputs = p.example;
    // Comes after the example's own "5" for the same edit and therefore replaces it.
    inputs.emplace_back("NumEditX2", "4.2");
    EXPECT_TRUE(Calculate(p, inputs));
    const QStringList lines = LogText().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("\tNumber of turns: N = 5"))) << LogText().toStdString();
    EXPECT_FALSE(LogText().contains(QStringLiteral("4.2")));
    // The same inductance and length as in the worked example with 5 turns, so the rounded count
    // is used in the calculation and not only in the text.
    EXPECT_TRUE(lines.contains(QStringLiteral("=>Inductance: 67.515 nH")));
    EXPECT_TRUE(lines.contains(QStringLiteral("=>Length of winding: 40 mm")));
}

TEST_F(PluginWindows, RunWhileTheWindowIsOpenOpensNothing)
{
    for (const Plugin& p : Plugins) {
        int dialogs = 0;
        EXPECT_TRUE(RunPlugin(Item(p), [&](QDialog*) {
            // Triggers the item of the plug-in whose window is already open.
            Item(p)->trigger();   // returns at once
            // Counts the visible dialogs of the whole application: one is the window already open,
            // a second could be another plug-in window or a message box.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QDialog*>(w) && w->isVisible())
                    ++dialogs;
        }));
        EXPECT_EQ(dialogs, 1) << p.file;
    }
}

} // namespace
