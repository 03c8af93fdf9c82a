// The main window's life: first start, placement, what a close and File > Exit write, the main
// menu, and the settings of the inputs.
#include "AppFixture.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

namespace {

// Takes the names in menu order, so a comparison with a list checks positions as well as presence.
// An action that opens a submenu is listed under the name of its QMenu, since that is the object
// the tests look up.
QStringList ActionNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* a : actions)
        names << (a->menu() ? a->menu()->objectName() : a->objectName());
    return names;
}

// Width and height are raised independently: 820 x 560 becomes 995 x 560, while 1200 x 400 becomes
// 1200 x 560.
QSize Raised(QSize size) { return size.expandedTo(QSize(995, 560)); }

} // namespace

using MainWindowTest = AppFixture;

TEST_F(MainWindowTest, FirstStartPlacesTheWindowAndRecordsTheStart)
{
    CopyModule();
    ASSERT_FALSE(IniExists());
    T_Spirex& w = Start();

    // The work area less a tenth of its right and bottom coordinates on each side.
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // Here right and bottom are x + width and y + height, one past what QRect::right() and
    // QRect::bottom() return. Swapping those in would shift the expected numbers by a pixel.
    const int right = work.x() + work.width();
    const int bottom = work.y() + work.height();
    // The tenth is taken from the coordinate of the far edge, not from the width, and the near
    // edge is added afterwards. With a work area of 1024 x 700 at the origin this gives 102 and
    // 70.
    const int left = right / 10 + work.left();
    const int top = bottom / 10 + work.top();
    EXPECT_EQ(w.pos(), QPoint(left, top));
    // The margin comes off twice and the minimum is applied last: 1024 - 204 = 820 is raised to
    // 995, and 700 - 140 = 560 stays.
    EXPECT_EQ(w.size(), Raised(QSize(right - 2 * left, bottom - 2 * top)));
    EXPECT_FALSE(w.isMaximized());

    EXPECT_EQ(w.fntSize, 8);
    EXPECT_EQ(w.fntFamily, "Tahoma");
    EXPECT_EQ(w.fntEditSize, 8);
    EXPECT_EQ(w.fntEditFamily, "Tahoma");
    EXPECT_TRUE(Control<QToolButton>(*Window, "bSetImage")->isChecked());
    EXPECT_TRUE(Control<QToolButton>(*Window, "tbAddResult")->isChecked());
    EXPECT_FALSE(Control<QToolButton>(*Window, "tbAddResult")->isEnabled());
    EXPECT_FALSE(Control<QAction>(w, "Content1")->isVisible());

    const TIniFile ini = Ini();
    // The default is an invalid date, so this holds only when the start really stored one.
    EXPECT_TRUE(ini.ReadDate("FirstStart", "FirstStart", QDate()).isValid());
    EXPECT_EQ(ini.ReadString("Language", "Default", ""), "ENGLISH");
    EXPECT_TRUE(QDir(Folder + "Plugins").exists());

    EXPECT_EQ(ApplicationTitle, "Spirex v1.0");
    // The coil icon, for the window and as the default of every other window.
    for (int size : {16, 32, 48})
        EXPECT_TRUE(w.windowIcon().availableSizes().contains(QSize(size, size))) << size;
    // Equal cache keys mean both icons share the same data, which is stricter than having the same
    // sizes.
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), w.windowIcon().cacheKey());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Spirex v1.0 \u2014 One turn loop coil"));
    EXPECT_EQ(w.FormCoil, 0);
    EXPECT_EQ(w.d.ws_ratio, 6);
    EXPECT_NE(w.hDLL, 0u);
}

TEST_F(MainWindowTest, SecondStartKeepsTheFirstStartDate)
{
    {
        // The file holds LastUpdated but no FirstStart, and creating the window must not add the
        // missing key. The inner block ends the writer's life before the window is created.
        TIniFile ini = Ini();
        ini.WriteDate("FirstStart", "LastUpdated", QDate(2020, 3, 1));
    }
    Create();
    EXPECT_FALSE(Ini().ValueExists("FirstStart", "FirstStart"));
}

