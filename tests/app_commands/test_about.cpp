// The about window: version lines, texts and documents by language, the toggle buttons, the
// pane's context menu, the links and the closing click.
#include "tests/app/AppFixture.h"
#include "QtPrinters.h"
#include "tests/app/UrlCatcher.h"

#include "app/_AboutWnd.h"
#include "platform/ResourceModule.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The plain text of a module document, as the pane shows it.
QString DocumentText(int n)
{
    // Both sides of a comparison are plain text this way, so markup and styling in the document
    // play no part in it.
    QTextDocument doc;
    doc.setHtml(LoadResourceDocument(n));
    return doc.toPlainText();
}

// Holds the about window for one test and closes it in the right order. Open may be called several
// times in a test: the main window is created once and kept, while the about window is built anew
// each time. Tests that loop over languages reset About at the end of each pass.
class AboutTest : public EnglishAppFixture {
protected:
    // The main window (not shown) in a language, and an about window shown over it.
    TAboutWnd& Open(const char* lang)
    {
        if (!Window)
            Create();
        // Set before the about window is built, so that its constructor already finds the wanted
        // language.
        Window->Lang = QLatin1String(lang);
        // The new window is constructed before the assignment destroys an old one. Without a reset
        // in between, two about windows would exist for a moment.
        About = std::make_unique<TAboutWnd>(Window.get());
        About->show();
        return *About;
    }
    void TearDown() override
    {
        // About was built on a raw pointer to the main window, so it has to go before the base
        // fixture takes its own things down.
        About.reset();
        EnglishAppFixture::TearDown();
    }
    std::unique_ptr<TAboutWnd> About;
};

} // namespace

TEST_F(AboutTest, ShowsVersionTextsAndNoticeOfTheLanguage)
{
    const QStringList version = QStringLiteral(SPIREX_EMBEDDED_FILE_VERSION).split(QLatin1Char('.'));
    // The lower-case name checks that the language is matched without regard to case.
    for (const char* lang : {"RUSSIAN", "ENGLISH", "russian"}) {
        SCOPED_TRACE(lang);
        const bool ru = QString::fromLatin1(lang).toUpper() == QLatin1String("RUSSIAN");
        TAboutWnd& a = Open(lang);
        EXPECT_EQ(a.objectName(), QStringLiteral("AboutWnd"));
        EXPECT_EQ(a.windowTitle(), QStringLiteral("About"));
        EXPECT_EQ(a.sLabelFX1->text(), QStringLiteral("Spirex v") + version.mid(0, 2).join(QLatin1Char('.')));
        EXPECT_EQ(a.sLabel6->text(), QStringLiteral("File version:  ") + version.join(QLatin1Char('.')));
        EXPECT_EQ(a.sLabel2->text(), LoadLanguageString(ru ? 2100 : 2097));
        EXPECT_EQ(a.sLabel4->text(), LoadLanguageString(ru ? 2101 : 2098));
        EXPECT_EQ(a.sLabel5->text(), LoadLanguageString(ru ? 2102 : 2099));
        // The memo is four lines, the second of them blank, between the first text and the other
        // two.
        EXPECT_EQ(a.sMemo1->toPlainText(), QStringList({LoadLanguageString(ru ? 2083 : 2088), QString(),
                                               LoadLanguageString(ru ? 2084 : 2089), LoadLanguageString(ru ? 2085 : 2090)})
                                               .join(QLatin1Char('\n')));
        // A string that fails to load is empty, and two empty strings compare equal. Without this
        // check the comparisons above could pass with no texts at all.
        for (int id : {2083, 2084, 2085, 2088, 2089, 2090, 2097, 2098, 2099, 2100, 2101, 2102})
            EXPECT_FALSE(LoadLanguageString(id).isEmpty()) << id;
        EXPECT_TRUE(a.sMemo1->isReadOnly());
        EXPECT_TRUE(a.sLabel1->text().endsWith(QLatin1String("2015")));
        EXPECT_EQ(a.sLabel3->text(), QStringLiteral("E-mail:"));
        EXPECT_TRUE(a.sBitBtn3->isDefault());
        EXPECT_FALSE(a.sRichEdit1->isVisible());
        About.reset();
    }
}

