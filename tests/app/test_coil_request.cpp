// The Calculate request of the tab "Coil", driven through the window: the numbered block of each
// coil form with its input lines and the engine's results, the checks that stop a request, the
// picture, the wait window, a fault inside a routine, and the additional single-layer results.
#include "test_coil_fixture.h"

#include "app/_Options.h"
#include "app/_wait.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QSlider>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

namespace {

QString Num(long double v) { return DisplayNumber(v, 1); }

// Runs the application's loop, as the program does, from a first step until something ends the
// program; a hang fails the test instead of holding it until ctest's timeout.
void RunTheProgram(const std::function<void()>& first)
{
    std::promise<void> ended;
    std::thread watchdog([done = ended.get_future()] {
        if (done.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
            std::fputs("The program did not end\n", stderr);
            std::_Exit(1);
        }
    });
    QTimer::singleShot(0, first);
    QApplication::exec();
    ended.set_value();
    watchdog.join();
}

// The results each form writes and the fields its report keeps were computed once from the
// engine and are written down here, so a wrong argument passed on by the window shows.
struct FormCase {
    const char* name;
    int form;
    int variant;
    const char* language;
    long double inductance;
    Rows rows;      // row, value in the display unit
    int insulation; // item of sComboBox2, -1: untouched
    QStringList inputs;
    QStringList results;
    std::function<void(const TIData&)> stored; // fields the report wrote into d
};

const QString Mu = QString::fromUtf8("\u00B5");

// The close-wound coil of 5 uH on a 10 mm former, wound with 0.5 mm wire (0.55 mm insulated).
const QStringList CloseWoundResults{
    "=>Winding length l: 18.878 mm", "=>Length of wire without ends 1.105 m", "=>Number of turns N: 33.324"};

long double Stored(const Extended& field) { return static_cast<long double>(field); }

std::vector<FormCase> FormCases()
{
    std::vector<FormCase> cases;

    cases.push_back({"loop", 0, 0, "ENGLISH", 0.1L, {{1, 1}, {2, 10}}, -1,
        {"\tWorking frequency f: 10 MHz", "\tWire diameter d: 1 mm"},
        {"=>Loop diameter D: 39.687 mm", "=>Coil constructive q-factor: Q = 188"},
        [](const TIData& d) { EXPECT_EQ(Stored(d.D_loop), 39.687L); }});

    cases.push_back({"close-wound, wire diameter given", 1, 0, "ENGLISH", 5, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}}, -1,
        {"\tWorking frequency f: 1 MHz", "\tFormer diameter D: 10 mm", "\tWire diameter d: 0.5 mm",
            "\tWire diameter with insulation k: 0.55 mm"},
        CloseWoundResults,
        [](const TIData& d) {
            EXPECT_EQ(Stored(d.w), 33.324L);
            EXPECT_EQ(Stored(d.L1), 18.878L);
            EXPECT_EQ(Stored(d.Capacity), 5066.059L); // resonates with 5 uH at 1 MHz
        }});

    cases.push_back({"close-wound, winding length given", 1, 1, "ENGLISH", 5, {{1, 10}, {2, 10}, {5, 1}}, -1,
        {"\tWorking frequency f: 1 MHz", "\tFormer diameter D: 10 mm", "\tWinding length l: 10 mm"},
        // (N + 1)·k = 27.636 × 1.07 × 0.337 = 9.965 mm: the 10 mm within the search's 0.1 mm.
        {"=>Wire diameter d: 0.337 mm", "=>Number of turns N: 26.636"},
        [](const TIData& d) {
            EXPECT_EQ(Stored(d.Dw1), 0.337L);
            // The insulated diameter is estimated 7 % over the bare one.
            EXPECT_EQ(Stored(d.k1), 0.337L * 0.07L + 0.337L);
        }});

    cases.push_back({"close-wound in Russian", 1, 0, "RUSSIAN", 5, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}}, 0,
        {"\tWorking frequency f: 1 MHz", "\tFormer diameter D: 10 mm", "\tWire insulation Manual",
            "\tWire diameter d: 0.5 mm", "\tWire diameter with insulation k: 0.55 mm"},
        CloseWoundResults, nullptr});

    cases.push_back({"pitched", 2, 0, "ENGLISH", 5, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 1}}, -1,
        {"\tFormer diameter D: 10 mm", "\tWire diameter d: 0.5 mm", "\tWire diameter with insulation k: 0.55 mm",
            "\tWinding pitch p: 1 mm", "\tWorking frequency f: 1 MHz"},
        {"=>Winding length l: 51.455 mm", "=>Length of wire without ends 1.673 m", "=>Number of turns N: 50.455"},
        [](const TIData& d) {
            EXPECT_EQ(Stored(d.w), 50.455L);
            EXPECT_EQ(Stored(d.L1), 51.455L);
        }});

    cases.push_back({"polygon", 3, 0, "ENGLISH", 5, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 6}, {7, 1}}, -1,
        {"\tWorking frequency f: 1 MHz", "\tFormer diameter D: 10 mm", "\tWire diameter d: 0.5 mm",
            "\tWire diameter with insulation k: 0.55 mm", "\tWinding pitch p: 1 mm",
            "\tNumber of sides of the former n: 6"},
        {"=>Winding length l: 60.847 mm", "=>Length of wire without ends 1.895 m", "=>Number of turns N: 59.847"},
        nullptr});

    cases.push_back({"multilayer, wire given", 4, 0, "ENGLISH", 50, {{1, 10}, {2, 10}, {3, 0.2L}, {4, 0.25L}}, -1,
        {"\tFormer diameter D: 10 mm", "\tWinding length l: 10 mm", "\tWire diameter d: 0.2 mm",
            "\tWire diameter with insulation k: 0.25 mm"},
        {"=>Thickness of the winding c: 0.75 mm", "=>Winding resistance R: 1.549  Ohm",
            "=>Necessary length of the wire: 2.78 m", "=>Number of layers: 3", "=>Number of turns N: 84"},
        [](const TIData& d) {
            EXPECT_EQ(Stored(d.Rm), 1.549L);
            EXPECT_EQ(Stored(d.Dm_c), 0.75L); // three layers of 0.25 mm
        }});

    // The insulation list passes its item as the wire type of the resistance search.
    cases.push_back({"multilayer, resistance given, insulation type 2", 4, 1, "RUSSIAN", 50, {{1, 10}, {2, 10}, {3, 1}}, 2,
        {"\tFormer diameter D: 10 mm", "\tWinding length l: 10 mm", "\tWinding resistance R: 1 Ohm",
            QString::fromUtf8("\tWire insulation: \u041F\u042D\u0412-2")},
        // Three layers of the outer diameter.
        {"=>Thickness of the winding c: 0.9 mm", "=>Wire diameter d: 0.25 mm",
            "=>Wire diameter with insulation k: 0.3 mm", "=>Necessary length of the wire: 2.776 m",
            "=>Number of layers: 3", "=>Number of turns N: 82"},
        nullptr});

    cases.push_back({"toroid", 5, 0, "ENGLISH", 10, {{1, 20}, {2, 10}, {3, 5}, {4, 0.5L}}, -1,
        {"\tOutside diameter D1: 20 mm", "\tInside diameter D2: 10 mm", "\tHeight h: 5 mm", "\tWire diameter d: 0.5 mm"},
        {"=>Number of turns N: 120.112", "=>Necessary length of the wire: 2.712 m"}, nullptr});

    cases.push_back({"ferrite ring", 6, 0, "ENGLISH", 100, {{1, 20}, {2, 10}, {3, 5}, {4, 100}, {5, 0.5L}}, -1,
        {"\tOutside diameter D1: 20 mm", "\tInside diameter D2: 10 mm", "\tHeight h: 5 mm",
            "\tMagnetic permeability " + Mu + ": 100", "\tWire diameter d: 0.5 mm"},
        {"=>Number of turns N: 37.983", "=>Necessary length of the wire: 86 cm"},
        [](const TIData& d) { EXPECT_EQ(Stored(d.w), 37.983L); }});

    cases.push_back({"pot core", 7, 0, "ENGLISH", 100,
        {{1, 30}, {2, 5.4L}, {3, 25.4L}, {4, 13.3L}, {5, 18.8L}, {6, 13.2L}, {7, 2000}}, -1,
        {"\tOutside diameter D1: 30 mm", "\tInside diameter D2: 5.4 mm", "\tWinding space diameter D3: 25.4 mm",
            "\tCentre post diameter D4: 13.3 mm", "\tCore height h1: 18.8 mm", "\tWinding space height h2: 13.2 mm",
            "\tMagnetic permeability " + Mu + ": 2000", "\tCalculation method: Method 1"},
        {"=>Number of turns N: 5.211"}, nullptr});

    cases.push_back({"square printed spiral", 8, 0, "ENGLISH", 1, {{1, 30}, {2, 10}}, -1,
        {"\tOuter diameter Do: 30 mm", "\tInner diameter Di: 10 mm", "\tRatio W / s: 0.6"},
        // s = 20/(2N): 5.54 turns on each side fill the 10 mm between the half sizes.
        {"=>Winding pitch s: 1.805 mm", "=>Width of a printing conductor W: 1.083 mm", "=>Number of turns N: 5.54"},
        [](const TIData& d) {
            EXPECT_EQ(Stored(d.D8_s), 1.805L);
            EXPECT_EQ(Stored(d.D8_W), 1.083L); // 0.6 of the pitch
            EXPECT_EQ(Stored(d.pcb_ratio), 0.6L);
        }});

    cases.push_back({"round printed spiral", 9, 0, "ENGLISH", 1, {{1, 30}, {2, 10}}, -1,
        {"\tOuter diameter Do: 30 mm", "\tInner diameter Di: 10 mm", "\tRatio W / s: 0.6"},
        {"=>Winding pitch s: 1.548 mm", "=>Width of a printing conductor W: 0.929 mm", "=>Number of turns N: 6.96"},
        nullptr});

    cases.push_back({"printed strip", 10, 0, "ENGLISH", 0.01L, {{1, 1}}, -1, {"\tWidth of a printing conductor b: 1 mm"},
        {"=>Length of a printing conductor l: 11.521 mm"}, nullptr});
    return cases;
}

} // namespace

