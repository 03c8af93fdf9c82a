// Saved logs: the folder "Save", the file dialogs (reached through the window's dialog runner),
// the RTF file as another reader sees it, and writes the disk refuses.
#include "tests/app/AppFixture.h"
#include "QtPrinters.h"
#include "tests/app/UrlCatcher.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>
#include <unistd.h>

namespace {

// Answers the next question box with the given button before anything else can, and keeps
// its text.
class Answer : public QObject {
public:
    // The filter sits on the application object, so it sees the events of all widgets until the
    // destructor removes it. Qt runs the filter installed last first, which puts this one ahead of
    // those installed earlier.
    explicit Answer(QMessageBox::StandardButton button)
        : FButton(button)
    {
        qApp->installEventFilter(this);
    }
    ~Answer() override { qApp->removeEventFilter(this); }
    QStringList Texts;

protected:
    // Each message box shown while the object lives is answered and recorded, not just the first,
    // so tests check that Texts has exactly one entry.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                Texts << box->text();
                // The click is queued because at Show the box is only about to wait for its
                // answer. With the box as context, Qt drops the call if the box is destroyed
                // first.
                QMetaObject::invokeMethod(box, [box, b = FButton] {
                    if (QAbstractButton* button = box->button(b))
                        button->click();
                }, Qt::QueuedConnection);
            }
        // Returning false lets the event go on, so the box still appears and other filters see it
        // too.
        return false;
    }

private:
    QMessageBox::StandardButton FButton;
};

// A file that cannot be opened gives the same empty array as an empty file, so a test that
// compares contents has to check first that there are any.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Tests call Start() before TypeName(), which needs a window to put its runner in, and then
// trigger an action that runs the dialog.
class SavedLogTest : public EnglishAppFixture {
protected:
    // Folder is joined without a separator and so has to end in one. The result ends without one,
    // and callers add the slash.
    QString SaveDir() const { return Folder + QStringLiteral("Save"); }

    // The dialog runner types name into the dialog and confirms it, as a user would; it keeps the
    // dialog's settings for the test to look at.
    void TypeName(const QString& name)
    {
        // The name is captured by value because the runner is called long after TypeName() has
        // returned.
        Window->RunLogDialog = [this, name](QFileDialog& d) {
            ++Dialogs;
            Seen.acceptMode = d.acceptMode();
            Seen.fileMode = d.fileMode();
            Seen.suffix = d.defaultSuffix();
            Seen.filters = d.nameFilters();
            // The folder has to be read before selectFile(), which moves the dialog to another
            // directory when it is given an absolute path, as the refused writes do.
            Seen.folder = d.directory().absolutePath();
            Seen.options = d.options();
            d.selectFile(name);
            static_cast<QDialog&>(d).accept(); // QFileDialog::accept, as the OK button does
            // accept() can decline, for a file that does not exist or an overwrite answered with
            // No. The result then stays Rejected and the runner reports a cancelled dialog.
            return d.result() == QDialog::Accepted;
        };
    }

    // Gives four non-empty lines: the red header, the picture, the diameter and the turns. The
    // dash in the header lies beyond ASCII, and the picture is not square, so swapped sides would
    // be noticed.
    void FillLog()
    {
        TRichEdit* log = Control<TRichEdit>(*Window, "RichEdit1");
        log->SetSelAttributesColor(Qt::red);
        log->AppendLine(QStringLiteral("Result 1 \u2014 One-layer coil a turn to a turn"));
        QImage picture(24, 16, QImage::Format_RGB32);
        picture.fill(QColor(40, 90, 200));
        log->InsertPicture(picture);
        log->SetSelAttributesColor(Qt::black);
        log->AppendLine(QStringLiteral("\tFormer diameter D: 10 mm"));
        log->AppendLine(QStringLiteral("=>Number of turns of the coil N = 38.9"));
    }

    // Holds the settings of the latest dialog only; each run of the runner from TypeName()
    // overwrites them.
    struct {
        QFileDialog::AcceptMode acceptMode{};
        QFileDialog::FileMode fileMode{};
        QString suffix;
        QStringList filters;
        QString folder;
        QFileDialog::Options options;
    } Seen;
    // Counts runs of the runner from TypeName(), including those that end without acceptance. A
    // runner a test sets itself does not count here.
    int Dialogs = 0;
};

