// Standard pot cores of the tab "Coil": the core strings read under the user's locale and length
// unit, the two core groups and the own-values button locking and unlocking the edits, the
// panel's toggle, and what a core string that cannot be read does.
#include "AppFixture.h"
#include "test_coil_fixture.h"

#include "platform/ResourceModule.h"

#include <QGroupBox>
#include <QLocale>
#include <QRadioButton>
#include <array>

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale Russian(QLocale::Russian, QLocale::Russia);

} // namespace

class CoresTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        QLocale::setDefault(English);
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        QLocale::setDefault(FSavedLocale);
    }

    // The window with the resource module and the given length unit, in Russian (the core panel
    // exists only there).
    T_Spirex& Open(const char* lengthUnit = "mm", bool show = false)
    {
        CopyModule();
        Ini().WriteString("Measurement", "Default_length", QLatin1String(lengthUnit));
        T_Spirex& w = show ? Start() : Create();
        w.Lang = QStringLiteral("RUSSIAN");
        w.FormCoil = 7;
        // The pot-core rows belong to the tab "Coil"; a window built without them gets stand-ins.
        for (int row = 1; row <= 7; ++row)
            if (!w.findChild<TNumEditX*>(QStringLiteral("NumEditX%1").arg(row))) {
                auto* e = new TNumEditX(Control<QFrame>(w, "sPanel4"));
                e->setObjectName(QStringLiteral("NumEditX%1").arg(row));
            }
        return w;
    }

    TNumEditX* Edit(int row) const
    {
        return Window->findChild<TNumEditX*>(QStringLiteral("NumEditX%1").arg(row));
    }

    std::array<bool, 7> Enabled() const
    {
        std::array<bool, 7> e{};
        for (int row = 1; row <= 7; ++row)
            e[row - 1] = Edit(row)->isEnabled();
        return e;
    }

    // The three stored core keys: ferrite, carbonyl iron, own values.
    std::tuple<int, int, bool> CoreKeys() const
    {
        const TIniFile ini = Ini();
        return {ini.ReadInteger("SaveData", "Initial Data3.1", -99), ini.ReadInteger("SaveData", "Initial Data3.2", -99),
            ini.ReadBool("SaveData", "Initial Data3.3", false)};
    }

private:
    QLocale FSavedLocale;
};

// Б30 is "30;5.4;25.4;13.3;18.8;13.2;2000": lengths in mm, then the permeability.
struct CoreValueCase {
    const char* name;
    QLocale locale;
    const char* lengthUnit;
    long double row1, row2, row7;
    const char* row2Text;
};
// A failing case is named in gtest's report by its name, not by its bytes.
void PrintTo(const CoreValueCase& c, std::ostream* os) { *os << c.name; }

class CoreValues : public CoresTest, public ::testing::WithParamInterface<CoreValueCase> {};

TEST_P(CoreValues, FollowTheLocaleAndTheLengthUnit)
{
    const CoreValueCase& c = GetParam();
    QLocale::setDefault(c.locale);
    T_Spirex& w = Open(c.lengthUnit);

    Control<TRadioGroup>(w, "sRadioGroup2")->Button(7)->click();

    EXPECT_EQ(Edit(1)->Value(), c.row1);
    EXPECT_EQ(Edit(2)->Value(), c.row2);
    EXPECT_EQ(Edit(2)->text(), QLatin1String(c.row2Text));
    EXPECT_EQ(Edit(7)->Value(), c.row7);
    EXPECT_EQ(Edit(3)->Value(), 25.4L / InitMeasure.dwLengthMultiplier);
    // A pick is an input: the record holds it in mm, so a rebuilt page shows it again.
    EXPECT_EQ(w.d.D7_1, 30.0L);
}

