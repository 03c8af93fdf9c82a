// Languages, skins and fonts of the main window: the menus, the choice at start and at run time,
// the fonts and the skin switch of the options window, and the system language of a real start.
#include "AppFixture.h"

#include "app/_Options.h"
#include "platform/TAtomTable.h"
#include "platform/TMessages.h"
#include "platform/TSkinManager.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QCheckBox>

namespace {

// Yields an empty string when the variable is unset; the paths built on it then start at the file
// system root, and the asserted copies look there.
QString BinDir() { return qEnvironmentVariable("SPIREX_BIN_DIR"); }

// Fixture whose windows cannot launch a real program: the static start hook is swapped for one
// that notes the path in Started. Languages and skins have to be written into Folder before
// Start(), because the tests expect the menus to be filled from the files found there at that
// moment.
class LanguageTest : public EnglishAppFixture {
protected:
    void SetUp() override
    {
        EnglishAppFixture::SetUp();
        FStart = T_Spirex::StartProgram;
        // Returning true tells the window that the program was started, so the code after a
        // successful restart request runs too, without a second process.
        T_Spirex::StartProgram = [this](const QString& program) {
            Started << program;
            return true;
        };
    }
    void TearDown() override
    {
        // The hook is static and captures this fixture, so it must not outlive it; the saved one
        // goes back before anything else is torn down.
        T_Spirex::StartProgram = FStart;
        EnglishAppFixture::TearDown();
        // The style sheet belongs to the application, not to the window: left in place, one test's
        // skin would colour the next and break the checks for an empty sheet.
        qApp->setStyleSheet(QString());
    }
    // QFile::copy refuses to overwrite, so a second call for the same name in the same folder
    // fails. A failed assertion leaves only this helper, not the test that called it.
    void CopyLanguages(const QStringList& names = {"ENGLISH", "RUSSIAN"})
    {
        ASSERT_TRUE(QDir().mkpath(Folder + "Language"));
        for (const QString& name : names)
            ASSERT_TRUE(QFile::copy(BinDir() + "/Language/" + name + ".lng", Folder + "Language/" + name + ".lng"));
    }
    // Writes a minimal skin as plain text. The one colour stands in both the SkinColors block and
    // the widget rule, so finding it in the application's style sheet tells which skin is applied.
    void WriteSkin(const QString& name, const QByteArray& colour)
    {
        ASSERT_TRUE(QDir().mkpath(Folder + "Skins"));
        QFile f(Folder + "Skins/" + name + ".asz");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SkinColors { active-edit: " + colour + "; global: " + colour + "; }\nQWidget { color: " + colour + "; }\n");
    }
    // Compares the whole caption, so an item whose text has gained an accelerator sign is not
    // found and the result is null. Callers use the result unchecked.
    QAction* LanguageItem(const QString& caption) const
    {
        for (QAction* a : LanguageItems())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
    QStringList Started;

private:
    std::function<bool(const QString&)> FStart;
};

TEST_F(LanguageTest, SavedRussianTranslatesTheWindow)
{
    CopyLanguages();
    WriteIniText("[Language]\nDefault=RUSSIAN\n");
    T_Spirex& w = Start();
    EXPECT_EQ(w.Lang, "RUSSIAN");
    EXPECT_EQ(AtomName, "RUSSIAN");
    // GlobalFindAtom returns 0 for a name that is not registered; the language in use is expected
    // to be registered under its name.
    EXPECT_NE(GlobalFindAtom("RUSSIAN"), 0);
    ASSERT_EQ(LanguageItems().size(), 2);
    EXPECT_EQ(LanguageItems()[0]->objectName(), "Language1");
    EXPECT_EQ(LanguageItems()[1]->objectName(), "Language2");
    EXPECT_EQ(LanguageItems()[0]->text(), "ENGLISH");
    EXPECT_FALSE(LanguageItems()[0]->isChecked());
    EXPECT_TRUE(LanguageItems()[1]->isChecked());
    EXPECT_FALSE(LanguageItems()[0]->icon().isNull());
    EXPECT_FALSE(LanguageItems()[1]->icon().isNull());

    EXPECT_EQ(Control<QMenu>(w, "File1")->title(), "Файл");
    EXPECT_EQ(Control<QMenu>(w, "Customize1")->title(), "Настройка");
    EXPECT_EQ(Control<QAction>(w, "Options1")->text(), "Параметры");
    EXPECT_EQ(Control<QTabWidget>(w, "sPageControl1")->tabText(2), "Контур");
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->Caption(), "Выберите форму катушки");
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->ItemCaption(10), "Одиночный печатный проводник");
    // This label repeats the bar's caption of the current coil form, so it has to be translated
    // along with the bar.
    EXPECT_EQ(Control<QLabel>(w, "sLabelFX4")->text(), Control<TXPBar>(w, "JvXPBar1")->ItemCaption(w.FormCoil));
    EXPECT_EQ(w.sLabel16->text(), "мкГн");
    EXPECT_EQ(Control<QToolButton>(w, "ToolButton5")->toolTip(), "Напечатать всё");
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup6")->Items(), QStringList({"Медь", "Серебро", "Алюминий"}));
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox7")->itemText(0), "нГн");
    EXPECT_EQ(Control<QPushButton>(w, "sButton1")->text(), "Рассчитать");
    EXPECT_EQ(Ini().ReadString("Language", "Default", ""), "RUSSIAN");
}