// A failure comes back as text instead of stopping the test, so the comparison that follows fails
// and shows the tool's own error message.
QString RunTool(const QString& program, const QStringList& args, const QString& dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(program, args);
    // waitForFinished() is false both when the program cannot be started and when it runs longer
    // than 20 seconds.
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(SavedLogTest, EmptyLogShowsNoDialogButTheFolderIsMade)
{
    T_Spirex& w = Start();
    TypeName(QStringLiteral("empty"));
    // Without this check a folder left from before would make the later isDir() prove nothing.
    ASSERT_FALSE(QFileInfo::exists(SaveDir()));
    Control<QAction>(w, "Save1")->trigger();
    EXPECT_EQ(Dialogs, 0);
    EXPECT_TRUE(QFileInfo(SaveDir()).isDir());
    EXPECT_TRUE(QDir(SaveDir()).isEmpty());
}

TEST_F(SavedLogTest, SaveWritesRtfThatAnotherReaderShowsWithColourAndPicture)
{
    T_Spirex& w = Start();
    FillLog();
    const QString before = Control<TRichEdit>(w, "RichEdit1")->toPlainText();
    TypeName(QStringLiteral("coil"));
    Control<QAction>(w, "Save1")->trigger();
    ASSERT_EQ(Dialogs, 1);
    EXPECT_EQ(Seen.acceptMode, QFileDialog::AcceptSave);
    EXPECT_EQ(Seen.fileMode, QFileDialog::AnyFile);
    EXPECT_EQ(Seen.suffix, QStringLiteral("rtf"));
    EXPECT_EQ(Seen.filters, QStringList{QStringLiteral(".rtf (*.rtf)")});
    EXPECT_EQ(Seen.folder, QDir(SaveDir()).absolutePath());
    EXPECT_TRUE(Seen.options.testFlag(QFileDialog::DontUseNativeDialog));
    // The overwrite question comes from the dialog itself, so this option has to stay off; the
    // test that saves twice depends on it.
    EXPECT_FALSE(Seen.options.testFlag(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(Control<TRichEdit>(w, "RichEdit1")->toPlainText(), before);

    // The typed name was "coil"; the dialog's default suffix turns it into coil.rtf.
    const QString file = SaveDir() + QStringLiteral("/coil.rtf");
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(FileBytes(file).startsWith("{\\rtf1"));

    // unrtf reads the file: its text, the red of the header and the picture. Its plain-text
    // output knows no characters beyond ASCII, so the text is taken from its HTML.
    const QString html = RunTool(QStringLiteral("unrtf"), {QStringLiteral("--html"), file}, SaveDir());
    // Reading the HTML back into a document removes tags and entities. Blank lines and outer
    // spaces are dropped on both sides, because the tab and the paragraph gaps need not survive
    // the conversion.
    QTextDocument read;
    read.setHtml(html);
    QStringList lines;
    for (const QString& l : read.toPlainText().split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            lines << l.trimmed();
    QStringList logLines; // the picture stands as one object character in both
    for (const QString& l : Control<TRichEdit>(w, "RichEdit1")->toPlainText().split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            logLines << l.trimmed();
    EXPECT_EQ(logLines.size(), 4);
    EXPECT_EQ(lines, logLines);
    EXPECT_TRUE(html.contains(QLatin1String("<font color=\"#ff0000\">Result 1"), Qt::CaseInsensitive)) << html.toStdString();
    const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
    const QRegularExpressionMatch m = picture.match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    // The image name in the HTML is relative to the directory unrtf ran in, which is why the tool
    // was started in SaveDir().
    EXPECT_EQ(QImage(SaveDir() + QLatin1Char('/') + m.captured(1)).size(), QSize(24, 16));
}

TEST_F(SavedLogTest, SavingTwiceToOneNameAsksBeforeOverwriting)
{
    T_Spirex& w = Start();
    FillLog();
    TypeName(QStringLiteral("twice.rtf"));
    Control<QAction>(w, "Save1")->trigger();
    const QString file = SaveDir() + QStringLiteral("/twice.rtf");
    const QByteArray first = FileBytes(file);
    ASSERT_FALSE(first.isEmpty());

    Control<TRichEdit>(w, "RichEdit1")->AppendLine(QStringLiteral("one more line"));
    {
        // The block ends the life of this object before the next one is made; otherwise two
        // filters would answer the same box with different buttons.
        Answer no(QMessageBox::No);
        Control<QAction>(w, "Save1")->trigger();
        ASSERT_EQ(no.Texts.size(), 1);
        EXPECT_TRUE(no.Texts.first().contains(QLatin1String("twice.rtf")));
        EXPECT_EQ(FileBytes(file), first);
    }
    {
        Answer yes(QMessageBox::Yes);
        Control<QAction>(w, "Savealltofile1")->trigger();
        EXPECT_EQ(yes.Texts.size(), 1);
    }
    EXPECT_TRUE(QString::fromUtf8(FileBytes(file)).contains(QLatin1String("one more line")));
    // One first save, one refused overwrite and one from the second menu action: the runner counts
    // before it confirms, so the refused one is included.
    EXPECT_EQ(Dialogs, 3);
}

TEST_F(SavedLogTest, RefusedWritesAreShownAndLoseNothing)
{
    T_Spirex& w = Start();
    FillLog();
    const QString before = Control<TRichEdit>(w, "RichEdit1")->toHtml();
    // A directory that already has the file's name makes opening it for writing fail for any user,
    // even the super-user.
    ASSERT_TRUE(QDir().mkpath(SaveDir() + QStringLiteral("/a folder.rtf")));
    const QString kept = SaveDir() + QStringLiteral("/kept.rtf");
    {
        // The inner block closes the file, so its content is on disk before permissions change or
        // a save is tried.
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content");
    }
    struct Case {
        const char* name;
        QString typed;
        bool dialogChecks; // false: the name reaches the writer as it is, past the dialog's checks
        QString mustStay;  // a file that keeps its content, if any
    };
    std::vector<Case> cases = {
        {"a folder that does not exist", SaveDir() + QStringLiteral("/missing/log.rtf"), true, QString()},
        {"a write the file system refuses", SaveDir() + QStringLiteral("/a folder.rtf"), false, QString()},
    };
    if (geteuid() != 0) { // the super-user may write anywhere
        QFile::setPermissions(kept, QFileDevice::ReadOwner);
        cases.push_back({"a read-only file", kept, true, kept});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeName(c.typed);
        if (!c.dialogChecks)
            w.RunLogDialog = [&c](QFileDialog& d) {
                d.selectFile(c.typed);
                return true;
            };
        Control<QAction>(w, "Save1")->trigger();
        ASSERT_EQ(Boxes.Texts.size(), 1);
        EXPECT_TRUE(Boxes.Texts.first().startsWith(QLatin1String("Cannot create file"))) << Boxes.Texts.first().toStdString();
        // Cleared so that the next case again expects exactly one message.
        Boxes.Texts.clear();
        EXPECT_EQ(Control<TRichEdit>(w, "RichEdit1")->toHtml(), before);
        if (!c.mustStay.isEmpty()) {
            EXPECT_EQ(FileBytes(c.mustStay), QByteArray("old content"));
        }
    }
    // Neither a directory "missing" nor a partly written file may be left behind. entryList()
    // sorts by name, so the expected order is fixed.
    EXPECT_EQ(QDir(SaveDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        (QStringList{QStringLiteral("a folder.rtf"), QStringLiteral("kept.rtf")}));
}

TEST_F(SavedLogTest, ToolbarAndPopupSaveTheWholeLog)
{
    T_Spirex& w = Start();
    FillLog();
    Control<TRichEdit>(w, "RichEdit1")->SetSelStart(0);
    Control<TRichEdit>(w, "RichEdit1")->SetSelLength(4); // a selection does not narrow what is saved
    TypeName(QStringLiteral("toolbar"));
    QTest::mouseClick(Control<QToolButton>(w, "ToolButton3"), Qt::LeftButton);
    const QString text = QString::fromUtf8(FileBytes(SaveDir() + QStringLiteral("/toolbar.rtf")));
    // This text stands in the last line, far outside the four selected characters at the start.
    EXPECT_TRUE(text.contains(QLatin1String("Number of turns of the coil"))) << text.toStdString();
    EXPECT_EQ(Dialogs, 1);
}

TEST_F(SavedLogTest, OpenHandsTheChosenFileToTheDesktop)
{
    UrlCatcher desktop;
    T_Spirex& w = Start();
    FillLog();
    const QString before = Control<TRichEdit>(w, "RichEdit1")->toHtml();
    // SaveToRtf() is called directly here, without the Save action that makes the folder, so the
    // test makes it.
    ASSERT_TRUE(QDir().mkpath(SaveDir()));
    const QString file = SaveDir() + QStringLiteral("/saved.rtf");
    ASSERT_TRUE(Control<TRichEdit>(w, "RichEdit1")->SaveToRtf(file));

    TypeName(QStringLiteral("saved.rtf"));
    Control<QAction>(w, "Open1")->trigger();
    EXPECT_EQ(Seen.acceptMode, QFileDialog::AcceptOpen);
    // This mode is what makes the dialog turn down absent.rtf further down.
    EXPECT_EQ(Seen.fileMode, QFileDialog::ExistingFile);
    EXPECT_EQ(Seen.suffix, QStringLiteral("rtf"));
    EXPECT_EQ(Seen.folder, QDir(SaveDir()).absolutePath());
    ASSERT_EQ(desktop.Urls.size(), 1);
    EXPECT_EQ(desktop.Urls.first(), QUrl::fromLocalFile(file));
    EXPECT_EQ(Control<TRichEdit>(w, "RichEdit1")->toHtml(), before);

    // A file that is not there is not accepted by the dialog: nothing is opened.
    TypeName(QStringLiteral("absent.rtf"));
    Control<QAction>(w, "Open1")->trigger();
    ASSERT_EQ(Boxes.Texts.size(), 1); // the dialog's own "File not found"
    Boxes.Texts.clear();
    EXPECT_EQ(desktop.Urls.size(), 1);

    // Cancel opens nothing.
    w.RunLogDialog = [](QFileDialog&) { return false; };
    Control<QAction>(w, "Open1")->trigger();
    EXPECT_EQ(desktop.Urls.size(), 1);
}

