#include "freqcalc/Form1.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <memory>

namespace {

// The real window, shown offscreen, in a steerable locale (dot by default).
class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        form = std::make_unique<Form1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        QLocale::setDefault(saved);
    }

    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // The presets D = 0.5 cm, n = 4, d = 0.5 mm, C = 10 pF, through their unit labels.
    void clickPresets()
    {
        click(form->Label5);
        click(form->Label6);
        click(form->Label7);
        click(form->Label10);
    }
    void enter(const QString& D, const QString& n, const QString& d, const QString& C)
    {
        form->T1->setText(D);
        form->T2->setText(n);
        form->T3->setText(d);
        form->Text2->setText(C);
    }

    QLocale saved;
    std::unique_ptr<Form1> form;
};

TEST_F(FormTest, WindowAndControlsAtStart)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("freqbox"));
    EXPECT_EQ(form->size(), QSize(312, 334));
    EXPECT_EQ(form->windowType(), Qt::Tool);
    EXPECT_FALSE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->testAttribute(Qt::WA_QuitOnClose));   // closing the window ends fq1
    EXPECT_TRUE(form->windowIcon().availableSizes().contains(QSize(16, 16)));   // the application's coil

    const struct { const char* name; const char* text; QRect geometry; } boxes[] = {
        {"T1", " ", {40, 24, 57, 27}},       {"T2", " ", {40, 80, 57, 27}},
        {"T3", " ", {40, 136, 57, 27}},      {"T5", "", {40, 184, 169, 41}},
        {"Text2", " ", {168, 144, 49, 28}},  {"Text1", "  ", {40, 248, 169, 41}},
    };
    for (const auto& b : boxes) {
        auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(b.name));
        ASSERT_NE(box, nullptr) << b.name;
        EXPECT_EQ(box->text(), QString::fromUtf8(b.text)) << b.name;
        EXPECT_EQ(box->geometry(), b.geometry) << b.name;
    }
    const struct { const char* name; const char* text; } labels[] = {
        {"Label1", "D"},   {"Label2", "n"},  {"Label3", "d"},  {"Label4", "L"},
        {"Label5", "см"},  {"Label6", "кл-в витк."},  {"Label7", "мм"},  {"Label8", "мкГн"},
        {"Label9", "Мгц"}, {"Label10", "пФ"}, {"Label11", "f"}, {"Label12", "C"},
    };
    for (const auto& l : labels) {
        auto* label = form->findChild<QLabel*>(QString::fromLatin1(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(l.text)) << l.name;
    }
    auto* button = form->findChild<QPushButton*>(QStringLiteral("baton1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Вычисляем"));
    EXPECT_EQ(button->geometry(), QRect(160, 24, 105, 105));
    for (int i = 1; i <= 18; ++i)
        EXPECT_NE(form->findChild<QFrame*>(QStringLiteral("Line%1").arg(i)), nullptr) << i;
}

TEST_F(FormTest, UnitLabelsFillTheirPresets)
{
    clickPresets();
    click(form->Label8);
    EXPECT_EQ(form->T1->text(), QStringLiteral("0.5"));
    EXPECT_EQ(form->T2->text(), QStringLiteral("4"));
    EXPECT_EQ(form->T3->text(), QStringLiteral("0.5"));
    EXPECT_EQ(form->Text2->text(), QStringLiteral("10"));
    EXPECT_EQ(form->T5->text(), QStringLiteral("0.1"));
}

TEST_F(FormTest, PresetsGiveWheelerInductanceAndFrequency)
{
    clickPresets();
    click(form->baton1);
    EXPECT_EQ(form->T5->text(), QStringLiteral("0.094117647"));
    EXPECT_EQ(form->Text1->text(), QStringLiteral("164.05316035303"));
}

