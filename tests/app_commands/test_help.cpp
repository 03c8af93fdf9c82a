// Help pages: the address opened for each language, tab and coil form, the pages laid out beside
// the program, and the box when the desktop's launcher does not show one.
#include "tests/app/AppFixture.h"
#include "QtPrinters.h"
#include "tests/app/UrlCatcher.h"
#include "shared/HelpPage.h"

#include <QAction>
#include <QDesktopServices>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

namespace {

// Runs the help command through the main window and checks which page it asks the desktop to open.
// Opened sets language, tab and coil form, triggers the action and returns the caught address as a
// path below the program folder, which tests compare with a table or look up among the built
// pages. It uses Window directly, so Start must have run. The launcher test works the other way
// round: it puts small scripts in place of the launcher and reads the message boxes, and there the
// catcher must stay empty.
class HelpTest : public EnglishAppFixture {
protected:
    // The page opened by Help for this language, tab and coil form, relative to the program
    // folder; empty when nothing was opened.
    QString Opened(const char* lang, int page, int formCoil)
    {
        T_Spirex& w = *Window;
        w.Lang = QLatin1String(lang);
        Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(page);
        // Assigned directly, which lets the tests try values with no coil form behind them, such
        // as -1 and 11.
        w.FormCoil = formCoil;
        // Drops the addresses of earlier calls, so that the count below is about this call alone.
        Urls.Urls.clear();
        Control<QAction>(w, "Help2")->trigger();
        if (Urls.Urls.isEmpty())
            return QString();
        EXPECT_EQ(Urls.Urls.size(), 1);
        const QUrl url = Urls.Urls.first();
        EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
        const QString path = url.toLocalFile();
        EXPECT_TRUE(path.startsWith(Folder)) << path.toStdString();
        // Folder ends with a slash, so what remains starts with "Help/". The cut is by length only
        // and relies on the prefix checked above.
        return path.mid(Folder.size());
    }
    UrlCatcher Urls;
};

// The figures of a laid-out page's accuracy section (from the heading that names it to the next
// heading), decimal commas read as points, sorted: the two languages of a page must quote the
// same ones.
QStringList AccuracyFigures(const QString& page, const QString& heading)
{
    QFile f(qEnvironmentVariable("SPIREX_BIN_DIR") + QStringLiteral("/Help/") + page);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The lazy group stops at whichever comes first: the next h2, the navigation block or the end
    // of the body. The dot has to match line breaks too, since a section runs over several lines.
    const QRegularExpression section(QStringLiteral("<h2>[^<]*") + heading + QStringLiteral("[^<]*</h2>(.*?)(?=<h2|<nav|</body)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = section.match(QString::fromUtf8(f.readAll()));
    if (!m.hasMatch())
        return {};
    QTextDocument doc;
    // Turning the section into plain text first keeps digits inside tags and attributes out of the
    // figures.
    doc.setHtml(m.captured(1));
    QStringList figures;
    // Whole numbers and decimals with either separator: "0,5" and "0.5" both end as 0.5, and a
    // range such as 2-3 gives two figures.
    const QRegularExpression number(QStringLiteral("\\d+(?:[.,]\\d+)?"));
    for (auto it = number.globalMatch(doc.toPlainText()); it.hasNext();)
        figures << it.next().captured().replace(QLatin1Char(','), QLatin1Char('.'));
    // The order is by text, so 10 comes before 2. That does no harm, as both languages are sorted
    // the same way, and it lets a translation name its figures in another order. Repeated figures
    // are kept and must match in number.
    figures.sort();
    return figures;
}

} // namespace

TEST(HelpPages, EnglishAndRussianQuoteTheSameAccuracyFigures)
{
    const std::pair<const char*, const char*> pages[] = {
        {"single-loop-of-wire.html", "loop.html"},
        {"single-layer-coil.html", "onelayer-inductor.html"},
        {"coil-with-winding-pitch.html", "pitch-inductor.html"},
        {"coil-on-not-circular-former.html", "poligonal-former.html"},
        {"multi-layer-coil.html", "multilayer-inductor.html"},
        {"toroid-air-core-coil.html", "toroidal.html"},
        {"ferrite-toroid-core.html", "ferrite.html"},
        {"ferrite-pot-core.html", "pot-core.html"},
        {"pcb-coil.html", "pcb.html"},
        {"lc-resonance-calculation.html", "lcr.html"},
        {"ferrite-rod-core-coil.html", "ferrite-rod.html"},
        {"shield-inductance.html", "screen.html"},
        {"multi-winding-round-loop.html", "manyturn.html"},
        {"zigzag-board-coil.html", "meandr.html"},
    };
    for (const auto& [en, ru] : pages) {
        SCOPED_TRACE(std::string(en) + " / " + ru);
        const QStringList english = AccuracyFigures(QStringLiteral("en/") + QLatin1String(en), QStringLiteral("accuracy"));
        // A missing file or heading gives an empty list, and two empty lists would compare equal
        // below.
        EXPECT_FALSE(english.isEmpty());
        EXPECT_EQ(AccuracyFigures(QStringLiteral("ru/man/") + QLatin1String(ru), QStringLiteral("точность")), english);
    }
}

TEST_F(HelpTest, OpensThePageOfLanguageTabAndCoilForm)
{
    Start();
    struct Case {
        const char* lang;
        int page;
        int formCoil;
        const char* path;
    };
    // The LC tab, page 2, has one help page whatever the coil form, even for 11. On the coil tabs
    // a form outside the known range opens nothing, written here as an empty path. Language names
    // are matched without regard to case, and one that is not Russian gets the English pages.
    const Case cases[] = {
        {"russian", 2, 4, "Help/ru/man/lcr.html"},
        {"ENGLISH", 0, 9, "Help/en/pcb-coil.html"},
        {"ENGLISH", 2, 0, "Help/en/lc-resonance-calculation.html"},
        {"UKRAINIAN", 1, 5, "Help/en/toroid-air-core-coil.html"},
        {"Russian", 1, 10, "Help/ru/man/pcb.html"},
        {"RUSSIAN", 0, 3, "Help/ru/man/poligonal-former.html"},
        {"ENGLISH", 0, 11, ""},
        {"ENGLISH", 1, -1, ""},
        {"RUSSIAN", 2, 11, "Help/ru/man/lcr.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " page " + std::to_string(c.page) + " form " + std::to_string(c.formCoil));
        EXPECT_EQ(Opened(c.lang, c.page, c.formCoil), QLatin1String(c.path));
    }
}

TEST_F(HelpTest, EveryPageOpenedIsLaidOutBesideTheProgram)
{
    Start();
    // Opened returns paths below the test's program folder; the same relative path is read here
    // from the build's output.
    const QString built = qEnvironmentVariable("SPIREX_BIN_DIR") + QLatin1Char('/');
    QSet<QString> pages;
    for (const char* lang : {"ENGLISH", "RUSSIAN"})
        for (int page = 0; page <= 2; ++page)
            for (int form = 0; form <= 10; ++form)
                pages.insert(Opened(lang, page, form));
    // Sixty-six calls come down to ten pages a language: forms 0 to 7 have one each, 8 to 10 share
    // the PCB page, and the LC tab adds its own. A call that opened nothing would add an empty
    // path to the set.
    EXPECT_EQ(pages.size(), 20);
    for (const QString& page : pages) {
        QFile f(built + page);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains(QLatin1String("<title>"))) << page.toStdString();
        EXPECT_FALSE(html.contains(QLatin1String("<script"), Qt::CaseInsensitive)) << page.toStdString();
        // Every page links the shared style sheet, and that sheet is there.
        const QRegularExpression sheet(QStringLiteral("href=\"([^\"]*\\.css)\""));
        const QRegularExpressionMatch m = sheet.match(html);
        ASSERT_TRUE(m.hasMatch()) << page.toStdString();
        // The link is resolved from the page's own folder, as a browser would do it; the Russian
        // pages lie one level deeper than the English ones.
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(built + page).dir().filePath(m.captured(1)))) << page.toStdString();
    }
}

