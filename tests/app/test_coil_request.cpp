// The Calculate request of the tab "Coil", driven through the window: the numbered block of each
// coil form with its input lines and the engine's results, the checks that stop a request, the
// picture, the wait window, a fault inside a routine, and the additional single-layer results.
#include "test_coil_fixture.h"

#include "engine/EMathError.h"
#include "engine/Mathematics.h"
#include "engine/_calculate.h"
#include "engine/_calculate_Cs.h"
#include "engine/_calculate_Q.h"
#include "app/_wait.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QSlider>
#include <cmath>
#include <functional>

namespace {

QString Num(long double v, long double m = 1) { return DisplayNumber(v, m); }

// The report's wire line for a wire length in metres.
QString WireResult(const QString& label, long double metres)
{
    QString unit;
    const long double v = LengthToText(unit, metres, InitMeasure.dwLengthMultiplier);
    return "=>" + label + " " + Num(v) + " " + unit;
}

struct FormCase {
    const char* name;
    int form;
    int variant;
    const char* language;
    long double inductance;
    std::vector<std::pair<int, long double>> rows; // row, value in the display unit
    int insulation;                                // item of sComboBox2, -1: untouched
    QStringList inputs;
    std::function<QStringList()> results;
    std::function<void(const TIData&)> stored;     // fields the report wrote into d
};

const QString Mu = QString::fromUtf8("\u00B5");

std::vector<FormCase> FormCases()
{
    std::vector<FormCase> cases;

    cases.push_back({"loop", 0, 0, "ENGLISH", 0.1L, {{1, 1}, {2, 10}}, -1,
        {"\tWorking frequency f: 10 MHz", "\tWire diameter d: 1 mm"},
        [] {
            const long double D = LoopDiameterForInductance(1, 0.1L);
            return QStringList{"=>Loop diameter D: " + Num(D) + " mm",
                "=>Coil constructive q-factor: Q = " + QString::number(LoopQualityFactor(Cu, 0.1L, D, 1, 10000))};
        },
        [](const TIData& d) { EXPECT_EQ(static_cast<long double>(d.D_loop), LoopDiameterForInductance(1, 0.1L)); }});

    cases.push_back({"close-wound, wire diameter given", 1, 0, "ENGLISH", 5, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}}, -1,
        {"\tWorking frequency f: 1 MHz", "\tFormer diameter D: 10 mm", "\tWire diameter d: 0.5 mm",
            "\tWire diameter with insulation k: 0.55 mm"},
        [] {
            TCoil1Result r;
            SingleLayerTurns(r, 10, 0.5L, 0.55L, 0.55L, 5);
            return QStringList{"=>Winding length l: " + Num(r.sec) + " mm",
                WireResult("Length of wire without ends", r.thd), "=>Number of turns N: " + Num(r.w)};
        },
        [](const TIData& d) {
            TCoil1Result r;
            SingleLayerTurns(r, 10, 0.5L, 0.55L, 0.55L, 5);
            EXPECT_EQ(static_cast<long double>(d.w), r.w);
            EXPECT_EQ(static_cast<long double>(d.L1), r.sec);
            EXPECT_EQ(static_cast<long double>(d.Capacity), ResonanceCapacity(5, 1000));
        }});

    cases.push_back({"close-wound, winding length given", 1, 1, "ENGLISH", 5, {{1, 10}, {2, 10}, {5, 1}}, -1,
        {"\tWorking frequency f: 1 MHz", "\tFormer diameter D: 10 mm", "\tWinding length l: 10 mm"},
        [] {
            TCoil1Result r;
            SingleLayerWireDiameter(r, 10, 10, 5);
            return QStringList{"=>Wire diameter d: " + Num(r.sec) + " mm", "=>Number of turns N: " + Num(r.w)};
        },
        [](const TIData& d) {
            TCoil1Result r;
            SingleLayerWireDiameter(r, 10, 10, 5);
            EXPECT_EQ(static_cast<long double>(d.Dw1), r.sec);
            EXPECT_EQ(static_cast<long double>(d.k1), r.sec * 0.07L + r.sec);
        }});

    cases.push_back({"close-wound in Russian", 1, 0, "RUSSIAN", 5, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}}, 0,
        {"\tWorking frequency f: 1 MHz", "\tFormer diameter D: 10 mm", "\tWire insulation Manual",
            "\tWire diameter d: 0.5 mm", "\tWire diameter with insulation k: 0.55 mm"},
        [] {
            TCoil1Result r;
            SingleLayerTurns(r, 10, 0.5L, 0.55L, 0.55L, 5);
            return QStringList{"=>Winding length l: " + Num(r.sec) + " mm",
                WireResult("Length of wire without ends", r.thd), "=>Number of turns N: " + Num(r.w)};
        },
        nullptr});

    cases.push_back({"pitched", 2, 0, "ENGLISH", 5, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 1}}, -1,
        {"\tFormer diameter D: 10 mm", "\tWire diameter d: 0.5 mm", "\tWire diameter with insulation k: 0.55 mm",
            "\tWinding pitch p: 1 mm", "\tWorking frequency f: 1 MHz"},
        [] {
            TCoil1Result r;
            SingleLayerTurns(r, 10, 0.5L, 0.55L, 1, 5);
            return QStringList{"=>Winding length l: " + Num(r.sec) + " mm",
                WireResult("Length of wire without ends", r.thd), "=>Number of turns N: " + Num(r.w)};
        },
        [](const TIData& d) {
            TCoil1Result r;
            SingleLayerTurns(r, 10, 0.5L, 0.55L, 1, 5);
            EXPECT_EQ(static_cast<long double>(d.w), r.w);
            EXPECT_EQ(static_cast<long double>(d.L1), r.sec);
        }});

    cases.push_back({"polygon", 3, 0, "ENGLISH", 5, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 6}, {7, 1}}, -1,
        {"\tWorking frequency f: 1 MHz", "\tFormer diameter D: 10 mm", "\tWire diameter d: 0.5 mm",
            "\tWire diameter with insulation k: 0.55 mm", "\tWinding pitch p: 1 mm",
            "\tNumber of sides of the former n: 6"},
        [] {
            TCoil1Result r;
            PolygonTurns(6, r, 10, 0.5L, 0.55L, 1, 5);
            return QStringList{"=>Winding length l: " + Num(r.sec) + " mm",
                WireResult("Length of wire without ends", r.thd), "=>Number of turns N: " + Num(r.w)};
        },
        nullptr});

    cases.push_back({"multilayer, wire given", 4, 0, "ENGLISH", 50, {{1, 10}, {2, 10}, {3, 0.2L}, {4, 0.25L}}, -1,
        {"\tFormer diameter D: 10 mm", "\tWinding length l: 10 mm", "\tWire diameter d: 0.2 mm",
            "\tWire diameter with insulation k: 0.25 mm"},
        [] {
            TCoil1Result r;
            MultilayerTurns(r, 10, 10, 0.2L, 0.25L, 50);
            return QStringList{"=>Thickness of the winding c: " + Num(r.sec * 0.25L) + " mm",
                "=>Winding resistance R: " + Num(r.fourth) + "  Ohm", WireResult("Necessary length of the wire:", r.thd),
                "=>Number of layers: " + Num(r.sec), "=>Number of turns N: " + Num(r.w)};
        },
        [](const TIData& d) {
            TCoil1Result r;
            MultilayerTurns(r, 10, 10, 0.2L, 0.25L, 50);
            EXPECT_EQ(static_cast<long double>(d.Rm), r.fourth);
            EXPECT_EQ(static_cast<long double>(d.Dm_c), r.sec * 0.25L);
        }});

    // The insulation list passes its item as the wire type of the resistance search.
    cases.push_back({"multilayer, resistance given, insulation type 2", 4, 1, "RUSSIAN", 50, {{1, 10}, {2, 10}, {3, 1}}, 2,
        {"\tFormer diameter D: 10 mm", "\tWinding length l: 10 mm", "\tWinding resistance R: 1 Ohm",
            QString::fromUtf8("\tWire insulation: \u041F\u042D\u0412-2")},
        [] {
            TCoil1Result r;
            MultilayerTurnsByResistance(2, r, 10, 10, 1, 50);
            return QStringList{"=>Thickness of the winding c: " + Num(r.sec * r.fourth) + " mm",
                "=>Wire diameter d: " + Num(r.fourth) + " mm", "=>Wire diameter with insulation k: " + Num(r.five) + " mm",
                WireResult("Necessary length of the wire:", r.thd), "=>Number of layers: " + Num(r.sec),
                "=>Number of turns N: " + Num(r.w)};
        },
        nullptr});

    cases.push_back({"toroid", 5, 0, "ENGLISH", 10, {{1, 20}, {2, 10}, {3, 5}, {4, 0.5L}}, -1,
        {"\tOutside diameter D1: 20 mm", "\tInside diameter D2: 10 mm", "\tHeight h: 5 mm", "\tWire diameter d: 0.5 mm"},
        [] {
            TCoil1Result r;
            ToroidTurns(r, 20, 10, 5, 10, 0.5L);
            return QStringList{"=>Number of turns N: " + Num(r.w), WireResult("Necessary length of the wire:", r.sec)};
        },
        nullptr});

    cases.push_back({"ferrite ring", 6, 0, "ENGLISH", 100, {{1, 20}, {2, 10}, {3, 5}, {4, 100}, {5, 0.5L}}, -1,
        {"\tOutside diameter D1: 20 mm", "\tInside diameter D2: 10 mm", "\tHeight h: 5 mm",
            "\tMagnetic permeability " + Mu + ": 100", "\tWire diameter d: 0.5 mm"},
        [] {
            TCoil1Result r;
            FerriteRingTurns(r, 20, 10, 5, 100, 100, 0.5L);
            return QStringList{"=>Number of turns N: " + Num(r.w), WireResult("Necessary length of the wire:", r.sec)};
        },
        [](const TIData& d) {
            TCoil1Result r;
            FerriteRingTurns(r, 20, 10, 5, 100, 100, 0.5L);
            EXPECT_EQ(static_cast<long double>(d.w), r.w);
        }});

    cases.push_back({"pot core", 7, 0, "ENGLISH", 100,
        {{1, 30}, {2, 5.4L}, {3, 25.4L}, {4, 13.3L}, {5, 18.8L}, {6, 13.2L}, {7, 2000}}, -1,
        {"\tOutside diameter D1: 30 mm", "\tInside diameter D2: 5.4 mm", "\tWinding space diameter D3: 25.4 mm",
            "\tCentre post diameter D4: 13.3 mm", "\tCore height h1: 18.8 mm", "\tWinding space height h2: 13.2 mm",
            "\tMagnetic permeability " + Mu + ": 2000", "\tCalculation method: Method 1"},
        [] {
            return QStringList{"=>Number of turns N: "
                               + Num(PotCoreTurns(0, 30, 5.4L, 25.4L, 13.3L, 18.8L, 13.2L, 2000, 100))};
        },
        nullptr});

    cases.push_back({"square printed spiral", 8, 0, "ENGLISH", 1, {{1, 30}, {2, 10}}, -1,
        {"\tOuter diameter Do: 30 mm", "\tInner diameter Di: 10 mm", "\tRatio W / s: 0.6"},
        [] {
            TCoil1Result r;
            SquareSpiralTurns(r, 30, 10, 0.6L, 1);
            return QStringList{"=>Winding pitch s: " + Num(r.sec) + " mm",
                "=>Width of a printing conductor W: " + Num(r.thd) + " mm", "=>Number of turns N: " + Num(r.w)};
        },
        [](const TIData& d) {
            TCoil1Result r;
            SquareSpiralTurns(r, 30, 10, 0.6L, 1);
            EXPECT_EQ(static_cast<long double>(d.D8_s), r.sec);
            EXPECT_EQ(static_cast<long double>(d.D8_W), r.thd);
            EXPECT_EQ(static_cast<long double>(d.pcb_ratio), 0.6L);
        }});

    cases.push_back({"round printed spiral", 9, 0, "ENGLISH", 1, {{1, 30}, {2, 10}}, -1,
        {"\tOuter diameter Do: 30 mm", "\tInner diameter Di: 10 mm", "\tRatio W / s: 0.6"},
        [] {
            TCoil1Result r;
            PcbSpiralTurns(r, 30, 10, 0.6L, 1);
            return QStringList{"=>Winding pitch s: " + Num(r.sec) + " mm",
                "=>Width of a printing conductor W: " + Num(r.thd) + " mm", "=>Number of turns N: " + Num(r.w)};
        },
        nullptr});

    cases.push_back({"printed strip", 10, 0, "ENGLISH", 0.01L, {{1, 1}}, -1, {"\tWidth of a printing conductor b: 1 mm"},
        [] { return QStringList{"=>Length of a printing conductor l: " + Num(StripLengthForInductance(1, 0.01L)) + " mm"}; },
        nullptr});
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
        w.sRadioGroup1->SetItemIndex(c.variant);
        if (c.insulation >= 0) {
            w.sComboBox2->setCurrentIndex(c.insulation);
            w.sComboBox2Change();
        }
        for (const auto& [row, value] : c.rows)
            Edit(row)->SetValue(value);
        w.RichEdit1->ClearAll();
        const int before = W().Reports;
        Calculate();
        ++block;
        ExpectIdle();
        ASSERT_EQ(W().Reports, before + 1);

        QStringList expected = Header(block, Num(c.inductance));
        expected << c.inputs << c.results();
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
        std::vector<std::pair<int, long double>> rows;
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
        w.sRadioGroup1->SetItemIndex(0);
        for (const auto& [row, value] : c.rows)
            Edit(row)->SetValue(value);
        w.RichEdit1->ClearAll();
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
    for (const auto& [row, value] : std::vector<std::pair<int, long double>>{{1, 10}, {2, 0.5L}, {3, 0.5L}, {5, 0.5L}, {6, 1}})
        Edit(row)->SetValue(value);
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
        std::vector<std::pair<int, long double>> rows;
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
        w.sRadioGroup1->SetItemIndex(c.variant);
        for (const auto& [row, value] : c.rows)
            Edit(row)->SetValue(value);
        w.RichEdit1->ClearAll();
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
    for (const auto& [row, value] : std::vector<std::pair<int, long double>>{{1, 20}, {2, 20}, {3, 5}, {4, 100}, {5, 0.5L}})
        Edit(row)->SetValue(value);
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
        QTextCursor c(w.RichEdit1->document()->findBlockByNumber(line));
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
    for (const auto& [row, value] : std::vector<std::pair<int, long double>>{{1, 20}, {2, 10}, {3, 5}, {4, 0.5L}})
        Edit(row)->SetValue(value);
    Calculate();
    const QStringList lines = LogLines();
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[7], "\tWire diameter d: 0,5 mm (AWG-24)");

    w.AWG = 0;
    w.RichEdit1->ClearAll();
    Calculate();
    EXPECT_EQ(LogLines()[7], "\tWire diameter d: 0,5 mm");
}