TEST_F(MainWindowTest, MainMenuItemsStandAtTheirPositions)
{
    T_Spirex& w = Create();
    EXPECT_EQ(ActionNames(Control<QMenuBar>(w, "MainMenu1")->actions()),
        QStringList({"File1", "Customize1", "Help1", "Plugins1"}));
    EXPECT_EQ(ActionNames(Control<QMenu>(w, "File1")->actions()),
        QStringList({"Open1", "Save1", "onullinitialdata1", "N1", "Exit1"}));
    EXPECT_EQ(ActionNames(Control<QMenu>(w, "Customize1")->actions()), QStringList({"Language1", "Skins1", "N2", "Options1"}));
    EXPECT_EQ(ActionNames(Control<QMenu>(w, "Help1")->actions()),
        QStringList({"Content1", "Help2", "About1", "N4", "Checkforupdate2"}));
    EXPECT_EQ(ActionNames(Control<QMenu>(w, "Plugins1")->actions()), QStringList({"CheckforPluginUpdate", "N5"}));
    EXPECT_EQ(Control<QAction>(w, "Help2")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(w.findChild<QAction*>("Exit1"), Control<QAction>(w, "Exit1"));
}

TEST_F(MainWindowTest, LayoutWithOnlyPluginKeysUsesTheDefaultsRaisedToTheMinimum)
{
    CopyModule();
    // The section exists but has none of the window's own keys. That must count neither as a first
    // start, which would place the window by the work area, nor as a saved placement.
    WriteIniText("[layout]\nring_x=300\nring_y=400\n");
    T_Spirex& w = Start();
    EXPECT_EQ(w.pos(), QPoint(10, 10));
    EXPECT_EQ(w.size(), QSize(995, 560));
}

TEST_F(MainWindowTest, SavedPlacementIsRestored)
{
    CopyModule();
    WriteIniText("[layout]\nx=40\ny=30\nwidth=1010\nheight=640\nwState=0\n");
    T_Spirex& w = Start();
    EXPECT_EQ(w.pos(), QPoint(40, 30));
    EXPECT_EQ(w.size(), QSize(1010, 640));
}

// On a screen smaller than the window (1024 x 700) the window is placed by the same rules, then
// moved and, where it must be, shrunk into the work area. The test program runs this test again
// on such a screen.
TEST_F(MainWindowTest, WindowLiesWithinASmallerScreen)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // The test has two roles. On another screen it only starts itself again in a child process and
    // judges the outcome; in the child this condition is false and the cases below run. The
    // configured screen must therefore have a work area of exactly 1024 x 700, or the child would
    // take this branch as well.
    if (work.size() != QSize(1024, 700)) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Qt picks its platform plug-in and screens when the application object is created, so a
        // different screen needs a new process with its own environment.
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" SPIREX_SMALL_SCREEN);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=MainWindowTest.WindowLiesWithinASmallerScreen"});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        // The exit code alone is not enough: a filter that matches no test also ends with 0. The
        // filter text repeats this test's name and has to be changed along with it.
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
        return;
    }
    CopyModule();
    // The expected x follows from the right edge: 40 + 1010 = 1050 exceeds 1024 by 26, so x drops
    // to 14, while 10 + 1010 = 1020 fits and stays. In the first case 102 + 995 is too wide, which
    // leaves 1024 - 995 = 29.
    const struct {
        const char* layout;   // the [layout] section, none for a first start
        QRect placed;
    } cases[] = {
        {nullptr, {29, 70, 995, 560}},                                  // 102, 70 by the rules
        {"x=1500\ny=900\nwidth=1400\nheight=950\nwState=0\n", {0, 0, 1024, 700}},   // a larger screen's
        {"x=-300\ny=-40\nwidth=1000\nheight=600\nwState=0\n", {0, 0, 1000, 600}},
        {"x=40\ny=30\nwidth=1010\nheight=640\nwState=0\n", {14, 30, 1010, 640}},   // moved in
        {"x=10\ny=30\nwidth=1010\nheight=640\nwState=0\n", {10, 30, 1010, 640}},   // fits: kept
    };
    for (const auto& c : cases) {
        // A start writes settings itself, so the file of the previous case has to go; without this
        // the case with no layout would not be a first start.
        QFile::remove(IniPath());
        if (c.layout)
            WriteIniText(QByteArray("[layout]\n") + c.layout);
        T_Spirex& w = Start();
        EXPECT_EQ(QRect(w.pos(), w.size()), c.placed) << (c.layout ? c.layout : "first start");
        EXPECT_TRUE(work.contains(QRect(w.pos(), w.size()))) << (c.layout ? c.layout : "first start");
        // Destroys the window before the next case starts one; the reference w is dead from here
        // on.
        Window.reset();
    }
}