using CoilRequestTest = CoilTabFixture;

TEST_F(CoilRequestTest, EveryCoilFormWritesItsBlock)
{
    int block = 0;
    for (const FormCase& c : FormCases()) {
        SCOPED_TRACE(c.name);
        if (!Window || Window->Lang != QLatin1String(c.language)) {
            Window.reset();
            block = 0;
            Open(QLatin1String(c.language));
        }
        T_Spirex& w = W();
        Select(c.form, c.inductance);
        Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(c.variant);
        if (c.insulation >= 0) {
            Control<QComboBox>(w, "sComboBox2")->setCurrentIndex(c.insulation);
            emit Control<QComboBox>(w, "sComboBox2")->activated(c.insulation);
        }
        Fill(c.rows);
        Control<TRichEdit>(w, "RichEdit1")->ClearAll();
        const int before = W().Reports;
        Calculate();
        ++block;
        ExpectIdle();
        ASSERT_EQ(W().Reports, before + 1);

        QStringList expected = Header(block, Num(c.inductance));
        expected << c.inputs << c.results;
        QStringList lines = LogLines();
        if (c.form >= 1 && c.form <= 3) {
            // The additional results close the block: an empty line, then Cs, Fsr, Q and ESR.
            ASSERT_EQ(lines.size(), expected.size() + 6) << lines.join("|").toStdString();
            const QStringList extra = lines.mid(expected.size());
            EXPECT_EQ(extra[0], "");
            EXPECT_TRUE(extra[2].startsWith("=>Self-capacitance: Cs = ")) << extra[2].toStdString();
            EXPECT_TRUE(extra[3].startsWith("=>Coil self-resonance frequency: Fsr = "));
            EXPECT_TRUE(extra[4].startsWith("=>Coil constructive q-factor: Q = ")
                && extra[4].endsWith(" (Material of wire: Copper)"));
            EXPECT_TRUE(extra[5].startsWith("=>Loss resistance: ESR=") && extra[5].endsWith(" Ohm"));
            lines = lines.mid(0, expected.size());
        }
        EXPECT_EQ(lines, expected);
        EXPECT_TRUE(SameRecord(w.d, W().Reported));
        if (c.stored)
            c.stored(w.d);
    }
}