TEST_F(CoilRequestTest, SidesOfThePolygonRoundHalvesToEven)
{
    T_Spirex& w = Open();
    for (const auto& [typed, stored] : std::vector<std::pair<long double, int>>{{6.5L, 6}, {7.5L, 8}}) {
        Select(3);
        for (const auto& [row, value] :
            std::vector<std::pair<int, long double>>{{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, typed}, {7, 1}})
            Edit(row)->SetValue(value);
        w.RichEdit1->ClearAll();
        Calculate();
        EXPECT_EQ(w.d._n1, stored);
        EXPECT_EQ(LogLines()[9], "\tNumber of sides of the former n: " + QString::number(stored));
    }
}

TEST_F(CoilRequestTest, PotCoreStoresItsVariantFirst)
{
    T_Spirex& w = Open();
    Select(7, 100);
    for (int row = 1; row <= 7; ++row)
        Edit(row)->SetValue(10 + row);
    w.sRadioGroup1->SetItemIndex(1);
    Calculate();
    EXPECT_EQ(Ini().ReadInteger("SaveData", "Initial Data7", 0), 1);
    EXPECT_EQ(LogLines()[11], "\tCalculation method: Method 2");

    // No variant selected: the choice line cannot be written, yet the variant is stored.
    w.sRadioGroup1->SetItemIndex(-1);
    w.RichEdit1->ClearAll();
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
    w.RichEdit1->ClearAll();
    Calculate();
    EXPECT_EQ(Boxes.Texts, QStringList());
    EXPECT_EQ(W().Reports, 2);
    EXPECT_TRUE(LogLines().join("\n").contains("=>Number of turns N: "));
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
    EXPECT_EQ(w.Timer1->interval(), 1000);

    // A quick calculation: the report stops the timer before it fires.
    Select(10, 0.01L);
    Edit(1)->SetValue(1);
    Calculate();
    QTest::qWait(1300);
    EXPECT_EQ(shown.Shown, 0);
    EXPECT_FALSE(wait.isVisible());

    // A calculation that outlasts the timer (the interval shortened so the test need not wait a
    // second): the wait window shows, animates, and the report hides it.
    w.Timer1->setInterval(1);
    Select(0, 1e9L);
    Edit(1)->SetValue(1);
    Edit(2)->SetValue(1);
    w.sButton1->click();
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
constexpr long double TwoPi = 6.283185307179586L;

struct SingleLayerCoil {
    long double L = 5, D = 10, d = 0.5L, k = 0.55L;

    TCoil1Result Turns() const
    {
        TCoil1Result r;
        SingleLayerTurns(r, D, d, k, k, L);
        return r;
    }
    long double Cs() const { return SelfCapacitance(k, D + k, k * Turns().w); }
    long double Fsr() const { return 1000.0L / (TwoPi * std::sqrt(L * Cs())); }
};
} // namespace