TEST_F(AboutTest, TextButtonsLoadTheDocumentOfTheLanguage)
{
    struct Case {
        const char* lang;
        int thanks, conditions, translation, donate;
    };
    // Only the thanks and the donation text differ by language; documents 3 and 4 serve each of
    // them. GERMAN stands for a language without texts of its own and gets the English documents,
    // 2 and 6.
    for (const Case& c : {Case{"RUSSIAN", 1, 3, 4, 5}, Case{"ENGLISH", 2, 3, 4, 6}, Case{"GERMAN", 2, 3, 4, 6}}) {
        SCOPED_TRACE(c.lang);
        TAboutWnd& a = Open(c.lang);
        const std::pair<QPushButton*, int> buttons[] = {
            {a.sBitBtn1, c.thanks}, {a.sBitBtn2, c.conditions}, {a.sBitBtn4, c.translation}, {a.sBitBtn5, c.donate}};
        // The pane stays open from one button to the next, so from the second click on this also
        // tests switching straight from one document to another.
        for (const auto& [button, document] : buttons) {
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(a.sRichEdit1->isVisible());
            // Keeps the next comparison from passing on two empty texts.
            EXPECT_FALSE(DocumentText(document).isEmpty());
            EXPECT_EQ(a.sRichEdit1->toPlainText(), DocumentText(document)) << document;
            // The buttons act as an exclusive group: the clicked one is down and the other three
            // are up.
            for (QPushButton* b : {a.sBitBtn1, a.sBitBtn2, a.sBitBtn4, a.sBitBtn5})
                EXPECT_EQ(b->isChecked(), b == button);
        }
        About.reset();
    }
}

TEST_F(AboutTest, AButtonClickedAgainHidesThePane)
{
    TAboutWnd& a = Open("ENGLISH");
    QTest::mouseClick(a.sBitBtn1, Qt::LeftButton);
    EXPECT_TRUE(a.sRichEdit1->isVisible());
    QTest::mouseClick(a.sBitBtn1, Qt::LeftButton);
    EXPECT_FALSE(a.sRichEdit1->isVisible());
    EXPECT_FALSE(a.sBitBtn1->isChecked());

    // From the hidden state again: the first click reopens the pane, and the second, on another
    // button, must replace the text instead of hiding the pane. Only a click on the button that is
    // already down hides it.
    QTest::mouseClick(a.sBitBtn1, Qt::LeftButton);
    QTest::mouseClick(a.sBitBtn5, Qt::LeftButton);
    EXPECT_FALSE(a.sBitBtn1->isChecked());
    EXPECT_TRUE(a.sBitBtn5->isChecked());
    EXPECT_EQ(a.sRichEdit1->toPlainText(), DocumentText(6));
    QTest::mouseClick(a.sBitBtn5, Qt::LeftButton);
    EXPECT_FALSE(a.sRichEdit1->isVisible());
}

TEST_F(AboutTest, ContextMenuOnlyForASelectionOfTheDonationText)
{
    TAboutWnd& a = Open("ENGLISH");
    // The first setPosition moves cursor and anchor together to 0, and the second moves the cursor
    // alone, which selects the first five characters. The document must be at least that long.
    auto selectSome = [&] {
        QTextCursor c = a.sRichEdit1->textCursor();
        c.setPosition(0);
        c.setPosition(5, QTextCursor::KeepAnchor);
        a.sRichEdit1->setTextCursor(c);
    };
    // A selection exists for each of these documents, so the menu can be off only because of which
    // document is shown.
    for (QPushButton* b : {a.sBitBtn1, a.sBitBtn2, a.sBitBtn4}) {
        QTest::mouseClick(b, Qt::LeftButton);
        selectSome();
        EXPECT_FALSE(a.PopupEnabled()) << b->objectName().toStdString();
    }
    QTest::mouseClick(a.sBitBtn5, Qt::LeftButton);
    EXPECT_FALSE(a.PopupEnabled()); // nothing selected yet
    selectSome();
    EXPECT_TRUE(a.PopupEnabled());
    a.Copyselectedtoclipboard1->trigger();
    // Five characters, as many as selectSome marks.
    EXPECT_EQ(QApplication::clipboard()->text(), DocumentText(6).left(5));
    // Another document switches the menu off again, selection or not.
    QTest::mouseClick(a.sBitBtn2, Qt::LeftButton);
    EXPECT_FALSE(a.PopupEnabled());
}