TEST_F(MainWindowTest, AnyNonZeroWStateOpensMaximized)
{
    CopyModule();
    // The value 2 shows that the state is tested for being non-zero, not for being equal to 1.
    for (const char* state : {"1", "2"}) {
        WriteIniText(QByteArray("[layout]\nx=40\ny=30\nwidth=1000\nheight=600\nwState=") + state + "\n");
        T_Spirex& w = Start();
        EXPECT_TRUE(w.isMaximized()) << state;
        Window.reset();
    }
}

TEST_F(MainWindowTest, CloseWritesLayoutFontsAndEveryInput)
{
    CopyModule();
    T_Spirex& w = Start();
    // Position and size differ from what a first start chooses, and the size lies above the
    // minimum of 995 x 560, so the numbers read back can only come from the window as it stood at
    // the close.
    w.move(33, 44);
    w.resize(1001, 602);
    w.close();

    // Closing releases the settings object and the module but does not destroy the window, which
    // the fixture still holds, so its fields can be read here.
    EXPECT_EQ(w.SettingsIni, nullptr);
    EXPECT_EQ(w.hDLL, 0u);
    const TIniFile ini = Ini();
    EXPECT_EQ(ini.ReadInteger("layout", "x", -1), 33);
    EXPECT_EQ(ini.ReadInteger("layout", "y", -1), 44);
    EXPECT_EQ(ini.ReadInteger("layout", "width", -1), 1001);
    EXPECT_EQ(ini.ReadInteger("layout", "height", -1), 602);
    EXPECT_EQ(ini.ReadString("layout", "wState", ""), "0");
    EXPECT_EQ(ini.ReadInteger("SaveData", "Font", -1), 8);
    EXPECT_EQ(ini.ReadString("SaveData", "FontName", ""), "Tahoma");
    EXPECT_EQ(ini.ReadInteger("SaveData", "FontEdit", -1), 8);
    EXPECT_EQ(ini.ReadString("SaveData", "FontEditName", ""), "Tahoma");
    EXPECT_EQ(ini.ReadInteger("SaveData", "ActivePage", -1), 0);
    const QStringList data = ini.ReadSection("Data");
    // 40 keys are the 36 of NumberKeys plus n1, w/s, WireMaterial and WireType. A new input
    // changes this number here and in EveryDataKeyRoundTrips.
    EXPECT_EQ(data.size(), 40);
    // With no input made, the wire ratio is the one value that does not start at zero; its default
    // is 6.
    for (const QString& key : data)
        EXPECT_EQ(ini.ReadString("Data", key, "?"), key == "w/s" ? "6" : "0") << key.toStdString();
    EXPECT_TRUE(ini.ValueExists("Language", "Default"));
    EXPECT_TRUE(ini.ValueExists("FirstStart", "FirstStart"));
}

TEST_F(MainWindowTest, CloseOfAMaximizedWindowWritesWState)
{
    CopyModule();
    WriteIniText("[layout]\nwState=1\n");
    Start().close();
    EXPECT_TRUE(Ini().ReadBool("layout", "wState", false));
}