class AdditionalResultsTest : public CoilTabFixture {
protected:
    // The close-wound coil as form 1, or the same winding as form 2 (pitch = insulated diameter).
    QStringList Run(int form, long double frequencyKHz)
    {
        Select(form, Coil.L);
        W().sRadioGroup1->SetItemIndex(0);
        Edit(1)->SetValue(Coil.D);
        Edit(2)->SetValue(Coil.d);
        Edit(3)->SetValue(Coil.k);
        if (form == 2)
            Edit(5)->SetValue(Coil.k);
        Edit(form == 1 ? 5 : 6)->SetValue(frequencyKHz / InitMeasure.dwFrequencyMultiplier);
        W().RichEdit1->ClearAll();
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
    const long double Cs = Coil.Cs();
    ASSERT_NE(RoundTo(Cs, 2), RoundTo(Cs, 5)) << "the coil's Cs needs more than two decimals";
    EXPECT_EQ(LineStarting(Run(1, 1000), "=>Self-capacitance"),
        "=>Self-capacitance: Cs = " + GeneralFormat(RoundTo(Cs, 2)) + " pF");
    EXPECT_EQ(LineStarting(Run(2, 1000), "=>Self-capacitance"),
        "=>Self-capacitance: Cs = " + GeneralFormat(RoundTo(Cs, 5)) + " pF");
}

TEST_F(AdditionalResultsTest, WorkingFrequencyAtExactlySevenTenthsOfFsrIsNotTooHigh)
{
    Open();
    W().tbAddResult->setChecked(true);
    InitMeasure.dwFrequencyMultiplier = 1; // kHz: the typed frequency is stored exactly
    const long double limit = 700.0L * Coil.Fsr();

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
    const long double tooHigh = 2000.0L * Coil.Fsr();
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
    w.RichEdit1->ClearAll();

    const long double C = ResonanceCapacity(10, 1000);
    ASSERT_EQ(C, 2533.03L);
    worker->ShowCircuitResult(100, C + 100);
    const long double rho = 1000.0L * std::sqrt(10.0L / C);
    const long double Qt = 1.0L / (1.0L / 100 + 0.001L);
    EXPECT_EQ(LogLines(), QStringList({"", "", "------------ Additional results for parallel LC circuit -------------",
                              "=> Circuit capacitance:: Ck = -100 pF",
                              QString::fromUtf8("=> Characteristic impedance: \u03C1 = 63 Ohm"),
                              "=> Equivalent resistance Re = " + DisplayNumber(rho * Qt, 1000) + " kOhm",
                              QString::fromUtf8("=> Bandwidth: 3dB\u0394f = ") + DisplayNumber(1000 / Qt, 1) + " kHz"}));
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
    const long double C = ResonanceCapacity(Coil.L, 1000);
    EXPECT_EQ(LineStarting(lines, "=> Circuit capacitance"),
        "=> Circuit capacitance:: Ck = " + DisplayNumber(C - Coil.Cs(), 1000) + " nF");
    EXPECT_EQ(static_cast<long double>(W().d.Capacity), C);
}