TEST_F(FormTest, ComputedExamples)
{
    const struct { const char *D, *n, *d, *C, *L0, *L, *f; } cases[] = {
        {"1", "10", "0.5", "100", "", "1.052631578", "15.5125049997454"},
        // Empty D and n: no inductance formula, the inductance box is used.
        {"", "", "0.5", "10", "0.1", "0.1", "159.154943091895"},
        {"", "", "", "10", "0.1", "0.1", "159.154943091895"},
        // An empty or zero D or n alone gives the formula no inductance: the typed one stays and is used.
        {"", "4", "0.5", "10", "0.1", "0.1", "159.154943091895"},
        {"0", "4", "0.5", "10", "0.1", "0.1", "159.154943091895"},
        {"0.5", "", "0.5", "10", "0.1", "0.1", "159.154943091895"},
        {"0.5", "0", "0.5", "10", "0.1", "0.1", "159.154943091895"},
        {" ", "4", "0.5", "10", "0.1", "0.1", "159.154943091895"},
    };
    for (const auto& c : cases) {
        form->Text1->setText(QStringLiteral("  "));
        form->T5->setText(QString::fromUtf8(c.L0));
        enter(QString::fromUtf8(c.D), QString::fromUtf8(c.n), QString::fromUtf8(c.d), QString::fromUtf8(c.C));
        click(form->baton1);
        EXPECT_EQ(form->T5->text(), QString::fromUtf8(c.L)) << c.D << ' ' << c.n;
        EXPECT_EQ(form->Text1->text(), QString::fromUtf8(c.f)) << c.D << ' ' << c.n;
    }
}

// Every row starts from the presets' results on screen (L 0.094117647, f 164.05316035303), types
// new inputs as a user would and presses the button: each result box then either belongs to the
// new inputs or is empty. Without a diameter or turns the inductance box is an input, and what was
// left there is used. A negative value counts as an empty box.
TEST_F(FormTest, NoResultBesideInputsItWasNotComputedFrom)
{
    const char* const keep = nullptr;   // the inductance box is left as the presets filled it
    const struct { const char *D, *n, *d, *C, *L0, *L, *f; } cases[] = {
        {"0.5", "4", "0.5", "", keep, "0.094117647", ""},       // capacitance emptied
        {"0.5", "4", "0.5", "0", keep, "0.094117647", ""},      // zero capacitance
        {"0.5", "0", "0.5", "10", "", "", ""},                  // zero turns, no inductance typed
        {"", "4", "0.5", "10", keep, "0.094117647", "164.05316035303"},   // no diameter: the box's L
        {"", "", "0.5", "10", "", "", ""},                      // no formula, no inductance typed
        {"", "", "", "", "", "", ""},                           // every box empty
        {"-1", "4", "0.5", "10", keep, "0.094117647", "164.05316035303"},  // as an empty diameter
        {"0.5", "-4", "0.5", "10", keep, "0.094117647", "164.05316035303"}, // as an empty turns box
        {"0.5", "4", "-0.5", "10", keep, "0.177777777", "119.366207580035"},  // as an empty d
        {"0.5", "4", "0.5", "-10", keep, "0.094117647", ""},    // negative capacitance
        {"", "", "", "10", "-0.1", "-0.1", ""},                 // negative inductance typed in
        {"-1", "-1", "-1", "-1", "-1", "-1", ""},               // negative everywhere
        {"1e200", "1e200", "1", "10", "5", "", ""},             // inductance beyond a double
        {"", "", "", "1e400", "0.1", "0.1", ""},                // capacitance beyond a double
    };
    auto type = [](QLineEdit* box, const char* text) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromUtf8(text));
    };
    for (const auto& c : cases) {
        clickPresets();
        click(form->baton1);
        ASSERT_EQ(form->Text1->text(), QStringLiteral("164.05316035303"));

        type(form->T1, c.D);
        type(form->T2, c.n);
        type(form->T3, c.d);
        type(form->Text2, c.C);
        if (c.L0 != keep)
            type(form->T5, c.L0);
        click(form->baton1);
        const std::string row = std::string("D ") + c.D + ", n " + c.n + ", d " + c.d + ", C " + c.C
                                + ", L " + (c.L0 ? c.L0 : "kept");
        EXPECT_EQ(form->T5->text(), QString::fromUtf8(c.L)) << row;
        EXPECT_EQ(form->Text1->text(), QString::fromUtf8(c.f)) << row;
    }
    // The window goes on computing afterwards.
    enter(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("0.5"), QStringLiteral("100"));
    click(form->baton1);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("15.5125049997454"));
}

