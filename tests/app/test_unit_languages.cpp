// The units of measure in every interface language: whatever route the user takes through the
// tabs, the language menu and the options window, the units stay the ones chosen, every unit
// shown is in the interface language, and the settings file holds the same unit names in each.
#include "AppFixture.h"

#include "app/_Options.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <functional>

namespace {

// The units of one choice, as shown in one language: inductance, capacitance, frequency, length.
struct Shown {
    const char* inductance;
    const char* capacity;
    const char* frequency;
    const char* length;
};

const Shown EnglishDefaults{"\u00B5H", "pF", "MHz", "mm"};
const Shown RussianDefaults{"мкГн", "пФ", "МГц", "мм"};
// The choice the options routes make: nH, nF, kHz and inch.
const Shown EnglishChosen{"nH", "nF", "kHz", "inch"};
const Shown RussianChosen{"нГн", "нФ", "кГц", "дюйм"};

enum class Route { TabVisits, OptionsOk, CheckNowThenOk, OptionsCancel };

class UnitLanguagesTest : public EnglishAppFixture {
protected:
    void SetUp() override
    {
        EnglishAppFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(CopyLanguageFiles());
    }

    QAction* LanguageItem(const char* caption) const
    {
        for (QAction* a : LanguageItems())
            if (a->text() == QLatin1String(caption))
                return a;
        ADD_FAILURE() << "no language " << caption;
        return nullptr;
    }

    void ShowTab(int index) const { Control<QTabWidget>(*Window, "sPageControl1")->setCurrentIndex(index); }

    // Customize > Options as the menu runs it: modal, acted in once it is the active window (a
    // window that never becomes active is closed, and the test fails instead of hanging).
    void InOptions(const std::function<void(TfmOptions&)>& act)
    {
        bool done = false;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (done || !fmOptions || !fmOptions->isVisible())
                return;
            if (!fmOptions->isActiveWindow()) {
                if (clock.elapsed() > 10000)
                    fmOptions->reject();
                return;
            }
            done = true;
            act(*fmOptions);
        });
        poll.start(10);
        Control<QAction>(*Window, "Options1")->trigger();
        EXPECT_TRUE(done);
    }

    static void Choose(TfmOptions& o)
    {
        o.sComboBox1->setCurrentIndex(0); // nH
        o.sComboBox2->setCurrentIndex(1); // nF
        o.sComboBox3->setCurrentIndex(1); // kHz
        o.sComboBox4->setCurrentIndex(2); // inch
    }

    void Take(Route route)
    {
        switch (route) {
        case Route::TabVisits:
            for (int tab : {2, 1, 0, 2})
                ShowTab(tab);
            break;
        case Route::OptionsOk:
            InOptions([](TfmOptions& o) { o.sBitBtn1->click(); });
            break;
        case Route::CheckNowThenOk:
            InOptions([this](TfmOptions& o) {
                Choose(o);
                // A message box comes and goes; the options window is active again after it, as
                // a window manager hands it back.
                o.sButton1->click();
                o.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&o));
                EXPECT_EQ(Boxes.Texts.size(), 1) << Boxes.Texts.join('|').toStdString();
                Boxes.Clear();
                o.sBitBtn1->click();
            });
            break;
        case Route::OptionsCancel:
            InOptions([](TfmOptions& o) {
                Choose(o);
                o.sBitBtn2->click();
            });
            break;
        }
    }

    // Every unit on screen and in new log lines, and the [Measurement] keys in the file.
    void ExpectUnits(const Shown& shown, const Shown* written)
    {
        T_Spirex& w = *Window;
        EXPECT_EQ(w.sLabel16->text(), QString::fromUtf8(shown.inductance));

        // The one-turn loop on the tab "Coil": wire diameter and frequency rows, and its block.
        ShowTab(0);
        w.d.Induct = 1;
        emit Control<TXPBar>(w, "JvXPBar1")->ItemClick(0);
        EXPECT_EQ(Control<QLabel>(w, "sLabel3")->text(), QString::fromUtf8(shown.length));
        EXPECT_EQ(Control<QLabel>(w, "sLabel5")->text(), QString::fromUtf8(shown.frequency));
        Control<TRichEdit>(w, "RichEdit1")->ClearAll();
        Control<TNumEditX>(w, "NumEditX1")->SetValue(1);
        Control<TNumEditX>(w, "NumEditX2")->SetValue(10);
        Control<QPushButton>(w, "sButton1")->click();
        ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.Calculating(); }, 30000));
        const QStringList coil = Control<TRichEdit>(w, "RichEdit1")->toPlainText().split('\n');
        ASSERT_GE(coil.size(), 6) << coil.join('\n').toStdString();
        EXPECT_TRUE(coil[3].endsWith(QStringLiteral(" ") + QString::fromUtf8(shown.inductance))) << coil[3].toStdString();
        EXPECT_TRUE(coil[5].endsWith(QStringLiteral(" ") + QString::fromUtf8(shown.length))) << coil[5].toStdString();
        EXPECT_TRUE(coil[4].endsWith(QStringLiteral(" ") + QString::fromUtf8(shown.frequency))) << coil[4].toStdString();

        // The tab "Contour", computing the frequency: its three unit buttons and its result line.
        ShowTab(2);
        w.sRadioGroup5->SetItemIndex(0);
        EXPECT_EQ(w.sLabel29->text(), QString::fromUtf8(shown.inductance));
        EXPECT_EQ(w.sLabel30->text(), QString::fromUtf8(shown.capacity));
        EXPECT_EQ(Control<QToolButton>(w, "sLabel31")->text(), QString::fromUtf8(shown.frequency));
        Control<TRichEdit>(w, "RichEdit1")->ClearAll();
        Control<TNumEditX>(w, "NumEditX15")->SetValue(10);
        Control<TNumEditX>(w, "NumEditX16")->SetValue(100);
        QTest::mouseClick(Control<QPushButton>(w, "sBitBtn1"), Qt::LeftButton);
        const QStringList lc = Control<TRichEdit>(w, "RichEdit1")->toPlainText().split('\n');
        ASSERT_GE(lc.size(), 5) << lc.join('\n').toStdString();
        EXPECT_TRUE(lc[4].endsWith(QStringLiteral(" ") + QString::fromUtf8(shown.frequency))) << lc[4].toStdString();

        const TIniFile ini = Ini();
        const char* const keys[] = {"Default_inductance", "Default_capacity", "Default_frequency", "Default_length"};
        const char* const names[] = {written ? written->inductance : nullptr, written ? written->capacity : nullptr,
            written ? written->frequency : nullptr, written ? written->length : nullptr};
        for (int i = 0; i < 4; ++i) {
            if (names[i])
                EXPECT_EQ(ini.ReadString("Measurement", keys[i], ""), QString::fromUtf8(names[i])) << keys[i];
            else
                EXPECT_FALSE(ini.ValueExists("Measurement", keys[i])) << keys[i];
        }
    }
};