// File > Exit takes the close button's road: the same file, byte for byte, from the same start
// and the same changes.
TEST_F(MainWindowTest, ExitWritesWhatClosingWrites)
{
    CopyModule();
    struct Road {
        const char* name;
        bool exit;
    };
    // Outlives the loop because the first pass fills it and the second compares against it, so the
    // close button has to come first in the list.
    QByteArray closed;
    for (const Road& road : {Road{"close button", false}, Road{"File > Exit", true}}) {
        SCOPED_TRACE(road.name);
        QFile::remove(IniPath());
        T_Spirex& w = Start();
        w.move(33, 44);
        w.resize(1001, 602);
        w.fntSize = 11;
        w.fntEditFamily = "Courier";
        Control<TNumEditX>(w, "NumEditX8")->SetValue(47);
        // Setting the value from code moves no focus, so the signal is emitted by hand to run what
        // is connected to it before the window closes. The 47 is read back below under the key
        // Induct.
        emit Control<TNumEditX>(w, "NumEditX8")->Exit();
        Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(1);

        if (road.exit) {
            // The trigger is queued and fires once exec() runs its loop. Triggered directly
            // beforehand, a request to quit would be lost, as Qt ignores it while no loop is
            // running, and exec() would not return.
            QTimer::singleShot(0, Control<QAction>(w, "Exit1"), &QAction::trigger);
            EXPECT_EQ(QCoreApplication::exec(), 0);
        } else {
            w.close();
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.SettingsIni, nullptr);
        // The window is destroyed before the file is read, so the comparison also covers anything
        // written during destruction.
        Window.reset();

        const TIniFile ini = Ini();
        EXPECT_EQ(ini.ReadInteger("layout", "x", -1), 33);
        EXPECT_EQ(ini.ReadInteger("layout", "y", -1), 44);
        EXPECT_EQ(ini.ReadInteger("layout", "width", -1), 1001);
        EXPECT_EQ(ini.ReadInteger("layout", "height", -1), 602);
        EXPECT_EQ(ini.ReadInteger("SaveData", "Font", -1), 11);
        EXPECT_EQ(ini.ReadString("SaveData", "FontEditName", ""), "Courier");
        EXPECT_EQ(ini.ReadInteger("SaveData", "ActivePage", -1), 1);
        EXPECT_EQ(ini.ReadString("Data", "Induct", ""), "47");

        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (road.exit)
            EXPECT_EQ(file.readAll(), closed);
        else
            closed = file.readAll();
    }
}

TEST_F(MainWindowTest, NextStartShowsTheSavedCoilFormAndPage)
{
    CopyModule();
    {
        TIniFile ini = Ini();
        ini.WriteInteger("SaveData", "FormCoil", 4);
        ini.WriteInteger("SaveData", "ActivePage", 1);
    }
    T_Spirex& w = Start();
    EXPECT_EQ(w.FormCoil, 4);
    EXPECT_EQ(Control<QTabWidget>(w, "sPageControl1")->currentIndex(), 1);
    EXPECT_EQ(Control<QLabel>(w, "sLabelFX4")->text(), "Multilayer coil");
    EXPECT_FALSE(Control<QLabel>(w, "Image1")->pixmap().isNull());
    w.close();
    // The page was never changed by hand, so this shows that a restored page survives the next
    // close.
    EXPECT_EQ(Ini().ReadInteger("SaveData", "ActivePage", -1), 1);
}

TEST_F(MainWindowTest, RefusedWritesAreShownAndLoseNothing)
{
    CopyModule();
    // A folder in place of the settings file: every write is refused.
    ASSERT_TRUE(QDir().mkpath(IniPath()));
    T_Spirex& w = Start();
    // Has to be fatal, because first() on an empty list is not allowed.
    ASSERT_FALSE(Boxes.Texts.isEmpty());
    EXPECT_EQ(Boxes.Texts.first(), "Unable to write to " + IniPath() + ".");
    // The creation went on: units are loaded and the bar is open.
    EXPECT_EQ(InitMeasure.dwFrequencyMultiplier, 1000.0L);
    EXPECT_FALSE(Control<TXPBar>(w, "JvXPBar1")->Collapsed());

    // Emptied so that the comparison below counts the boxes of the close alone: the many refused
    // writes of one close must lead to a single message.
    Boxes.Texts.clear();
    w.close();
    EXPECT_EQ(Boxes.Texts, QStringList{"Unable to write to " + IniPath() + "."});
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(QFileInfo(IniPath()).isDir());
    Boxes.Texts.clear();
}

// --- Inputs: LoadInputData and SaveInputData ---

