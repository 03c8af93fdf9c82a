// Tab "Inductance": the Calculate request of every coil form, from the edits through the worker
// to the result line in the log; the input lines, the checks and the guarded block.
#include "AppFixture.h"


#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <functional>
#include <utility>
#include <vector>

// Row number and value in the display unit, typed in this order.
using Rows = std::vector<std::pair<int, long double>>;

class InductanceRequestTest : public EnglishAppFixture {
protected:

    T_Spirex& StartOn(int form, const QByteArray& more = {})
    {
        WriteIniText("[SaveData]\nActivePage=1\nPrint_Image=0\nFormCoil=" + QByteArray::number(form) + "\n" + more);
        return Start();
    }

    TNumEditX* Edit(int row) const
    {
        static const char* names[8] = {"NumEditX9", "NumEditX10", "NumEditX11", "NumEditX12",
                                       "NumEditX13", "NumEditX14", "NumEditX17", "NumEditX18"};
        return Control<TNumEditX>(*Window, names[row - 1]);
    }

    void Fill(const Rows& values)
    {
        for (const auto& [row, v] : values)
            Edit(row)->SetValue(v);
    }

    QStringList Lines() const
    {
        QStringList lines = Control<TRichEdit>(*Window, "RichEdit1")->toPlainText().split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Clicks Calculate and waits for the report.
    void Calculate()
    {
        QTest::mouseClick(Control<QPushButton>(*Window, "sButton2"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Window->Calculating(); }, 20000));
    }

    static QString Header(int n, const QString& form)
    {
        return QString::number(n) + LoadLanguageString(2000) + "\nInductance calculation\n\u2014 " + form;
    }

};

