// Units of measure: the settings read into InitMeasure and the unit drop-downs of the window.
#include "AppFixture.h"
#include "test_coil_fixture.h"

#include "platform/ResourceModule.h"
#include "platform/TRadioGroup.h"

#include <QComboBox>
#include <QToolButton>

namespace {

// Checks how unit names in the [Measurement] section become multipliers, labels and list contents
// when the window is created or LoadMeasureUnits is called again. A name is looked up in a list
// from the resource module, and its position there decides the multiplier, counted from µH, pF,
// kHz and mm. Tests write their settings before Create, or call LoadMeasureUnits afterwards to
// have them read again. The results land in the global InitMeasure, which is not part of the
// window. The last test takes an inch size through the coil tab and a calculation.
const QString Micro = QString::fromUtf8("\u00B5H");

QStringList ComboItems(const QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

} // namespace

class UnitsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The unit lists come from this module; the test for a missing module deletes it again
        // before creating the window.
        CopyModule();
    }

    // A unit list of the resource module, loading the module when no window holds it.
    QStringList Items(int id)
    {
        // A window that holds the module already makes its strings available, so nothing is loaded
        // or freed here. A window whose hDLL is 0 has none, and the module is then loaded just for
        // this call.
        if (Window && Window->hDLL != 0)
            return LoadLanguageString(id).split(';', Qt::SkipEmptyParts);
        const quintptr module = LoadResourceModule(Folder + "Spirex.rcc");
        // The list is one string separated by semicolons. Empty parts are dropped, so positions
        // count only real names, and the names are taken before the module is freed.
        const QStringList items = LoadLanguageString(id).split(';', Qt::SkipEmptyParts);
        FreeResourceModule(module);
        return items;
    }

    void SetUnit(const char* key, const QString& value)
    {
        TIniFile ini = Ini();
        ini.WriteString("Measurement", key, value);
    }
};

TEST_F(UnitsTest, NoSettingsFileGivesTheDefaultUnits)
{
    // Read before the window exists, so this list comes from a separate load of the module and can
    // be compared with what the window fills in.
    const QStringList inductance = Items(2095);
    T_Spirex& w = Create();
    EXPECT_EQ(InitMeasure.ssInductanceMeasureUnit, Micro);
    EXPECT_EQ(InitMeasure.ssCapacityMeasureUnit, "pF");
    EXPECT_EQ(InitMeasure.ssFrequencyMeasureUnit, "MHz");
    EXPECT_EQ(InitMeasure.ssLengthMeasureUnit, "mm");
    EXPECT_EQ(InitMeasure.dwInductanceMultiplier, 1.0L);
    EXPECT_EQ(InitMeasure.dwCapacityMultiplier, 1.0L);
    // Frequencies count in kHz, so the default MHz has the multiplier 1000, while the other three
    // defaults are themselves base units.
    EXPECT_EQ(InitMeasure.dwFrequencyMultiplier, 1000.0L);
    EXPECT_EQ(InitMeasure.dwLengthMultiplier, 1.0L);
    EXPECT_EQ(InitMeasure.dwAccuracy, 3u);

    EXPECT_EQ(inductance, QStringList({"nH", Micro, "mH", "H"}));
    EXPECT_EQ(ComboItems(Control<QComboBox>(w, "sComboBox7")), inductance);
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox7")->currentText(), Micro);
    EXPECT_EQ(w.sLabel16->text(), Micro);
    // isVisibleTo asks whether the combo box would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox7")->isVisibleTo(&w));
}

