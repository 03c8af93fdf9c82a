// The worked examples of the English help pages: each one is run through the window, and every
// result line the page shows must be what the program writes into the log.
#include "tests/app/AppFixture.h"
#include "QtPrinters.h"

#include <QPushButton>
#include <QTextDocument>
#include <functional>

namespace {

// Ties three things together: inputs, the result lines the program logs for them, and the help
// page that quotes those lines. The test walks the table from Examples through a single main
// window, choosing the form, filling the data, pressing the tab's button and collecting the result
// lines from the log. The expected lines are compared with the log and then looked up in the
// page's text, so a change in a formula, a label or the page shows up here. Rows share the
// window's data and the ini file, so their order can matter.
struct Example {
    const char* page;     // under Help/en/
    int tab;              // 0 "Coil", 1 "Inductance", 2 "Contur"
    int form;             // FormCoil; on "Contur" the arrangement of the LC tab
    const char* variant;  // "key=value" of [SaveData], or nullptr
    std::function<void(TIData&)> inputs;
    QStringList results;  // the block's result lines, as the page shows them
};

// The rows are written out by hand, and several check one another. With the air-core toroid, 1 µH
// needs 35.355 turns, and inductance grows with the square of the turns, so 40 turns give (40 /
// 35.355)² = 1.28 µH. On the LC tab, 10 µH with 100 pF gives 5.033 MHz; feeding that rounded
// frequency back gives 99.997 pF instead of 100. The L suffix keeps decimals such as 0.1 at long
// double precision, without a detour through double.
std::vector<Example> Examples()
{
    // A heading, not a result, but it begins with the dashes that the log filter below lets
    // through, so it has to stand in the expected lists at its place. Only the coil-tab rows for
    // forms 1 to 3 expect it, followed by the lines for the parallel circuit.
    const QString additional = QStringLiteral("------------ Additional results for parallel LC circuit -------------");
    return {
        {"single-loop-of-wire.html", 0, 0, nullptr, [](TIData& d) { d.Induct = 0.1L; d.D0 = 1; d.Frequency = 10000; },
            {"=>Loop diameter D: 39.687 mm", "=>Coil constructive q-factor: Q = 188"}},
        {"single-loop-of-wire.html", 1, 0, nullptr, [](TIData& d) { d.D_loop = 80; d.D0 = 1; d.Frequency = 10000; },
            {"=>Inductance L: 0.237 \u00B5H", "=>Coil constructive q-factor: Q = 221"}},
        {"single-layer-coil.html", 0, 1, "Initial Data1=0",
            [](TIData& d) { d.Induct = 10; d.D1 = 10; d.Dw1 = 0.5L; d.k1 = 0.55L; d.Frequency = 7000; },
            {"=>Winding length l: 33.601 mm", "=>Length of wire without ends 1.992 m", "=>Number of turns N: 60.093",
                "=>Self-capacitance: Cs = 0.52 pF", "=>Coil self-resonance frequency: Fsr = 69.474 MHz",
                "=>Coil constructive q-factor: Q = 168 (Material of wire: Copper)", "=>Loss resistance: ESR=2.618 Ohm",
                additional, "=> Circuit capacitance:: Ck = 51.169 pF", "=> Characteristic impedance: \u03C1 = 440 Ohm",
                "=> Equivalent resistance Re = 63.263 kOhm", "=> Bandwidth: 3dB\u0394f = 48.667 kHz"}},
        {"single-layer-coil.html", 0, 1, "Initial Data1=1",
            [](TIData& d) { d.Induct = 10; d.D1 = 10; d.L1 = 15; d.Frequency = 7000; },
            {"=>Wire diameter d: 0.312 mm", "=>Number of turns N: 43.647", "=>Self-capacitance: Cs = 0.35 pF",
                "=>Coil self-resonance frequency: Fsr = 85.294 MHz",
                "=>Coil constructive q-factor: Q = 140 (Material of wire: Copper)", "=>Loss resistance: ESR=3.142 Ohm",
                additional, "=> Circuit capacitance:: Ck = 51.346 pF", "=> Characteristic impedance: \u03C1 = 440 Ohm",
                "=> Equivalent resistance Re = 54.014 kOhm", "=> Bandwidth: 3dB\u0394f = 57 kHz"}},
        {"single-layer-coil.html", 1, 1, nullptr,
            [](TIData& d) { d.D1 = 10; d.Dw1 = 0.5L; d.k1 = 0.55L; d.L1 = 33.6L; d.Frequency = 7000; },
            {"=>Number of turns N: 60.091", "=>Inductance L: 9.994 \u00B5H", "=>Self-capacitance: Cs = 0.52 pF",
                "=>Coil self-resonance frequency: Fsr = 69.496 MHz",
                "=>Coil constructive q-factor: Q = 168 (Material of wire: Copper)", "=>Loss resistance: ESR=2.616 Ohm"}},
        {"coil-with-winding-pitch.html", 0, 2, nullptr,
            [](TIData& d) { d.Induct = 2; d.D1 = 20; d.Dw1 = 1; d.k1 = 1.1L; d.h1 = 2; d.Frequency = 14000; },
            {"=>Winding length l: 27.467 mm", "=>Length of wire without ends 84.4 cm", "=>Number of turns N: 12.734",
                "=>Self-capacitance: Cs = 0.681 pF", "=>Coil self-resonance frequency: Fsr = 136.344 MHz",
                "=>Coil constructive q-factor: Q = 465 (Material of wire: Copper)", "=>Loss resistance: ESR=0.378 Ohm",
                additional, "=> Circuit capacitance:: Ck = 63.937 pF", "=> Characteristic impedance: \u03C1 = 176 Ohm",
                "=> Equivalent resistance Re = 55.841 kOhm", "=> Bandwidth: 3dB\u0394f = 44.108 kHz"}},
        {"coil-with-winding-pitch.html", 1, 2, nullptr,
            [](TIData& d) { d.D1 = 20; d.Dw1 = 1; d.k1 = 1.1L; d.h1 = 2; d.w = 12.734L; d.Frequency = 14000; },
            {"=>Inductance L: 2 \u00B5H", "=>Self-capacitance: Cs = 0.68 pF",
                "=>Coil self-resonance frequency: Fsr = 136.344 MHz",
                "=>Coil constructive q-factor: Q = 465 (Material of wire: Copper)", "=>Loss resistance: ESR=0.378 Ohm"}},
        {"coil-on-not-circular-former.html", 0, 3, nullptr,
            [](TIData& d) { d.Induct = 2; d.D1 = 20; d.Dw1 = 1; d.k1 = 1.1L; d.h1 = 2; d._n1 = 6; d.Frequency = 14000; },
            {"=>Winding length l: 31.028 mm", "=>Length of wire without ends 91.9 cm", "=>Number of turns N: 14.514",
                "=>Self-capacitance: Cs = 0.706 pF", "=>Coil self-resonance frequency: Fsr = 133.928 MHz",
                "=>Coil constructive q-factor: Q = 401 (Material of wire: Copper)", "=>Loss resistance: ESR=0.439 Ohm",
                additional, "=> Circuit capacitance:: Ck = 63.912 pF", "=> Characteristic impedance: \u03C1 = 176 Ohm",
                "=> Equivalent resistance Re = 50.355 kOhm", "=> Bandwidth: 3dB\u0394f = 48.913 kHz"}},
        {"multi-layer-coil.html", 0, 4, "Initial Data2=0",
            [](TIData& d) { d.Induct = 200; d.Dm = 10; d.Dm_l = 10; d.Dm_w = 0.2L; d.k = 0.25L; },
            {"=>Thickness of the winding c: 1.25 mm", "=>Winding resistance R: 3.209  Ohm",
                "=>Necessary length of the wire: 5.76 m", "=>Number of layers: 5", "=>Number of turns N: 166"}},
        {"multi-layer-coil.html", 0, 4, "Initial Data2=1",
            [](TIData& d) { d.Induct = 200; d.Dm = 10; d.Dm_l = 10; d.Rm = 3; },
            {"=>Thickness of the winding c: 1.25 mm", "=>Wire diameter d: 0.21 mm",
                "=>Wire diameter with insulation k: 0.25 mm", "=>Necessary length of the wire: 5.76 m",
                "=>Number of layers: 5", "=>Number of turns N: 166"}},
        {"multi-layer-coil.html", 1, 4, "Initial Data4=1",
            [](TIData& d) { d.Dm = 10; d.Dm_l = 10; d.Dm_c = 1.25L; d.Rm = 3; d.k = 0.25L; },
            {"=>Inductance L: 190.369...211.556 \u00B5H", "=>Wire diameter d: 0.21...0.21 mm"}},
        {"multi-layer-coil.html", 1, 4, "Initial Data4=1",
            [](TIData& d) { d.Dm = 10; d.Dm_l = 10; d.Dm_c = 1.25L; d.Rm = 3; d.k = 0.3L; },
            {"=>Inductance L: 131.382...206.791 \u00B5H", "=>Wire diameter d: 0.19...0.25 mm"}},
        {"multi-layer-coil.html", 1, 4, "Initial Data4=0",
            [](TIData& d) { d.Dm = 10; d.Dm_l = 10; d.Dm_c = 1.25L; d.Dm_w = 0.2L; d.k = 0.25L; },
            {"=>Inductance L: 190.066...296.689 \u00B5H", "=>Number of turns N: 161...200"}},
        {"multi-layer-coil.html", 1, 4, "Initial Data4=0",
            [](TIData& d) { d.Dm = 10; d.Dm_l = 10; d.Dm_c = 1.25L; d.Dm_w = 0.2L; d.k = 0.2L; },
            {"=>Calculated with the nearest wire of the wire table:", "=>Wire diameter d: 0.2 mm",
                "=>Wire diameter with insulation k: 0.24 mm", "=>Inductance L: 316.491...456.305 \u00B5H",
                "=>Number of turns N: 206...246"}},
        {"toroid-air-core-coil.html", 0, 5, nullptr,
            [](TIData& d) { d.Induct = 1; d.D2_outer = 30; d.D2_inner = 20; d.h2 = 10; d.Dw1 = 0.5L; },
            {"=>Number of turns N: 35.355", "=>Necessary length of the wire: 1.161 m"}},
        {"toroid-air-core-coil.html", 1, 5, nullptr,
            [](TIData& d) { d.D2_outer = 30; d.D2_inner = 20; d.h2 = 10; d.w = 40; }, {"=>Inductance L: 1.28 \u00B5H"}},
        {"ferrite-toroid-core.html", 0, 6, nullptr,
            [](TIData& d) { d.Induct = 1000; d.D2_outer = 20; d.D2_inner = 12; d.h2 = 6; d.m2 = 2000; d.Dw1 = 0.3L; },
            {"=>Number of turns N: 28.868", "=>Necessary length of the wire: 67.7 cm"}},
        {"ferrite-toroid-core.html", 1, 6, nullptr,
            [](TIData& d) { d.D2_outer = 20; d.D2_inner = 12; d.h2 = 6; d.w = 20; d.m2 = 2000; }, {"=>Inductance L: 480 \u00B5H"}},
        {"ferrite-pot-core.html", 0, 7, "Initial Data7=0",
            [](TIData& d) {
                // The same core and inductance as in the next row. Only the ini value "Initial
                // Data7" differs, and the turns go from 19.583 here to 7.943 there, so a setting
                // that was not picked up would show at once.
                d.Induct = 1000; d.D7_1 = 21.6L; d.D7_2 = 4.4L; d.d7_3 = 18.1L; d.d7_4 = 9.3L; d.h7_1 = 13.5L; d.h7_2 = 9.3L; d.m7 = 2000;
            },
            {"=>Number of turns N: 19.583"}},
        {"ferrite-pot-core.html", 0, 7, "Initial Data7=1",
            [](TIData& d) {
                // Keep these inputs equal to those of the row before, or the two results no longer
                // show the effect of the setting alone.
                d.Induct = 1000; d.D7_1 = 21.6L; d.D7_2 = 4.4L; d.d7_3 = 18.1L; d.d7_4 = 9.3L; d.h7_1 = 13.5L; d.h7_2 = 9.3L; d.m7 = 2000;
            },
            {"=>Number of turns N: 7.943"}},
        {"pcb-coil.html", 0, 8, nullptr, [](TIData& d) { d.Induct = 1; d.D8_1 = 30; d.D8_2 = 10; d.ws_ratio = 6; },
            {"=>Winding pitch s: 1.805 mm", "=>Width of a printing conductor W: 1.083 mm", "=>Number of turns N: 5.54"}},
        {"pcb-coil.html", 1, 8, nullptr, [](TIData& d) { d.D8_1 = 30; d.D8_2 = 10; d.D8_s = 2; d.D8_W = 1.2L; d.w = 5; },
            {"=>Inductance L: 0.819 \u00B5H"}},
        {"pcb-coil.html", 0, 9, nullptr, [](TIData& d) { d.Induct = 1; d.D9_1 = 30; d.D9_2 = 10; d.ws_ratio = 6; },
            {"=>Winding pitch s: 1.548 mm", "=>Width of a printing conductor W: 0.929 mm", "=>Number of turns N: 6.96"}},
        {"pcb-coil.html", 1, 9, nullptr, [](TIData& d) { d.D9_1 = 30; d.D9_2 = 10; d.w = 6.96L; }, {"=>Inductance L: 1 \u00B5H"}},
        {"pcb-coil.html", 0, 10, nullptr, [](TIData& d) { d.Induct = 0.02L; d.b = 1; },
            {"=>Length of a printing conductor l: 20.382 mm"}},
        {"pcb-coil.html", 1, 10, nullptr, [](TIData& d) { d.L10 = 20; d.b = 1; }, {"=>Inductance L: 0.02 \u00B5H"}},
        {"lc-resonance-calculation.html", 2, 0, nullptr, [](TIData& d) { d.Induct = 10; d.Capacity = 100; },
            {"=>Frequency: 5.033 MHz", "=>Characteristic impedance: \u03C1 = 316.228 Ohm"}},
        {"lc-resonance-calculation.html", 2, 1, nullptr, [](TIData& d) { d.Capacity = 100; d.Frequency = 5033; },
            {"=>Inductance: 10 \u00B5H", "=>Characteristic impedance: \u03C1 = 316.228 Ohm"}},
        {"lc-resonance-calculation.html", 2, 2, nullptr, [](TIData& d) { d.Induct = 10; d.Frequency = 5033; },
            {"=>Capacitance: 99.997 pF", "=>Characteristic impedance: \u03C1 = 316.233 Ohm"}},
    };
}

// The page as a reader sees it: its plain text.
QString PageText(const QString& page)
{
    QFile f(qEnvironmentVariable("SPIREX_BIN_DIR") + QStringLiteral("/Help/en/") + page);
    // An unreadable page yields an empty text, in which no result line is found, so the test fails
    // for each line instead of passing quietly.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QTextDocument doc;
    // Resolves entities and drops tags, so a line matches even if the page sets part of it in
    // bold. White space still counts: the two blanks in "3.209  Ohm" must survive the page's
    // layout for the line to be found.
    doc.setHtml(QString::fromUtf8(f.readAll()));
    return doc.toPlainText();
}

} // namespace