// With the fonts found on Linux the large result fonts run wider than their boxes: a result is
// readable whole, and the captions keep clear of their frames.
TEST_F(FormTest, ResultsAndCaptionsFitTheirFrames)
{
    // Whole when the caret at the end sits the text's width right of the caret at the start
    // (a text that does not fit scrolls) and still inside the box.
    auto caret = [](QLineEdit* box) { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
    auto expectWhole = [&](QLineEdit* box, const char* row) {
        box->setCursorPosition(0);
        const int start = caret(box).center().x();
        box->setCursorPosition(int(box->text().size()));
        const int end = caret(box).center().x();
        EXPECT_NEAR(end - start, QFontMetrics(box->font()).horizontalAdvance(box->text()), 2)
            << qPrintable(box->objectName()) << " " << row << ": " << qPrintable(box->text());
        EXPECT_LT(end, box->contentsRect().right() - 2) << row;
    };
    const struct { const char *D, *n, *d, *C; } cases[] = {
        {"0.5", "4", "0.5", "10"},
        {"1", "10", "0.5", "100"},
        {"0.3", "7", "0.3", "3.3"},                   // f 100.xxx with 15 digits
        {"123456", "987654", "0.001", "0.000123"},    // the longest texts: exponent forms
        {"", "", "", "1e-300"},
    };
    for (const auto& c : cases) {
        form->T5->setText(QStringLiteral("1e-300"));
        enter(QString::fromUtf8(c.D), QString::fromUtf8(c.n), QString::fromUtf8(c.d), QString::fromUtf8(c.C));
        click(form->baton1);
        expectWhole(form->T5, c.D);
        expectWhole(form->Text1, c.D);
    }
    // Shrunk only as far as needed: a short result keeps the large font.
    enter(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    click(form->baton1);
    EXPECT_EQ(form->T5->text(), QStringLiteral("0.018181818"));
    enter(QString(), QString(), QString(), QStringLiteral("100000000"));
    form->T5->setText(QStringLiteral("1"));
    click(form->baton1);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("0.0159154943091895"));
    expectWhole(form->Text1, "");
    form->Text2->setText(QStringLiteral("253302959.105844"));
    click(form->baton1);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("0.01"));
    EXPECT_DOUBLE_EQ(form->Text1->font().pointSizeF(), 20.25);

    const int clearance = 3;
    const QRect caption = QFontMetrics(form->baton1->font()).boundingRect(form->baton1->text());
    EXPECT_LE(caption.width() + 2 * clearance, form->baton1->width());
    // "C" lies between its frame's left line and its box, clear of both.
    const QRect c = form->Label12->geometry();
    const int glyph = QFontMetrics(form->Label12->font()).boundingRect(form->Label12->text()).width();
    EXPECT_GT(c.left(), form->Lines[8]->geometry().right());
    EXPECT_LT(c.right(), form->Text2->geometry().left());
    EXPECT_LE(glyph + 2 * clearance, c.width());
}

TEST_F(FormTest, CommaLocaleReadsItsOwnResultBack)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    clickPresets();
    click(form->baton1);
    EXPECT_EQ(form->T5->text(), QStringLiteral("0,094117647"));
    EXPECT_EQ(form->Text1->text(), QStringLiteral("164,05316035303"));

    // Without D and n the inductance comes from the comma text in T5.
    form->T1->clear();
    form->T2->clear();
    form->Text2->setText(QStringLiteral("40"));
    form->Text1->setText(QStringLiteral("  "));
    click(form->baton1);
    EXPECT_EQ(form->T5->text(), QStringLiteral("0,094117647"));
    EXPECT_EQ(form->Text1->text(), QStringLiteral("82,0265801765148"));
}

TEST(Fq1Program, StartsAndKeepsRunning)
{
    const QString dir = qEnvironmentVariable("SPIREX_BIN_DIR");
    const QString program = dir.isEmpty() ? QStringLiteral(FQ1_PROGRAM) : dir + QStringLiteral("/fq1");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(program, {});
    ASSERT_TRUE(p.waitForStarted(10000)) << qPrintable(p.errorString());
    EXPECT_FALSE(p.waitForFinished(1000)) << "fq1 ended at start: " << p.exitCode();
    p.kill();
    p.waitForFinished(10000);
}

} // namespace