namespace {

// Pairs a key of the section Data with its field through a pointer to member, so one table drives
// the writing, the loading check and the saving check.
struct DataKey {
    const char* key;
    Extended TIData::*field;
};

// Key and field names are not always alike: D2o belongs to D2_outer and D2i to D2_inner. The round
// trip gives out its values by position, so the loops there must walk the table in the same order.
const DataKey NumberKeys[] = {
    {"Frequency", &TIData::Frequency}, {"Induct", &TIData::Induct}, {"Capacity", &TIData::Capacity},
    {"D0", &TIData::D0}, {"D1", &TIData::D1}, {"Dw1", &TIData::Dw1}, {"L1", &TIData::L1},
    {"k1", &TIData::k1}, {"h1", &TIData::h1}, {"Dm", &TIData::Dm}, {"Dm_l", &TIData::Dm_l},
    {"Dm_w", &TIData::Dm_w}, {"Dm_c", &TIData::Dm_c}, {"Rm", &TIData::Rm}, {"k", &TIData::k},
    {"D2o", &TIData::D2_outer}, {"D2i", &TIData::D2_inner}, {"h2", &TIData::h2}, {"m2", &TIData::m2},
    {"D7_1", &TIData::D7_1}, {"D7_2", &TIData::D7_2}, {"d7_3", &TIData::d7_3}, {"d7_4", &TIData::d7_4},
    {"h7_1", &TIData::h7_1}, {"h7_2", &TIData::h7_2}, {"m7", &TIData::m7}, {"D8_1", &TIData::D8_1},
    {"D8_2", &TIData::D8_2}, {"D8_s", &TIData::D8_s}, {"D8_W", &TIData::D8_W}, {"D9_1", &TIData::D9_1},
    {"D9_2", &TIData::D9_2}, {"L10", &TIData::L10}, {"b", &TIData::b}, {"D_loop", &TIData::D_loop},
    {"w", &TIData::w},
};

} // namespace

TEST_F(MainWindowTest, EveryDataKeyRoundTrips)
{
    {
        TIniFile ini = Ini();
        // Each key gets its own value, 0.25, 1.75, 3.25 and so on up to 52.75 for the 36th, so two
        // swapped keys are noticed. Quarters are exact in binary, which allows comparing without a
        // tolerance.
        long double v = 0.25L;
        for (const DataKey& k : NumberKeys) {
            ini.WriteFloat("Data", k.key, v);
            v += 1.5L;
        }
        ini.WriteInteger("Data", "n1", 7);
        // The values of these four keys differ from the defaults, 4 against 6 for the ratio, so a
        // key that is not read shows up.
        ini.WriteInteger("Data", "w/s", 4);
        ini.WriteInteger("Data", "WireMaterial", 2);
        ini.WriteInteger("Data", "WireType", 3);
        ini.WriteInteger("SaveData", "FormCoil", 9);
        ini.WriteInteger("SaveData", "ActivePage", 2);
    }
    T_Spirex& w = Create();
    w.LoadInputData();

    long double v = 0.25L;
    for (const DataKey& k : NumberKeys) {
        // The member access binds tighter than the pointer to member, so this reads the field
        // k.field of the record w.d.
        EXPECT_EQ(static_cast<long double>(w.d.*k.field), v) << k.key;
        v += 1.5L;
    }
    EXPECT_EQ(w.d._n1, 7);
    EXPECT_EQ(w.d.ws_ratio, 4);
    EXPECT_EQ(w.d.w_material, 2);
    EXPECT_EQ(w.d.w_type, 3);
    EXPECT_EQ(w.FormCoil, 9);
    EXPECT_EQ(Control<QTabWidget>(w, "sPageControl1")->currentIndex(), 2);

    // Removes the values the test wrote itself; whatever is found afterwards must come from
    // SaveInputData.
    ASSERT_TRUE(QFile::remove(IniPath()));
    w.SaveInputData();

    const TIniFile ini = Ini();
    v = 0.25L;
    for (const DataKey& k : NumberKeys) {
        // The default of -1 is outside the values used, so a key that was not saved cannot pass.
        EXPECT_EQ(ini.ReadFloat("Data", k.key, -1), v) << k.key;
        v += 1.5L;
    }
    EXPECT_EQ(ini.ReadInteger("Data", "n1", -1), 7);
    EXPECT_EQ(ini.ReadInteger("Data", "w/s", -1), 4);
    EXPECT_EQ(ini.ReadInteger("Data", "WireMaterial", -1), 2);
    EXPECT_EQ(ini.ReadInteger("Data", "WireType", -1), 3);
    EXPECT_EQ(ini.ReadInteger("SaveData", "ActivePage", -1), 2);
    EXPECT_EQ(ini.ReadSection("Data").size(), 40);
    EXPECT_FALSE(ini.ValueExists("Data", "pcb_ratio"));
}

