// The options window: what it shows, what its controls change at once, and what OK stores.
#include "AppFixture.h"

#include "app/_Options.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

// Holds the dialog beside the window of the base fixture. A test that needs stored settings writes
// its ini text before calling Open, because the window is started there and the dialog built on
// it.
class OptionsTest : public EnglishAppFixture {
protected:
    // Starts the window first, since the dialog is constructed with a pointer to it. The dialog is
    // opened with show(), which returns at once, so a test can work its controls, click a button
    // and then read result().
    TfmOptions& Open()
    {
        Start();
        Dialog = std::make_unique<TfmOptions>(Window.get());
        Dialog->show();
        return *Dialog;
    }
    void TearDown() override
    {
        // The dialog was built on the window, so it is destroyed before the base fixture cleans
        // up.
        Dialog.reset();
        EnglishAppFixture::TearDown();
    }
    std::unique_ptr<TfmOptions> Dialog;
};

TEST_F(OptionsTest, ShowsTheSettingsInUse)
{
    WriteIniText("[Measurement]\nDefault_inductance=mH\nDefault_capacity=nF\nDefault_frequency=kHz\n"
                 "Default_length=cm\nDefault_accuracy=5\n[SaveData]\nCheck=0\nCheckInterval=60\n"
                 "Print_Image=0\nAdd_Result=1\nAWG=1\nSkinEnable=1\nFont=11\nFontName=Courier\n");
    TfmOptions& o = Open();
    EXPECT_EQ(o.sPageControl1->currentIndex(), 0);
    EXPECT_EQ(o.sComboBox1->currentText(), "mH");
    EXPECT_EQ(o.sComboBox2->currentText(), "nF");
    EXPECT_EQ(o.sComboBox3->currentText(), "kHz");
    EXPECT_EQ(o.sComboBox4->currentText(), "cm");
    EXPECT_EQ(o.sComboBox4->count(), 3);
    EXPECT_EQ(o.sComboBox5->currentText(), "AWG");
    EXPECT_EQ(o.sDecimalSpinEdit1->value(), 5);
    EXPECT_FALSE(o.sCheckBox1->isChecked());
    // Check=0 disables the group, yet the stored interval is still selected: 60 is item 1 of 30,
    // 60 and 120.
    EXPECT_FALSE(o.sRadioGroup1->isEnabled());
    EXPECT_EQ(o.sRadioGroup1->ItemIndex(), 1);
    EXPECT_FALSE(o.sCheckBox2->isChecked());
    EXPECT_TRUE(o.sCheckBox3->isChecked());
    EXPECT_TRUE(o.sCheckBox4->isChecked());
    EXPECT_EQ(o.sSpinEdit1->value(), 11);
    EXPECT_EQ(o.sFontComboBox1->currentText(), "Courier");
    // The ini text gives one font size, 11, for the other spin box; this 8 is what shows with
    // nothing stored.
    EXPECT_EQ(o.sSpinEdit2->value(), 8);

    // Captions of the three tabs and their controls.
    EXPECT_EQ(o.windowTitle(), "Options");
    EXPECT_EQ(o.sPageControl1->tabText(0), "Measurement units");
    EXPECT_EQ(o.sPageControl1->tabText(1), "Interface");
    EXPECT_EQ(o.sPageControl1->tabText(2), "Check for update");
    EXPECT_EQ(o.sLabel1->text(), "Number of sign after point:");
    EXPECT_EQ(o.sGroupBox2->title(), "Capacity:");
    EXPECT_EQ(o.sGroupBox9->title(), "Output field font");
    EXPECT_EQ(o.sRadioGroup1->Items(), QStringList({"Once for 30 days", "Once for 60 days", "Once for 120 days"}));
    EXPECT_EQ(o.sButton2->text(), "Check now");
    EXPECT_EQ(o.sGroupBox6->title(), "Check for new plugins");
}

TEST_F(OptionsTest, UnitsOnOkFollowTheCombos)
{
    TfmOptions& o = Open();
    o.sComboBox1->setCurrentIndex(0); // nH
    o.sComboBox2->setCurrentIndex(4); // F
    o.sComboBox3->setCurrentIndex(3); // GHz
    o.sComboBox4->setCurrentIndex(2); // inch
    o.sDecimalSpinEdit1->setValue(6);
    o.sBitBtn1->click();
    EXPECT_EQ(o.result(), QDialog::Accepted);

    // The member pointers let one loop check the unit name and the multiplier of four quantities.
    // A multiplier is the size of the picked unit in the unit counted as 1: an inch is 25.4 mm, a
    // GHz 1e6 kHz, a nH 0.001 µH.
    struct Case { const char* key; const char* unit; QString TMeasure::*name; long double TMeasure::*multiplier; long double value; };
    const Case cases[] = {
        {"Default_inductance", "nH", &TMeasure::ssInductanceMeasureUnit, &TMeasure::dwInductanceMultiplier, 0.001L},
        {"Default_capacity", "F", &TMeasure::ssCapacityMeasureUnit, &TMeasure::dwCapacityMultiplier, 1e12L},
        {"Default_frequency", "GHz", &TMeasure::ssFrequencyMeasureUnit, &TMeasure::dwFrequencyMultiplier, 1e6L},
        {"Default_length", "inch", &TMeasure::ssLengthMeasureUnit, &TMeasure::dwLengthMultiplier, 25.4L},
    };
    // Opened after the click on OK, so it reads what OK has stored.
    const TIniFile ini = Ini();
    for (const Case& c : cases) {
        EXPECT_EQ(ini.ReadString("Measurement", c.key, ""), c.unit) << c.key;
        EXPECT_EQ(InitMeasure.*(c.name), c.unit) << c.key;
        // An exact comparison, so the table's fractions need their L suffix: 0.001 as a double is
        // a different number where long double is wider.
        EXPECT_EQ(InitMeasure.*(c.multiplier), c.value) << c.key;
    }
    EXPECT_EQ(InitMeasure.dwAccuracy, 6u);
    EXPECT_EQ(ini.ReadInteger("Measurement", "Default_accuracy", 0), 6);
    // The open window is relabelled too, without a restart.
    EXPECT_EQ(Window->sLabel16->text(), "nH");
}