TEST_F(LanguageTest, PickingALanguageClearsTheLogOnlyWhenItChanges)
{
    CopyLanguages();
    T_Spirex& w = Start();
    ASSERT_EQ(w.Lang, "ENGLISH");
    const ATOM english = GlobalFindAtom("ENGLISH");
    ASSERT_NE(english, 0);
    Control<TRichEdit>(w, "RichEdit1")->AppendLine("block");
    // Any count other than 0 will do here: it shows whether a pick resets the numbering of the
    // blocks together with the log.
    w.CalculateCount = 3;

    LanguageItem("ENGLISH")->trigger(); // the ticked one: translated again, the log kept
    EXPECT_TRUE(LanguageItem("ENGLISH")->isChecked());
    EXPECT_EQ(w.CalculateCount, 3);
    EXPECT_TRUE(Control<TRichEdit>(w, "RichEdit1")->toPlainText().contains("block"));

    // The menu may put an accelerator sign into the caption.
    LanguageItem("RUSSIAN")->setText("&RUSSIAN");
    // Taken by position, since LanguageItem("RUSSIAN") would no longer match "&RUSSIAN". The
    // window has to drop the sign itself to arrive at the name it saves.
    LanguageItems()[1]->trigger();
    EXPECT_EQ(w.Lang, "RUSSIAN");
    EXPECT_TRUE(LanguageItems()[1]->isChecked());
    EXPECT_FALSE(LanguageItems()[0]->isChecked());
    EXPECT_EQ(w.CalculateCount, 0);
    EXPECT_EQ(Control<TRichEdit>(w, "RichEdit1")->toPlainText(), "");
    // The atom follows the switch: the old name is released as the new one is registered, so just
    // one of the two is found.
    EXPECT_EQ(GlobalFindAtom("ENGLISH"), 0);
    EXPECT_NE(GlobalFindAtom("RUSSIAN"), 0);
    EXPECT_EQ(Control<QAction>(w, "Exit1")->text(), "Выход");
    EXPECT_EQ(Control<QTabWidget>(w, "sPageControl1")->tabText(0), "Катушка");
    EXPECT_EQ(Ini().ReadString("Language", "Default", ""), "RUSSIAN");

    // And back: the design texts come back in English.
    LanguageItem("ENGLISH")->trigger();
    EXPECT_EQ(Control<QAction>(w, "Exit1")->text(), "Exit");
    EXPECT_EQ(Control<QTabWidget>(w, "sPageControl1")->tabText(0), "Coil");
    EXPECT_EQ(w.sLabel16->text(), "\u00B5H");
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->ItemCaption(3), "One-layer with step not the cyrcular");
}