TEST_F(CoilRequestTest, WarningChecksStopBeforeTheWorker)
{
    struct Case {
        const char* name;
        int form;
        Rows rows;
        const char* warning;
        int inputLines; // written before the check
    };
    const Case cases[] = {
        {"no former diameter", 1, {{1, 0}, {2, 0.5L}, {3, 0.55L}, {5, 1}}, "D = 0", 0},
        {"insulated below bare, close-wound", 1, {{1, 10}, {2, 0.5L}, {3, 0.4L}, {5, 1}}, "k < d", 2},
        {"insulated below bare, pitched", 2, {{1, 10}, {2, 0.5L}, {3, 0.4L}, {5, 1}, {6, 1}}, "k < d", 0},
        {"pitch below insulated", 3, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 0.5L}, {6, 6}, {7, 1}}, "p < k", 0},
    };
    T_Spirex& w = Open();
    int block = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.form);
        Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(0);
        Fill(c.rows);
        Control<TRichEdit>(w, "RichEdit1")->ClearAll();
        const int reports = W().Reports;
        Calculate();
        ++block;
        EXPECT_EQ(Boxes.Texts, QStringList{c.warning});
        Boxes.Texts.clear();
        ExpectIdle();
        EXPECT_EQ(W().Reports, reports);
        EXPECT_EQ(LogLines().size(), 4 + c.inputLines);
        EXPECT_EQ(LogLines().mid(0, 4), Header(block));
    }
    // The stopped requests used their numbers up.
    EXPECT_EQ(w.CalculateCount, block);
}