TEST_F(MainWindowTest, LoadInputDataEdgeCases)
{
    {
        TIniFile ini = Ini();
        // Only Dw1 is written and h1 is left out, which makes the fallback of h1 visible. It also
        // needs Dw1 to be loaded before h1.
        ini.WriteFloat("Data", "Dw1", 0.5L);
        ini.WriteInteger("SaveData", "ActivePage", 7);
        ini.WriteString("Data", "D1", "not a number");
        ini.WriteInteger("SaveData", "FormCoil", 11);
    }
    T_Spirex& w = Create();
    {
        // Page 1 is chosen so that keeping the current page can be told from falling back to page
        // 0. The blocker holds back the tab widget's signals, so nothing connected to a page
        // change runs before the load.
        const QSignalBlocker quiet(Control<QTabWidget>(w, "sPageControl1"));
        Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(1);
    }
    w.LoadInputData();
    EXPECT_EQ(static_cast<long double>(w.d.h1), 0.5L); // h1 defaults to the Dw1 just read
    EXPECT_EQ(Control<QTabWidget>(w, "sPageControl1")->currentIndex(), 1);      // page 7 does not exist
    // Text that is no number is read as the default, zero, and does not stop the load.
    EXPECT_EQ(static_cast<long double>(w.d.D1), 0.0L);
    EXPECT_EQ(w.FormCoil, 0);                            // no bar item 11
    EXPECT_EQ(w.d.ws_ratio, 6);
}

// The insulation type is saved as stored, whatever page or language hides the list; a type the
// list has no item for is saved as "Manual".
TEST_F(MainWindowTest, WireTypeIsSavedFromTheRecord)
{
    T_Spirex& w = Create();
    // With nothing selected in the list, the saved number can only stem from the record.
    Control<QComboBox>(w, "sComboBox2")->setCurrentIndex(-1);
    // Stored and saved type: 4 and 2 have an item and pass unchanged, 9 and -1 have none and
    // become 0. The read below defaults to -1, so a missing key does not pass for any of them.
    for (const auto& [stored, saved] : {std::pair{4, 4}, std::pair{2, 2}, std::pair{9, 0}, std::pair{-1, 0}}) {
        w.d.w_type = stored;
        w.SaveInputData();
        EXPECT_EQ(Ini().ReadInteger("Data", "WireType", -1), saved) << stored;
    }
}

// A start on a page without the insulation list, or in English (the multilayer coil by its
// resistance sets the hidden list to "Manual"), then File > Exit: the saved type is kept.
TEST_F(MainWindowTest, AStartKeepsTheSavedInsulationType)
{
    CopyModule();
    // A fatal failure inside a helper leaves only the helper; the macro makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(CopyLanguageFiles());
    const struct {
        const char* language;
        int form, page;
    } cases[] = {{"RUSSIAN", 5, 0}, {"RUSSIAN", 4, 1}, {"RUSSIAN", 1, 2}, {"ENGLISH", 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << ", form " << c.form << ", page " << c.page);
        WriteIniText(QByteArray("[Language]\nDefault=") + c.language + "\n[Data]\nWireType=3\n[SaveData]\nFormCoil="
            + QByteArray::number(c.form) + "\nActivePage=" + QByteArray::number(c.page) + "\nInitial Data2=1\n");
        T_Spirex& w = Start();
        EXPECT_EQ(w.d.w_type, 3);
        // The list is compared in Russian only. In English the hidden list may stand on another
        // item while the record keeps 3, and the record is what must reach the file.
        if (w.Lang == "RUSSIAN") {
            EXPECT_EQ(Control<QComboBox>(w, "sComboBox2")->currentIndex(), 3);
        }
        // Queued for the loop that exec() starts, as in ExitWritesWhatClosingWrites.
        QTimer::singleShot(0, Control<QAction>(w, "Exit1"), &QAction::trigger);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        Window.reset();
        EXPECT_EQ(Ini().ReadInteger("Data", "WireType", -1), 3);
    }
}