TEST_F(InductanceRequestTest, EachCoilFormComputesItsInductance)
{
    struct Case {
        int form;
        int variant;
        Rows rows;
        QStringList inputs;
        // The inductance line the report writes, computed once from the engine.
        QString result;
    };
    const Case cases[] = {
        {0, 0, {{1, 100}, {2, 1}, {3, 10}},
         {"\tLoop diameter D: 100 mm", "\tWire diameter d: 1 mm", "\tWorking frequency f:: 10 MHz"},
         "=>Inductance L: 0.31 \u00B5H"},
        {1, 0, {{1, 20}, {2, 0.5L}, {3, 0.55L}, {5, 10}, {6, 5}},
         {"\tFormer diameter D: 20 mm", "\tWire diameter d: 0.5 mm", "\tWire diameter with insulation k: 0.55 mm",
          "\tWinding length l: 10 mm", "\tWorking frequency f:: 5 MHz"},
         // N = 10/0.55 − 1 = 17.182 turns: the winding length spans one pitch more than the turns.
         "=>Inductance L: 6.286 \u00B5H"},
        {2, 0, {{1, 20}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 10}, {7, 5}},
         {"\tFormer diameter D: 20 mm", "\tWire diameter d: 0.5 mm", "\tWire diameter with insulation k: 0.55 mm",
          "\tWinding pitch p: 1 mm", "\tNumber of turns N: 10", "\tWorking frequency f:: 5 MHz"},
         "=>Inductance L: 2.135 \u00B5H"},
        {3, 0, {{1, 20}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 10}, {7, 6.5L}, {8, 5}},
         {"\tFormer diameter D: 20 mm", "\tWire diameter d: 0.5 mm", "\tWire diameter with insulation k: 0.55 mm",
          "\tWinding pitch p: 1 mm", "\tNumber of turns N: 10", "\tNumber of sides of the former n: 6",
          "\tWorking frequency f:: 5 MHz"},
         "=>Inductance L: 1.853 \u00B5H"},
        {4, 0, {{1, 20}, {2, 20}, {3, 5}, {4, 0.3L}, {5, 0.35L}},
         {"\tFormer diameter D: 20 mm", "\tWinding length l: 20 mm", "\tThickness of the winding c: 5 mm",
          "\tWire diameter d: 0.3 mm", "\tWire diameter with insulation k: 0.35 mm"},
         // The 15th layer of q = 57 turns from its first turn (799) to full (855).
         "=>Inductance L: 9877.302...11407.553 \u00B5H"},
        {4, 1, {{1, 20}, {2, 20}, {3, 1.75L}, {4, 5}, {5, 0.35L}},
         {"\tFormer diameter D: 20 mm", "\tWinding length l: 20 mm", "\tThickness of the winding c: 1.75 mm",
          "\tWinding resistance R: 5 Ohm", "\tWire diameter with insulation k: 0.35 mm"},
         // The windings in the fifth layer within 5 Ohm, of the wires that lie at k in an
         // insulation of the table.
         "=>Inductance L: 753.392...1181.21 \u00B5H"},
        {5, 0, {{1, 20}, {2, 10}, {3, 5}, {4, 20}},
         {"\tOutside diameter D1: 20 mm", "\tInside diameter D2: 10 mm", "\tHeight h: 5 mm", "\tNumber of turns N: 20"},
         "=>Inductance L: 0.277 \u00B5H"},
        {6, 0, {{1, 20}, {2, 10}, {3, 5}, {4, 20}, {5, 2000}},
         {"\tOutside diameter D1: 20 mm", "\tInside diameter D2: 10 mm", "\tHeight h: 5 mm", "\tNumber of turns N: 20",
          "\tMagnetic permeability \u00B5: 2000"},
         "=>Inductance L: 554.518 \u00B5H"},
        {8, 0, {{1, 30}, {2, 10}, {3, 1}, {4, 0.5L}, {5, 7}},
         {"\tOuter diameter Do: 30 mm", "\tInner diameter Di: 10 mm", "\tWinding pitch s: 1 mm",
          "\tWidth of a printing conductor W: 0.5 mm", "\tNumber of turns N: 7"},
         "=>Inductance L: 1.719 \u00B5H"},
        {9, 0, {{1, 30}, {2, 10}, {3, 7}},
         {"\tOuter diameter Do: 30 mm", "\tInner diameter Di: 10 mm", "\tNumber of turns N: 7"},
         "=>Inductance L: 1.012 \u00B5H"},
        {10, 0, {{1, 20}, {2, 1}},
         {"\tLength of a printing conductor l: 20 mm", "\tWidth of a printing conductor b: 1 mm"},
         "=>Inductance L: 0.02 \u00B5H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " variant " << c.variant);
        T_Spirex& w = StartOn(c.form, "Initial Data4=" + QByteArray::number(c.variant) + "\n");
        Fill(c.rows);
        Calculate();
        const QStringList lines = Lines();
        ASSERT_GE(lines.size(), 3 + c.inputs.size());
        EXPECT_EQ(lines.mid(0, 3).join('\n'), Header(1, w.CoilFormCaption(c.form)));
        EXPECT_EQ(lines.mid(3, c.inputs.size()), c.inputs);
        const QString& expected = c.result;
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << "\n" << lines.join('\n').toStdString();
        EXPECT_TRUE(Control<QFrame>(w, "sPanel2")->isEnabled());
        Window.reset();
    }
    // Reports of the single-layer forms may warn about the working frequency; no failure box.
    EXPECT_EQ(Boxes.Texts, QStringList());
}

TEST_F(InductanceRequestTest, InputsAreStoredInTheRecordUnits)
{
    // Centimetres and kilohertz: lengths times 10, the frequency as typed; the turns, the
    // permeability, the resistance and the number of sides stored as typed (sides rounded).
    T_Spirex& w = StartOn(3, "[Measurement]\nDefault_length=cm\nDefault_frequency=kHz\n");
    Fill({{1, 2}, {2, 0.05L}, {3, 0.055L}, {5, 0.1L}, {6, 12}, {7, 7.5L}, {8, 3500}});
    Calculate();
    EXPECT_DOUBLE_EQ(double(w.d.D1), 20);
    EXPECT_DOUBLE_EQ(double(w.d.Dw1), 0.5);
    EXPECT_DOUBLE_EQ(double(w.d.k1), 0.55);
    EXPECT_DOUBLE_EQ(double(w.d.h1), 1);
    EXPECT_EQ(w.d.w, 12.0L);
    EXPECT_EQ(w.d._n1, 8); // halves go to the even number
    EXPECT_EQ(w.d.Frequency, 3500.0L);
    EXPECT_TRUE(Lines().contains("\tNumber of sides of the former n: 8"));
    EXPECT_TRUE(Lines().contains("\tFormer diameter D: 2 cm"));
    Boxes.Texts.clear();
}

