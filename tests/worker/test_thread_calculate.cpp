#include "engine/EMathError.h"
#include "engine/Mathematics.h"
#include "engine/_calculate.h"
#include "engine/_thread_calculate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Records what the report does to the window.
struct FakeHost : TCalculationHost {
    QStringList lines;
    QStringList errors;
    int givenBack = 0;
    bool haveRecord = false;
    TIData record{};

    QString Translate(const QString& english) const override { return english; }
    void LogAddLine(const QString& line) override { lines << line; }
    void LogScrollToEnd() override {}
    void GiveWindowBack(bool) override { ++givenBack; }
    void ShowErrorBox(const QString& text) override { errors << text; }
    void SetRecord(const TIData& d) override
    {
        record = d;
        haveRecord = true;
    }
};

// 10 µH at 1000 kHz on a 10 mm former, 0.5 mm wire with 0.55 mm insulation.
TIData SingleLayerCoil()
{
    TIData d{};
    d.Induct = 10;
    d.Frequency = 1000;
    d.D1 = 10;
    d.Dw1 = 0.5L;
    d.k1 = 0.55L;
    return d;
}

class Worker : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = InitMeasure;
        InitMeasure.dwAccuracy = 3;
        InitMeasure.dwCapacityMultiplier = 1;
        InitMeasure.dwInductanceMultiplier = 1;
        InitMeasure.dwFrequencyMultiplier = 1;
        InitMeasure.dwLengthMultiplier = 1;
        InitMeasure.ssCapacityMeasureUnit = "pF";
        InitMeasure.ssInductanceMeasureUnit = "µH";
        InitMeasure.ssFrequencyMeasureUnit = "kHz";
        InitMeasure.ssLengthMeasureUnit = "mm";
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { InitMeasure = saved_; }

    // Runs one calculation to the end of its report, as the window would.
    void Run(const TIData& d, int form, int variant, int tab, material mt = Cu, int wireType = 0)
    {
        QPointer<TThreadCalculate> t = new TThreadCalculate(false, d, InitMeasure, form, mt, wireType, variant, tab, &host, view);
        QElapsedTimer clock;
        clock.start();
        while ((!host.haveRecord || t) && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(host.haveRecord);
        ASSERT_TRUE(t.isNull()) << "the worker releases itself";
    }

    FakeHost host;
    // What the window shows, as the report is given it.
    TReportView view = [] {
        TReportView v;
        v.insulationItems = QStringList{"Manual", "ПЭВ-1", "ПЭВ-2", "ПЭЛ", "ПЭТВ"};
        v.insulationText = "ПЭЛ";
        v.materialCaption = "Wire material";
        v.materialSelected = true;
        v.materialItem = "Copper";
        return v;
    }();
    TMeasure saved_;
};

