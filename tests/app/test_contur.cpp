// Tab "Contur": the LC circuit panel, its arrangements and its calculation in the interface
// thread, with the block it writes into the log.
#include "AppFixture.h"

#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

// Drives the LC circuit tab through real widgets and checks the log text and the stored quantities
// in d. A test writes the ini text, starts the window, fills NumEditX15 and NumEditX16, clicks
// sBitBtn1 and reads RichEdit1 back through Lines. The arrangement number decides which two
// quantities the edits hold: 0 takes L and C, 1 takes C and f, 2 takes L and f, and the remaining
// one is computed. In d the inductance is held in µH, the capacitance in pF and the frequency in
// kHz, whatever units are displayed. The window belongs to the fixture, so a reference from a
// start is valid only until Window.reset().
class ConturTest : public EnglishAppFixture {
protected:

    T_Spirex& StartOnContur(const QByteArray& more = {})
    {
        // The extra text continues the [SaveData] section, so a bare key such as Circuit_init
        // lands there, while text for another section must bring its own header.
        WriteIniText("[SaveData]\nActivePage=2\n" + more);
        return Start();
    }

    QStringList Lines() const
    {
        QStringList lines = Control<TRichEdit>(*Window, "RichEdit1")->toPlainText().split(QLatin1Char('\n'));
        // A final line break leaves an empty last element after the split; dropping it makes the
        // list size equal to the number of written lines. An empty log gives an empty list.
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The tab in an arrangement, ready for typing, with d holding L = 1, C = 2, f = 3.
    T_Spirex& StartTyping(int mode, const QByteArray& more = {})
    {
        // Circuit_init has to come before the extra text, because that text may open another
        // section, and the key would then be read from the wrong one.
        T_Spirex& w = StartOnContur("Circuit_init=" + QByteArray::number(mode) + "\n" + more);
        Activate();
        // Set after the start, so that loading the ini cannot replace them. Three different values
        // show which field a later step changed and which it left alone.
        w.d.Induct = 1;
        w.d.Capacity = 2;
        w.d.Frequency = 3;
        return w;
    }

    // Types the two values key by key and leaves the edits for the Calculate button.
    void TypeBoth(T_Spirex& w, const QString& first, const QString& second)
    {
        // The order matters: leaving the first edit leads into the second, and leaving the second
        // leads to the button, so both quantities are stored before a click on Calculate.
        TypeAndLeave(Control<TNumEditX>(w, "NumEditX15"), first, Control<TNumEditX>(w, "NumEditX16"));
        TypeAndLeave(Control<TNumEditX>(w, "NumEditX16"), second, Control<QPushButton>(w, "sBitBtn1"));
    }

};

TEST_F(ConturTest, EachArrangementSolvesItsQuantity)
{
    // Units µH, pF, MHz, three decimals (the defaults).
    struct Expect {
        // The expected impedances follow from the rounded result, not the exact one. In
        // arrangement 1 the exact inductance is 10.1321 µH, which would give 318.310 Ohm; the
        // stored 10.132 µH gives sqrt(10.132e-6 / 100e-12) = 318.308 Ohm.
        int mode;
        long double first, second;
        QStringList block;
        long double induct, capacity, frequency;
    };
    const Expect cases[] = {
        {0, 10, 100,
         {"\tInductance: 10 \u00B5H", "\tCapacitance: 100 pF", "=>Frequency: 5.033 MHz",
          "=>Characteristic impedance: \u03C1 = 316.228 Ohm"},
         10, 100, 5032.921L},
        {1, 100, 5,
         {"\tCapacitance: 100 pF", "\tFrequency: 5 MHz", "=>Inductance: 10.132 \u00B5H",
          "=>Characteristic impedance: \u03C1 = 318.308 Ohm"},
         10.132L, 100, 5000},
        {2, 10, 5,
         {"\tInductance: 10 \u00B5H", "\tFrequency: 5 MHz", "=>Capacitance: 101.321 pF",
          "=>Characteristic impedance: \u03C1 = 314.16 Ohm"},
         10, 101.321L, 5000},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.mode);
        T_Spirex& w = StartOnContur("Circuit_init=" + QByteArray::number(c.mode) + "\n");
        // Stops here if the arrangement was not taken from the ini, since the two edits would then
        // stand for other quantities.
        ASSERT_EQ(w.sRadioGroup5->ItemIndex(), c.mode);
        Control<TNumEditX>(w, "NumEditX15")->SetValue(c.first);
        Control<TNumEditX>(w, "NumEditX16")->SetValue(c.second);
        QTest::mouseClick(Control<QPushButton>(w, "sBitBtn1"), Qt::LeftButton);
        const QStringList lines = Lines();
        // Six lines are the counter line, the title, two given values and two results. The
        // assertion also guards the indexing below.
        ASSERT_EQ(lines.size(), 6) << lines.join('\n').toStdString();
        EXPECT_EQ(lines[0], "1" + LoadLanguageString(2000));
        EXPECT_EQ(lines[1], "Contour calculation");
        EXPECT_EQ(lines.mid(2), c.block);
        // The tolerance is far below the rounding step, so an unrounded result would fail: 10.1321
        // differs from 10.132 by about 1e-4. The frequency is rounded in kHz for d, 5032.921, and
        // shown in MHz as 5.033.
        EXPECT_NEAR(double(w.d.Induct), double(c.induct), 1e-9);
        EXPECT_NEAR(double(w.d.Capacity), double(c.capacity), 1e-9);
        EXPECT_NEAR(double(w.d.Frequency), double(c.frequency), 1e-9);
        Window.reset();
    }
}