TEST_F(UnitLanguagesTest, NoRouteChangesAUnitAndEveryUnitShownIsInTheInterfaceLanguage)
{
    struct Language {
        const char* start;
        const char* end; // picked in the menu after a visit to the tab "Contour"; null: none
        const Shown* defaults;
        const Shown* chosen;
    };
    const Language languages[] = {
        {"ENGLISH", nullptr, &EnglishDefaults, &EnglishChosen},
        {"RUSSIAN", nullptr, &RussianDefaults, &RussianChosen},
        {"ENGLISH", "RUSSIAN", &RussianDefaults, &RussianChosen},
        {"RUSSIAN", "ENGLISH", &EnglishDefaults, &EnglishChosen},
    };
    struct Way {
        Route route;
        const char* name;
        bool chosen;  // the units end as the route chose them
        bool written; // the route writes the units to the settings file
    };
    const Way ways[] = {
        {Route::TabVisits, "tab visits", false, false},
        {Route::OptionsOk, "options OK", false, true},
        {Route::CheckNowThenOk, "Check now, then OK", true, true},
        {Route::OptionsCancel, "options Cancel", false, false},
    };
    for (const Language& l : languages)
        for (const Way& way : ways) {
            SCOPED_TRACE(testing::Message() << l.start << (l.end ? " then " : "") << (l.end ? l.end : "") << ", " << way.name);
            WriteIniText(QByteArray("[SaveData]\nPrint_Image=0\n[Language]\nDefault=") + l.start + "\n");
            InitMeasure = TMeasure{};
            Start();
            ShowTab(2);
            ShowTab(0);
            if (l.end)
                LanguageItem(l.end)->trigger();
            Take(way.route);
            // The settings keep the names of the unit lists, whatever the language.
            const Shown* written = way.written ? (way.chosen ? &EnglishChosen : &EnglishDefaults) : nullptr;
            ExpectUnits(way.chosen ? *l.chosen : *l.defaults, written);
            Window.reset();
        }
}


// A value typed and not yet left, when a menu or the close reads the inputs: menus take no focus,
// so the edit still holds it. Each route takes it as leaving the edit would.
TEST_F(UnitLanguagesTest, AValueTypedAndNotLeftIsWhatTheMenusAndTheCloseTake)
{
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"closing the window", [this] {
             Window->close();
             EXPECT_EQ(Ini().ReadFloat("Data", "D1", -1), 55);
         }},
        {"Options, sizes in inch, OK", [this] {
             InOptions([](TfmOptions& o) {
                 o.sComboBox4->setCurrentIndex(2); // inch
                 o.sBitBtn1->click();
             });
             EXPECT_EQ(Window->d.D1, 55);
             EXPECT_EQ(Control<TNumEditX>(*Window, "NumEditX1")->Value(), 55 / 25.4L);
         }},
        // Last: Exit also ends the application's loop, after which no loop of this test would run.
        {"File > Exit", [this] {
             Control<QAction>(*Window, "Exit1")->trigger();
             EXPECT_EQ(Ini().ReadFloat("Data", "D1", -1), 55);
         }},
    };
    for (const auto& [route, takeAndCheck] : routes) {
        SCOPED_TRACE(route);
        WriteIniText("[SaveData]\nFormCoil=1\n[Data]\nD1=20\n");
        InitMeasure = TMeasure{};
        Start();
        ShowTab(0);
        auto* former = Control<TNumEditX>(*Window, "NumEditX1");
        ASSERT_EQ(former->Value(), 20);
        former->setFocus();
        QTest::keyClicks(former, "55");
        ASSERT_EQ(Window->focusWidget(), former);
        takeAndCheck();
        Window.reset();
    }
}

} // namespace
