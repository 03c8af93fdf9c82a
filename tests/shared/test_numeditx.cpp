// The numeric edit driven as a user drives it: keys, pastes and focus moves, in a locale with a
// decimal point and in locales with a decimal comma.
#include "shared/NumEditX.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Exposes the revision switch of the edit, so that both revisions run in one test program.
class OlderNumEditX : public TNumEditX
{
public:
    explicit OlderNumEditX(QWidget* parent) : TNumEditX(parent, true) {}
};

// A window with the edit under test and a second edit to move the focus to.
class NumEditFixture
{
public:
    explicit NumEditFixture(const QLocale& locale, bool older = false)
    {
        QLocale::setDefault(locale);
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = older ? new OlderNumEditX(window.get()) : new TNumEditX(window.get());
        other = new TNumEditX(window.get());
        layout->addWidget(edit);
        layout->addWidget(other);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        other->setFocus(Qt::TabFocusReason);
    }
    ~NumEditFixture() { QLocale::setDefault(QLocale::system()); }

    void Enter() { edit->setFocus(Qt::TabFocusReason); }
    void Leave() { other->setFocus(Qt::TabFocusReason); }
    void Type(const QString& keys) { QTest::keyClicks(edit, keys); }
    void Paste(const QString& s)
    {
        QGuiApplication::clipboard()->setText(s);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    // Enters the empty edit (text selected, then erased) ready for typing.
    void EnterEmpty()
    {
        Enter();
        QTest::keyClick(edit, Qt::Key_Backspace);
        ASSERT_EQ(edit->text(), QString());
    }

    std::unique_ptr<QWidget> window;
    TNumEditX* edit = nullptr;
    TNumEditX* other = nullptr;
};

struct LocaleCase
{
    const char* name;
    QLocale locale;
};
// A failing case is named in gtest's report by its name, not by its bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

// Texts below are written with "," grouping and "." decimals; Loc() turns them into the
// locale's own separators.
class NumEditLocales : public ::testing::TestWithParam<LocaleCase>
{
protected:
    QString Loc(const QString& english) const
    {
        const QLocale& l = GetParam().locale;
        QString out;
        for (QChar c : english)
            out += c == QChar('.') ? l.decimalPoint() : c == QChar(',') ? l.groupSeparator() : QString(c);
        return out;
    }
    NumEditFixture f{GetParam().locale};
};

INSTANTIATE_TEST_SUITE_P(Locales, NumEditLocales,
                         ::testing::Values(LocaleCase{"English", QLocale(QLocale::English, QLocale::UnitedStates)},
                                           LocaleCase{"German", QLocale(QLocale::German, QLocale::Germany)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(NumEditLocales, NewEditShowsZero)
{
    EXPECT_EQ(f.edit->text(), QStringLiteral("0"));
    EXPECT_EQ(f.edit->Value(), 0.0L);
}

TEST_P(NumEditLocales, ValueIsShownByFormatting)
{
    struct Case { long double value; TNumEditX::TFormatting fmt; const char* text; };
    const Case cases[] = {
        {1234.5L, TNumEditX::Auto, "1,234.5"},
        {2, TNumEditX::Auto, "2"},
        {0.1L, TNumEditX::Auto, "0.1"},
        {-2.5L, TNumEditX::Auto, "-2.5"},
        {1234567, TNumEditX::Auto, "1,234,567"},
        {0.00001234L, TNumEditX::Auto, "0.000012"},  // plain form 1.234E-5: six characters behind the point
        {1.5e-7L, TNumEditX::Auto, "0.0000"},
        {1e-7L, TNumEditX::Auto, "   0"},           // plain form 1E-7: no decimals, width 4
        {1e15L, TNumEditX::Auto, "1,000,000,000,000,000"},
        {3.14159L, TNumEditX::_2, "3.14"},
        {0.25L, TNumEditX::_1, "0.3"},             // halves round away from zero
        {-0.04L, TNumEditX::_1, "0.0"},            // no sign on a rounded zero
        {1, TNumEditX::_8, "1.00000000"},
        {999.96L, TNumEditX::_1, "1,000.0"},
    };
    for (const Case& c : cases) {
        f.edit->SetFormatting(c.fmt);
        f.edit->SetValue(c.value);
        EXPECT_EQ(f.edit->text(), Loc(c.text)) << c.text;
        f.edit->SetValue(0);
        f.edit->SetFormatting(TNumEditX::Auto);
    }
}

TEST_P(NumEditLocales, TypedDigitsAreGroupedUntilASeparatorStands)
{
    f.EnterEmpty();
    f.Type("1234");
    EXPECT_EQ(f.edit->text(), Loc("1,234"));
    f.Type("5");
    EXPECT_EQ(f.edit->text(), Loc("1,2345"));  // the thousands separator stops the re-grouping
    EXPECT_EQ(f.edit->Value(), 0.0L);           // typing alone commits nothing
    f.Leave();
    EXPECT_EQ(f.edit->text(), Loc("12,345"));
    EXPECT_EQ(f.edit->Value(), 12345.0L);
}

TEST_P(NumEditLocales, TypedTextCommitsOnLeaving)
{
    struct Case { const char* keys; const char* shown; long double value; const char* committed; };
    const Case cases[] = {
        {"-25", "25", 25, "25"},            // the whole-number re-format drops the sign
        {"1234.5", "1,234.5", 1234.5L, "1,234.5"},
        {"0.5", "0.5", 0.5L, "0.5"},
        {"7.", "7.", 7, "7"},
        {".5", ".5", 0.5L, "0.5"},
        {"2,5", "2.5", 2.5L, "2.5"},        // either key gives the decimal separator
        {"1.2.3", "1.23", 1.23L, "1.23"},   // a second one is dropped
    };
    for (const Case& c : cases) {
        f.EnterEmpty();
        f.Type(c.keys);
        EXPECT_EQ(f.edit->text(), Loc(c.shown)) << c.keys;
        f.Leave();
        EXPECT_EQ(f.edit->Value(), c.value) << c.keys;
        EXPECT_EQ(f.edit->text(), Loc(c.committed)) << c.keys;
    }
}

TEST_P(NumEditLocales, SignBeforeADecimalNumberStays)
{
    f.EnterEmpty();
    f.Type("2.5");
    QTest::keyClick(f.edit, Qt::Key_Home);
    f.Type("-");
    EXPECT_EQ(f.edit->text(), Loc("-2.5"));
    f.Leave();
    EXPECT_EQ(f.edit->Value(), -2.5L);

    f.EnterEmpty();
    f.Paste(Loc("-1.25"));
    EXPECT_EQ(f.edit->text(), Loc("-1.25"));
    f.Leave();
    EXPECT_EQ(f.edit->Value(), -1.25L);
}

TEST_P(NumEditLocales, EnteringSelectsAllAndASecondSeparatorIsDropped)
{
    f.edit->SetValue(1.5L);
    f.Enter();
    EXPECT_EQ(f.edit->selectedText(), Loc("1.5"));
    f.Type(".");  // the text, selection included, still holds a decimal separator
    EXPECT_EQ(f.edit->text(), Loc("1.5"));
    f.Type(",");
    EXPECT_EQ(f.edit->text(), Loc("1.5"));
    f.edit->selectAll();
    f.Type("7");
    EXPECT_EQ(f.edit->text(), QStringLiteral("7"));
}

TEST_P(NumEditLocales, CharactersOtherThanNumberOnesAreDropped)
{
    f.EnterEmpty();
    f.Type("1a b+2");
    EXPECT_EQ(f.edit->text(), QStringLiteral("12"));
    for (Qt::Key key : {Qt::Key_B, Qt::Key_Q, Qt::Key_K})
        QTest::keyClick(f.edit, key, Qt::ControlModifier);  // no editing shortcut: nothing
    EXPECT_EQ(f.edit->text(), QStringLiteral("12"));
    EXPECT_FALSE(f.edit->hasSelectedText());
}

TEST_P(NumEditLocales, PastedLetterClearsTheText)
{
    f.EnterEmpty();
    f.Paste("2a");
    EXPECT_EQ(f.edit->text(), QString());
}

TEST_P(NumEditLocales, UnreadableTextKeepsTheValue)
{
    const char* texts[] = {"", "-", "--"};
    f.edit->SetValue(3.25L);
    for (const char* t : texts) {
        f.EnterEmpty();
        f.Type(t);
        EXPECT_EQ(f.edit->text(), QString(t));  // a lone sign stays as typed
        EXPECT_EQ(f.edit->Value(), 3.25L);
        f.Leave();  // beeps
        EXPECT_EQ(f.edit->Value(), 3.25L) << t;
        EXPECT_EQ(f.edit->text(), Loc("3.25")) << t;
    }
}

TEST_P(NumEditLocales, PastedTwoSeparatorsKeepTheValue)
{
    f.edit->SetValue(4);
    f.EnterEmpty();
    f.Paste(Loc("1.2.3"));
    f.Leave();
    EXPECT_EQ(f.edit->Value(), 4.0L);
    EXPECT_EQ(f.edit->text(), QStringLiteral("4"));
}

// Typed numbers the double cannot hold beep and keep the value, as an unreadable text does.
TEST_P(NumEditLocales, NumbersBeyondTheDoubleRangeKeepTheValue)
{
    const struct { QString text; bool accepted; } cases[] = {
        {"1" + QString(400, QChar('0')), false},          // 1e400
        {Loc("0.") + QString(330, QChar('0')) + "1", false}, // 1e-331, zero as a double
        {"1" + QString(308, QChar('0')), true},           // 1e308
    };
    for (const auto& c : cases) {
        f.edit->SetValue(4);
        f.EnterEmpty();
        f.Paste(c.text);
        f.Leave();
        if (c.accepted) {
            EXPECT_EQ(f.edit->Value(), 1e308L);
        } else {
            EXPECT_EQ(f.edit->Value(), 4.0L) << c.text.size();
            EXPECT_EQ(f.edit->text(), QStringLiteral("4"));
        }
    }
}

// The text of a value set from code is its rendering, rounded to its digits: leaving without
// typing must not read that rounding back.
TEST_P(NumEditLocales, ValueLeftWithoutTypingKeepsItsBits)
{
    for (const long double v : {1.5e-7L, 0.5L / 25.4L}) {
        f.edit->SetValue(v);
        const QString shown = f.edit->text();
        f.Enter();
        f.Leave();
        EXPECT_EQ(f.edit->Value(), v);
        EXPECT_EQ(f.edit->text(), shown);
    }
}

TEST_P(NumEditLocales, ExitSeesTheCommittedValueAndText)
{
    long double seen = -1;
    QString seenText;
    QObject::connect(f.edit, &TNumEditX::Exit, [&] {
        seen = f.edit->Value();
        seenText = f.edit->text();
    });
    f.EnterEmpty();
    f.Type("12345");
    f.Leave();
    EXPECT_EQ(seen, 12345.0L);
    EXPECT_EQ(seenText, Loc("12,345"));
}

TEST_P(NumEditLocales, ValueSetOnEnteringIsSelected)
{
    QObject::connect(f.edit, &TNumEditX::Enter, [&] { f.edit->SetValue(2.5L); });
    f.Enter();
    EXPECT_EQ(f.edit->text(), Loc("2.5"));
    EXPECT_EQ(f.edit->selectedText(), Loc("2.5"));
}

TEST_P(NumEditLocales, EqualValueLeavesTheTextAlone)
{
    f.EnterEmpty();
    f.Type("1234");
    f.Leave();
    f.Enter();
    f.edit->end(false);
    f.Type("5");
    ASSERT_EQ(f.edit->text(), Loc("1,2345"));
    f.edit->SetValue(1234);
    EXPECT_EQ(f.edit->text(), Loc("1,2345"));
}

TEST_P(NumEditLocales, NegativeWholeValueSurvivesFocus)
{
    f.edit->SetValue(-25);
    EXPECT_EQ(f.edit->text(), QStringLiteral("-25"));
    f.Enter();
    f.Leave();
    EXPECT_EQ(f.edit->Value(), -25.0L);
}

TEST(NumEditX, CurrencyFormatCommitsBack)
{
    NumEditFixture f(QLocale(QLocale::English, QLocale::UnitedStates));
    f.edit->SetFormatting(TNumEditX::Curr);
    f.edit->SetValue(1234.5L);
    EXPECT_EQ(f.edit->text(), QStringLiteral("$1,234.50"));
    f.Enter();
    f.Leave();
    EXPECT_EQ(f.edit->Value(), 1234.5L);
    f.edit->SetValue(-2);
    f.Enter();
    f.Leave();
    EXPECT_EQ(f.edit->Value(), -2.0L);
}

TEST(NumEditX, PastedPointBecomesTheDecimalComma)
{
    // Russian: decimal comma, thousands grouped with a no-break space.
    NumEditFixture f(QLocale(QLocale::Russian, QLocale::Russia));
    f.EnterEmpty();
    f.Paste("2.5");
    EXPECT_EQ(f.edit->text(), QStringLiteral("2,5"));
    EXPECT_EQ(f.edit->cursorPosition(), 3);
    f.Leave();
    EXPECT_EQ(f.edit->Value(), 2.5L);
}

// German groups thousands with "." and writes decimals with ",": the edit's own grouping stays
// grouping, a pasted "." is a decimal point.
TEST(NumEditX, PointGroupingIsNotTakenForADecimalComma)
{
    const struct
    {
        const char* typed;   // typed into the emptied edit first
        const char* pasted;  // then pasted at the caret (replacing a selection made before)
        bool selectAll;
        const char* text;    // the text after the paste
        long double value;   // the value committed on leaving
    } cases[] = {
        {"1234", "", false, "1.234", 1234},
        {"12345", "", false, "1.2345", 12345},
        {"", "2.5", false, "2,5", 2.5},
        {"1234", "2.5", true, "2,5", 2.5},   // the pasted point where a grouping point stood
        {"1234", "1.5", true, "1,5", 1.5},
        {"1234", ".5", false, "1.234,5", 1234.5},
    };
    for (const auto& c : cases) {
        NumEditFixture f(QLocale(QLocale::German, QLocale::Germany));
        f.EnterEmpty();
        f.Type(QString::fromLatin1(c.typed));
        if (c.selectAll)
            f.edit->selectAll();
        if (*c.pasted)
            f.Paste(QString::fromLatin1(c.pasted));
        EXPECT_EQ(f.edit->text(), QString::fromLatin1(c.text)) << c.typed << " + " << c.pasted;
        f.Leave();
        EXPECT_EQ(f.edit->Value(), c.value) << c.typed << " + " << c.pasted;
    }
}

TEST(NumEditX, LeavingForAnotherWindowCommitsNothing)
{
    NumEditFixture f(QLocale(QLocale::English, QLocale::UnitedStates));
    int exits = 0;
    QObject::connect(f.edit, &TNumEditX::Exit, [&] { ++exits; });
    f.EnterEmpty();
    f.Type("42");
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.edit, &out);
    EXPECT_EQ(f.edit->text(), QStringLiteral("42"));
    EXPECT_EQ(f.edit->Value(), 0.0L);
    EXPECT_EQ(exits, 0);
}

// A text dragged from elsewhere (the log) onto an edit that does not have the focus would never
// be committed: both revisions refuse it, and the value and its text stay.
TEST(NumEditX, DroppedTextIsRefused)
{
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "older revision" : "current revision");
        NumEditFixture f(QLocale(QLocale::English, QLocale::UnitedStates), older);
        f.edit->SetValue(10);
        QMimeData text;
        text.setText(QStringLiteral("33"));
        const QPoint at = f.edit->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.edit, &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.edit, &drop);
        EXPECT_FALSE(drop.isAccepted());
        EXPECT_EQ(f.edit->text(), QStringLiteral("10"));
        f.Enter();
        f.Leave();
        EXPECT_EQ(f.edit->Value(), 10.0L);
        EXPECT_EQ(f.edit->text(), QStringLiteral("10"));
    }
}