TEST_F(ConturTest, InputLinesShowTheTypedValuesRounded)
{
    T_Spirex& w = StartOnContur();
    Control<TNumEditX>(w, "NumEditX15")->SetValue(10.12345L);
    Control<TNumEditX>(w, "NumEditX16")->SetValue(99.9996L);
    QTest::mouseClick(Control<QPushButton>(w, "sBitBtn1"), Qt::LeftButton);
    const QStringList lines = Lines();
    ASSERT_GE(lines.size(), 4);
    // Three decimals turn 10.12345 into 10.123, and 99.9996 into 100.000, which is written without
    // its trailing zeros as 100.
    EXPECT_EQ(lines[2], "\tInductance: 10.123 \u00B5H");
    EXPECT_EQ(lines[3], "\tCapacitance: 100 pF");
}

TEST_F(ConturTest, BlocksShareTheCounterOfTheOtherTabs)
{
    T_Spirex& w = StartOnContur();
    // The counter is raised before the header is written, so a count of 4 gives a block numbered
    // 5.
    w.CalculateCount = 4;
    Control<TNumEditX>(w, "NumEditX15")->SetValue(10);
    Control<TNumEditX>(w, "NumEditX16")->SetValue(100);
    QTest::mouseClick(Control<QPushButton>(w, "sBitBtn1"), Qt::LeftButton);
    EXPECT_EQ(w.CalculateCount, 5);
    EXPECT_EQ(Lines().first(), "5" + LoadLanguageString(2000));
}