TEST_F(CoilRequestTest, PassingEdgesOfTheChecks)
{
    // The pitch equal to the insulated diameter, and the insulated equal to the bare one, pass.
    T_Spirex& w = Open();
    Select(2);
    Fill({{1, 10}, {2, 0.5L}, {3, 0.5L}, {5, 0.5L}, {6, 1}});
    Calculate();
    EXPECT_EQ(Boxes.Texts, QStringList());
    EXPECT_EQ(W().Reports, 1);
    ExpectIdle();
    EXPECT_EQ(w.CalculateCount, 1);
}

TEST_F(CoilRequestTest, ErrorChecksShowTheTextWithAFullStop)
{
    struct Case {
        const char* name;
        int form;
        int variant;
        Rows rows;
        const char* error;
        int inputLines;
    };
    const Case cases[] = {
        {"insulated below bare, multilayer", 4, 0, {{1, 10}, {2, 10}, {3, 0.3L}, {4, 0.2L}}, "d.k < d.Dmw.", 2},
        {"no outer diameter", 6, 0, {{1, 0}, {2, 0}, {3, 5}, {4, 100}, {5, 0.5L}}, "d.D2_outer = 0.", 0},
        {"no inner diameter", 6, 0, {{1, 20}, {2, 0}, {3, 5}, {4, 100}, {5, 0.5L}}, "d.D2_inner = 0.", 0},
        {"inner above outer", 6, 0, {{1, 10}, {2, 20}, {3, 5}, {4, 100}, {5, 0.5L}}, "d.D2_outer < d.D2_inner.", 0},
    };
    T_Spirex& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.form);
        Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(c.variant);
        Fill(c.rows);
        Control<TRichEdit>(w, "RichEdit1")->ClearAll();
        Calculate();
        EXPECT_EQ(Boxes.Texts, QStringList{c.error});
        Boxes.Texts.clear();
        ExpectIdle();
        EXPECT_EQ(W().Reports, 0);
        EXPECT_EQ(LogLines().size(), 4 + c.inputLines);
    }
}

TEST_F(CoilRequestTest, InnerDiameterEqualToOuterPasses)
{
    Open();
    Select(6, 100);
    Fill({{1, 20}, {2, 20}, {3, 5}, {4, 100}, {5, 0.5L}});
    Calculate();
    // The ring has no room for a winding: the report says so, no check stops the request.
    EXPECT_EQ(W().Reports, 1);
    Boxes.Texts.clear();
}

TEST_F(CoilRequestTest, PictureStandsBetweenTwoCarriageReturnLines)
{
    T_Spirex& w = Open();
    Select(10, 0.01L);
    Edit(1)->SetValue(1);
    w.bSetImage->setChecked(true);
    Calculate();
    const QStringList lines = LogLines();
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines.mid(0, 4), Header(1, "0.01"));
    // Each carriage-return line is an empty line of its own ended by the log's line break.
    EXPECT_EQ(lines.mid(4, 5), QStringList({"", "", QString(QChar::ObjectReplacementCharacter), "", ""}));
    EXPECT_EQ(lines[9], "\tWidth of a printing conductor b: 1 mm");

    // The block is written in red, the colour set before its header.
    for (int line : {0, 9}) {
        QTextCursor c(Control<TRichEdit>(w, "RichEdit1")->document()->findBlockByNumber(line));
        c.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0)) << line;
    }
}

TEST_F(CoilRequestTest, DisplayNumbersFollowTheLocaleAndTheGauge)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    T_Spirex& w = Open();
    w.IsAWG = 1;
    w.AWG = 24;
    Select(5);
    // AWG 24 is 0.51055 mm: the gauge's own diameter, as the line shows it.
    Fill({{1, 20}, {2, 10}, {3, 5}, {4, 0.5106L}});
    Calculate();
    const QStringList lines = LogLines();
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[7], "\tWire diameter d: 0,511 mm (AWG-24)");

    w.AWG = 0;
    Control<TRichEdit>(w, "RichEdit1")->ClearAll();
    Calculate();
    EXPECT_EQ(LogLines()[7], "\tWire diameter d: 0,511 mm");
}

TEST_F(CoilRequestTest, SidesOfThePolygonRoundHalvesToEven)
{
    T_Spirex& w = Open();
    for (const auto& [typed, stored] : std::vector<std::pair<long double, int>>{{6.5L, 6}, {7.5L, 8}}) {
        Select(3);
        Fill({{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, typed}, {7, 1}});
        Control<TRichEdit>(w, "RichEdit1")->ClearAll();
        Calculate();
        EXPECT_EQ(w.d._n1, stored);
        EXPECT_EQ(LogLines()[9], "\tNumber of sides of the former n: " + QString::number(stored));
    }
}

