// Update checks through a stand-in update library placed in the temporary program folder.
#include "tests/app/AppFixture.h"
#include "QtPrinters.h"

#include <QAction>
#include <QMessageBox>

namespace {

// FirstStart and SaveData are sections of the ini file; LastUpdated is a key in the first of them.
const QString FirstStart = QStringLiteral("FirstStart");
const QString LastUpdated = QStringLiteral("LastUpdated");
const QString SaveData = QStringLiteral("SaveData");

// Noon by default keeps a date away from the change of day; cases that test the edge of an
// interval give the time themselves.
QDateTime At(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

// A test puts the library in place, creates the window at a chosen time and activates it, then
// reads back what the library logged and which date the ini file holds.
class UpdateTest : public EnglishAppFixture {
protected:
    void SetUp() override
    {
        EnglishAppFixture::SetUp();
        LogPath = Folder + QStringLiteral("calls.txt");
        // The path reaches the library through the environment, in the encoding of the file
        // system, and Calls() reads the same file.
        qputenv("SPIREX_FAKE_UPDATE_LOG", QFile::encodeName(LogPath));
        // A delay left in the environment would slow down tests that do not ask for one.
        qunsetenv("SPIREX_FAKE_UPDATE_SLEEP_MS");
    }
    void TearDown() override
    {
        // The window is destroyed first, so the variables do not change under a check that belongs
        // to it.
        Window.reset();
        qunsetenv("SPIREX_FAKE_UPDATE_LOG");
        qunsetenv("SPIREX_FAKE_UPDATE_SLEEP_MS");
        EnglishAppFixture::TearDown();
    }

    void InstallLibrary(const char* built = FAKE_UPDATE_LIB)
    {
        // QFile::copy() does not replace an existing file, so loops over several cases remove the
        // library before installing it again. A failed assertion here leaves only this function,
        // not the test.
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(built), Folder + QStringLiteral("libupdate.so")));
    }

    // The window with its clock; created, not shown, so that only the test activates it.
    T_Spirex& CreateAt(const QDateTime& now)
    {
        Clock = now;
        T_Spirex& w = Create();
        // The function reads the member at each call, so a test moves time forward for an existing
        // window by assigning Clock.
        w.UpdateClock = [this] { return Clock; };
        return w;
    }

    // The window's activation, as the system reports it.
    void SendActivation()
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(Window.get(), &activation);
    }

    void Activate()
    {
        // sendEvent() delivers at once; the wait after it lets the check finish, so that Calls()
        // and Last() show its outcome.
        SendActivation();
        Window->WaitForUpdateCheck();
    }

    // Each logged call is one line. A log that does not exist means that nothing was called and
    // gives an empty list.
    QStringList Calls() const
    {
        QFile f(LogPath);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // An invalid date stands for an absent key, which matches the invalid date in the table of
    // cases.
    QDate Last() const { return Ini().ReadDate(FirstStart, LastUpdated, QDate()); }

    QString LogPath;
    QDateTime Clock;
};

struct AutomaticCase {
    const char* name;
    QDate last;          // invalid: no LastUpdated key
    const char* check;   // [SaveData] Check, nullptr: missing
    int interval;        // [SaveData] CheckInterval, 0: missing
    QDateTime now;
    bool calls;
};

} // namespace

TEST_F(UpdateTest, AutomaticCheckFollowsDateIntervalAndSwitch)
{
    // The age must exceed the interval, counted from midnight of the stored date. From 1 January
    // 2026, 60 days end at 2 March 00:00:00, which is still no call. From 1 March, 30 days end at
    // 31 March 00:00:00, so one second later the check runs.
    const AutomaticCase cases[] = {
        {"no LastUpdated: counts as checked just now", QDate(), nullptr, 0, At(2026, 5, 1), false},
        {"no LastUpdated, interval 0", QDate(), nullptr, 0, At(2030, 1, 1), false},
        {"default interval 60, 61 days", QDate(2026, 1, 1), nullptr, 0, At(2026, 3, 3, 0, 0, 1), true},
        {"default interval 60, 60 days to the second", QDate(2026, 1, 1), nullptr, 0, At(2026, 3, 2, 0, 0, 0), false},
        {"interval 30, last minute of day 30", QDate(2026, 3, 1), nullptr, 30, At(2026, 3, 30, 23, 59, 59), false},
        {"interval 30, just after midnight of 31 March", QDate(2026, 3, 1), nullptr, 30, At(2026, 3, 31, 0, 0, 1), true},
        {"interval 30, 31 days old", QDate(2026, 3, 1), "1", 30, At(2026, 4, 1), true},
        {"Check=0, years old", QDate(2020, 1, 1), "0", 30, At(2026, 4, 1), false},
        {"Check=2 reads as on", QDate(2020, 1, 1), "2", 30, At(2026, 4, 1), true},
        {"a date in the future", QDate(2027, 1, 1), nullptr, 30, At(2026, 4, 1), false},
    };
    for (const AutomaticCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the date, the log and the library of the one before; an old
        // date or logged call would spoil the comparison.
        QFile::remove(IniPath());
        QFile::remove(LogPath);
        QFile::remove(Folder + QStringLiteral("libupdate.so"));
        InstallLibrary();
        {
            TIniFile ini(IniPath());
            if (c.last.isValid())
                ini.WriteDate(FirstStart, LastUpdated, c.last);
            if (c.check)
                ini.WriteString(SaveData, QStringLiteral("Check"), QLatin1String(c.check));
            if (c.interval)
                ini.WriteInteger(SaveData, QStringLiteral("CheckInterval"), c.interval);
        }
        CreateAt(c.now);
        Activate();
        EXPECT_EQ(Calls(), c.calls ? QStringList{QStringLiteral("CheckForUpdate 0")} : QStringList());
        // A check stores the day of the clock. Without one the key keeps its value, or stays
        // absent when the case wrote none.
        EXPECT_EQ(Last(), c.calls ? c.now.date() : c.last);
        // Once checked, the following activations of the same day do not check again.
        Activate();
        Activate();
        EXPECT_EQ(Calls().size(), c.calls ? 1 : 0);
        Window.reset();
    }
}