TEST_F(LanguageTest, ChoiceAtStart)
{
    struct Case {
        const char* name;
        QStringList files;
        QByteArray ini;
        const char* lang;
        const char* exitCaption;
    };
    // The saved name survives as typed even when its file is absent (GERMAN) or differs in letter
    // case (russian); only the texts depend on the file. The last name would lead back to an
    // existing RUSSIAN.lng, yet it is refused for its path and ENGLISH is taken.
    const Case cases[] = {
        {"no language folder", {}, "", "ENGLISH", "Exit"},
        {"saved language without its file", {"RUSSIAN"}, "[Language]\nDefault=GERMAN\n", "GERMAN", "Exit"},
        {"saved name in other letter case", {"RUSSIAN"}, "[Language]\nDefault=russian\n", "russian", "Выход"},
        {"saved name leading out of the folder", {"RUSSIAN"}, "[Language]\nDefault=../Language/RUSSIAN\n", "ENGLISH", "Exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from nothing: files left by the case before would add menu items and
        // make the copy of the same name fail.
        QDir(Folder + "Language").removeRecursively();
        QFile::remove(IniPath());
        if (!c.files.isEmpty())
            CopyLanguages(c.files);
        if (!c.ini.isEmpty())
            WriteIniText(c.ini);
        T_Spirex& w = Start();
        EXPECT_EQ(w.Lang, c.lang);
        EXPECT_EQ(Control<QAction>(w, "Exit1")->text(), QString::fromUtf8(c.exitCaption));
        EXPECT_EQ(LanguageItems().size(), c.files.size());
        // The name in use is written back at start, so even the first case, which has no ini file,
        // ends with ENGLISH stored.
        EXPECT_EQ(Ini().ReadString("Language", "Default", ""), c.lang);
        Window.reset();
    }
}

TEST_F(LanguageTest, SavedSkinWithoutItsFileTakesTheFirstSkin)
{
    WriteSkin("Blue", "#0000ff");
    WriteSkin("Grey", "#808080");
    WriteIniText("[Skin]\nDefault=Missing\n[SaveData]\nSkinEnable=1\n");
    T_Spirex& w = Start();
    ASSERT_EQ(SkinItems().size(), 2);
    EXPECT_EQ(SkinItems()[0]->objectName(), "Skin1");
    EXPECT_EQ(SkinItems()[0]->text(), "Blue");
    EXPECT_TRUE(SkinItems()[0]->isChecked());
    EXPECT_EQ(Control<TSkinManager>(w, "sSkinManager1")->SkinName(), "Blue");
    EXPECT_TRUE(w.Skins1->menuAction()->isEnabled());
    EXPECT_TRUE(qApp->styleSheet().contains("#0000ff"));
    // The fallback to the first skin holds for this run only; the stored name changes when the
    // user picks a skin, as below.
    EXPECT_EQ(Ini().ReadString("Skin", "Default", ""), "Missing");

    // A caption with the accelerator sign.
    SkinItems()[1]->setText("&Grey");
    SkinItems()[1]->trigger();
    EXPECT_EQ(Control<TSkinManager>(w, "sSkinManager1")->SkinName(), "Grey");
    EXPECT_TRUE(SkinItems()[1]->isChecked());
    EXPECT_FALSE(SkinItems()[0]->isChecked());
    EXPECT_TRUE(qApp->styleSheet().contains("#808080"));
    EXPECT_EQ(Ini().ReadString("Skin", "Default", ""), "Grey");
}

// With no SkinEnable in the ini file a skin is still selected by name, but it is not active: its
// menu is disabled and no style sheet is set.
TEST_F(LanguageTest, SkinsOffKeepThePlainLook)
{
    WriteSkin("Blue", "#0000ff");
    T_Spirex& w = Start();
    EXPECT_EQ(Control<TSkinManager>(w, "sSkinManager1")->SkinName(), "Blue");
    EXPECT_FALSE(Control<TSkinManager>(w, "sSkinManager1")->Active());
    EXPECT_FALSE(w.Skins1->menuAction()->isEnabled());
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST_F(LanguageTest, SwitchingSkinsOnAsksToRestartOnce)
{
    WriteSkin("Blue", "#0000ff");
    // Opens the options window, sets the skin box to the given state and accepts, as a user would.
    const auto ok = [this](bool skins) { OptionsOk([skins](TfmOptions& o) { o.sCheckBox4->setChecked(skins); }); };
    T_Spirex& w = Start();
    // On: the question, answered OK, closes this program as its close button does and then
    // starts it anew, which finds the closing writes on disk.
    w.move(33, 44);
    Control<TNumEditX>(w, "NumEditX8")->SetValue(47);
    // Emitted by hand, as leaving the edit would do, so that the window takes the typed 47 into
    // its data and has it to save on closing.
    emit Control<TNumEditX>(w, "NumEditX8")->Exit();
    QString layoutAtRestart, wantedAtRestart;
    // Replaces the fixture's hook with one that reads the ini file at the very moment of the
    // restart, which proves that the closing writes come first. It holds references to locals of
    // this test; TearDown puts the saved hook back.
    T_Spirex::StartProgram = [&](const QString& program) {
        Started << program;
        layoutAtRestart = Ini().ReadString("layout", "x", "");
        wantedAtRestart = Ini().ReadString("Data", "Induct", "");
        return true;
    };
    // Queued so that the options are accepted inside the running event loop. A quit requested
    // before exec() has no effect, and exec() would then not return.
    QTimer::singleShot(0, &w, [&] { ok(true); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(Boxes.Texts, QStringList{"Restart required!\n\rRestart now?"});
    EXPECT_EQ(Started, QStringList{QCoreApplication::applicationFilePath()});
    EXPECT_EQ(layoutAtRestart, "33");
    EXPECT_EQ(wantedAtRestart, "47");
    EXPECT_FALSE(w.isVisible());
    // The closed window has let go of its settings file, so the program started next does not
    // compete with it for the writes.
    EXPECT_EQ(w.SettingsIni, nullptr);
    EXPECT_TRUE(Control<TSkinManager>(w, "sSkinManager1")->Active());
    Boxes.Texts.clear();

    // The next start has skins on: switching them on again asks nothing, nor does switching off.
    T_Spirex& next = Start();
    EXPECT_TRUE(Control<TSkinManager>(next, "sSkinManager1")->Active());
    EXPECT_TRUE(next.Skins1->menuAction()->isEnabled());
    EXPECT_EQ(static_cast<long double>(next.d.Induct), 47.0L);
    // Skins are already active in this window, so there is no change that needs a restart;
    // switching them off takes effect at once.
    ok(true);
    ok(false);
    EXPECT_EQ(Boxes.Texts, QStringList());
    EXPECT_FALSE(Control<TSkinManager>(next, "sSkinManager1")->Active());
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(Started.size(), 1);
}

TEST_F(LanguageTest, FontsOfTheOptionsReachTheLabelsBarAndLog)
{
    T_Spirex& w = Start();
    EXPECT_EQ(w.font().pointSize(), 8);
    EXPECT_EQ(Control<TRichEdit>(w, "RichEdit1")->font().pointSize(), 8);
    // Two different sizes, 12 and 10, so that a mix-up between the labels' font and the log's font
    // would show.
    OptionsOk([](TfmOptions& o) {
        o.sSpinEdit1->setValue(12);
        o.sSpinEdit2->setValue(10);
    });
    for (const char* name : {"sLabel2", "sLabel3", "sLabel14", "sLabel17", "sLabel28", "sComboBox1", "sComboBox2"})
        EXPECT_EQ(Control<QWidget>(*Window, name)->font().pointSize(), 12) << name;
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->ItemFont().pointSize(), 12);
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->HeaderFont().pointSize(), 12);
    EXPECT_EQ(Control<TRichEdit>(w, "RichEdit1")->font().pointSize(), 10);

    // A size no window can use, from a hand-edited file, is held to a usable one.
    w.fntSize = -3;
    w.fntFamily = "No Such Font Family";
    // The fields were set directly, past the options window, so this message is what makes the
    // window apply them. The size -3 comes out as 6, while the unknown family name is kept as
    // given.
    SendMessage(&w, WM_USER + 201, 0, 0);
    EXPECT_EQ(Control<QLabel>(w, "sLabel2")->font().pointSize(), 6);
    EXPECT_EQ(Control<QLabel>(w, "sLabel2")->font().family(), "No Such Font Family");
}

// A real start of the program in a folder of its own under a given system language.
TEST(SystemLanguageStart, FirstStartTakesTheSystemLanguageWhenAFileHasIt)
{
    struct Case { const char* lang; QStringList files; const char* expected; };
    // The language is chosen only if its file is there: German and Swahili have none and give
    // ENGLISH, which needs no file itself, as the last case shows. The stored name is not always
    // spelled like the file: AFRIKAANS.lng gives Afrikaans.
    const Case cases[] = {
        {"ru_RU.UTF-8", {"ENGLISH.lng", "RUSSIAN.lng"}, "RUSSIAN"},
        {"de_DE.UTF-8", {"ENGLISH.lng", "RUSSIAN.lng"}, "ENGLISH"},
        {"af_ZA.UTF-8", {"ENGLISH.lng", "AFRIKAANS.lng"}, "Afrikaans"},
        {"sw_KE.UTF-8", {"ENGLISH.lng", "RUSSIAN.lng"}, "ENGLISH"},
        {"en_US.UTF-8", {"RUSSIAN.lng"}, "ENGLISH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        // The program runs from a copy because it keeps its ini file and looks for Language beside
        // itself; a fresh folder makes every run a first start.
        ASSERT_TRUE(QFile::copy(BinDir() + "/Spirex", folder + "Spirex"));
        QFile::copy(BinDir() + "/Spirex.rcc", folder + "Spirex.rcc");
        ASSERT_TRUE(QDir().mkpath(folder + "Language"));
        for (const QString& file : c.files)
            ASSERT_TRUE(QFile::copy(BinDir() + "/Language/" + (file == "AFRIKAANS.lng" ? QString("ENGLISH.lng") : file),
                folder + "Language/" + file));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These variables take precedence over LANG, so a value inherited from the machine running
        // the tests would hide the language of the case.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(name);
        env.insert("LANG", c.lang);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(folder + "Spirex", {});
        ASSERT_TRUE(program.waitForStarted());
        // The choice is written while the window is created.
        QString written;
        QElapsedTimer clock;
        clock.start();
        // Polls every 50 ms with a newly opened ini file, so that each look reads the disk again.
        // After 20 seconds the text is still empty and the comparison below fails instead of
        // hanging.
        while (written.isEmpty() && clock.elapsed() < 20000) {
            QTest::qWait(50);
            written = TIniFile(folder + "Spirex.ini").ReadString("Language", "Default", "");
        }
        program.kill();
        // The process must be gone before the temporary folder is deleted at the end of the case,
        // or it could still be using its files there.
        program.waitForFinished();
        EXPECT_EQ(written, c.expected);
    }
}

// Qt's own buttons and dialogs (the restart question's Cancel, the file dialogs) speak the
// interface language from the start, and follow it when it is switched.
TEST_F(LanguageTest, QtsOwnTextsFollowTheLanguage)
{
    CopyLanguages();
    WriteIniText("[Language]\nDefault=RUSSIAN\n");
    Start();
    // Builds new dialogs on each call, since their texts are translated as they are created;
    // neither is ever shown.
    auto texts = [] {
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
        QFileDialog dialog;
        // A native file dialog has no Qt label to look up. Should the label be missing all the
        // same, the empty text makes the comparison fail without a crash.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        return QStringList{box.button(QMessageBox::Cancel)->text(), fileName ? fileName->text() : QString()};
    };
    EXPECT_EQ(texts(), (QStringList{"Отмена", "&Имя файла:"}));
    LanguageItem("ENGLISH")->trigger();
    EXPECT_EQ(texts(), (QStringList{"Cancel", "File &name:"}));
}

} // namespace