INSTANTIATE_TEST_SUITE_P(Cores, CoreValues,
    ::testing::Values(CoreValueCase{"PointMm", English, "mm", 30, 5.4L, 2000, "5.4"},
        CoreValueCase{"CommaMm", Russian, "mm", 30, 5.4L, 2000, "5,4"},
        CoreValueCase{"PointCm", English, "cm", 3, 5.4L / 10, 2000, "0.54"},
        CoreValueCase{"CommaCm", Russian, "cm", 3, 5.4L / 10, 2000, "0,54"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CoreStringCase {
    const char* name;
    QLocale locale;
    QString text;
    bool readable;
    long double first = 0, last = 0;
};
void PrintTo(const CoreStringCase& c, std::ostream* os) { *os << c.name; }

class CoreStrings : public ::testing::TestWithParam<CoreStringCase> {
protected:
    ~CoreStrings() override { QLocale::setDefault(FSaved); }

private:
    QLocale FSaved;
};

TEST_P(CoreStrings, ReadOrRefused)
{
    const CoreStringCase& c = GetParam();
    QLocale::setDefault(c.locale);
    long double v[7] = {};
    ASSERT_EQ(T_Spirex::ReadCoreString(c.text, v), c.readable);
    if (c.readable) {
        EXPECT_EQ(v[0], c.first);
        EXPECT_EQ(v[6], c.last);
    }
}

// A string is cut at 1024 characters: the seventh item beyond the cut is lost.
const QString SixThenPadding = QStringLiteral("1;2;3;4;5;6") + QString(1024 - 11, QLatin1Char(' '));

INSTANTIATE_TEST_SUITE_P(Cores, CoreStrings,
    ::testing::Values(CoreStringCase{"Point", English, "9.5;2;3;4;5;6;2000", true, 9.5L, 2000},
        CoreStringCase{"CommaReplacesPoint", Russian, "9.5;2;3;4;5;6;2000", true, 9.5L, 2000},
        CoreStringCase{"ExtraItemsIgnored", English, "1;2;3;4;5;6;7;8", true, 1, 7},
        CoreStringCase{"Empty", English, "", false},
        CoreStringCase{"SixItems", English, "1;2;3;4;5;6", false},
        CoreStringCase{"EmptyItem", English, "1;2;;4;5;6;7", false},
        CoreStringCase{"NotANumber", Russian, "1;2;x;4;5;6;7", false},
        CoreStringCase{"CommaInPointLocale", English, "1,5;2;3;4;5;6;7", false},
        CoreStringCase{"Infinite", English, "1;2;3;4;5;6;inf", false},
        CoreStringCase{"Overflow", English, "1;2;3;4;5;6;1e5000", false},
        CoreStringCase{"WithinLength", English, QStringLiteral("1;2;3;4;5;6;7"), true, 1, 7},
        CoreStringCase{"CutBeforeSeventh", English, SixThenPadding + QStringLiteral(";7"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoresTest, CarbonylAfterFerriteLocksAllSevenAndOwnValuesUnlock)
{
    T_Spirex& w = Open();
    using Rows = std::array<bool, 7>;

    Control<TRadioGroup>(w, "sRadioGroup2")->Button(3)->click(); // Б14: 14;3;11.8;5.9;8.4;5.7;2000
    EXPECT_EQ(Enabled(), (Rows{false, false, false, false, false, false, true}));
    EXPECT_EQ(Edit(1)->Value(), 14.0L);
    EXPECT_EQ(Edit(7)->Value(), 2000.0L);
    EXPECT_FALSE(Control<QRadioButton>(w, "sRadioButton1")->isChecked());
    EXPECT_EQ(CoreKeys(), std::make_tuple(3, -1, false));
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->ItemIndex(), 0);
    EXPECT_FALSE(Control<TRadioGroup>(w, "sRadioGroup1")->isEnabled());

    Control<TRadioGroup>(w, "sRadioGroup3")->Button(2)->click(); // СБ-12а: 12;2.4;9.6;4.6;7.8;5.2;10
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup2")->ItemIndex(), -1);
    EXPECT_EQ(Enabled(), (Rows{false, false, false, false, false, false, false}));
    EXPECT_EQ(Edit(1)->Value(), 12.0L);
    EXPECT_EQ(Edit(7)->Value(), 10.0L);
    EXPECT_EQ(CoreKeys(), std::make_tuple(-1, 2, false));

    Control<QRadioButton>(w, "sRadioButton1")->click();
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup2")->ItemIndex(), -1);
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup3")->ItemIndex(), -1);
    EXPECT_EQ(Enabled(), (Rows{true, true, true, true, true, true, true}));
    EXPECT_EQ(Edit(1)->Value(), 12.0L); // the core's values stay, now the user's to change
    EXPECT_EQ(CoreKeys(), std::make_tuple(-1, -1, true));
    EXPECT_TRUE(Control<TRadioGroup>(w, "sRadioGroup1")->isEnabled());

    // A click on the checked button keeps it checked.
    Control<QRadioButton>(w, "sRadioButton1")->click();
    EXPECT_TRUE(Control<QRadioButton>(w, "sRadioButton1")->isChecked());
}

TEST_F(CoresTest, CheckingOwnValuesFromCodeRunsItsHandler)
{
    T_Spirex& w = Open();
    Control<TRadioGroup>(w, "sRadioGroup3")->Button(0)->click();
    ASSERT_FALSE(Control<QRadioButton>(w, "sRadioButton1")->isChecked());

    // As the panel builder restores "Initial Data3.3".
    Control<QRadioButton>(w, "sRadioButton1")->setChecked(true);
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup3")->ItemIndex(), -1);
    EXPECT_TRUE(Edit(7)->isEnabled());
    EXPECT_EQ(CoreKeys(), std::make_tuple(-1, -1, true));
}

TEST_F(CoresTest, UnreadableCoreStringIsReportedAndChangesNoEdit)
{
    T_Spirex& w = Open();
    Control<TRadioGroup>(w, "sRadioGroup3")->Button(1)->click();
    Edit(1)->SetValue(11);
    Edit(2)->SetValue(4);
    // The resource module goes away: every core string reads empty.
    FreeResourceModule(w.hDLL);
    w.hDLL = 0;

    Control<TRadioGroup>(w, "sRadioGroup2")->Button(5)->click();

    EXPECT_EQ(Boxes.Texts.join('|').toStdString(), "Unable to read the dimensions of the standard core Б22.");
    Boxes.Texts.clear();
    EXPECT_EQ(Edit(1)->Value(), 11.0L);
    EXPECT_EQ(Edit(2)->Value(), 4.0L);
    // The panel falls back to own values, and so does what a later build restores.
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup2")->ItemIndex(), -1);
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup3")->ItemIndex(), -1);
    EXPECT_TRUE(Control<QRadioButton>(w, "sRadioButton1")->isChecked());
    EXPECT_EQ(Enabled(), (std::array<bool, 7>{true, true, true, true, true, true, true}));
    EXPECT_EQ(CoreKeys(), std::make_tuple(-1, -1, true));
}

TEST_F(CoresTest, PanelButtonTogglesAndStoresTheStateBeforeTheClick)
{
    T_Spirex& w = Open("mm", true);
    auto brone = [this] { return Ini().ReadInteger("SaveData", "BronePanel", -99); };
    ASSERT_TRUE(Control<QFrame>(w, "sPanel9")->isHidden());
    EXPECT_EQ(Control<QToolButton>(w, "sSpeedButton1")->toolTip(),
        QString::fromUtf8("Показать стандартные сердечники"));

    Control<QToolButton>(w, "sSpeedButton1")->click();
    EXPECT_FALSE(Control<QFrame>(w, "sPanel9")->isHidden());
    EXPECT_EQ(brone(), 0);
    Control<QToolButton>(w, "sSpeedButton1")->click();
    EXPECT_TRUE(Control<QFrame>(w, "sPanel9")->isHidden());
    EXPECT_EQ(brone(), 1);

    // The builder's restore: the saved tag, then the handler. A saved 0 shows the panel, a
    // saved 1 hides it.
    for (int saved : {0, 1}) {
        Control<QToolButton>(w, "sSpeedButton1")->setProperty("Tag", saved);
        Control<QToolButton>(w, "sSpeedButton1")->click();
        EXPECT_EQ(Control<QFrame>(w, "sPanel9")->isHidden(), saved == 1) << saved;
        EXPECT_EQ(Control<QToolButton>(w, "sSpeedButton1")->property("Tag").toInt(), 1 - saved) << saved;
    }
}

TEST_F(CoresTest, PanelHiddenByAnotherPageOpensWithOneClick)
{
    T_Spirex& w = Open("mm", true);
    Control<QToolButton>(w, "sSpeedButton1")->click();
    ASSERT_FALSE(Control<QFrame>(w, "sPanel9")->isHidden());

    // The page refresh hides the panel on the tab "Inductance".
    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(1);
    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(0);
    ASSERT_TRUE(Control<QFrame>(w, "sPanel9")->isHidden());

    Control<QToolButton>(w, "sSpeedButton1")->click();
    EXPECT_FALSE(Control<QFrame>(w, "sPanel9")->isHidden());
    EXPECT_EQ(Ini().ReadInteger("SaveData", "BronePanel", -99), 0);
}

// The tab "Coil" is rebuilt from d at every page change: a core, and the core's values once the
// own-values button hands them to the user, are what the rebuilt page shows and what Calculate
// takes. A core restored from the settings is in d only once the user takes its values.
class CoreRebuildTest : public CoilTabFixture {};

TEST_F(CoreRebuildTest, CoreSurvivesATabChange)
{
    const struct {
        const char* name;
        const char* group;
        int item;
        int stringId;
        const char* settings; // the core restored at the start, or null: picked
    } cases[] = {
        {"Б18 picked", "sRadioGroup2", 4, 2053, nullptr},
        {"СБ-6а restored", "sRadioGroup3", 0, 2057, "[SaveData]\nInitial Data3.2=0\nInitial Data3.3=0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.settings)
            WriteIniText(c.settings);
        RecordingSpirex& w = Open("RUSSIAN");
        Select(7, 100);
        long double core[7]; // six lengths in mm, then the permeability
        ASSERT_TRUE(T_Spirex::ReadCoreString(LoadLanguageString(c.stringId), core));
        if (!c.settings)
            Control<TRadioGroup>(w, c.group)->SetItemIndex(c.item);
        ASSERT_EQ(Control<TRadioGroup>(w, c.group)->ItemIndex(), c.item);
        QTabWidget* tabs = Control<QTabWidget>(w, "sPageControl1");
        const auto roundTrip = [tabs] {
            tabs->setCurrentIndex(1);
            tabs->setCurrentIndex(0);
        };
        const auto expectCore = [&](const char* when) {
            for (int row = 1; row <= 7; ++row)
                EXPECT_EQ(Edit(row)->Value(), core[row - 1]) << when << ", row " << row;
        };

        roundTrip();
        expectCore("core");
        Control<QRadioButton>(w, "sRadioButton1")->click();
        roundTrip();
        expectCore("own values");
        for (int row = 1; row <= 7; ++row)
            EXPECT_TRUE(Edit(row)->isEnabled()) << row;
        Calculate();
        EXPECT_EQ(Boxes.Texts.join('|').toStdString(), "");
        EXPECT_TRUE(LogLines().last().startsWith("=>")) << LogLines().join('\n').toStdString();
        Boxes.Clear();
        Window.reset();
    }
}
