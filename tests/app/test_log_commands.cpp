// The commands around the results log: their states following the log's content and selection,
// the context menu, copying, clearing with the block numbering, printing, and the two toggles.
#include "AppFixture.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>

class LogCommandsTest : public AppFixture {
protected:
    T_Spirex& Open()
    {
        CopyModule();
        return Start();
    }

    // Copy all, save, clear, print; the context menu's automatic popup.
    std::array<bool, 5> ContentCommands() const
    {
        const auto enabled = [this](const char* name) { return Control<QToolButton>(*Window, name)->isEnabled(); };
        return {enabled("ToolButton2"), enabled("ToolButton3"), enabled("ToolButton4"),
            Control<QToolButton>(*Window, "ToolButton5")->isEnabled(), Window->PopupMenu1AutoPopup};
    }

    // A right click on the log; true when the context menu came up.
    bool RightClickOpensMenu()
    {
        QWidget* view = Control<TRichEdit>(*Window, "RichEdit1")->viewport();
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(10, 10), view->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(view, &e);
        const bool open = Control<QMenu>(*Window, "PopupMenu1")->isVisible();
        Control<QMenu>(*Window, "PopupMenu1")->hide();
        return open;
    }

    // One calculation block as a request writes it.
    void WriteBlock()
    {
        QStringList block;
        Window->WriteResultHeader(block);
        Control<TRichEdit>(*Window, "RichEdit1")->AppendLines(block);
    }
};

using Commands = std::array<bool, 5>;

TEST_F(LogCommandsTest, CommandsFollowTheLogsContent)
{
    T_Spirex& w = Open();
    EXPECT_EQ(ContentCommands(), (Commands{false, false, false, false, false}));
    EXPECT_FALSE(RightClickOpensMenu());

    Control<TRichEdit>(w, "RichEdit1")->AppendLine(QStringLiteral("1 ---"));
    EXPECT_EQ(ContentCommands(), (Commands{true, true, true, true, true}));
    EXPECT_FALSE(Control<QToolButton>(w, "ToolButton1")->isEnabled());
    EXPECT_TRUE(RightClickOpensMenu());

    Control<QToolButton>(w, "ToolButton4")->click();
    EXPECT_TRUE(Control<TRichEdit>(w, "RichEdit1")->document()->isEmpty());
    EXPECT_EQ(ContentCommands(), (Commands{false, false, false, false, false}));
    EXPECT_FALSE(RightClickOpensMenu());
}

TEST_F(LogCommandsTest, ClearingRestartsTheNumbering)
{
    T_Spirex& w = Open();
    for (int i = 0; i < 7; ++i)
        WriteBlock();
    ASSERT_EQ(w.CalculateCount, 7);

    Control<QAction>(w, "Clearall1")->trigger();
    EXPECT_EQ(w.CalculateCount, 0);

    QStringList block;
    w.WriteResultHeader(block);
    ASSERT_FALSE(block.isEmpty());
    EXPECT_EQ(block.first(), QStringLiteral("1") + LoadLanguageString(2000));
}

TEST_F(LogCommandsTest, CopySelectedThenCopyAllLeavesNoSelection)
{
    T_Spirex& w = Open();
    Control<TRichEdit>(w, "RichEdit1")->AppendLines({QStringLiteral("one"), QStringLiteral("two")});
    EXPECT_FALSE(Control<QToolButton>(w, "ToolButton1")->isEnabled());
    EXPECT_FALSE(Control<QAction>(w, "Copyselectedtoclipboard1")->isEnabled());

    Control<TRichEdit>(w, "RichEdit1")->SetSelStart(4);
    Control<TRichEdit>(w, "RichEdit1")->SetSelLength(3);
    EXPECT_TRUE(Control<QToolButton>(w, "ToolButton1")->isEnabled());
    EXPECT_TRUE(Control<QAction>(w, "Copyselectedtoclipboard1")->isEnabled());
    Control<QToolButton>(w, "ToolButton1")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("two"));

    Control<QToolButton>(w, "ToolButton2")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo\n"));
    EXPECT_EQ(Control<TRichEdit>(w, "RichEdit1")->SelLength(), 0);
    EXPECT_FALSE(Control<QToolButton>(w, "ToolButton1")->isEnabled());
    EXPECT_FALSE(Control<QAction>(w, "Copyselectedtoclipboard1")->isEnabled());
}

TEST_F(LogCommandsTest, PrintsTheWholeLogToAPdfFile)
{
    T_Spirex& w = Open();
    Control<TRichEdit>(w, "RichEdit1")->AppendLines({QStringLiteral("1 ---"), QStringLiteral("Coil calculation")});
    const QString pdf = Folder + QStringLiteral("log.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setDocName(QStringLiteral("earlier title"));

    w.PrintLog(printer);

    EXPECT_EQ(printer.docName(), QString());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

TEST_F(LogCommandsTest, PrintingWithoutAPrinterSaysSo)
{
    T_Spirex& w = Open();
    Control<TRichEdit>(w, "RichEdit1")->AppendLine(QStringLiteral("x"));

    // Qt's stand-in when no printer is installed: a file printer without a file.
    QPrinter noPrinter;
    noPrinter.setOutputFormat(QPrinter::PdfFormat);
    noPrinter.setOutputFileName(QString());
    EXPECT_THROW(w.PrintLog(noPrinter), std::runtime_error);

    QPrinter badFile;
    badFile.setOutputFormat(QPrinter::PdfFormat);
    badFile.setOutputFileName(Folder + QStringLiteral("missing/log.pdf"));
    EXPECT_THROW(w.PrintLog(badFile), std::runtime_error);

    // The print button on a machine without a default printer: an error box, nothing else.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a default printer is installed: the button would really print";
    Control<QToolButton>(w, "ToolButton5")->click();
    EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("There is no default printer currently selected.")});
    Boxes.Texts.clear();
}

// The start writes a missing toggle key as the toggle shows it (down), so the plug-ins, which
// read a missing key as off, see what the button shows; a key that is there stays as it is.
TEST_F(LogCommandsTest, StartWritesMissingToggleKeys)
{
    const struct {
        const char* ini;
        bool image, result; // the toggles and the keys after the start
    } cases[] = {
        {"", true, true},
        {"[SaveData]\nPrint_Image=0\n", false, true},
        {"[SaveData]\nAdd_Result=0\n", true, false},
        {"[SaveData]\nPrint_Image=0\nAdd_Result=0\n", false, false},
    };
    CopyModule();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteIniText(c.ini);
        T_Spirex& w = Start();
        EXPECT_EQ(w.bSetImage->isChecked(), c.image);
        EXPECT_EQ(w.tbAddResult->isChecked(), c.result);
        for (const auto& [key, down] : {std::pair{"Print_Image", c.image}, std::pair{"Add_Result", c.result}}) {
            EXPECT_TRUE(Ini().ValueExists("SaveData", key)) << key;
            EXPECT_EQ(Ini().ReadBool("SaveData", key, !down), down) << key;
        }
        Window.reset();
    }
}

TEST_F(LogCommandsTest, TogglesStoreTheirStateAtEachClick)
{
    T_Spirex& w = Open();
    w.bSetImage->click();
    EXPECT_FALSE(Ini().ReadBool("SaveData", "Print_Image", true));
    w.bSetImage->click();
    EXPECT_TRUE(Ini().ReadBool("SaveData", "Print_Image", false));

    w.tbAddResult->setEnabled(true);
    w.tbAddResult->click();
    EXPECT_FALSE(Ini().ReadBool("SaveData", "Add_Result", true));
    EXPECT_FALSE(w.AddResultDown());
}