TEST_F(CoilRequestTest, PotCoreStoresItsVariantFirst)
{
    T_Spirex& w = Open();
    Select(7, 100);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(1);
    for (int row = 1; row <= 7; ++row)
        Edit(row)->SetValue(10 + row);
    Calculate();
    EXPECT_EQ(Ini().ReadInteger("SaveData", "Initial Data7", 0), 1);
    EXPECT_EQ(LogLines()[11], "\tCalculation method: Method 2");

    // No variant selected: the choice line cannot be written, yet the variant is stored.
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(-1);
    Control<TRichEdit>(w, "RichEdit1")->ClearAll();
    Calculate();
    EXPECT_EQ(Boxes.Texts, QStringList{"List index out of bounds (-1)"});
    Boxes.Texts.clear();
    EXPECT_EQ(Ini().ReadInteger("SaveData", "Initial Data7", 0), -1);
    EXPECT_EQ(LogLines().size(), 4 + 7);
    ExpectIdle();
}

TEST_F(CoilRequestTest, FaultInsideARoutineGivesTheWindowBack)
{
    // A printed spiral whose inner diameter exceeds the outer one cannot be computed.
    T_Spirex& w = Open();
    Select(9, 1);
    Edit(1)->SetValue(10);
    Edit(2)->SetValue(20);
    Calculate();
    EXPECT_EQ(Boxes.Texts, QStringList{"Wrong data was entered"});
    Boxes.Texts.clear();
    ExpectIdle();
    EXPECT_TRUE(SameRecord(w.d, W().Reported));

    // The window is usable: the next calculation runs.
    Edit(2)->SetValue(4);
    Control<TRichEdit>(w, "RichEdit1")->ClearAll();
    Calculate();
    EXPECT_EQ(Boxes.Texts, QStringList());
    EXPECT_EQ(W().Reports, 2);
    EXPECT_TRUE(LogLines().join("\n").contains("=>Number of turns N: "));
}

// No wire winds 37 mm for 10 nH on a 20 mm former: the block says so once, writes no zero wire
// or turns, and keeps the wire the window held.
TEST_F(CoilRequestTest, CloseWoundCoilNoWireWindsIsNotRealized)
{
    T_Spirex& w = Open();
    Select(1, 0.01L);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(1);
    Fill({{1, 20}, {2, 37}});
    w.d.Dw1 = 0.3L;
    Calculate();
    EXPECT_EQ(Boxes.Texts, QStringList());
    EXPECT_EQ(LogLines().filter(QRegularExpression("^=>")), QStringList{"=>Coil can not be realized!"});
    EXPECT_EQ(w.d.Dw1, 0.3L);
    ExpectIdle();
}

// A rebuild of the page (a tab change and back) restores each input as stored, not as shown, and
// the block's input lines show the value used: the same typed coil gives the same turns after it,
// in every unit. The inductance is typed and Calculate clicked, as the user does.
TEST_F(CoilRequestTest, ATabChangeKeepsTheTypedInputsInEveryUnit)
{
    const struct {
        const char* units;
        const char* inductance;
        Rows rows;
        QStringList inputs;
        const char* turns;
    } cases[] = {
        {"Default_inductance=mH", "0.0047", {{1, 25.4L}, {2, 0.762L}, {3, 0.8382L}, {5, 1.524L}, {6, 14}},
         {"\tCoil inductance 0.0047 mH", "\tWire diameter d: 0.762 mm", "\tWinding pitch p: 1.524 mm"}, "=>Number of turns N: 15.921"},
        {"Default_length=inch", "4.7", {{1, 1}, {2, 0.019685L}, {3, 0.023622L}, {5, 0.03937L}, {6, 14}},
         {"\tCoil inductance 4.7 \u00B5H", "\tFormer diameter D: 1 inch", "\tWire diameter d: 0.0197 inch",
             "\tWire diameter with insulation k: 0.0236 inch", "\tWinding pitch p: 0.0394 inch"}, "=>Number of turns N: 13.369"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        WriteIniText(QByteArray("[Measurement]\n") + c.units + "\n");
        InitMeasure = TMeasure{};
        T_Spirex& w = Open();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        Select(2, 1);
        Fill(c.rows);
        TNumEditX* const inductance = Control<TNumEditX>(w, "NumEditX8");
        inductance->setFocus();
        inductance->selectAll();
        QTest::keyClicks(inductance, c.inductance);
        const auto turns = [&] {
            Control<TRichEdit>(w, "RichEdit1")->ClearAll();
            QTest::mouseClick(Control<QPushButton>(w, "sButton1"), Qt::LeftButton);
            WaitForReport();
            const QStringList lines = LogLines();
            for (const QString& input : c.inputs)
                EXPECT_TRUE(lines.contains(input)) << input.toStdString() << "\n" << lines.join('\n').toStdString();
            return lines.filter(QStringLiteral("=>Number of turns")).join('|');
        };
        const std::string before = turns().toStdString();
        EXPECT_EQ(before, c.turns);
        auto* tabs = Control<QTabWidget>(w, "sPageControl1");
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0);
        EXPECT_EQ(turns().toStdString(), before);
        Window.reset();
    }
}

