// The results log: its lines, caret and colour as the writers of the log use them, and the
// RTF file it saves and reads back.
#include "platform/TRichEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <gtest/gtest.h>

namespace {

// Drives the log the way its writers do: append lines and pictures at the end, move the caret, set
// a colour, then copy, save, load or print. Positions count characters from the start of the
// document, with a paragraph break as one; LineIndex turns a line number into such a position, and
// the helpers below read results straight from the QTextDocument. An appended line brings its own
// break, so a filled log ends in an empty paragraph that LineCount leaves out. A picture takes one
// place in the text, held by the character kept here.
const QChar kPicture = QChar::ObjectReplacementCharacter;

// Walks the blocks instead of splitting the plain text, so a line separator inside a paragraph
// stays visible and an empty last paragraph appears as an empty string.
QStringList Paragraphs(const TRichEdit& log)
{
    QStringList out;
    for (QTextBlock b = log.document()->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// Colour of the character at pos (invalid when it has none of its own).
QColor ColorAt(const TRichEdit& log, int pos)
{
    QTextCursor c(log.document());
    // charFormat describes the character before the cursor, so the cursor goes one past pos. At an
    // empty paragraph that step lands in the next one, so pos should hold a character.
    c.setPosition(pos + 1);
    const QTextCharFormat f = c.charFormat();
    // Without the property test, text with no brush of its own would report a default colour and
    // look as if it had been coloured.
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
}

QImage PictureAt(const TRichEdit& log, int pos)
{
    QTextCursor c(log.document());
    c.setPosition(pos + 1);
    const QTextImageFormat f = c.charFormat().toImageFormat();
    // The text holds just the name of the image; the pixels are a document resource stored under
    // that name.
    return log.document()->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
}

QImage TestPicture()
{
    QImage img(7, 5, QImage::Format_ARGB32);
    // Red grows by 30 per column and green by 40 per row, so no two pixels are alike: (6, 4) is
    // 180, 160, 24. Together with the uneven 7 by 5 size, this exposes swapped axes and flipped
    // rows.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(30 * x, 40 * y, (x * y) % 256));
    return img;
}

class RichEditTest : public ::testing::Test
{
protected:
    TRichEdit log;
};

TEST_F(RichEditTest, EmptyLogHasNoLines)
{
    EXPECT_EQ(log.LineCount(), 0);
    EXPECT_EQ(log.LineIndex(0), 0);
    EXPECT_EQ(log.LineIndex(1), -1);
}

TEST_F(RichEditTest, LinesBreakAtCarriageReturnsAndNewLines)
{
    log.AppendLine("a");
    log.AppendLine("b\rc");
    log.AppendLine("d\r");        // a trailing break leaves an empty line
    log.AppendLine("e\r\nf\ng");  // "\r\n" is one break
    EXPECT_EQ(Paragraphs(log), (QStringList{"a", "b", "c", "d", "", "e", "f", "g", ""}));
    EXPECT_EQ(log.LineCount(), 8);  // the trailing empty paragraph is not counted

    struct Case { int line; int index; };
    const Case cases[] = {{0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 9}, {7, 13}, {8, 15}, {9, -1}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(log.LineIndex(c.line), c.index) << c.line;
    // characterCount includes the end mark of the last paragraph, so the last caret position is
    // one less, here 16 - 1 = 15.
    EXPECT_EQ(log.LineIndex(log.LineCount()), log.document()->characterCount() - 1);
}

TEST_F(RichEditTest, CaretEndsAfterAppendedTextAndFollowsSetters)
{
    log.AppendLines({"first", "second"});
    // Five letters, a break, six letters and a break make 13.
    const int end = log.document()->characterCount() - 1;
    EXPECT_EQ(log.SelStart(), end);
    EXPECT_EQ(log.SelLength(), 0);

    log.SetSelStart(2);
    log.SetSelLength(4);
    EXPECT_EQ(log.SelStart(), 2);
    EXPECT_EQ(log.SelLength(), 4);
    // Positions 2 to 6 cover r, s, t and the break, which Qt returns as a paragraph separator
    // rather than a newline.
    EXPECT_EQ(log.textCursor().selectedText(), QStringLiteral("rst") + QChar(QChar::ParagraphSeparator));

    log.SetSelStart(1000);  // clamped to the end, selection emptied
    EXPECT_EQ(log.SelStart(), end);
    EXPECT_EQ(log.SelLength(), 0);
    log.SetSelStart(3);
    log.SetSelLength(1000);
    // The length is cut to what is left after the start, 13 - 3 = 10.
    EXPECT_EQ(log.SelLength(), end - 3);
}

TEST_F(RichEditTest, PictureAtTheEndGetsItsOwnLine)
{
    // The block of a calculation: header, a "\r" line, the picture, a "\r" line, inputs.
    log.AppendLine("1 header");
    // The "\r" and the call's own break add two paragraphs, so the picture lands in the fourth.
    // InsertPicture puts a break after it, which is why two empty paragraphs, not one, stand
    // before the input line.
    log.AppendLine("\r");
    log.InsertPicture(TestPicture());
    log.AppendLine("\r");
    log.AppendLine("\tinput");
    EXPECT_EQ(Paragraphs(log), (QStringList{"1 header", "", "", QString(kPicture), "", "", "\tinput", ""}));

    // The plug-ins put the caret at the start of the line after the last one written.
    log.SetSelStart(log.LineIndex(log.LineCount()));
    EXPECT_EQ(log.SelStart(), log.document()->characterCount() - 1);
}

TEST_F(RichEditTest, ColourAppliesToTextAddedNext)
{
    const QColor red(255, 0, 0), blue(0, 0, 255);
    log.AppendLine("plain");
    // The caret stands at the end with nothing selected, so the colour must leave "plain"
    // untouched and apply from the next line on.
    log.SetSelStart(log.document()->characterCount() - 1);
    log.SetSelAttributesColor(red);
    EXPECT_EQ(log.SelAttributesColor(), red);
    log.AppendLines({"red 1", "red 2"});
    EXPECT_FALSE(ColorAt(log, 0).isValid());
    EXPECT_EQ(ColorAt(log, log.LineIndex(1)), red);
    EXPECT_EQ(ColorAt(log, log.LineIndex(2)), red);

    // With a selection, the selected text takes the colour too.
    log.SetSelStart(0);
    log.SetSelLength(5);
    log.SetSelAttributesColor(blue);
    EXPECT_EQ(ColorAt(log, 0), blue);
    EXPECT_EQ(log.SelAttributesColor(), blue);

    // Blue is still the colour at the caret. Clearing has to drop it along with the text, or the
    // next line would come out blue.
    log.ClearAll();
    EXPECT_TRUE(log.toPlainText().isEmpty());
    log.AppendLine("after clearing");
    EXPECT_FALSE(ColorAt(log, 0).isValid());
}

TEST_F(RichEditTest, ChangeAndSelectionSignals)
{
    QSignalSpy changed(&log, &QTextEdit::textChanged);
    QSignalSpy selection(&log, &QTextEdit::selectionChanged);
    log.AppendLine("x");
    // Compared with zero rather than an exact number, as one call may edit the document in several
    // steps.
    EXPECT_GT(changed.count(), 0);
    log.SetSelStart(0);
    log.SetSelLength(1);
    EXPECT_GT(selection.count(), 0);
    // Starting again from zero makes the next check cover just the emptying of the selection.
    selection.clear();
    log.SetSelLength(0);
    EXPECT_GT(selection.count(), 0);
    changed.clear();
    log.ClearAll();
    EXPECT_GT(changed.count(), 0);
}

TEST_F(RichEditTest, CopyAllLeavesNoSelection)
{
    log.AppendLines({"one", "two"});
    QSignalSpy selection(&log, &QTextEdit::selectionChanged);
    log.CopyAllToClipboard();
    // The data belongs to the clipboard and may become invalid when its contents change, so it is
    // checked before the second copy below.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("one\ntwo\n"));
    EXPECT_TRUE(data->data("text/rtf").startsWith("{\\rtf1"));
    EXPECT_EQ(log.SelLength(), 0);
    // The signal is expected even though nothing stays selected.
    ASSERT_GT(selection.count(), 0);

    log.SetSelStart(4);
    log.SetSelLength(3);
    log.CopySelectedToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("two"));
}

TEST_F(RichEditTest, CopiedPlainTextHoldsNoPicturePlaceholder)
{
    log.AppendLine("one");
    log.InsertPicture(TestPicture());
    log.AppendLines({"", "two"});
    ASSERT_TRUE(log.toPlainText().contains(kPicture));
    log.CopyAllToClipboard();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->text().contains(kPicture));
    // The paragraphs are one, the picture, an empty one, two and an empty one. The placeholder
    // goes but its line stays, hence three breaks between the words.
    EXPECT_EQ(data->text(), QStringLiteral("one\n\n\ntwo\n"));
    EXPECT_TRUE(data->data("text/rtf").contains("\\pict"));   // the rich text keeps the picture
}

TEST_F(RichEditTest, RtfRoundTripKeepsTextColoursAndPictures)
{
    const QColor red(255, 0, 0), green(0, 128, 0);
    const QImage picture = TestPicture();
    // Braces and backslashes are RTF syntax and a tab has its own control word, so each has to be
    // converted on saving and restored on loading.
    log.AppendLine("Plain {braces} \\ back\tslash");
    log.SetSelAttributesColor(red);
    log.AppendLine("Красный текст — 5 мкГн");
    log.AppendLine("\r");
    log.InsertPicture(picture);
    log.AppendLine("\r");
    log.SetSelAttributesColor(green);
    log.AppendLine("=> green");

    QTemporaryDir dir;
    const QString file = dir.filePath("log.rtf");
    ASSERT_TRUE(log.SaveToRtf(file));

    TRichEdit back;
    back.AppendLine("to be replaced");
    ASSERT_TRUE(back.LoadFromRtf(file));
    EXPECT_EQ(Paragraphs(back), Paragraphs(log));
    EXPECT_EQ(back.LineCount(), log.LineCount());
    for (int line = 0; line < log.LineCount(); ++line) {
        const int pos = log.LineIndex(line);
        // The length of a block includes its break, so 1 means an empty line, where ColorAt would
        // read the next paragraph.
        if (log.document()->findBlock(pos).length() > 1) {
            EXPECT_EQ(ColorAt(back, pos), ColorAt(log, pos)) << line;
        }
    }
    // toPlainText writes one character per break, so an index in it is also a document position.
    // The equal paragraphs checked above make it valid in back as well.
    const int picturePos = log.toPlainText().indexOf(kPicture);
    ASSERT_GE(picturePos, 0);
    const QImage loaded = PictureAt(back, picturePos);
    ASSERT_EQ(loaded.size(), picture.size());
    EXPECT_EQ(loaded.convertToFormat(QImage::Format_ARGB32), picture);

    // What was read back saves to the same file.
    const QString again = dir.filePath("again.rtf");
    ASSERT_TRUE(back.SaveToRtf(again));
    QFile a(file), b(again);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(RichEditTest, FailuresLeaveFilesAndLogAlone)
{
    log.AppendLine("kept");
    QTemporaryDir dir;
    QString error;
    // Saving does not create the folders of the path; it fails and puts the reason into the
    // optional error string.
    EXPECT_FALSE(log.SaveToRtf(dir.filePath("missing/folder/log.rtf"), &error));
    EXPECT_FALSE(error.isEmpty());

    struct Case { const char* name; QByteArray content; };
    // One has no RTF header, one leaves its outer group open, one closes a group too many, and one
    // has no bytes.
    const Case cases[] = {
        {"text.rtf", "just text"},
        {"open.rtf", "{\\rtf1\\ansi {\\b unclosed}"},
        {"extra.rtf", "{\\rtf1 a}}"},
        {"empty.rtf", ""},
    };
    for (const Case& c : cases) {
        QFile f(dir.filePath(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        EXPECT_FALSE(log.LoadFromRtf(f.fileName())) << c.name;
        // A file can prove bad at its very last character, so the old text has to survive until
        // the whole of it has been accepted.
        EXPECT_EQ(Paragraphs(log), (QStringList{"kept", ""})) << c.name;
    }
    EXPECT_FALSE(log.LoadFromRtf(dir.filePath("none.rtf")));
}

TEST_F(RichEditTest, ReadsCommonRtfOfOtherWriters)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("other.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
            "{\\colortbl ;\\red0\\green0\\blue255;}{\\*\\generator Some writer;}"
            "{\\info{\\title ignored}}\\pard\\cf1 \\'cf\\'f0\\'e8 \\u8212?x\\par\n"
            "{\\*\\unknown skipped}\\cf0 two\\line three\\par}");
    f.close();
    ASSERT_TRUE(log.LoadFromRtf(f.fileName()));
    EXPECT_EQ(Paragraphs(log), (QStringList{QString::fromUtf8("При —x"), QStringLiteral("two") + QChar::LineSeparator + "three", ""}));
    EXPECT_EQ(ColorAt(log, 0), QColor(0, 0, 255));
}

TEST_F(RichEditTest, PrintsTheWholeLog)
{
    log.AppendLine("printed");
    log.InsertPicture(TestPicture());
    QTemporaryDir dir;
    QPrinter printer;
    // PDF output needs no printer device. The test asks for a file with content, not for what its
    // pages show.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("log.pdf"));
    ASSERT_TRUE(log.PrintTo(printer));
    EXPECT_GT(QFileInfo(dir.filePath("log.pdf")).size(), 0);
}

}  // namespace