TEST_F(InductanceRequestTest, WarningChecksStopBeforeTheirLines)
{
    struct Case {
        int form;
        int variant;
        std::vector<std::pair<int, long double>> rows;
        QString warning;
        int inputLines; // written before the check
    };
    const Case cases[] = {
        {1, 0, {{1, 20}, {2, 0.5L}, {3, 0.4L}, {5, 10}, {6, 5}}, "k < d", 0},
        {2, 0, {{1, 20}, {2, 0.5L}, {3, 0.4L}, {5, 1}, {6, 10}, {7, 5}}, "k < d", 0},
        {2, 0, {{1, 20}, {2, 0.5L}, {3, 0.55L}, {5, 0.54L}, {6, 10}, {7, 5}}, "p < k", 0},
        {3, 0, {{1, 20}, {2, 0.5L}, {3, 0.55L}, {5, 0.5L}, {6, 10}, {7, 6}, {8, 5}}, "p < k", 0},
        {4, 0, {{1, 20}, {2, 20}, {3, 5}, {4, 0.4L}, {5, 0.35L}}, "k < d", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " " << c.warning.toStdString());
        T_Spirex& w = StartOn(c.form, "Initial Data4=" + QByteArray::number(c.variant) + "\n");
        Fill(c.rows);
        QTest::mouseClick(Control<QPushButton>(w, "sButton2"), Qt::LeftButton);
        EXPECT_EQ(Boxes.Texts, QStringList{c.warning});
        Boxes.Texts.clear();
        EXPECT_FALSE(w.Calculating());
        EXPECT_TRUE(Control<QFrame>(w, "sPanel1")->isEnabled());
        EXPECT_FALSE(Control<QTimer>(w, "Timer1")->isActive());
        EXPECT_EQ(Lines().size(), 3 + c.inputLines); // the header stays
        // The block's number stays used.
        QTest::mouseClick(Control<QPushButton>(w, "sButton2"), Qt::LeftButton);
        Boxes.Texts.clear();
        EXPECT_TRUE(Lines().contains(QString::number(2) + LoadLanguageString(2000)));
        Window.reset();
    }
}

TEST_F(InductanceRequestTest, EqualLimitsPassTheChecks)
{
    struct Case {
        int form;
        std::vector<std::pair<int, long double>> rows;
    };
    const Case cases[] = {
        {1, {{1, 0}, {2, 0.5L}, {3, 0.55L}, {5, 10}, {6, 5}}},          // no check of a zero former
        {2, {{1, 20}, {2, 0.5L}, {3, 0.5L}, {5, 0.5L}, {6, 10}, {7, 5}}}, // k = d and p = k
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        T_Spirex& w = StartOn(c.form);
        Fill(c.rows);
        QTest::mouseClick(Control<QPushButton>(w, "sButton2"), Qt::LeftButton);
        EXPECT_TRUE(w.Calculating());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Calculating(); }, 20000));
        Boxes.Texts.removeAll("Wrong data was entered"); // the zero former may fail in the worker
        EXPECT_EQ(Boxes.Texts, QStringList());
        Window.reset();
    }
}