// A second Calculate before the first report has come (a click that reaches a button however it
// came, on any tab) starts nothing: one block, one report.
TEST_F(CoilRequestTest, SecondCalculateDuringACalculationStartsNothing)
{
    T_Spirex& w = Open();
    const auto click = [&w](const char* button) { emit Control<QPushButton>(w, button)->clicked(); };
    const auto showTab = [&w](int tab) {
        Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(tab);
        w.ShowActivePage();
    };
    const struct {
        const char* what;
        int tab;
        Rows rows; // a multilayer coil of this tab
        const char* first;
        const char* second;
    } ways[] = {
        {"Coil twice", 0, {{1, 10}, {2, 10}, {3, 0.1L}, {4, 0.13L}}, "sButton1", "sButton1"},
        {"Inductance twice", 1, {}, "sButton2", "sButton2"},
        {"the LC circuit during a coil's calculation", 0, {{1, 10}, {2, 10}, {3, 0.1L}, {4, 0.13L}}, "sButton1", "sBitBtn1"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        Select(4, 1000);
        showTab(way.tab);
        if (way.tab == 1) {
            const char* const edits[] = {"NumEditX9", "NumEditX10", "NumEditX11", "NumEditX12", "NumEditX13"};
            const long double values[] = {20, 20, 5, 0.3L, 0.35L};
            for (int i = 0; i < 5; ++i)
                Control<TNumEditX>(w, edits[i])->SetValue(values[i]);
        } else {
            Fill(way.rows);
        }
        Control<TRichEdit>(w, "RichEdit1")->ClearAll();
        const int reports = W().Reports;
        click(way.first);
        click(way.second);
        WaitForReport();
        const QStringList lines = LogLines();
        EXPECT_EQ(lines.filter(QRegularExpression(" -{40}$")).size(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(W().Reports, reports + 1);
        ExpectIdle();
    }
}

// Closing the window during the longest search of the tab (the wire diameter of a long coil, its
// integrals on the engine's threads): the close waits for the worker and drops its report, so no
// worker outlives the window, nor the engine's threads when the program ends.
TEST_F(CoilRequestTest, ClosingDuringACalculationEndsTheWorkerFirst)
{
    T_Spirex& w = Open();
    Select(1, 200);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(1);
    Fill({{1, 10}, {2, 150}, {5, 1}});
    Control<QPushButton>(w, "sButton1")->click();
    ASSERT_TRUE(w.Calculating());
    const QStringList lines = LogLines();
    const QPointer<TThreadCalculate> worker = w.Worker();
    ASSERT_TRUE(worker);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(worker.isNull()); // ended and deleted before the close returned
    ExpectIdle();
    QApplication::processEvents();
    EXPECT_EQ(LogLines(), lines);
    EXPECT_EQ(W().Reports, 0);
    Window.reset();
    QApplication::processEvents();
}

// The program is asked to end (the desktop session ends, or anything quits the application)
// while the report's error box is open, on its own or inside the wait of OK in Options: the close
// cannot wait for the worker, which waits for that very report. The program ends, saving as a
// close does, and neither the report, once its box has gone, nor Options touches anything of the
// closed window.
TEST_F(CoilRequestTest, EndingTheProgramWithTheReportsErrorBoxOpenSavesAndEnds)
{
    for (const bool inOptions : {false, true}) {
        SCOPED_TRACE(inOptions ? "inside the wait of Options" : "on its own");
        T_Spirex& w = Open();
        Select(9, 1);
        Edit(1)->SetValue(10); // inner diameter above the outer: the routine fails
        Edit(2)->SetValue(20);
        QPointer<TThreadCalculate> worker;
        Boxes.Answer = [&](QMessageBox*) {
            worker = w.Worker();
            QFile::remove(IniPath()); // only the closing writes can make it again
            QApplication::quit();
        };
        std::unique_ptr<TfmOptions> options;
        RunTheProgram([&] {
            Control<QPushButton>(w, "sButton1")->click();
            if (inOptions) {
                options = std::make_unique<TfmOptions>(&w);
                options->show();
                options->sBitBtn1->click(); // waits: the report comes inside this wait
            }
        });

        EXPECT_EQ(Boxes.Texts, QStringList{"Wrong data was entered"});
        Boxes.Clear();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(W().Reports, 0);
        EXPECT_EQ(Ini().ReadFloat("Data", "D9_1", -1), 10);
        EXPECT_EQ(Ini().ReadFloat("Data", "D9_2", -1), 20);
        ExpectIdle();
        // The worker has run out; the window's end deletes it if its own end has not yet.
        if (worker) {
            EXPECT_TRUE(worker->wait(QDeadlineTimer(10000)));
        }
        options.reset();
        Window.reset();
        QApplication::processEvents();
    }
}

// The program is asked to end while OK in Options waits for a running calculation: the wait
// returns with the main window closed and its settings released, and Options touches neither.
TEST_F(CoilRequestTest, EndingTheProgramWhileOptionsWaitsSavesAndEnds)
{
    T_Spirex& w = Open();
    Select(1, 200);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(1);
    Fill({{1, 10}, {2, 150}, {5, 1}});
    bool waited = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!fmOptions || !fmOptions->isVisible())
            return;
        if (fmOptions->isEnabled()) {
            // Not from this slot: the wait would hold the poll's own timer.
            QTimer::singleShot(0, fmOptions->sBitBtn1, &QPushButton::click);
        } else if (!waited) {
            waited = true;
            QFile::remove(IniPath()); // only the closing writes can make it again
            QApplication::quit();
        }
    });
    poll.start(5);
    RunTheProgram([&w] {
        Control<QPushButton>(w, "sButton1")->click();
        Control<QAction>(w, "Options1")->trigger();
    });

    EXPECT_TRUE(waited);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(W().Reports, 0);
    EXPECT_EQ(Ini().ReadFloat("Data", "L1", -1), 150);
    ExpectIdle();
    Window.reset();
    QApplication::processEvents();
}