// Covers the positions other than the defaults, which the test for a missing settings file checks.
// Position 2 of the length list, for example, is the inch and gives 25.4 mm.
TEST_F(UnitsTest, EachListPositionGivesItsMultiplier)
{
    struct Case {
        const char* key;
        int list;
        int position;
        long double TMeasure::*multiplier;
        long double expected;
    };
    const Case cases[] = {
        {"Default_inductance", 2095, 0, &TMeasure::dwInductanceMultiplier, 0.001L},
        {"Default_inductance", 2095, 2, &TMeasure::dwInductanceMultiplier, 1000.0L},
        {"Default_inductance", 2095, 3, &TMeasure::dwInductanceMultiplier, 1e6L},
        {"Default_capacity", 2094, 1, &TMeasure::dwCapacityMultiplier, 1e3L},
        {"Default_capacity", 2094, 2, &TMeasure::dwCapacityMultiplier, 1e6L},
        {"Default_capacity", 2094, 3, &TMeasure::dwCapacityMultiplier, 1e9L},
        {"Default_capacity", 2094, 4, &TMeasure::dwCapacityMultiplier, 1e12L},
        {"Default_frequency", 2096, 0, &TMeasure::dwFrequencyMultiplier, 0.001L},
        {"Default_frequency", 2096, 1, &TMeasure::dwFrequencyMultiplier, 1.0L},
        {"Default_frequency", 2096, 3, &TMeasure::dwFrequencyMultiplier, 1e6L},
        {"Default_length", 2105, 1, &TMeasure::dwLengthMultiplier, 10.0L},
        {"Default_length", 2105, 2, &TMeasure::dwLengthMultiplier, 25.4L},
    };
    for (const Case& c : cases) {
        // The name is taken from the module by position, so the test ties the multiplier to the
        // place in the list and not to a spelling.
        const QStringList items = Items(c.list);
        // Guards the index used below against a list that is too short.
        ASSERT_GT(items.size(), c.position) << c.list;
        // Removes the previous case's key, so only one unit is set at a time.
        QFile::remove(IniPath());
        SetUnit(c.key, items[c.position]);
        // A multiplier from the case before could otherwise pass for the result of this one.
        InitMeasure = TMeasure{};
        Create();
        EXPECT_EQ(InitMeasure.*c.multiplier, c.expected) << c.key << " " << c.position;
        Window.reset();
    }
}

// The setting "µh" matches the list entry "µH". The combo box shows the list's spelling, while
// InitMeasure and the label keep the one from the settings.
TEST_F(UnitsTest, CaseOfLatinLettersIsIgnored)
{
    SetUnit("Default_inductance", QString::fromUtf8("\u00B5h"));
    T_Spirex& w = Create();
    EXPECT_EQ(InitMeasure.dwInductanceMultiplier, 1.0L);
    EXPECT_EQ(InitMeasure.ssInductanceMeasureUnit, QString::fromUtf8("\u00B5h")); // the setting's spelling
    EXPECT_EQ(w.sLabel16->text(), QString::fromUtf8("\u00B5h"));
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox7")->currentText(), Micro);
}

// On a later load, a name that is in no list is still taken over as text, but the multiplier
// stays. The test sets 1000 and 1e6 by hand because they differ from the defaults 1 and 1000, so a
// fall back to the default would be noticed.
TEST_F(UnitsTest, UnmatchedSettingKeepsTheEarlierMultiplier)
{
    T_Spirex& w = Create();
    InitMeasure.dwCapacityMultiplier = 1000.0L;
    SetUnit("Default_capacity", "furlong");
    SetUnit("Default_frequency", "a very long unit name");
    InitMeasure.dwFrequencyMultiplier = 1e6L;
    w.LoadMeasureUnits();
    EXPECT_EQ(InitMeasure.dwCapacityMultiplier, 1000.0L);
    EXPECT_EQ(InitMeasure.ssCapacityMeasureUnit, "furlong");
    EXPECT_EQ(InitMeasure.dwFrequencyMultiplier, 1e6L);
    EXPECT_EQ(InitMeasure.ssFrequencyMeasureUnit, "a very l"); // cut to 8 characters
}

// At the first load there is no earlier unit to keep, so both the name and the multiplier fall
// back to the default, unlike on a later load.
TEST_F(UnitsTest, UnmatchedSettingAtTheFirstLoadTakesTheDefaultUnit)
{
    SetUnit("Default_capacity", "furlong");
    SetUnit("Default_length", "cubit");
    Create();
    EXPECT_EQ(InitMeasure.dwCapacityMultiplier, 1.0L);
    EXPECT_EQ(InitMeasure.ssCapacityMeasureUnit, "pF");
    EXPECT_EQ(InitMeasure.dwLengthMultiplier, 1.0L);
    EXPECT_EQ(InitMeasure.ssLengthMeasureUnit, "mm");
}

// With no lists to search, even the valid name "mH" cannot be matched, so the multiplier is 1 and
// the label shows µH. Values are divided by these multipliers, so a zero would spoil every edit.
TEST_F(UnitsTest, MissingResourceModuleLeavesNoZeroMultiplier)
{
    QFile::remove(Folder + "Spirex.rcc");
    SetUnit("Default_inductance", "mH");
    T_Spirex& w = Create();
    EXPECT_EQ(w.hDLL, 0u);
    EXPECT_EQ(InitMeasure.dwInductanceMultiplier, 1.0L);
    EXPECT_EQ(InitMeasure.dwCapacityMultiplier, 1.0L);
    EXPECT_EQ(InitMeasure.dwFrequencyMultiplier, 1000.0L);
    EXPECT_EQ(InitMeasure.dwLengthMultiplier, 1.0L);
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox7")->count(), 0);
    EXPECT_EQ(w.sLabel16->text(), Micro);
}