TEST_F(ConturTest, FailedSolveShowsTheMessageAndNoImpedance)
{
    struct Case {
        int mode;
        long double first, second;
        QStringList block; // lines after the header
        long double induct, capacity, frequency; // d afterwards (before: 1, 2, 3)
    };
    const Case cases[] = {
        // A zero capacitance: no frequency; the given values are stored.
        {0, 10, 0, {"\tInductance: 10 \u00B5H", "\tCapacitance: 0 pF"}, 10, 0, 3},
        // A zero frequency: no inductance; the computed field keeps its value.
        {1, 100, 0, {"\tCapacitance: 100 pF", "\tFrequency: 0 MHz"}, 1, 100, 0},
        // The capacitance rounds to 0: the result is written, the impedance cannot be formed.
        {2, 1e12L, 5, {"\tInductance: 1000000000000 \u00B5H", "\tFrequency: 5 MHz", "=>Capacitance: 0 pF"}, 1e12L, 0, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        T_Spirex& w = StartOnContur("Circuit_init=" + QByteArray::number(c.mode) + "\n");
        // Known values in d before the click let the checks below tell a kept quantity from a
        // written one.
        w.d.Induct = 1;
        w.d.Capacity = 2;
        w.d.Frequency = 3;
        Control<TNumEditX>(w, "NumEditX15")->SetValue(c.first);
        Control<TNumEditX>(w, "NumEditX16")->SetValue(c.second);
        QTest::mouseClick(Control<QPushButton>(w, "sBitBtn1"), Qt::LeftButton);
        EXPECT_EQ(Boxes.Texts, QStringList{"Wrong data was entered"});
        // The recorded messages outlast the window, so without clearing them the next case would
        // find two texts instead of one.
        Boxes.Texts.clear();
        // The first two lines, counter and title, are skipped. In the last case L = 1e6 H and f =
        // 5 MHz give about 1e-9 pF, which rounds to 0; the result line stays, but sqrt(L/C) would
        // divide by zero.
        EXPECT_EQ(Lines().mid(2), c.block);
        EXPECT_EQ(w.d.Induct, c.induct);
        EXPECT_EQ(w.d.Capacity, c.capacity);
        EXPECT_EQ(w.d.Frequency, c.frequency);
        // The log is still scrolled to its end.
        QScrollBar* bar = Control<TRichEdit>(w, "RichEdit1")->verticalScrollBar();
        EXPECT_EQ(bar->value(), bar->maximum());
        Window.reset();
    }
}

TEST_F(ConturTest, FirstStartShowsTheFrequencyArrangement)
{
    T_Spirex& w = StartOnContur("[Data]\nInduct=10\nCapacity=150\n");
    EXPECT_EQ(w.sRadioGroup5->title(), "What to calculate");
    EXPECT_EQ(w.sRadioGroup5->Items(), QStringList({"Frequency", "Inductance", "Capacitance"}));
    EXPECT_EQ(w.sRadioGroup5->ItemIndex(), 0);
    EXPECT_EQ(Control<QGroupBox>(w, "sGroupBox4")->title(), "Inductance:");
    EXPECT_EQ(Control<QGroupBox>(w, "sGroupBox5")->title(), "Capacitance:");
    EXPECT_EQ(Control<QPushButton>(w, "sBitBtn1")->text(), "Frequency:");
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX15")->Value(), 10.0L);
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX16")->Value(), 150.0L);
    // The ini text had no Circuit_init, so reading 0 instead of the fallback -1 proves that the
    // start itself stored the arrangement.
    EXPECT_EQ(Ini().ReadInteger("SaveData", "Circuit_init", -1), 0);

    // Neither the bar, the coil form's name, the wanted inductance nor the two log buttons.
    EXPECT_FALSE(Control<QFrame>(w, "sPanel8")->isVisible());
    EXPECT_FALSE(Control<TXPBar>(w, "JvXPBar1")->isVisible());
    EXPECT_FALSE(Control<QLabel>(w, "sLabelFX4")->isVisible());
    EXPECT_FALSE(Control<QGroupBox>(w, "sGroupBox2")->isVisible());
    EXPECT_FALSE(w.bSetImage->isVisible());
    EXPECT_FALSE(w.tbAddResult->isVisible());
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox4")->isVisible());
    // A Qt widget counts as visible only when its parents are shown too, so this check proves that
    // the hidden ones above are not hidden merely because the window is.
    EXPECT_TRUE(w.sLabel29->isVisible());
}

TEST_F(ConturTest, ChosenArrangementIsShownAgain)
{
    T_Spirex& w = StartOnContur("[Data]\nInduct=10\nCapacity=150\nFrequency=7000\n");
    w.sRadioGroup5->Button(1)->click();
    EXPECT_EQ(Control<QGroupBox>(w, "sGroupBox4")->title(), "Capacitance:");
    EXPECT_EQ(Control<QGroupBox>(w, "sGroupBox5")->title(), "Frequency:");
    EXPECT_EQ(Control<QPushButton>(w, "sBitBtn1")->text(), "Inductance:");
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX15")->Value(), 150.0L);
    // The stored 7000 kHz appear as 7 in MHz, while the capacitance in pF needs no conversion.
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX16")->Value(), 7.0L);
    EXPECT_EQ(w.sLabel29->text(), "pF");
    EXPECT_EQ(w.sLabel30->text(), "MHz");
    EXPECT_EQ(Control<QToolButton>(w, "sLabel31")->text(), "\u00B5H");

    // Back to the tab later, and after a restart.
    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(0);
    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(2);
    EXPECT_EQ(w.sRadioGroup5->ItemIndex(), 1);
    EXPECT_EQ(Control<QPushButton>(w, "sBitBtn1")->text(), "Inductance:");
    Window.reset();
    // Started without writing the ini text anew, so the arrangement comes from what the first
    // window saved.
    T_Spirex& again = Start();
    EXPECT_EQ(again.sRadioGroup5->ItemIndex(), 1);
    EXPECT_EQ(Control<QGroupBox>(again, "sGroupBox4")->title(), "Capacitance:");
}

TEST_F(ConturTest, ArrangementOutsideTheGroupIsTakenAsTheFirst)
{
    // The valid indexes are 0 to 2; these are the nearest values on either side.
    for (const char* stored : {"-1", "3"}) {
        SCOPED_TRACE(stored);
        T_Spirex& w = StartOnContur(QByteArray("Circuit_init=") + stored + "\n");
        EXPECT_EQ(w.sRadioGroup5->ItemIndex(), 0);
        EXPECT_EQ(Control<QPushButton>(w, "sBitBtn1")->text(), "Frequency:");
        Window.reset();
    }
}

TEST_F(ConturTest, ValuesAreShownInTheDisplayUnits)
{
    T_Spirex& w = StartOnContur("[Measurement]\nDefault_inductance=mH\n[Data]\nInduct=2500\n");
    // 2500 µH divided by 1000 is 2.5 mH; the quantity in d stays in µH.
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX15")->Value(), 2.5L);
    EXPECT_EQ(w.sLabel29->text(), "mH");
}

TEST_F(ConturTest, LeavingAnEditStoresItsQuantity)
{
    struct Case {
        int mode;
        long double first, second;
        long double induct, capacity, frequency; // d afterwards (before: 1, 2, 3)
    };
    // Units µH, nF (multiplier 1000), MHz.
    const Case cases[] = {
        {0, 4, 0.5L, 4, 500, 3},
        {1, 0.5L, 7, 1, 500, 7000},
        {2, 4, 7, 4, 2, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        T_Spirex& w = StartTyping(c.mode, "[Measurement]\nDefault_capacity=nF\n");
        // The text is formed with the default locale, so its decimal separator is the one a user
        // would type. Calculate is not clicked, so the changes in d come from leaving the edits:
        // 0.5 nF becomes 500 pF, 7 MHz becomes 7000 kHz, and the third quantity is untouched.
        TypeBoth(w, QLocale().toString(double(c.first)), QLocale().toString(double(c.second)));
        EXPECT_DOUBLE_EQ(double(w.d.Induct), double(c.induct));
        EXPECT_DOUBLE_EQ(double(w.d.Capacity), double(c.capacity));
        EXPECT_DOUBLE_EQ(double(w.d.Frequency), double(c.frequency));
        Window.reset();
    }
}

// Values no circuit has, typed as a hostile user types them (a minus after the decimals is kept),
// or a result beyond the range of a double: the request fails with the message, no result line,
// and the computed quantity keeps its value.
TEST_F(ConturTest, NegativeOrOutOfRangeQuantitiesAreWrongData)
{
    // Before each request d holds L = 1, C = 2, f = 3.
    struct Case {
        const char* what;
        int mode;
        QString first, second; // typed key by key
        // A pointer to member lets a case name the field of d that its arrangement computes.
        Extended TIData::*computed;
        long double kept;
    };
    // With f = 1E-200 MHz the inductance 1/((2πf)²C) comes to roughly 1E410 µH, while a double
    // ends near 1.8E308.
    const QString tiny = "0." + QString(199, '0') + "1"; // 1E-200
    const Case cases[] = {
        {"negative capacitance", 1, "100.5-", "1", &TIData::Induct, 1},
        {"negative inductance", 2, "10.5-", "1", &TIData::Capacity, 2},
        {"negative frequency", 1, "100", "1.5-", &TIData::Induct, 1},
        {"both given values negative", 0, "10.5-", "100.5-", &TIData::Frequency, 3},
        {"inductance beyond the double range", 1, "0.000001", tiny, &TIData::Induct, 1},
    };
    // The formulas alone would not reveal some of these signs: squaring hides a negative
    // frequency, and two negative values give a positive product under the root. Each given
    // quantity therefore has to be checked by itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T_Spirex& w = StartTyping(c.mode);
        TypeBoth(w, c.first, c.second);
        QTest::mouseClick(Control<QPushButton>(w, "sBitBtn1"), Qt::LeftButton);
        EXPECT_EQ(Boxes.Texts, QStringList{"Wrong data was entered"});
        Boxes.Texts.clear();
        const QStringList lines = Lines();
        EXPECT_EQ(lines.size(), 4) << lines.join('\n').toStdString(); // header and the two given values
        for (const QString& line : lines)
            EXPECT_FALSE(line.startsWith("=>")) << line.toStdString();
        EXPECT_EQ(static_cast<long double>(w.d.*c.computed), c.kept);
        Window.reset();
    }
}