TEST_F(OptionsTest, AwgThenCancelKeepsAwgUntilTheEndButWritesNothing)
{
    TfmOptions& o = Open();
    ASSERT_EQ(Window->IsAWG, 0);
    o.sComboBox5->setCurrentIndex(1);
    // The combo writes to the window as soon as its index changes, before any button is pressed;
    // the font controls below do the same.
    EXPECT_EQ(Window->IsAWG, 1);
    o.sSpinEdit1->setValue(12);
    o.sFontComboBox2->setCurrentText("Courier");
    EXPECT_EQ(Window->fntSize, 12);
    EXPECT_EQ(Window->fntEditFamily, "Courier");
    o.sBitBtn2->click();
    EXPECT_EQ(o.result(), QDialog::Rejected);
    EXPECT_EQ(Window->IsAWG, 1);
    // Asks whether the key exists, not for its value: this test stores no ini text, so a key found
    // here could only have been written during the run.
    EXPECT_FALSE(Ini().ValueExists("SaveData", "AWG"));
}

TEST_F(OptionsTest, CheckIntervalAndToggles)
{
    struct Case { const char* stored; bool uncheck; int expectedIndex; int written; };
    const Case cases[] = {
        {"30", true, 0, 30},    // unchecking disables the group; the interval is still stored
        {"120", false, 2, 120},
        {"45", false, -1, 45},  // no item selected: no interval written, the 45 stays
    };
    for (const Case& c : cases) {
        // Check is not in this text, so the box starts ticked and the click below clears it.
        WriteIniText(QByteArray("[SaveData]\nCheckInterval=") + c.stored + "\n");
        TfmOptions& o = Open();
        EXPECT_EQ(o.sRadioGroup1->ItemIndex(), c.expectedIndex) << c.stored;
        if (c.uncheck) {
            o.sCheckBox1->click();
            EXPECT_FALSE(o.sRadioGroup1->isEnabled());
        }
        o.sCheckBox2->setChecked(true);
        o.sCheckBox3->setChecked(false);
        o.sBitBtn1->click();
        const TIniFile ini = Ini();
        EXPECT_EQ(ini.ReadBool("SaveData", "Check", true), !c.uncheck) << c.stored;
        // The fallback 0 matches no case, so a missing interval fails. The two reads below
        // likewise fall back to the opposite of what they expect.
        EXPECT_EQ(ini.ReadInteger("SaveData", "CheckInterval", 0), c.written) << c.stored;
        EXPECT_TRUE(ini.ReadBool("SaveData", "Print_Image", false));
        EXPECT_FALSE(ini.ReadBool("SaveData", "Add_Result", true));
        EXPECT_TRUE(Window->bSetImage->isChecked());
        EXPECT_FALSE(Window->tbAddResult->isChecked());
        // The next case needs a new window to load its own ini text; the dialog goes before the
        // window it was built on.
        Dialog.reset();
        Window.reset();
    }
}

TEST_F(OptionsTest, LcUnitButtonsFollowTheArrangement)
{
    TfmOptions& o = Open();
    Control<QTabWidget>(*Window, "sPageControl1")->setCurrentIndex(2);
    // With item 1 the two labels carry the capacity and frequency units, so the new picks must
    // show there after OK.
    Window->sRadioGroup5->SetItemIndex(1);
    o.sComboBox2->setCurrentIndex(1); // nF
    o.sComboBox3->setCurrentIndex(1); // kHz
    o.sBitBtn1->click();
    EXPECT_EQ(Window->sLabel29->text(), "nF");
    EXPECT_EQ(Window->sLabel30->text(), "kHz");
}

TEST_F(OptionsTest, SkinsMenuFollowsEnableSkinsAndCheckButtonsRunTheMenu)
{
    TfmOptions& o = Open();
    // The spies are connected before the clicks, as they count only signals sent after that. One
    // signal each shows that the button runs the menu's action.
    QSignalSpy program(Window->Checkforupdate2, &QAction::triggered);
    QSignalSpy plugins(Window->CheckforPluginUpdate, &QAction::triggered);
    o.sButton1->click();
    o.sButton2->click();
    EXPECT_EQ(program.count(), 1);
    EXPECT_EQ(plugins.count(), 1);
    // No update library in the test's program folder: each check says so.
    EXPECT_EQ(Boxes.Texts.size(), 2);
    Boxes.Texts.clear();

    o.sCheckBox4->setChecked(false);
    o.sBitBtn1->click();
    EXPECT_FALSE(Window->Skins1->menuAction()->isEnabled());
    // Falls back to true, so only a stored false passes.
    EXPECT_FALSE(Ini().ReadBool("SaveData", "SkinEnable", true));
}

} // namespace