TEST_F(InductanceRequestTest, WrongDataShowsTheMessageAndStartsNothing)
{
    T_Spirex& w = StartOn(3);
    Fill({{1, 20}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 10}, {7, 1e12L}, {8, 5}});
    QTest::mouseClick(Control<QPushButton>(w, "sButton2"), Qt::LeftButton);
    EXPECT_EQ(Boxes.Texts, QStringList{"Wrong data was entered"});
    Boxes.Texts.clear();
    EXPECT_FALSE(w.Calculating());
    EXPECT_TRUE(Control<QFrame>(w, "sPanel2")->isEnabled());
    EXPECT_EQ(Lines().size(), 3);
    // Inputs stored before the failing row keep their new values.
    EXPECT_EQ(w.d.w, 10.0L);
}

TEST_F(InductanceRequestTest, LogIsScrolledToItsEndAsSoonAsTheWorkerStarts)
{
    T_Spirex& w = StartOn(10);
    for (int i = 0; i < 200; ++i)
        Control<TRichEdit>(w, "RichEdit1")->AppendLine("filler");
    QScrollBar* bar = Control<TRichEdit>(w, "RichEdit1")->verticalScrollBar();
    bar->setValue(0);
    ASSERT_GT(bar->maximum(), 0);
    Fill({{1, 20}, {2, 1}});
    QTest::mouseClick(Control<QPushButton>(w, "sButton2"), Qt::LeftButton);
    ASSERT_TRUE(w.Calculating()); // the report has not run yet
    EXPECT_EQ(bar->value(), bar->maximum());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Calculating(); }, 20000));
}

TEST_F(InductanceRequestTest, PictureStandsBetweenTwoEmptyLines)
{
    T_Spirex& w = StartOn(10);
    w.bSetImage->setChecked(true);
    Fill({{1, 20}, {2, 1}});
    Calculate();
    const QStringList lines = Lines();
    // Header, carriage-return line, picture, carriage-return line, then the input lines.
    const qsizetype picture = lines.indexOf(QString(QChar::ObjectReplacementCharacter));
    const qsizetype firstInput = lines.indexOf("\tLength of a printing conductor l: 20 mm");
    ASSERT_GT(picture, 3);
    ASSERT_GT(firstInput, picture + 1);
    for (qsizetype i = 3; i < firstInput; ++i)
        if (i != picture) {
            EXPECT_TRUE(lines[i].isEmpty()) << i;
        }
}

TEST_F(InductanceRequestTest, MaterialOfTheSingleLayerFormsComesFromTheTab)
{
    T_Spirex& w = StartOn(2);
    Control<TRadioGroup>(w, "sRadioGroup7")->Button(1)->click();
    Fill({{1, 20}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 10}, {7, 5}});
    Calculate();
    const QStringList lines = Lines();
    const auto q = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("q-factor"); });
    ASSERT_NE(q, lines.end()) << lines.join('\n').toStdString();
    EXPECT_TRUE(q->endsWith("(Material of wire: Silver)")) << q->toStdString();
}

// The rows reach the engine's fields in the right places: a pitched coil of the worked example
// (D 9.5 mm, d 0.5 mm, k 0.5 mm, p 1 mm, 10 turns) has 0.667 µH, written down, not recomputed.
TEST_F(InductanceRequestTest, PitchedCoilOfTheWorkedExample)
{
    StartOn(2);
    Fill({{1, 9.5L}, {2, 0.5L}, {3, 0.5L}, {5, 1}, {6, 10}, {7, 1}});
    Calculate();
    const QStringList lines = Lines();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("=>Inductance L: 0.667 \u00B5H"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("\tNumber of turns N: 10")) << lines.join('\n').toStdString();
}