// Adds nothing to the base fixture; it gives these examples a suite name of their own.
class HelpExampleTest : public EnglishAppFixture {};

TEST_F(HelpExampleTest, PagesShowWhatTheProgramWrites)
{
    // Written before Start, so that the settings are in place when the main window comes up.
    WriteIniText("[SaveData]\nPrint_Image=0\nAdd_Result=1\n");
    T_Spirex& w = Start();
    // One window serves all rows. The log, the counter and the form are set anew each time, but
    // the rest carries over from the rows before.
    for (const Example& e : Examples()) {
        SCOPED_TRACE(std::string(e.page) + " tab " + std::to_string(e.tab) + " form " + std::to_string(e.form));
        if (e.variant) {
            // "Initial Data1=0" splits into the key "Initial Data1" and the number 0. The value
            // stays in the ini file, so a later row without a variant runs with whatever was
            // written last.
            const QStringList kv = QString::fromLatin1(e.variant).split(QLatin1Char('='));
            Ini().WriteInteger(QStringLiteral("SaveData"), kv[0], kv[1].toInt());
        }
        // Emptied so that the lines collected below come from this row's calculation alone.
        Control<TRichEdit>(w, "RichEdit1")->ClearAll();
        w.CalculateCount = 0;
        // The two kinds of page keep their form in different places: the LC tab in its radio
        // group, set here once that tab is current, and the coil tabs in FormCoil.
        if (e.tab == 2) {
            Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(2);
            w.sRadioGroup5->SetItemIndex(e.form);
        } else {
            w.FormCoil = e.form;
        }
        // Filled in once the form is chosen, and before the page is shown and the button pressed.
        // Fields that a row does not name keep their earlier values, as nothing here resets w.d
        // between rows; a new row should therefore set each input its calculation reads.
        e.inputs(w.d);
        Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(e.tab);
        // Called explicitly because QTabWidget emits no currentChanged when the index stays the
        // same, as it does between neighbouring rows on one tab and for each LC row, whose tab was
        // already selected above.
        w.ShowActivePage();
        w.tbAddResult->setChecked(true);
        // Each tab has its own button: sButton1 for tab 0, sButton2 for tab 1 and sBitBtn1 for the
        // LC tab.
        QPushButton* calculate = Control<QPushButton>(w, e.tab == 0 ? "sButton1" : e.tab == 1 ? "sButton2" : "sBitBtn1");
        calculate->click();
        // The calculation can still be running when click() returns. The wait keeps the event loop
        // going for up to a minute, and a timeout ends the whole test, since the next row would
        // otherwise start on a busy window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Calculating(); }, 60000));
        QStringList results;
        for (const QString& line : Control<TRichEdit>(w, "RichEdit1")->toPlainText().split(QLatin1Char('\n'))) {
            const QString l = QString(line).remove(QLatin1Char('\r'));
            // Result lines begin with "=>" and the block heading with dashes. Anything else in the
            // log, such as a line that repeats the inputs, is left out of the comparison.
            if (l.startsWith(QLatin1String("=>")) || l.startsWith(QLatin1String("------------")))
                results << l;
        }
        // The whole lists are compared, so an extra, missing or reordered line fails, not just a
        // wrong number.
        EXPECT_EQ(results, e.results);
        const QString text = PageText(QLatin1String(e.page));
        // Goes through the expected lines and not the logged ones, so the page is judged on its
        // own even when the program's output differs. Only presence is checked: the order on the
        // page is free, and a line shared by two examples may be found in either block.
        for (const QString& line : e.results)
            EXPECT_TRUE(text.contains(line)) << "the page lacks: " << line.toStdString();
    }
}