TEST_F(HelpTest, MenuShortcutAndToolbarButtonOpenHelp)
{
    T_Spirex& w = Start();
    w.Lang = QStringLiteral("ENGLISH");
    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(0);
    w.FormCoil = 1;
    Control<QAction>(w, "Help2")->trigger();
    Control<QAction>(w, "Content1")->trigger();
    QTest::mouseClick(Control<QToolButton>(w, "ToolButton6"), Qt::LeftButton);
    // Qt delivers a shortcut only in the active window, so F1 needs this first.
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_F1);
    // One address for each of the four ways in: two menu actions, the toolbar button and the key.
    ASSERT_EQ(Urls.Urls.size(), 4);
    for (const QUrl& url : Urls.Urls)
        EXPECT_TRUE(url.toLocalFile().endsWith(QLatin1String("/Help/en/single-layer-coil.html"))) << url.toString().toStdString();
}


// A launcher that shows nothing and says so by its exit status (xdg-open's 3: no program for the
// page), or that cannot start at all, gets the box that names the page; one that exits 0 gets none.
TEST_F(HelpTest, ALauncherThatFailsGetsTheBoxThatNamesThePage)
{
    T_Spirex& w = Start();
    w.Lang = QStringLiteral("ENGLISH");
    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(0);
    w.FormCoil = 1;
    const QString page = Folder + QStringLiteral("Help/en/single-layer-coil.html");
    const QString box = QStringLiteral("The help page could not be shown. Open it by hand:\n") + QDir::toNativeSeparators(page);
    struct Case {
        const char* launcher;
        int status; // -1: no such program
        bool shown;
    };
    const Case cases[] = {{"no-method", 3, false}, {"missing", -1, false}, {"shows", 0, true}};
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    // Puts the normal launcher back even when an ASSERT leaves the test early. Being declared
    // after bin, it is destroyed first, so the launcher never points into a folder already
    // deleted.
    struct Restore {
        ~Restore() { SetHelpLauncher(std::nullopt); }
    } restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launcher);
        // The launcher writes the argument it was given beside itself.
        const QString program = bin.filePath(QLatin1String(c.launcher));
        // For "missing" no file is written, so the start itself fails.
        if (c.status >= 0) {
            QFile script(program);
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            // $0 is the script's own path, so the argument lands in a file named after the
            // launcher with ".page" added. printf adds no line break, which allows an exact
            // comparison later.
            script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.page\"\nexit " + QByteArray::number(c.status) + "\n");
            // Closing flushes the text to disk before the program tries to run it.
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        SetHelpLauncher(program);
        Urls.Urls.clear();
        Control<QAction>(w, "Help2")->trigger();
        EXPECT_EQ(Boxes.Texts, c.shown ? QStringList() : QStringList{box});
        // Each case must see only its own box.
        Boxes.Clear();
        // With a launcher set, the page must not go to the desktop's handler as well, whether the
        // launcher succeeds or fails.
        EXPECT_TRUE(Urls.Urls.isEmpty());
        if (c.status >= 0) {
            QFile given(program + QStringLiteral(".page"));
            ASSERT_TRUE(given.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(given.readAll()), page);
        }
    }
}