TEST_F(UpdateTest, UnreadableDateMeansNoAutomaticCheck)
{
    InstallLibrary();
    // Taken as a date, this would be more than 24 years old and a check would be due, so the
    // silence shows that it is not treated as an old date.
    Ini().WriteString(FirstStart, LastUpdated, QStringLiteral("31.12.2001"));
    CreateAt(At(2026, 6, 1));
    Activate();
    EXPECT_EQ(Calls(), QStringList());
    EXPECT_EQ(Ini().ReadString(FirstStart, LastUpdated, QString()), QStringLiteral("31.12.2001"));
}

TEST_F(UpdateTest, ManualCheckStartsTheIntervalOfTheAutomaticOne)
{
    InstallLibrary();
    ASSERT_FALSE(IniExists());
    T_Spirex& w = CreateAt(At(2026, 1, 10, 15));
    Activate();
    EXPECT_EQ(Calls(), QStringList());

    w.Checkforupdate2->trigger();
    // Read without waiting, so the manual check has to be finished when trigger() returns.
    EXPECT_EQ(Calls(), QStringList{QStringLiteral("CheckForUpdate 1")});
    EXPECT_EQ(Last(), QDate(2026, 1, 10));

    // Only the day is stored, not the 15:00 of the manual check. Sixty days from 10 January 00:00
    // end at 11 March 00:00, so this minute is just too early, and 00:01 on the 11th is late
    // enough.
    Clock = At(2026, 3, 10, 23, 59); // not quite 60 days since midnight of 10 January
    Activate();
    EXPECT_EQ(Calls().size(), 1);
    Clock = At(2026, 3, 11, 0, 1);
    Activate();
    EXPECT_EQ(Calls(), (QStringList{QStringLiteral("CheckForUpdate 1"), QStringLiteral("CheckForUpdate 0")}));
    EXPECT_EQ(Last(), QDate(2026, 3, 11));
}

TEST_F(UpdateTest, ManualChecksWorkWithAutomaticChecksOff)
{
    InstallLibrary();
    Ini().WriteBool(SaveData, QStringLiteral("Check"), false);
    T_Spirex& w = CreateAt(At(2026, 2, 2));
    w.Checkforupdate2->trigger();
    w.PluginList = {QStringLiteral("Plugins/ferrite.spm")};
    w.CheckforPluginUpdate->trigger();
    EXPECT_EQ(Calls(), (QStringList{QStringLiteral("CheckForUpdate 1"),
                           QStringLiteral("CheckForPlugins 1 Plugins/ferrite.spm (null-ended)")}));
}