TEST(GeneralFormat, Shapes)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct { long double v; const char* text; } cases[] = {
        {0, "0"}, {0.5L, "0.5"}, {-3, "-3"}, {100, "100"}, {0.0001L, "0.0001"}, {0.00012L, "0.00012"},
        {0.00009L, "9E-5"}, {0.0000012L, "1.2E-6"}, {1.5e20L, "1.5E20"}, {1e15L, "1E15"},
        {999999999999999.0L, "999999999999999"}, {123456789.125L, "123456789.125"},
        {1.0L / 3.0L, "0.333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralFormat(c.v), QString::fromUtf8(c.text)) << double(c.v);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(GeneralFormat(0.5L), QStringLiteral("0,5"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(GeneralFormat, DisplayNumberRoundsToAccuracy)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const uint32_t saved = InitMeasure.dwAccuracy;
    const struct { long double v, m; uint32_t acc; const char* text; } cases[] = {
        {0.5L, 1, 3, "0.5"}, {0.0000012L, 1, 7, "1.2E-6"}, {0.0000012L, 1, 3, "0"},
        {0.00012L, 1, 5, "0.00012"}, {12.4L, 1000, 3, "0.012"}, {13.1L, 1000, 3, "0.013"},
    };
    for (const auto& c : cases) {
        InitMeasure.dwAccuracy = c.acc;
        EXPECT_EQ(DisplayNumber(c.v, c.m), QString::fromUtf8(c.text)) << double(c.v);
    }
    InitMeasure.dwAccuracy = 21;
    EXPECT_THROW(DisplayNumber(1, 1), EReportError);
    InitMeasure.dwAccuracy = saved;
}

TEST(LogLine, MarksSeparatorsAndUnits)
{
    const struct { QString line, expected; } cases[] = {
        {LogLine(LineMark::Input, "D:", "12", QStringLiteral("mm")), "\tD: 12 mm"},
        // A unit label without caption still leaves its blank; no unit leaves none.
        {LogLine(LineMark::Input, "N:", "7", QString()), "\tN: 7 "},
        {LogLine(LineMark::Input, "N:", "7"), "\tN: 7"},
        {LogLine(LineMark::Input, "Variant", "2", std::nullopt, u": "), "\tVariant: 2"},
        {LogLine(LineMark::Result, "L", "1...2", QStringLiteral("uH")), "=>L 1...2 uH"},
        {LogLine(LineMark::CircuitResult, "Bandwidth", "11", QStringLiteral("kHz"), u": 3dB\u0394f = "),
         QStringLiteral("=> Bandwidth: 3dB\u0394f = 11 kHz")},
        {LogLine(LineMark::Input, "Pot core"), "\tPot core"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, c.expected);
}

TEST_F(Worker, NoRoutineForFormSevenOnInductanceTab)
{
    TIData d{};
    d.Induct = 42;
    Run(d, 7, 0, 1);
    EXPECT_TRUE(host.lines.isEmpty());
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(static_cast<long double>(host.record.Induct), 42.0L);
    EXPECT_GE(host.givenBack, 1);
}

TEST_F(Worker, FormOutsideRangeStillGivesWindowBack)
{
    TIData d{};
    Run(d, 11, 0, 0);
    EXPECT_TRUE(host.lines.isEmpty());
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_GE(host.givenBack, 1);
}

TEST_F(Worker, FaultInsideRoutineBecomesErrorBox)
{
    // A printed spiral whose inner diameter is not below the outer cannot be computed.
    TIData d{};
    d.D9_1 = 10;
    d.D9_2 = 20;
    d.pcb_ratio = 0.5L;
    d.Induct = 1;
    Run(d, 9, 0, 0);
    EXPECT_EQ(host.errors, QStringList{"Wrong data was entered"});
    EXPECT_GE(host.givenBack, 2);
}

TEST_F(Worker, UnwindableLoopGivesFailureLineWithoutArrow)
{
    TIData d{};
    d.D0 = 1;
    d.Induct = 1e9L; // no loop up to the search limit reaches this
    d.Frequency = 1000;
    Run(d, 0, 0, 0);
    ASSERT_EQ(host.lines.size(), 1);
    EXPECT_EQ(host.lines[0], QStringLiteral("Coil can not be realized!"));
}

TEST_F(Worker, CloseWoundCoilReportStoresResultsIntoRecord)
{
    TIData d = SingleLayerCoil();
    view.addResultDown = true;
    Run(d, 1, 0, 0);
    ASSERT_TRUE(host.errors.isEmpty()) << host.lines.join("|").toStdString();
    TCoil1Result r;
    SingleLayerTurns(r, 10, 0.5L, 0.55L, 0.55L, 10);
    EXPECT_EQ(static_cast<long double>(host.record.w), r.w);
    EXPECT_EQ(static_cast<long double>(host.record.L1), r.sec);
    EXPECT_EQ(static_cast<long double>(host.record.Capacity), ResonanceCapacity(10, 1000));
    ASSERT_GE(host.lines.size(), 5);
    EXPECT_EQ(host.lines[0], "=>" + LoadLanguageString(2006) + " " + DisplayNumber(r.sec, 1) + " mm");
    EXPECT_EQ(host.lines[3], QStringLiteral("\r"));
    EXPECT_TRUE(host.lines[4].startsWith("=>Self-capacitance: Cs = "));
    EXPECT_TRUE(host.lines.join("\n").contains("------------ Additional results for parallel LC circuit -------------"));
    EXPECT_TRUE(host.lines.join("\n").contains("(Wire material: Copper)"));
}

TEST_F(Worker, MultilayerInductanceRangeInMillihenry)
{
    InitMeasure.dwInductanceMultiplier = 1000;
    InitMeasure.ssInductanceMeasureUnit = "mH";
    TIData d{};
    d.Dm = 10;
    d.Dm_l = 10;
    d.Dm_w = 0.2L;
    d.k = 0.2L;
    d.Dm_c = 2;
    Run(d, 4, 0, 1);
    ASSERT_TRUE(host.errors.isEmpty());
    TCoil1Result r;
    MultilayerInductance(r, 10, 10, 0.2L, 0.2L, 2);
    // No insulation above the bare wire typed: the table's 0.2 mm wire, 0.24 mm over its enamel,
    // is wound, and the block names it, in the length unit, before the ranges.
    ASSERT_EQ(host.lines.size(), 5);
    EXPECT_EQ(host.lines.mid(0, 3), QStringList({"=>Calculated with the nearest wire of the wire table:",
                                        "=>" + LoadLanguageString(2010) + " 0.2 mm",
                                        "=>" + LoadLanguageString(2107) + " 0.24 mm"}));
    EXPECT_EQ(host.lines[3], "=>" + LoadLanguageString(2037) + " " + DisplayNumber(r.sec, 1000) + "..."
                                 + DisplayNumber(r.w, 1000) + " mH");
    EXPECT_EQ(host.lines[4], "=>" + LoadLanguageString(2069) + " " + DisplayNumber(r.thd, 1) + "..." + DisplayNumber(r.fourth, 1));
    // Carried back rounded, as every form carries its results.
    EXPECT_EQ(static_cast<long double>(host.record.Induct), RoundResult(std::sqrt(r.w * r.sec)));
}

// The wire line follows the length unit, and a wire wound as typed, or one the table does not
// reach, is not named again.
TEST_F(Worker, MultilayerTableWireLines)
{
    InitMeasure.dwLengthMultiplier = 10;
    InitMeasure.ssLengthMeasureUnit = "cm";
    const struct {
        long double c, k;
        QStringList wire;
    } cases[] = {
        {0.063L, 0, {"=>Calculated with the nearest wire of the wire table:", "=>" + LoadLanguageString(2010) + " 0.006 cm",
                        "=>" + LoadLanguageString(2107) + " 0.009 cm"}},
        {0.3L, 0.31L, {}}, // an insulated diameter typed: wound as typed
        {3, 3, {}},        // beyond the table's last row: wound as given
    };
    for (const auto& c : cases) {
        host = FakeHost{};
        TIData d{};
        d.Dm = 10;
        d.Dm_l = 10;
        d.Dm_w = c.c;
        d.k = c.k;
        d.Dm_c = 1;
        Run(d, 4, 0, 1);
        ASSERT_TRUE(host.errors.isEmpty());
        ASSERT_EQ(host.lines.size(), c.wire.size() + 2) << double(c.c);
        EXPECT_EQ(host.lines.mid(0, c.wire.size()), c.wire) << double(c.c);
    }
}

// A wire typed without insulation (k = d) is wound with the table's enamel on the tab "Coil" as
// on the tab "Inductance": the block names that wire, and the thickness is layers of its k.
TEST_F(Worker, MultilayerCoilTabWindsTheTableWireWithoutInsulation)
{
    const struct {
        long double c, k, kWound;
        QStringList wire;
    } cases[] = {
        {0.2L, 0.2L, 0.24L, {"=>Calculated with the nearest wire of the wire table:", "=>" + LoadLanguageString(2010) + " 0.2 mm",
                                "=>" + LoadLanguageString(2107) + " 0.24 mm"}},
        {0.2L, 0.25L, 0.25L, {}},
    };
    for (const auto& c : cases) {
        host = FakeHost{};
        TIData d{};
        d.Induct = 200;
        d.Dm = 10;
        d.Dm_l = 10;
        d.Dm_w = c.c;
        d.k = c.k;
        Run(d, 4, 0, 0);
        ASSERT_TRUE(host.errors.isEmpty());
        TCoil1Result r;
        MultilayerTurns(r, 10, 10, c.c, c.kWound, 200);
        ASSERT_EQ(host.lines.size(), c.wire.size() + 5) << double(c.k);
        EXPECT_EQ(host.lines.mid(0, c.wire.size()), c.wire) << double(c.k);
        EXPECT_EQ(static_cast<long double>(host.record.Dm_c), r.sec * c.kWound) << double(c.k);
        EXPECT_EQ(host.lines.last(), "=>" + LoadLanguageString(2069) + " " + DisplayNumber(r.w, 1));
    }
}

// By resistance the thickness is layers of the wire's outer diameter, which the tab
// "Inductance" reads back as the same layers.
TEST_F(Worker, MultilayerCoilTabByResistanceThicknessIsLayersOfTheOuterDiameter)
{
    TIData d{};
    d.Induct = 2000;
    d.Dm = 15;
    d.Dm_l = 12;
    d.Rm = 10;
    d.k = 0.6L; // from an earlier winding
    Run(d, 4, 1, 0, Cu, 2);
    ASSERT_TRUE(host.errors.isEmpty());
    TCoil1Result r;
    MultilayerTurnsByResistance(2, r, 15, 12, 10, 2000);
    ASSERT_EQ(r.five, 0.27L);
    EXPECT_EQ(static_cast<long double>(host.record.Dm_c), r.sec * 0.27L);
    // The wire and its outer diameter go back with the thickness: the winding whole.
    EXPECT_EQ(static_cast<long double>(host.record.Dm_w), r.fourth);
    EXPECT_EQ(static_cast<long double>(host.record.k), 0.27L);
    EXPECT_EQ(host.lines.first(), "=>" + LoadLanguageString(2013) + " " + DisplayNumber(r.sec * 0.27L, 1) + " mm");
}

// The tab "Inductance" by resistance: the range of the windings of the thickness within the
// limit, the wires that give its ends, and a value inside it carried back; no wire, and the
// block says so once and carries nothing back.
TEST_F(Worker, MultilayerInductanceByResistanceRangeOrNotRealized)
{
    TIData d{};
    d.Induct = 123;
    d.Dm = 10;
    d.Dm_l = 10;
    d.Rm = 3;
    d.k = 0.25L;
    d.Dm_c = 1.25L;
    Run(d, 4, 1, 1);
    ASSERT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(host.lines, QStringList({"=>" + LoadLanguageString(2037) + " 190.369...211.556 µH",
                              "=>" + LoadLanguageString(2010) + " 0.21...0.21 mm"}));
    // Their geometric mean, 200.683093866922, carried back rounded as shown.
    EXPECT_EQ(static_cast<long double>(host.record.Induct), RoundTo(200.683L, 3));

    host = FakeHost{};
    d.Dm_c = 1.5L; // six layers: beyond what the wires that lie at 0.25 mm (up to 0.21 mm) reach within 3 ohm
    Run(d, 4, 1, 1);
    ASSERT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(host.lines, QStringList{"=>Coil can not be realized!"});
    EXPECT_EQ(static_cast<long double>(host.record.Induct), 123);
}

// A winding of no thickness is no winding, on either variant: refused like a length of 0, with
// no result line.
TEST_F(Worker, MultilayerWindingOfNoThicknessIsWrongData)
{
    for (const int variant : {0, 1})
        for (const long double c : {0.0L, -1.0L}) {
            host = FakeHost{};
            TIData d{};
            d.Induct = 123;
            d.Dm = 10;
            d.Dm_l = 10;
            d.Dm_w = 0.2L;
            d.k = 0.25L;
            d.Rm = 3;
            d.Dm_c = c;
            Run(d, 4, variant, 1);
            EXPECT_EQ(host.errors, QStringList{"Wrong data was entered"}) << variant << " " << double(c);
            EXPECT_TRUE(host.lines.isEmpty()) << host.lines.join('|').toStdString();
            EXPECT_EQ(static_cast<long double>(host.record.Induct), 123);
        }
}

// A loop no wider than its wire cannot be wound, and what the block says of a loop does not
// depend on the decimals shown: 0.0001 µH of 1 mm wire would be a loop of 0.866 mm, 0.5 mm of
// 1 mm wire has −0.000114 µH; 0.0001 µH of 0.1 mm wire is a loop of some 0.18 mm, shown as 0 mm
// with no decimals.
TEST_F(Worker, LoopNotWiderThanItsWireIsRefusedAtAnyDecimals)
{
    for (const uint32_t decimals : {0u, 3u, 6u}) {
        SCOPED_TRACE(decimals);
        InitMeasure.dwAccuracy = decimals;
        TIData d{};
        d.Induct = 0.0001L;
        d.D0 = 1;
        d.Frequency = 10000;
        host = FakeHost{};
        Run(d, 0, 0, 0);
        EXPECT_EQ(host.lines, QStringList{"Coil can not be realized!"});
        EXPECT_TRUE(host.errors.isEmpty());

        d.D0 = 0.1L;
        host = FakeHost{};
        Run(d, 0, 0, 0);
        ASSERT_EQ(host.lines.size(), 2);
        EXPECT_TRUE(host.lines[0].startsWith("=>" + LoadLanguageString(2038))) << host.lines[0].toStdString();
        EXPECT_EQ(static_cast<long double>(host.record.D_loop), RoundResult(LoopDiameterForInductance(0.1L, 0.0001L)));

        d.D_loop = 0.5L;
        d.D0 = 1;
        host = FakeHost{};
        Run(d, 0, 0, 1);
        EXPECT_EQ(host.errors, QStringList{"Wrong data was entered"});
        EXPECT_TRUE(host.lines.isEmpty()) << host.lines.join('|').toStdString();
    }
}

TEST_F(Worker, MultilayerWindingBeyondTheLimitIsRefusedInTheLog)
{
    TIData d{};
    d.Dm = 10;
    d.Dm_l = 10;
    d.Dm_w = 0.5L;
    d.k = 0.55L;
    d.Dm_c = 1e6L; // a winding a kilometre thick
    Run(d, 4, 0, 1);
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(host.lines, QStringList{"=>The winding has too many layers to compute!"});
    EXPECT_GE(host.givenBack, 1);
}

TEST_F(Worker, MissingMaterialSelectionFailsAfterEarlierLines)
{
    TIData d = SingleLayerCoil();
    d.h1 = 1;
    d.w = 10;
    view.materialSelected = false;
    Run(d, 2, 0, 1);
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_FALSE(host.lines.isEmpty());
    EXPECT_GE(host.givenBack, 2);
}

TEST_F(Worker, SecondCalculationStartsFromZeroResults)
{
    TIData d = SingleLayerCoil();
    Run(d, 1, 0, 0);
    host = FakeHost{};
    // Variant 2 runs no routine: the report works on zero results and its arithmetic fails.
    Run(d, 1, 2, 0);
    EXPECT_EQ(host.errors, QStringList{"Wrong data was entered"});
}

} // namespace