TEST_F(UnitsTest, AccuracyIsReadAsAnIntegerWithinWhatTheOptionsOffer)
{
    // Numbers are held within 0 to 8, so 12 gives 8 and -1 gives 0; text that is no number gives
    // the default 3. The comparison is unsigned, so a -1 let through would appear as a huge value.
    const std::pair<const char*, unsigned> cases[] = {{"5", 5}, {"0", 0}, {"abc", 3}, {"12", 8}, {"-1", 0}};
    T_Spirex& w = Create();
    for (const auto& [text, expected] : cases) {
        SetUnit("Default_accuracy", text);
        // Reads the changed setting into the same window, so no new one is needed for each text.
        w.LoadMeasureUnits();
        EXPECT_EQ(InitMeasure.dwAccuracy, expected) << text;
    }
}

TEST_F(UnitsTest, LcPairsFollowTheArrangement)
{
    T_Spirex& w = Create();
    // No arrangement yet: the pairs keep their design captions.
    EXPECT_EQ(w.sLabel29->text(), Micro);
    EXPECT_EQ(w.sLabel30->text(), "pF");
    // The lists of the pairs stay empty until an arrangement is chosen.
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox4")->count(), 0);

    // The chosen item names the quantity to compute, which takes the third pair; the other two
    // quantities take the first and second. Item 1, "L", therefore puts list 2095 last, after
    // capacity and frequency.
    w.sRadioGroup5->SetItems({"f", "L", "C"});
    struct Case {
        int index;
        int lists[3];
        QString labels[3];
    };
    const Case cases[] = {
        {0, {2095, 2094, 2096}, {Micro, "pF", "MHz"}},
        {1, {2094, 2096, 2095}, {"pF", "MHz", Micro}},
        {2, {2095, 2096, 2094}, {Micro, "MHz", "pF"}},
    };
    for (const Case& c : cases) {
        w.sRadioGroup5->SetItemIndex(c.index);
        // Called directly so that the pairs are filled for the arrangement just set.
        w.LoadMeasureUnits();
        const QComboBox* combos[3] = {
            Control<QComboBox>(w, "sComboBox4"), Control<QComboBox>(w, "sComboBox5"), Control<QComboBox>(w, "sComboBox6")};
        const QToolButton* labels[3] = {w.sLabel29, w.sLabel30, Control<QToolButton>(w, "sLabel31")};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ComboItems(combos[i]), Items(c.lists[i])) << c.index << " " << i;
            EXPECT_EQ(combos[i]->currentText(), c.labels[i]) << c.index << " " << i;
            EXPECT_EQ(labels[i]->text(), c.labels[i]) << c.index << " " << i;
        }
    }
}

class InchSizeTest : public CoilTabFixture {};

// 0.5 mm shows as a 15-digit inch text; read back, it is a hair below 0.5 mm, so a bare wire's
// k = d would turn into k < d.
TEST_F(InchSizeTest, ASizeClickedThroughWithoutTypingKeepsItsValue)
{
    // Sizes in [Data] are in mm even though the unit is inch, so Dm_w and k are both exactly 0.5
    // mm and show as about 0.019685 inch.
    WriteIniText("[Measurement]\nDefault_length=inch\n[Data]\nDm=10\nDm_l=10\nDm_w=0.5\nk=0.5\n");
    InitMeasure = TMeasure{};
    Open();
    Select(4, 50);
    // Taken before the edit gets the focus; the later comparison is exact, because even a
    // difference in the last digit would matter.
    const long double k = Edit(4)->Value();
    QTest::mouseClick(Edit(4), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(Edit(4)->hasFocus());
    // Leaving the edit is the moment when its rounded text could replace the stored value.
    Edit(1)->setFocus(Qt::MouseFocusReason);
    ASSERT_FALSE(Edit(4)->hasFocus());
    EXPECT_EQ(Edit(4)->Value(), k);

    // Runs the calculation on the untouched size: no message box may appear, and the log must end
    // with a result line.
    Calculate();
    EXPECT_EQ(Boxes.Texts.join('|').toStdString(), "");
    EXPECT_TRUE(LogLines().last().startsWith("=>")) << LogLines().join('\n').toStdString();
}
