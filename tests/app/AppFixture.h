#pragma once
// A temporary program folder per test, the main window driven offscreen, and error boxes
// answered and recorded as they come up.
#include "app/_Options.h"
#include "app/_main.h"
#include "engine/_coil_form.h"
#include "engine/_const.h"
#include "platform/TIniFile.h"
#include "platform/TRadioGroup.h"
#include "platform/TRichEdit.h"
#include "platform/TXPBar.h"
#include "shared/NumEditX.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// Closes every error box that comes up and keeps its text.
class BoxWatcher {
public:
    BoxWatcher()
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Copies of their own: a plug-in's text may point into the library, which is
                // unloaded after its run.
                const QString text = box->text(), title = box->windowTitle();
                Texts << QString(text.constData(), text.size());
                Icons << box->icon();
                Titles << QString(title.constData(), title.size());
                Answer(box);
            }
        });
        FTimer.start();
    }
    QStringList Texts;
    QList<int> Icons;
    QStringList Titles;
    // What is done with a box once recorded: OK, unless a test does something else meanwhile.
    std::function<void(QMessageBox*)> Answer = [](QMessageBox* box) { box->done(QMessageBox::Ok); };
    void Clear()
    {
        Texts.clear();
        Icons.clear();
        Titles.clear();
    }

private:
    QTimer FTimer;
};

// True when the object lies in a dialog that the window owns (the options window is the main
// window's child and repeats some of its names).
inline bool InOwnedDialog(const QObject* object, const QObject& window)
{
    for (const QObject* p = object->parent(); p && p != &window; p = p->parent())
        if (qobject_cast<const QDialog*>(p))
            return true;
    return false;
}

// A control of a window, found by its objectName. A name that finds no control, or more than
// one, fails the test and ends it.
template <class T>
T* Control(const QObject& window, const char* name)
{
    QList<T*> found = window.findChildren<T*>(QLatin1String(name));
    found.removeIf([&window](const T* c) { return InOwnedDialog(c, window); });
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " controls named " << name;
        throw std::runtime_error(std::string("no single control named ") + name);
    }
    return found.first();
}

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTmp.isValid());
        Folder = FTmp.path() + QStringLiteral("/Spirex/");
        ASSERT_TRUE(QDir().mkpath(Folder));
        InitProgramFolder(Folder + QStringLiteral("Spirex"));
        InitMeasure = TMeasure{};
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void TearDown() override
    {
        Window.reset();
        DoneProgramFolder();
        // A test that expects error boxes empties the list once it has checked them.
        EXPECT_EQ(Boxes.Texts, QStringList());
    }

    // The resource module built beside the program.
    void CopyModule()
    {
        const QString built = qEnvironmentVariable("SPIREX_BIN_DIR") + QStringLiteral("/Spirex.rcc");
        ASSERT_TRUE(QFile::copy(built, Folder + QStringLiteral("Spirex.rcc"))) << built.toStdString();
    }

    // The language files built beside the program, in the program's folder "Language".
    void CopyLanguageFiles(const QStringList& names = {QStringLiteral("ENGLISH"), QStringLiteral("RUSSIAN")})
    {
        ASSERT_TRUE(QDir().mkpath(Folder + QStringLiteral("Language")));
        for (const QString& name : names) {
            const QString file = QStringLiteral("/Language/") + name + QStringLiteral(".lng");
            ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SPIREX_BIN_DIR") + file, Folder + file.mid(1)));
        }
    }

    QString IniPath() const { return Folder + QStringLiteral("Spirex.ini"); }
    TIniFile Ini() const { return TIniFile(IniPath()); }
    bool IniExists() const { return QFile::exists(IniPath()); }

    void WriteIniText(const QByteArray& text)
    {
        QFile f(IniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    // Creates the main window (its creation handler runs) without showing it.
    T_Spirex& Create()
    {
        Window = std::make_unique<T_Spirex>();
        return *Window;
    }

    // Creates and shows the main window, as the program entry does.
    T_Spirex& Start()
    {
        Create();
        Window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        QApplication::processEvents();
        return *Window;
    }

    // Types a text into an edit and leaves it for another control.
    static void TypeAndLeave(TNumEditX* edit, const QString& text, QWidget* next)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        next->setFocus();
    }

    // Options opened, changed as a user changes them, and closed with OK.
    void OptionsOk(const std::function<void(TfmOptions&)>& change = {})
    {
        TfmOptions options(Window.get());
        options.show();
        if (change)
            change(options);
        options.sBitBtn1->click();
    }

    // The items of Customize > Language and Customize > Skins: each menu holds nothing else.
    QList<QAction*> LanguageItems() const { return Control<QMenu>(*Window, "Language1")->actions(); }
    QList<QAction*> SkinItems() const { return Window->Skins1->actions(); }

    // Gives the window the focus, so that leaving an edit runs its exit handler.
    void Activate()
    {
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    // The lines of the log's last block after its numbered rule.
    QStringList LastBlock() const
    {
        const QStringList lines = Control<TRichEdit>(*Window, "RichEdit1")->toPlainText().split(QLatin1Char('\n'));
        const QString rule = LoadLanguageString(textid::BlockRule);
        qsizetype start = lines.size();
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].endsWith(rule))
                start = i;
        return lines.mid(start + 1);
    }

    QString Folder;
    std::unique_ptr<T_Spirex> Window;
    BoxWatcher Boxes;

private:
    QTemporaryDir FTmp;
};

// The window in a US English locale with the resource module beside it; the locale is restored.
class EnglishAppFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        FLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        CopyModule();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        QLocale::setDefault(FLocale);
    }

private:
    QLocale FLocale;
};
