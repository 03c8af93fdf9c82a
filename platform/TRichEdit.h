#pragma once
// The results log: a read-only rich-text edit that the main window and the plug-ins write to.
//
// Lines are paragraphs. Every appended line ends with a paragraph break, so a log written only
// by AppendLine ends with an empty paragraph, which LineCount() does not count; LineIndex() of
// LineCount() is therefore the end of the text. A paragraph break and a picture each take one
// character position.
//
// Signals: the log reuses QTextEdit's own. textChanged() stands for the log's change event
// (content written or cleared), selectionChanged() for its selection-change event (it fires
// whenever the selection becomes empty or non-empty or changes its extent).

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextEdit>

class QMimeData;
class QPrinter;

class TRichEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TRichEdit(QWidget* parent = nullptr);

    // Appends one line at the end of the text, in the colour of the text added next; a "\r",
    // "\n" or "\r\n" inside s breaks the line there too. The caret ends after the new text.
    void AppendLine(const QString& s);
    void AppendLines(const QStringList& lines);

    int LineCount() const;
    // Character index of the start of line n; the end of the text when n == LineCount();
    // -1 for a line that does not exist.
    int LineIndex(int n) const;

    int SelStart() const;
    void SetSelStart(int pos);     // caret at pos (clamped to the text), empty selection
    int SelLength() const;
    void SetSelLength(int n);      // selects n characters from SelStart() (clamped)
    void ScrollCaret();

    // Colour of the selected text and of the text added next (it stays in force until set
    // again or the log is cleared).
    void SetSelAttributesColor(const QColor& c);
    QColor SelAttributesColor() const;

    // Inserts a copy of the picture, at its own pixel size, in place of the selection; the
    // caret ends after it. A null or empty picture inserts nothing.
    void InsertPicture(const QImage& picture);

    void CopySelectedToClipboard();
    void CopyAllToClipboard();     // leaves no selection behind (caret at the start)
    void ClearAll();               // text, pictures and the colour of the text added next

    bool PrintTo(QPrinter& printer);
    // Writes the whole log as RTF (text, colours, fonts, pictures as PNG); the file is
    // replaced only when it has been written completely. On failure the system's reason goes
    // to *error when given.
    bool SaveToRtf(const QString& fileName, QString* error = nullptr) const;
    // Replaces the log with the content of an RTF file (text, colours, pictures, and the
    // fonts and styles this log writes); on failure the log is left as it was.
    bool LoadFromRtf(const QString& fileName);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    QTextCharFormat InsertFormat() const;
    QByteArray ToRtf(bool selectionOnly) const;

    QColor FInsertColor;   // invalid: the default text colour
};