TEST_F(AboutTest, UpdateButtonRunsTheVersionCheck)
{
    // No update library here: the main window's check explains that, and writes nothing.
    TAboutWnd& a = Open("ENGLISH");
    QTest::mouseClick(a.sBitBtn3, Qt::LeftButton);
    EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("The update library libupdate.so was not found.")});
    Boxes.Texts.clear();
}

TEST_F(AboutTest, LinksWithoutAnAddressArePlainAndOpenNothing)
{
    // Declared before the window and alive until the test ends, so an address opened by a click
    // lands in Urls and no browser starts.
    UrlCatcher desktop;
    TAboutWnd& a = Open("ENGLISH");
    for (TWebLabel* l : {a.sWebLabel1, a.sWebLabel2}) {
        // Each label is held against its own address, so the test suits a build with both, one or
        // neither of them set.
        const bool configured = l == a.sWebLabel1 ? !a.WebAddress().isEmpty() : !a.MailAddress().isEmpty();
        EXPECT_EQ(l->Active(), configured);
        if (!configured) {
            EXPECT_EQ(l->text(), QStringLiteral("\u2014"));
            QTest::mouseClick(l, Qt::LeftButton); // a plain label's click is not the window's close
            EXPECT_TRUE(a.isVisible());
            EXPECT_TRUE(desktop.Urls.isEmpty());
        }
    }
}

TEST_F(AboutTest, AClickOnTheEmptyAreaClosesTheWindow)
{
    TAboutWnd& a = Open("ENGLISH");
    QTest::mouseClick(a.sLabel2, Qt::LeftButton);
    EXPECT_TRUE(a.isVisible());
    // Four pixels in from the bottom right corner, a spot that belongs to the window itself and
    // not to a label or button.
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(a.width() - 4, a.height() - 4));
    EXPECT_FALSE(a.isVisible());
}

TEST_F(AboutTest, MissingModuleShowsAMessageInThePane)
{
    // Removed before the window is built, because the labels are filled from the module. The label
    // then stays blank, while the pane must name the file that is needed.
    QFile::remove(Folder + QStringLiteral("Spirex.rcc"));
    TAboutWnd& a = Open("ENGLISH");
    EXPECT_EQ(a.sLabel2->text(), QString());
    QTest::mouseClick(a.sBitBtn2, Qt::LeftButton);
    EXPECT_TRUE(a.sRichEdit1->isVisible());
    EXPECT_TRUE(a.sRichEdit1->toPlainText().contains(QLatin1String("Spirex.rcc"))) << a.sRichEdit1->toPlainText().toStdString();
}

TEST_F(AboutTest, HelpAboutOpensItModallyAndFreesIt)
{
    T_Spirex& w = Start();
    // Turns null by itself when the window is destroyed, which is how the test learns that it was
    // freed and not merely hidden.
    QPointer<TAboutWnd> seen;
    bool modal = false;
    // Has to be queued before the trigger: the modal window holds trigger() in its own event loop
    // until it closes, and only this timer, firing inside that loop, can look at the window and
    // close it.
    QTimer::singleShot(50, [&] {
        seen = AboutWnd;
        modal = AboutWnd && QApplication::activeModalWidget() == AboutWnd;
        if (AboutWnd)
            AboutWnd->close();
    });
    Control<QAction>(w, "About1")->trigger();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(seen.isNull()); // freed after it closed
    EXPECT_EQ(AboutWnd, nullptr);
}
