// "To null initial data" erases the saved inputs, options and units, but the window goes on
// with what it holds until the next start: the units, decimals, log toggles and skins in use.
// And it is refused while a calculation runs, whose report would hand the old inputs back.
#include "test_coil_fixture.h"

#include "platform/TSkinManager.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

class NullInitialDataTest : public CoilTabFixture {
protected:
    void Erase() { Control<QAction>(*Window, "onullinitialdata1")->trigger(); }
    void ShowTab(int index) { Control<QTabWidget>(*Window, "sPageControl1")->setCurrentIndex(index); }
};

TEST_F(NullInitialDataTest, RefusedWhileACalculationRuns)
{
    T_Spirex& w = Open();
    w.FormCoil = coilform::Multilayer;
    ShowTab(1);
    const char* const rows[] = {"NumEditX9", "NumEditX10", "NumEditX11", "NumEditX12", "NumEditX13"};
    const long double values[] = {20, 20, 5, 0.3L, 0.35L};
    for (int i = 0; i < 5; ++i)
        Control<TNumEditX>(w, rows[i])->SetValue(values[i]);
    QAction* erase = Control<QAction>(w, "onullinitialdata1");

    Control<QPushButton>(w, "sButton2")->click();
    ASSERT_TRUE(w.Calculating());
    EXPECT_FALSE(erase->isEnabled());
    erase->trigger();
    WaitForReport();
    EXPECT_EQ(w.FormCoil, coilform::Multilayer);
    EXPECT_EQ(static_cast<long double>(w.d.Dm), 20.0L);
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX9")->Value(), 20.0L);
    EXPECT_TRUE(Ini().SectionExists("SaveData"));

    ASSERT_TRUE(erase->isEnabled());
    erase->trigger();
    EXPECT_EQ(w.FormCoil, coilform::Loop);
    EXPECT_EQ(static_cast<long double>(w.d.Dm), 0.0L);
}

// The tab "Contur" and a unit picked on it show the units in use, without reading back the
// erased ones.
TEST_F(NullInitialDataTest, UnitsInUseStayOnTheTabContur)
{
    WriteIniText("[Measurement]\nDefault_length=cm\nDefault_inductance=nH\nDefault_accuracy=5\n");
    T_Spirex& w = Open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto expectInUse = [&](const char* capacity) {
        EXPECT_EQ(InitMeasure.ssLengthMeasureUnit, "cm");
        EXPECT_EQ(InitMeasure.dwLengthMultiplier, 10.0L);
        EXPECT_EQ(InitMeasure.ssInductanceMeasureUnit, "nH");
        EXPECT_EQ(InitMeasure.dwAccuracy, 5u);
        EXPECT_EQ(InitMeasure.ssCapacityMeasureUnit, capacity);
        EXPECT_EQ(w.sLabel29->text(), "nH");
        EXPECT_EQ(w.sLabel30->text(), capacity);
    };
    Erase();
    ShowTab(2);
    {
        SCOPED_TRACE("the tab visited");
        expectInUse("pF");
    }
    QTest::mouseClick(w.sLabel30, Qt::LeftButton);
    QComboBox* capacity = Control<QComboBox>(w, "sComboBox5");
    ASSERT_TRUE(capacity->view()->isVisible());
    capacity->view()->setCurrentIndex(capacity->model()->index(1, 0)); // nF
    QTest::keyClick(capacity->view(), Qt::Key_Return);
    {
        SCOPED_TRACE("a capacity unit picked");
        expectInUse("nF");
    }
}

// Options shows the toggles and skins the window uses, so a bare OK after the erase changes
// none of them (the erased defaults are on, on and off).
TEST_F(NullInitialDataTest, OptionsOkKeepsTheTogglesAndSkinsInUse)
{
    WriteIniText("[SaveData]\nSkinEnable=1\n");
    T_Spirex& w = Open(); // the log toggles off
    ASSERT_TRUE(Control<TSkinManager>(w, "sSkinManager1")->Active());
    Erase();
    OptionsOk([](TfmOptions& o) {
        EXPECT_FALSE(o.sCheckBox2->isChecked());
        EXPECT_FALSE(o.sCheckBox3->isChecked());
        EXPECT_TRUE(o.sCheckBox4->isChecked());
    });
    EXPECT_FALSE(w.bSetImage->isChecked());
    EXPECT_FALSE(w.tbAddResult->isChecked());
    EXPECT_TRUE(Control<TSkinManager>(w, "sSkinManager1")->Active());
}