// Inputs for which a formula leaves its domain: a negative inductance, one beyond the range of a
// double, or the overlap mark of turns closer than the wire. The block ends with the failure
// and no absurd line reaches the log.
TEST_F(InductanceRequestTest, AbsurdResultsAreFailures)
{
    const struct {
        const char* what;
        int form;
        Rows rows;
        bool wrongData; // else "Coil can not be realized!"
    } cases[] = {
        {"pitched coil of 0.1 turn", 2, {{1, 10}, {2, 0.5L}, {3, 0.55L}, {5, 1}, {6, 0.1L}, {7, 5}}, true},
        {"polygon of 0.1 turn", 3, {{1, 45}, {2, 1.4L}, {3, 1.66L}, {5, 2.35L}, {6, 0.1L}, {7, 8}, {8, 5}}, true},
        {"close-wound 0.1 mm long", 1, {{1, 7.53L}, {2, 0.5L}, {3, 0.55L}, {5, 0.1L}, {6, 5}}, true},
        {"wire thicker than its loop", 0, {{1, 100}, {2, 1e12L}, {3, 10}}, true},
        // −0.000114 µH, which shows as 0 at 3 decimals: no loop whatever the decimals.
        {"loop narrower than its wire", 0, {{1, 0.5L}, {2, 1}, {3, 10}}, true},
        {"toroid beyond the double range", 5, {{1, 1e300L}, {2, 1}, {3, 1e300L}, {4, 1e10L}}, true},
        {"turns as thick as the former", 2, {{1, 10}, {2, 10}, {3, 10}, {5, 10}, {6, 5}, {7, 5}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartOn(c.form);
        Fill(c.rows);
        Calculate();
        const QStringList lines = Lines();
        EXPECT_EQ(Boxes.Texts, c.wrongData ? QStringList{"Wrong data was entered"} : QStringList());
        if (!c.wrongData) {
            EXPECT_EQ(lines.last(), "=>Coil can not be realized!");
        }
        for (const QString& line : lines) {
            if (!line.startsWith("=>"))
                continue;
            EXPECT_FALSE(line.contains(QRegularExpression("[-\u2212]\\d|E[1-9]\\d\\d"))) << line.toStdString();
        }
        EXPECT_TRUE(Control<QFrame>(*Window, "sPanel2")->isEnabled());
        Boxes.Texts.clear();
        Window.reset();
    }
}

// Multilayer by resistance: only a wire of the table with an insulated diameter not above k is
// wound at k. The ranges of an independent calculation: at 0.25 mm the wires up to 0.21 mm lie
// (0.224 mm is 0.256 mm at the thinnest), and only 0.21 mm reaches the fifth layer within 3 Ohm;
// at 0.3 mm the wires up to 0.25 mm (0.275 mm). The 0.25 mm and 0.3 mm bare wires, touching at
// those spacings, take no part.
TEST_F(InductanceRequestTest, MultilayerByResistanceWindsOnlyWiresThatLieAtTheirSpacing)
{
    const struct {
        long double k;
        const char *inductance, *wires;
    } cases[] = {
        {0.25L, "=>Inductance L: 190.369...211.556 \u00B5H", "=>Wire diameter d: 0.21...0.21 mm"},
        {0.3L, "=>Inductance L: 131.382...206.791 \u00B5H", "=>Wire diameter d: 0.19...0.25 mm"},
    };
    T_Spirex& w = StartOn(4, "Initial Data4=1\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(double(c.k));
        Control<TRichEdit>(w, "RichEdit1")->ClearAll();
        Fill({{1, 10}, {2, 10}, {3, 1.25L}, {4, 3}, {5, c.k}});
        Calculate();
        const QStringList lines = Lines();
        EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({QString::fromUtf8(c.inductance), c.wires}));
    }
    EXPECT_EQ(Boxes.Texts, QStringList());
}

// A multilayer winding of no thickness is wrong data on both variants, as a length of 0 is; the
// block ends with its inputs.
TEST_F(InductanceRequestTest, MultilayerWindingOfNoThicknessIsWrongData)
{
    for (const int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        T_Spirex& w = StartOn(4, "Initial Data4=" + QByteArray::number(variant) + "\n");
        Fill({{1, 10}, {2, 10}, {3, 0}, {4, variant == 0 ? 0.2L : 3}, {5, 0.25L}});
        Calculate();
        EXPECT_EQ(Boxes.Texts, QStringList{"Wrong data was entered"});
        Boxes.Texts.clear();
        const QStringList lines = Lines();
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("=>"); }))
            << lines.join('\n').toStdString();
        EXPECT_TRUE(Control<QFrame>(w, "sPanel2")->isEnabled());
        Window.reset();
    }
}