namespace {
// Counts how often a widget is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget* w) { w->installEventFilter(this); }
    int Shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++Shown;
        return false;
    }
};
} // namespace

TEST_F(CoilRequestTest, WaitWindowOnlyForCalculationsOutlastingTheTimer)
{
    TWaitForm wait;
    WaitForm = &wait;
    ShowCounter shown(&wait);
    T_Spirex& w = Open();
    EXPECT_EQ(Control<QTimer>(w, "Timer1")->interval(), 1000);

    // A quick calculation: the report stops the timer before it fires.
    Select(10, 0.01L);
    Edit(1)->SetValue(1);
    Calculate();
    QTest::qWait(1300);
    EXPECT_EQ(shown.Shown, 0);
    EXPECT_FALSE(wait.isVisible());

    // A calculation that outlasts the timer (the interval shortened so the test need not wait a
    // second): the wait window shows, animates, and the report hides it.
    Control<QTimer>(w, "Timer1")->setInterval(1);
    Select(0, 1e9L);
    Edit(1)->SetValue(1);
    Edit(2)->SetValue(1);
    Control<QPushButton>(w, "sButton1")->click();
    QElapsedTimer clock;
    clock.start();
    bool animated = false;
    while (w.Calculating() && clock.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        animated = animated || (wait.isVisible() && wait.JvGIFAnimator1->Animate());
    }
    EXPECT_EQ(shown.Shown, 1);
    EXPECT_TRUE(animated);
    EXPECT_FALSE(wait.isVisible());
    EXPECT_FALSE(wait.JvGIFAnimator1->Animate());
    ExpectIdle();
    EXPECT_EQ(LogLines().last(), "Coil can not be realized!");
    WaitForm = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Additional single-layer results

namespace {
// A close-wound coil with its self-resonance frequency in MHz, computed once from the engine at
// the default accuracy of three decimals (the turns are rounded to it), to the last bit: the
// limit of the working frequency is tested on both sides.
struct SingleLayerCoil {
    long double L = 5, D = 10, d = 0.5L, k = 0.55L;
    long double Fsr = 114.933763797887394567L; // Cs = 0.3835 pF
};
} // namespace

class AdditionalResultsTest : public CoilTabFixture {
protected:
    // The close-wound coil as form 1, or the same winding as form 2 (pitch = insulated diameter).
    QStringList Run(int form, long double frequencyKHz)
    {
        Select(form, Coil.L);
        Control<TRadioGroup>(W(), "sRadioGroup1")->SetItemIndex(0);
        Edit(1)->SetValue(Coil.D);
        Edit(2)->SetValue(Coil.d);
        Edit(3)->SetValue(Coil.k);
        if (form == 2)
            Edit(5)->SetValue(Coil.k);
        Edit(form == 1 ? 5 : 6)->SetValue(frequencyKHz / InitMeasure.dwFrequencyMultiplier);
        Control<TRichEdit>(W(), "RichEdit1")->ClearAll();
        Calculate();
        return LogLines();
    }

    static QString LineStarting(const QStringList& lines, const QString& start)
    {
        for (const QString& l : lines)
            if (l.startsWith(start))
                return l;
        return QString();
    }

    SingleLayerCoil Coil;
};

TEST_F(AdditionalResultsTest, SelfCapacitanceDecimals)
{
    Open();
    InitMeasure.dwAccuracy = 5;
    // Close-wound: two decimals; pitched: the chosen accuracy.
    EXPECT_EQ(LineStarting(Run(1, 1000), "=>Self-capacitance"), "=>Self-capacitance: Cs = 0.38 pF");
    EXPECT_EQ(LineStarting(Run(2, 1000), "=>Self-capacitance"), "=>Self-capacitance: Cs = 0.38351 pF");
}

TEST_F(AdditionalResultsTest, WorkingFrequencyAtExactlySevenTenthsOfFsrIsNotTooHigh)
{
    Open();
    W().tbAddResult->setChecked(true);
    InitMeasure.dwFrequencyMultiplier = 1; // kHz: the typed frequency is stored exactly
    const long double limit = 700.0L * Coil.Fsr;

    QStringList lines = Run(1, limit);
    EXPECT_TRUE(lines.contains("------------ Additional results for parallel LC circuit -------------"))
        << lines.join("|").toStdString();
    EXPECT_EQ(LineStarting(lines, "=>Working frequency"), QString());

    lines = Run(1, std::nextafter(limit, 2 * limit));
    EXPECT_EQ(lines.last(), "=>Working frequency> 0.7 * Coil self-resonance frequency!");
    EXPECT_FALSE(lines.join("\n").contains("Additional results for parallel LC circuit"));
}

TEST_F(AdditionalResultsTest, AddResultUpEndsWithTheLossResistance)
{
    Open();
    ASSERT_FALSE(W().tbAddResult->isChecked());
    const long double tooHigh = 2000.0L * Coil.Fsr;
    const QStringList lines = Run(1, tooHigh);
    EXPECT_TRUE(lines.last().startsWith("=>Loss resistance: ESR=")) << lines.join("|").toStdString();
}

// The circuit block of a 10 uH coil at 1000 kHz whose own capacitance exceeds the resonating one.
// Through the request the working frequency is at most 0.7 Fsr, so C is over twice Cs; the block
// itself is run with the worker's own method, writing into the window's log.
TEST_F(AdditionalResultsTest, CircuitBlockWithNegativeCk)
{
    T_Spirex& w = Open();
    InitMeasure.dwAccuracy = 2;
    TIData d{};
    d.Induct = 10;
    d.Frequency = 1000;
    auto* worker = new TThreadCalculate(false, d, InitMeasure, 11, Cu, 0, 0, 0, &w);
    QObject::disconnect(worker, &QThread::finished, worker, &QObject::deleteLater);
    while (!worker->isFinished())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    Control<TRichEdit>(w, "RichEdit1")->ClearAll();

    const long double C = 2533.03L; // resonates with 10 uH at 1 MHz
    worker->ShowCircuitResult(100, C + 100);
    // rho = sqrt(L / C) = 62.8 Ohm, Q = 1 / (1 / 100 + 0.001) = 90.9: Re = rho Q, 3 dB band f / Q.
    EXPECT_EQ(LogLines(), QStringList({"", "", "------------ Additional results for parallel LC circuit -------------",
                              "=> Circuit capacitance:: Ck = -100 pF",
                              QString::fromUtf8("=> Characteristic impedance: \u03C1 = 63 Ohm"),
                              "=> Equivalent resistance Re = 5.71 kOhm",
                              QString::fromUtf8("=> Bandwidth: 3dB\u0394f = 11 kHz")}));
    EXPECT_EQ(static_cast<long double>(worker->d.Capacity), C);
    delete worker;
}

TEST_F(AdditionalResultsTest, CircuitBlockFollowsTheChosenCapacitanceUnit)
{
    Open();
    W().tbAddResult->setChecked(true);
    InitMeasure.dwCapacityMultiplier = 1000;
    InitMeasure.ssCapacityMeasureUnit = "nF";
    const QStringList lines = Run(1, 1000);
    // 5066.059 pF resonate with 5 uH at 1 MHz; less the coil's own 0.38 pF, in nF.
    EXPECT_EQ(LineStarting(lines, "=> Circuit capacitance"), "=> Circuit capacitance:: Ck = 5.066 nF");
    EXPECT_EQ(static_cast<long double>(W().d.Capacity), 5066.059L);
}