TEST(NumEditX, OlderRevisionRegroupsAtEveryKeystroke)
{
    NumEditFixture f(QLocale(QLocale::English, QLocale::UnitedStates), true);
    f.EnterEmpty();
    f.Type("12345");
    EXPECT_EQ(f.edit->text(), QStringLiteral("12,345"));
    EXPECT_EQ(f.edit->cursorPosition(), 6);
    f.Type("6");
    EXPECT_EQ(f.edit->text(), QStringLiteral("123,456"));
    f.Type(".5");
    EXPECT_EQ(f.edit->text(), QStringLiteral("123,456.5"));
    f.Leave();
    EXPECT_EQ(f.edit->Value(), 123456.5L);
}

// The platform's editing shortcuts pass the filter in both revisions; what they bring into the
// text is normalised as a typed text is (the older one leaves a letter behind a decimal separator to the leaving).
TEST(NumEditX, EditingShortcutsPassTheFilter)
{
    const auto key = [](QKeySequence::StandardKey k) { return QKeySequence::keyBindings(k).value(0)[0]; };
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "older revision" : "current revision");
        NumEditFixture f(QLocale(QLocale::English, QLocale::UnitedStates), older);
        const auto press = [&](QKeySequence::StandardKey k) {
            const QKeyCombination c = key(k);
            QTest::keyClick(f.edit, c.key(), c.keyboardModifiers());
        };
        const struct {
            QKeySequence::StandardKey shortcut; // pressed, then `typed` typed
            const char* typed;
            const char* text;
            const char* clipboard;              // nullptr: not looked at
        } steps[] = {
            {QKeySequence::SelectAll, "7", "7", nullptr}, // the typed digit replaces the text
            {QKeySequence::Undo, "", "1,234", nullptr},
            {QKeySequence::Redo, "", "7", nullptr},
            {QKeySequence::Undo, "", "1,234", nullptr},
            {QKeySequence::SelectAll, "", "1,234", nullptr},
            {QKeySequence::Copy, "", "1,234", "1,234"},
            {QKeySequence::Cut, "", "", "1,234"},
            {QKeySequence::Paste, "", "1,234", nullptr},
        };
        f.edit->SetValue(1234);
        f.Enter();
        f.edit->end(false);  // the caret behind the text, as a click leaves it
        for (const auto& s : steps) {
            press(s.shortcut);
            f.Type(QString::fromLatin1(s.typed));
            EXPECT_EQ(f.edit->text(), QString::fromLatin1(s.text)) << QKeySequence(key(s.shortcut)).toString().toStdString();
            if (s.clipboard) {
                EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(s.clipboard));
            }
        }
        // A pasted text goes through the same normalising as a typed one.
        f.edit->selectAll();
        f.Paste("2.5");
        EXPECT_EQ(f.edit->text(), QStringLiteral("2.5"));
        f.edit->selectAll();
        f.Paste("2.5a");
        EXPECT_EQ(f.edit->text(), older ? QStringLiteral("2.5a") : QString());
        f.Leave();  // the current revision cleared the text: the value stays
        EXPECT_EQ(f.edit->Value(), older ? 2.5L : 1234.0L);
    }
}

}  // namespace