TEST_F(UpdateTest, PluginCheckPassesTheListInMenuOrderAndWritesNothing)
{
    InstallLibrary();
    T_Spirex& w = CreateAt(At(2026, 2, 2));
    // Taken after the window exists, so whatever creating it does to the ini file is not blamed on
    // the plugin check.
    const QByteArray before = [&] {
        QFile f(IniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // An empty list still leads to a call, with a count of 0.
    w.PluginList.clear();
    w.CheckforPluginUpdate->trigger();
    w.PluginList = {QStringLiteral("Plugins/zigzag_board.spm"), QStringLiteral("Plugins/\u0444\u0435\u0440\u0440\u0438\u0442.spm")};
    w.CheckforPluginUpdate->trigger();
    EXPECT_EQ(Calls(), (QStringList{QStringLiteral("CheckForPlugins 0 (null-ended)"),
                           QStringLiteral("CheckForPlugins 2 Plugins/zigzag_board.spm|Plugins/\u0444\u0435\u0440\u0440\u0438\u0442.spm (null-ended)")}));
    QFile f(IniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_FALSE(Ini().ValueExists(FirstStart, LastUpdated));
}

TEST_F(UpdateTest, MissingLibraryOrFunctionIsExplainedAndWritesNothing)
{
    // The two messages are expected separately, since a library may lack one function and still
    // offer the other. A null pluginMessage means that the plugin check reaches the library.
    struct Case {
        const char* name;
        std::function<void()> install;
        const char* versionMessage; // nullptr: the version check works
        const char* pluginMessage;
    };
    const Case cases[] = {
        {"no library", [] {}, "The update library libupdate.so was not found.",
            "The update library libupdate.so was not found."},
        {"not a library",
            [this] {
                QFile f(Folder + QStringLiteral("libupdate.so"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("this is no library\n");
            },
            "The update library libupdate.so could not be loaded: ", "The update library libupdate.so could not be loaded: "},
        {"no CheckForUpdate", [this] { InstallLibrary(FAKE_UPDATE_PARTIAL_LIB); },
            "The update library libupdate.so has no function CheckForUpdate.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(IniPath());
        QFile::remove(LogPath);
        QFile::remove(Folder + QStringLiteral("libupdate.so"));
        c.install();
        // Six years before the clock, so an automatic check is due and its silence cannot come
        // from the interval.
        Ini().WriteDate(FirstStart, LastUpdated, QDate(2020, 1, 1));
        T_Spirex& w = CreateAt(At(2026, 1, 1));

        // The automatic check stays silent.
        Activate();
        // Lets anything queued for the main loop run, so that a late message box would still be
        // noticed.
        QApplication::processEvents();
        EXPECT_EQ(Boxes.Texts, QStringList());

        w.Checkforupdate2Click();
        w.CheckforPluginUpdate->trigger();
        QStringList expected;
        for (const char* m : {c.versionMessage, c.pluginMessage})
            if (m)
                expected << QString::fromUtf8(m);
        ASSERT_EQ(Boxes.Texts.size(), expected.size());
        // Only the beginning is compared, because the text about a failed load goes on after its
        // colon.
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(Boxes.Texts[i].startsWith(expected[i])) << Boxes.Texts[i].toStdString();
        Boxes.Texts.clear();
        // A failed check does not store a date and so does not postpone the next automatic one.
        EXPECT_EQ(Last(), QDate(2020, 1, 1));
        EXPECT_EQ(Calls(), c.pluginMessage ? QStringList() : QStringList{QStringLiteral("CheckForPlugins 0 (null-ended)")});
        Window.reset();
    }
}

TEST_F(UpdateTest, ActivationsDuringARunningCheckStartNone)
{
    InstallLibrary();
    Ini().WriteDate(FirstStart, LastUpdated, QDate(2020, 1, 1));
    qputenv("SPIREX_FAKE_UPDATE_SLEEP_MS", "300");
    T_Spirex& w = CreateAt(At(2026, 1, 1));
    // SendActivation() is used because Activate() would wait each time. The 300 ms delay keeps the
    // first check running while the other four activations arrive.
    for (int i = 0; i < 5; ++i)
        SendActivation();
    w.WaitForUpdateCheck();
    EXPECT_EQ(Calls(), QStringList{QStringLiteral("CheckForUpdate 0")});
}

TEST_F(UpdateTest, ClosingWaitsForTheRunningCheck)
{
    InstallLibrary();
    Ini().WriteDate(FirstStart, LastUpdated, QDate(2020, 1, 1));
    qputenv("SPIREX_FAKE_UPDATE_SLEEP_MS", "300");
    CreateAt(At(2026, 1, 1));
    SendActivation();
    Window->close(); // the settings object goes only after the check has written its date
    // Nothing here waits explicitly, so close() itself has to return only after the call is logged
    // and the date written.
    EXPECT_EQ(Calls(), QStringList{QStringLiteral("CheckForUpdate 0")});
    EXPECT_EQ(Last(), QDate(2026, 1, 1));
}

TEST_F(UpdateTest, ShowingTheWindowStartsTheAutomaticCheck)
{
    InstallLibrary();
    Ini().WriteDate(FirstStart, LastUpdated, QDate(2020, 1, 1));
    CreateAt(At(2026, 1, 1));
    Window->show();
    Window->activateWindow();
    // The window system activates the window in its own time, so the test polls for up to about 5
    // seconds, processing events meanwhile.
    for (int i = 0; i < 500 && Calls().isEmpty(); ++i)
        QTest::qWait(10);
    // The log line can appear while the check is still running, so its end is awaited before the
    // calls are compared.
    Window->WaitForUpdateCheck();
    EXPECT_EQ(Calls(), QStringList{QStringLiteral("CheckForUpdate 0")});
}
