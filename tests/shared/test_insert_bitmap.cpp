// Pictures pasted into the results log by the main window and the plug-ins.
#include "shared/InsertBitmapToRichEdit.h"

#include "platform/TRichEdit.h"

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <gtest/gtest.h>

namespace {

// In plain text a picture shows as this one character, and it takes one cursor position.
const QChar kPicture = QChar::ObjectReplacementCharacter;

QImage Picture(QRgb color)
{
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(color);
    // One odd pixel makes a mirrored or merely plain-coloured copy differ.
    img.setPixel(3, 4, qRgb(1, 2, 3));
    return img;
}

QImage PictureAt(const TRichEdit& log, int pos)
{
    QTextCursor c(log.document());
    // charFormat() describes the character before the cursor, so the cursor goes behind the
    // picture: for pos 1 to position 2.
    c.setPosition(pos + 1);
    const QTextImageFormat f = c.charFormat().toImageFormat();
    EXPECT_EQ(f.width(), 16);
    EXPECT_EQ(f.height(), 12);
    return log.document()->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
}

class InsertBitmapTest : public ::testing::Test
{
protected:
    void SetUp() override { log.AppendLine("ab"); }
    TRichEdit log;
};

TEST_F(InsertBitmapTest, NothingToInsertLeavesTheLogAlone)
{
    const QString before = log.toPlainText();
    // Both are null images: QImage gives one for a width or height of 0 as well.
    const QImage none, empty(0, 0, QImage::Format_RGB32);
    PasteBitmapIntoRichEdit(&log, nullptr);
    PasteBitmapIntoRichEdit(&log, &none);
    PasteBitmapIntoRichEdit(&log, &empty);
    const QImage picture = Picture(qRgb(200, 0, 0));
    PasteBitmapIntoRichEdit(nullptr, &picture);
    EXPECT_EQ(log.toPlainText(), before);
}

TEST_F(InsertBitmapTest, TwoPicturesFollowEachOtherAtTheSelection)
{
    const QImage red = Picture(qRgb(200, 0, 0));
    const QImage green = Picture(qRgb(0, 200, 0));
    log.SetSelStart(1);
    PasteBitmapIntoRichEdit(&log, &red);
    PasteBitmapIntoRichEdit(&log, &green);
    EXPECT_EQ(log.toPlainText(), QStringLiteral("a") + kPicture + kPicture + "b\n");
    // Each paste leaves the caret behind its picture, 1 to 2 to 3, which is why the second one
    // needs no new selection.
    EXPECT_EQ(log.SelStart(), 3);
    // Pictures stored under one shared name would both show the same image here.
    EXPECT_EQ(PictureAt(log, 1), red);
    EXPECT_EQ(PictureAt(log, 2), green);
}

TEST_F(InsertBitmapTest, PictureReplacesTheSelection)
{
    const QImage picture = Picture(qRgb(0, 0, 200));
    log.SetSelStart(0);
    // Covers both letters; the line break behind them has to stay.
    log.SetSelLength(2);
    PasteBitmapIntoRichEdit(&log, &picture);
    EXPECT_EQ(log.toPlainText(), QString(kPicture) + "\n");
}

TEST_F(InsertBitmapTest, LogKeepsAStaticCopy)
{
    QImage picture = Picture(qRgb(0, 0, 200));
    // copy() takes the pixels at once, so this reference shares no memory with the picture that is
    // changed below.
    const QImage original = picture.copy();
    log.SetSelStart(0);
    PasteBitmapIntoRichEdit(&log, &picture);
    EXPECT_EQ(picture, original);   // the caller's picture is unchanged
    picture.fill(qRgb(9, 9, 9));    // and changing it later does not reach the log
    EXPECT_EQ(PictureAt(log, 0), original);
}

}  // namespace
