/*
 * A read-only text view that code fills with lines and pictures, and that turns its document into
 * RTF and back. RtfWriter walks the blocks and fragments of the document and emits styles, text
 * and PNG pictures; ToRtf runs it for both saving and the clipboard. RtfReader parses a file into
 * a flat list of runs plus font and colour tables, which LoadFromRtf inserts into the emptied
 * document. Positions are those of QTextDocument, where a block break and a picture each count as
 * one character. Methods that move the caret use KeepScroll to put the scroll bars back.
 */
#include "platform/TRichEdit.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <vector>

namespace {

const char* const kPictureCountProperty = "spirexPictureCount";

// Keeps the view where it is while the caret or selection is moved: only ScrollCaret scrolls.
class KeepScroll
{
public:
    explicit KeepScroll(QTextEdit* e)
        : FEdit(e), FH(e->horizontalScrollBar()->value()), FV(e->verticalScrollBar()->value())
    {
    }
    // Runs at the end of the scope, so the object has to be declared before the setTextCursor
    // whose scrolling it undoes. setValue limits itself to the bar's range, which covers a text
    // that has become shorter.
    ~KeepScroll()
    {
        FEdit->horizontalScrollBar()->setValue(FH);
        FEdit->verticalScrollBar()->setValue(FV);
    }

private:
    QTextEdit* FEdit;
    int FH, FV;
};

// characterCount includes the end mark of the last block, which even an empty document has. The
// result is the greatest position a cursor can take, and 0 for an empty document.
int EndOfText(const QTextDocument* doc) { return doc->characterCount() - 1; }

// ---------------------------------------------------------------------------------------------
// RTF writing

struct RunStyle
{
    int font = 0;
    // RTF counts font sizes in half points: 24 is 12 pt.
    int halfPoints = 24;
    // 0 stands for the default text colour, the empty first entry of the colour table; real
    // colours start at 1.
    int color = 0;
    bool bold = false, italic = false, underline = false;
    bool operator==(const RunStyle&) const = default;
};

// Good for one call of Write: the body and the two tables are not cleared between calls.
class RtfWriter
{
public:
    explicit RtfWriter(const QTextDocument* doc) : FDoc(doc), FDefault(doc->defaultFont())
    {
        // Puts the default family at index 0, the font that "\deff0" in the header names.
        FontIndex(FDefault.family());
    }

    // Writes the characters from "from" up to but not including "to". Blocks and fragments outside
    // that range are skipped, and those on its edges are cut.
    QByteArray Write(int from, int to)
    {
        bool first = true;
        for (QTextBlock b = FDoc->begin(); b.isValid(); b = b.next()) {
            const int bStart = b.position();
            // Example: blocks "ab" and "cd" start at 0 and 3, and the first has its break at 2.
            // The range 1 to 4 then gives "b", a paragraph break and "c".
            const int bEnd = bStart + b.length() - 1;  // position of the block's break
            if (bEnd < from)
                continue;
            if (bStart >= to)
                break;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                const int s = qMax(from, f.position());
                const int e = qMin(to, f.position() + f.length());
                if (s >= e)
                    continue;
                WriteFragment(f, f.text().mid(s - f.position(), e - s), first);
            }
            // A break is written when it lies inside the range and another block follows, so the
            // last block does not add an empty paragraph.
            if (bEnd < to && b.next().isValid())
                FBody += "\\par\n";
        }
        // The header has to be built last, because the font and colour tables are complete only
        // once the body has been written. The closing brace ends the group the header opens.
        return Header() + FBody + "}\n";
    }

private:
    int FontIndex(const QString& family)
    {
        const int i = FFonts.indexOf(family);
        if (i >= 0)
            return i;
        FFonts << family;
        return FFonts.size() - 1;
    }

    // Alpha is dropped. The result counts from 1, since entry 0 of the table in the header is the
    // empty one.
    int ColorIndex(const QColor& c)
    {
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        const int i = FColors.indexOf(rgb);
        if (i >= 0)
            return i + 1;
        FColors << rgb;
        return FColors.size();
    }

    // A property set on the fragment wins over the document's default font. Each is asked for with
    // hasProperty first, because an unset one would read as zero or false and not as the default.
    RunStyle StyleOf(const QTextCharFormat& fmt)
    {
        RunStyle st;
        QString family = FDefault.family();
        const QStringList families = fmt.fontFamilies().toStringList();
        if (!families.isEmpty() && !families.first().isEmpty())
            family = families.first();
        st.font = FontIndex(family);
        // A font sized in pixels has no positive point size. It is converted at 96 dots per inch:
        // 16 pixels give 12 pt, and so 24 half points.
        qreal pt = FDefault.pointSizeF() > 0 ? FDefault.pointSizeF() : FDefault.pixelSize() * 0.75;
        if (fmt.hasProperty(QTextFormat::FontPointSize))
            pt = fmt.fontPointSize();
        else if (fmt.hasProperty(QTextFormat::FontPixelSize))
            pt = fmt.intProperty(QTextFormat::FontPixelSize) * 0.75;
        st.halfPoints = qMax(1, qRound(pt * 2));
        if (fmt.hasProperty(QTextFormat::ForegroundBrush) && fmt.foreground().style() != Qt::NoBrush)
            st.color = ColorIndex(fmt.foreground().color());
        // RTF knows bold as on or off, so weights from DemiBold upwards count as bold.
        st.bold = fmt.hasProperty(QTextFormat::FontWeight) ? fmt.fontWeight() >= QFont::DemiBold
                                                            : FDefault.bold();
        st.italic = fmt.hasProperty(QTextFormat::FontItalic) ? fmt.fontItalic() : FDefault.italic();
        st.underline = fmt.hasProperty(QTextFormat::FontUnderline) || fmt.hasProperty(QTextFormat::TextUnderlineStyle)
                           ? fmt.fontUnderline()
                           : FDefault.underline();
        return st;
    }

    void WriteStyle(const RunStyle& st, bool& first)
    {
        // Neighbouring fragments with one style share one run of control words. The flag forces
        // the first style out even if it equals the initial FStyle, which no control word has put
        // in force yet.
        if (!first && st == FStyle)
            return;
        first = false;
        FStyle = st;
        // "\plain" resets the character attributes, so bold, italic and underline need no words to
        // switch them off.
        FBody += "\\plain\\f" + QByteArray::number(st.font) + "\\fs" + QByteArray::number(st.halfPoints)
                 + "\\cf" + QByteArray::number(st.color);
        if (st.bold)
            FBody += "\\b";
        if (st.italic)
            FBody += "\\i";
        if (st.underline)
            FBody += "\\ul";
        // This blank ends the last control word and is not text. Without it, a letter or digit
        // that follows would be read as part of the word.
        FBody += ' ';
    }

    void WriteFragment(const QTextFragment& f, const QString& text, bool& first)
    {
        const QTextCharFormat fmt = f.charFormat();
        if (fmt.isImageFormat()) {
            // A fragment can hold several replacement characters that share one image format; each
            // stands for one picture.
            for (QChar c : text)
                if (c == QChar::ObjectReplacementCharacter)
                    WritePicture(fmt.toImageFormat());
            return;
        }
        WriteStyle(StyleOf(fmt), first);
        for (QChar c : text)
            WriteChar(c);
    }

    void WriteChar(QChar c)
    {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            FBody += '\\';
            FBody += char(u);
        } else if (u == u'\t') {
            FBody += "\\tab ";
        } else if (u == QChar::LineSeparator || u == u'\n') {
            FBody += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            FBody += char(u);
        } else if (u >= 0x80 && u != QChar::ObjectReplacementCharacter) {
            FBody += "\\u" + QByteArray::number(u > 0x7FFF ? int(u) - 0x10000 : int(u)) + '?';
        }
    }

    // The format holds just a name, and the pixels come from the document's resources, as a QImage
    // or a QPixmap. A picture that cannot be found or encoded is left out, and the text around it
    // is still written.
    void WritePicture(const QTextImageFormat& fmt)
    {
        const QVariant res = FDoc->resource(QTextDocument::ImageResource, QUrl(fmt.name()));
        QImage img = res.value<QImage>();
        if (img.isNull())
            img = res.value<QPixmap>().toImage();
        if (img.isNull())
            return;
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        if (!img.save(&buf, "PNG"))
            return;
        const int w = fmt.width() > 0 ? qRound(fmt.width()) : img.width();
        const int h = fmt.height() > 0 ? qRound(fmt.height()) : img.height();
        // "\picw" and "\pich" give the stored size, the goal words the size to show in twips. At
        // 96 dots per inch a pixel is 15 twips, so 100 pixels become 1500; EmitPicture divides by
        // the same 15.
        FBody += "{\\pict\\pngblip\\picw" + QByteArray::number(img.width()) + "\\pich"
                 + QByteArray::number(img.height()) + "\\picwgoal" + QByteArray::number(w * 15)
                 + "\\pichgoal" + QByteArray::number(h * 15) + '\n';
        const QByteArray hex = png.toHex();
        // Splits the digits into lines of 128. Readers pass over the line breaks.
        for (int i = 0; i < hex.size(); i += 128)
            FBody += hex.mid(i, 128) + '\n';
        FBody += "}";
    }

    QByteArray Header() const
    {
        QByteArray h = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
        for (int i = 0; i < FFonts.size(); ++i) {
            h += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            for (QChar c : FFonts.at(i)) {
                // Braces and backslashes are RTF syntax, and a ";" would end the table entry
                // early, so these are dropped from the name.
                if (c.unicode() >= 0x20 && c.unicode() < 0x80 && c != QChar('\\') && c != QChar('{')
                    && c != QChar('}') && c != QChar(';'))
                    h += char(c.unicode());
                else if (c.unicode() >= 0x80)
                    h += "\\u" + QByteArray::number(c.unicode() > 0x7FFF ? int(c.unicode()) - 0x10000 : int(c.unicode())) + '?';
            }
            h += ";}";
        }
        // The lone ";" is the empty entry 0, which moves the first real colour to index 1, as
        // ColorIndex counts.
        h += "}\n{\\colortbl ;";
        for (QRgb c : FColors)
            h += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c))
                 + "\\blue" + QByteArray::number(qBlue(c)) + ';';
        h += "}\n\\viewkind4\\pard ";
        return h;
    }

    const QTextDocument* FDoc;
    QFont FDefault;
    QStringList FFonts;
    QList<QRgb> FColors;
    RunStyle FStyle;
    QByteArray FBody;
};

// ---------------------------------------------------------------------------------------------
// RTF reading

struct LoadedRun
{
    // Tells which fields count: text and style for Text; picture, width and height for Picture;
    // none of them for Break.
    enum Kind { Text, Break, Picture } kind = Text;
    QString text;
    RunStyle style;
    QImage picture;
    int width = 0, height = 0;  // pixels
};

// Keeps a stack of states: "{" saves the current one and "}" brings it back, so a style or
// destination set in a group ends with it. An object reads one file, since Read does not reset
// what an earlier call left, and its results count when Read has returned true.
class RtfReader
{
public:
    bool Read(const QByteArray& data)
    {
        int p = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        while (p < data.size() && std::isspace(static_cast<unsigned char>(data[p])))
            ++p;
        if (!data.mid(p).startsWith("{\\rtf"))
            return false;
        const int n = data.size();
        while (p < n) {
            const char ch = data[p];
            if (ch == '{') {
                // The new group goes on with a copy of the outer state, so it inherits the style
                // and the destination.
                FStack.push_back(FState);
                FState.groupStart = true;
                ++p;
            } else if (ch == '}') {
                if (FStack.empty())
                    return false;
                EndGroup();
                ++p;
                // The "{" of the signature was pushed too, so the stack runs empty exactly when
                // the outermost group closes.
                if (FStack.empty()) {
                    // The outermost group is closed: anything after it but blanks is not RTF.
                    for (; p < n; ++p)
                        if (!std::isspace(static_cast<unsigned char>(data[p])) && data[p] != '\0')
                            return false;
                    return true;
                }
            } else if (ch == '\\') {
                if (!ControlAt(data, p))
                    return false;
            } else if (ch == '\r' || ch == '\n') {
                // Line breaks in the source are mere layout; those of the text come as control
                // words.
                ++p;
            } else {
                Byte(static_cast<unsigned char>(ch));
                ++p;
            }
        }
        return false;  // unbalanced
    }

    std::vector<LoadedRun> runs;

private:
    enum Dest { Normal, FontTable, ColorTable, Picture, Skip };
    struct State
    {
        Dest dest = Normal;
        RunStyle style;
        int uc = 1;
        // True from "{" to the first control word or byte of the group. The destinations in the
        // skip list of Word count only there.
        bool groupStart = false;
        // Set by "\*": a destination this reader does not know is then skipped with its text.
        bool ignorable = false;
    };
    // A picture being collected. Its data comes either as hex digits or as raw bytes after "\bin",
    // and the goal sizes are in twips.
    struct PictureData
    {
        bool usable = false;
        int picw = 0, pich = 0, wgoal = 0, hgoal = 0;
        QByteArray hex, bin;
    };

    void EndGroup()
    {
        const State inner = FState;
        FState = FStack.back();
        FStack.pop_back();
        // The outer state is already back here. A group nested inside a picture has the same
        // destination on both sides, so the picture is emitted once, when the group that opened it
        // ends.
        if (inner.dest == Picture && FState.dest != Picture)
            EmitPicture();
        if (inner.dest == FontTable && FState.dest != FontTable)
            FFontName.clear();
    }

    void EmitPicture()
    {
        // Taken out and reset first, so that the early returns below leave nothing behind for the
        // next picture.
        PictureData pic = std::move(FPicture);
        FPicture = PictureData();
        if (!pic.usable || FState.dest != Normal)
            return;
        const QByteArray bytes = pic.bin.isEmpty() ? QByteArray::fromHex(pic.hex) : pic.bin;
        QImage img;
        if (!img.loadFromData(bytes))
            return;
        LoadedRun r;
        r.kind = LoadedRun::Picture;
        r.picture = img;
        // Example: a goal of 1500 twips gives 100 pixels. Without a goal the image's own size is
        // used.
        r.width = pic.wgoal > 0 ? qRound(pic.wgoal / 15.0) : img.width();
        r.height = pic.hgoal > 0 ? qRound(pic.hgoal / 15.0) : img.height();
        runs.push_back(std::move(r));
    }

    // Handles the control word or symbol at data[p]; false on a malformed one.
    bool ControlAt(const QByteArray& data, int& p)
    {
        const int n = data.size();
        ++p;
        if (p >= n)
            return false;
        const char c = data[p];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++p;
            switch (c) {
            case '\\': case '{': case '}': Byte(static_cast<unsigned char>(c)); break;
            case '~': Char(QChar(0x00A0)); break;
            case '_': Char(QChar(0x2011)); break;
            case '-': break;
            case '*': FState.ignorable = true; return true;  // still at the group's start
            // A backslash before a line break means the same as "\par".
            case '\r': case '\n': Word("par", false, 0); break;
            case '\'': {
                if (p + 2 > n)
                    return false;
                bool ok = false;
                const int v = data.mid(p, 2).toInt(&ok, 16);
                if (!ok)
                    return false;
                p += 2;
                // Marked as escaped, so that inside a picture the byte is not taken for a hex
                // digit.
                Byte(static_cast<unsigned char>(v), true);
                break;
            }
            default: break;
            }
            FState.groupStart = false;
            return true;
        }
        int s = p;
        while (p < n && std::isalpha(static_cast<unsigned char>(data[p])))
            ++p;
        const QByteArray word = data.mid(s, p - s);
        bool hasParam = false;
        long long param = 0;
        s = p;
        if (p < n && (data[p] == '-' || std::isdigit(static_cast<unsigned char>(data[p])))) {
            ++p;
            // The number is cut at 11 characters, sign included, which fits a long long; it is
            // limited to the range of int further down. A lone "-" leaves hasParam false.
            while (p < n && std::isdigit(static_cast<unsigned char>(data[p])) && p - s < 11)
                ++p;
            param = data.mid(s, p - s).toLongLong(&hasParam);
        }
        // One blank after a control word belongs to the word. A second blank is text.
        if (p < n && data[p] == ' ')
            ++p;
        if (word == "bin" && hasParam) {
            // Raw bytes may contain braces and backslashes, so they are stepped over in one go
            // whatever the destination. A length that is negative or runs past the end makes the
            // file malformed.
            if (param < 0 || param > n - p)
                return false;
            if (FState.dest == Picture)
                FPicture.bin = data.mid(p, int(param));
            p += int(param);
            return true;
        }
        Word(word, hasParam, int(qBound<long long>(-2147483647LL, param, 2147483647LL)));
        return true;
    }

    // Handles a word according to the current destination: tables and pictures take their own
    // words and drop the rest, and ordinary text comes last. A word no branch knows has no effect.
    void Word(const QByteArray& w, bool hasParam, int param)
    {
        // Both flags are valid for one word, so they are copied and cleared before anything else.
        const bool destStart = FState.groupStart;
        const bool ignorable = FState.ignorable;
        FState.groupStart = false;
        FState.ignorable = false;
        if (FState.dest == Skip)
            return;

        // Groups whose text is not part of the body; without the list, titles, style names or
        // field codes would appear as text. "nonshppict" repeats a picture already given by
        // "shppict", so reading it would show the picture twice.
        static const QList<QByteArray> skipped = {
            "stylesheet", "info", "header", "footer", "headerl", "headerr", "headerf", "footerl",
            "footerr", "footerf", "listtable", "listoverridetable", "rsidtbl", "generator",
            "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "filetbl",
            "revtbl", "author", "operator", "title", "subject", "keywords", "comment", "fldinst",
            "objdata", "objclass", "pntext", "nonshppict", "footnote", "annotation", "private"};
        if (destStart && skipped.contains(w)) {
            FState.dest = Skip;
            return;
        }
        if (w == "fonttbl") { FState.dest = FontTable; return; }
        if (w == "colortbl") { FState.dest = ColorTable; FColorSeen = false; return; }
        if (w == "pict") { FState.dest = Picture; FPicture = PictureData(); return; }

        // Has to be tested before the last branch of this method: the word usually follows "\*"
        // and would otherwise be skipped as unknown, picture included.
        if (w == "shppict")
            return;  // holds the \pict to show
        if (FState.dest == FontTable) {
            if (w == "f" && hasParam) {
                // Opens a table entry. Byte collects the name that follows and stores it under
                // this number at the ";".
                FFontNumber = param;
                FFontName.clear();
            } else if (w == "u" && hasParam) {
                FFontName += QChar(char16_t(param < 0 ? param + 0x10000 : param));
                FSkip = FState.uc;
            }
            return;
        }
        if (FState.dest == ColorTable) {
            if (w == "red") { FRed = param; FColorSeen = true; }
            else if (w == "green") { FGreen = param; FColorSeen = true; }
            else if (w == "blue") { FBlue = param; FColorSeen = true; }
            return;
        }
        if (FState.dest == Picture) {
            // Other kinds of picture data leave usable false, and EmitPicture drops them.
            if (w == "pngblip" || w == "jpegblip") FPicture.usable = true;
            else if (w == "picw") FPicture.picw = param;
            else if (w == "pich") FPicture.pich = param;
            else if (w == "picwgoal") FPicture.wgoal = param;
            else if (w == "pichgoal") FPicture.hgoal = param;
            return;
        }

        RunStyle& st = FState.style;
        if (w == "ansicpg" && hasParam) {
            // Example: "\ansicpg1252" selects "windows-1252". If Qt has no such converter the
            // decoder is invalid, and Byte then takes the byte's value as the character.
            FDecoder = QStringDecoder(QByteArray("windows-" + QByteArray::number(param)).constData());
        } else if (w == "deff" && hasParam) {
            FDefaultFont = param;
            // Text may come before any "\f", so the default font is put in force at once.
            st.font = param;
        } else if (w == "uc" && hasParam) {
            FState.uc = qMax(0, param);
        } else if (w == "u" && hasParam) {
            Char(QChar(char16_t(param < 0 ? param + 0x10000 : param)));
            FSkip = FState.uc;
        } else if (w == "par" || w == "row") {
            // A table row ends like a paragraph and a cell ends in a tab, so a table is read as
            // lines of tabbed text.
            LoadedRun r;
            r.kind = LoadedRun::Break;
            runs.push_back(r);
        } else if (w == "line") { Char(QChar::LineSeparator);
        } else if (w == "tab" || w == "cell") { Char(QChar('\t'));
        } else if (w == "emdash") { Char(QChar(0x2014));
        } else if (w == "endash") { Char(QChar(0x2013));
        } else if (w == "bullet") { Char(QChar(0x2022));
        } else if (w == "lquote") { Char(QChar(0x2018));
        } else if (w == "rquote") { Char(QChar(0x2019));
        } else if (w == "ldblquote") { Char(QChar(0x201C));
        } else if (w == "rdblquote") { Char(QChar(0x201D));
        } else if (w == "plain") {
            // Back to 12 pt, the default colour and no attributes, but with the font "\deff"
            // named, which need not be number 0.
            st = RunStyle();
            st.font = FDefaultFont;
        } else if (w == "f" && hasParam) { st.font = param;
        } else if (w == "fs" && hasParam) { st.halfPoints = param;
        } else if (w == "cf" && hasParam) { st.color = param;
        } else if (w == "b") { st.bold = !hasParam || param != 0;
        } else if (w == "i") { st.italic = !hasParam || param != 0;
        } else if (w == "ul") { st.underline = !hasParam || param != 0;
        } else if (w == "ulnone") { st.underline = false;
        } else if (destStart && ignorable) {
            FState.dest = Skip;  // an optional destination this reader does not know
        }
    }

    // A plain byte of the text, or one given as \'hh.
    void Byte(unsigned char b, bool escaped = false)
    {
        FState.groupStart = false;
        if (FState.dest == Skip)
            return;
        if (FState.dest == Picture) {
            if (!escaped && std::isxdigit(b))
                FPicture.hex += char(b);
            return;
        }
        if (FSkip > 0 && (FState.dest == Normal || FState.dest == FontTable)) {
            --FSkip;
            return;
        }
        if (FState.dest == FontTable) {
            if (b == ';') {
                FFonts[FFontNumber] = FFontName.trimmed();
                FFontName.clear();
            } else {
                // The byte's value is taken directly as the character, without the code page.
                FFontName += QChar(b);
            }
            return;
        }
        if (FState.dest == ColorTable) {
            if (b == ';') {
                // An entry with no colour word before its ";" is stored as an invalid colour. It
                // keeps its place, so later indexes stay right, and LoadFromRtf gives such text no
                // colour.
                FColors << (FColorSeen ? QColor(FRed, FGreen, FBlue) : QColor());
                FRed = FGreen = FBlue = 0;
                FColorSeen = false;
            }
            return;
        }
        // May stay empty: with a multi-byte code page the decoder holds the lead byte until the
        // next one arrives.
        QString s;
        if (b < 0x80 || !FDecoder.isValid())
            s = QString(QChar(b));
        else
            s = FDecoder.decode(QByteArray(1, char(b)));
        for (QChar c : s)
            Char(c);
    }

    void Char(QChar c)
    {
        if (FState.dest == FontTable) {
            FFontName += c;
            return;
        }
        if (FState.dest != Normal)
            return;
        // Characters of one style join the last run, so LoadFromRtf inserts whole stretches and
        // not single characters.
        if (!runs.empty() && runs.back().kind == LoadedRun::Text && runs.back().style == FState.style) {
            runs.back().text += c;
            return;
        }
        LoadedRun r;
        r.style = FState.style;
        r.text = QString(c);
        runs.push_back(std::move(r));
    }

public:
    QHash<int, QString> FFonts;
    QList<QColor> FColors;
    int FDefaultFont = 0;

private:
    State FState;
    std::vector<State> FStack;
    PictureData FPicture;
    QString FFontName;
    int FFontNumber = 0;
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorSeen = false;
    int FSkip = 0;
    QStringDecoder FDecoder{QStringConverter::Latin1};
};

}  // namespace

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    // Has to follow setReadOnly, which sets interaction flags of its own.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Without an undo history, the lines appended over time do not pile up there a second time.
    setUndoRedoEnabled(false);
}

QTextCharFormat TRichEdit::InsertFormat() const
{
    QTextCharFormat f;
    // With no colour chosen the format has no foreground at all, so the text follows the palette.
    if (FInsertColor.isValid())
        f.setForeground(FInsertColor);
    return f;
}

// Leaves the text ending with an empty block, into which the next line goes; LineCount does not
// count that block. Line breaks within s start further lines, and the caret ends up at the end.
void TRichEdit::AppendLine(const QString& s)
{
    QTextDocument* doc = document();
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    const QTextCharFormat fmt = InsertFormat();
    // A text that does not end with a line break (it ends with a picture) gets one first.
    if (doc->lastBlock().length() > 1)
        c.insertBlock(QTextBlockFormat(), fmt);
    QString line = s;
    // The pair is replaced first; otherwise a CR LF would become two line breaks.
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    line.replace(QChar('\r'), QChar('\n'));
    const QStringList parts = line.split(QChar('\n'));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            c.insertBlock(QTextBlockFormat(), fmt);
        c.insertText(parts.at(i), fmt);
    }
    c.insertBlock(QTextBlockFormat(), fmt);
    KeepScroll keep(this);
    setTextCursor(c);
}

void TRichEdit::AppendLines(const QStringList& lines)
{
    for (const QString& s : lines)
        AppendLine(s);
}

int TRichEdit::LineCount() const
{
    const QTextDocument* doc = document();
    int n = doc->blockCount();
    // Example: two appended lines make three blocks, the last one empty, so the count is 2. An
    // empty document has one block and counts 0.
    if (doc->lastBlock().length() <= 1)
        --n;
    return n;
}

// Gives the position where line n starts, counted from 0. An n equal to the count gives the end of
// the text; anything beyond, or below 0, gives -1.
int TRichEdit::LineIndex(int n) const
{
    const int count = LineCount();
    if (n < 0 || n > count)
        return -1;
    if (n == count)
        return EndOfText(document());
    return document()->findBlockByNumber(n).position();
}

int TRichEdit::SelStart() const { return textCursor().selectionStart(); }

// Drops the selection as well, so a caller that selects a range sets the start first and the
// length after it.
void TRichEdit::SetSelStart(int pos)
{
    QTextCursor c = textCursor();
    c.setPosition(qBound(0, pos, EndOfText(document())));
    KeepScroll keep(this);
    setTextCursor(c);
}

int TRichEdit::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TRichEdit::SetSelLength(int n)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    // Example: from start 5 in a text ending at 12, a length of 10 selects 7 characters. A
    // negative length selects nothing.
    c.setPosition(qBound(start, start + n, EndOfText(document())), QTextCursor::KeepAnchor);
    KeepScroll keep(this);
    setTextCursor(c);
}

void TRichEdit::ScrollCaret() { ensureCursorVisible(); }

// Sets the colour for lines appended later and also recolours the current selection, if there is
// one.
void TRichEdit::SetSelAttributesColor(const QColor& c)
{
    FInsertColor = c;
    QTextCursor cur = textCursor();
    if (cur.hasSelection()) {
        QTextCharFormat f;
        f.setForeground(c);
        cur.mergeCharFormat(f);
    }
}

QColor TRichEdit::SelAttributesColor() const
{
    const QTextCursor cur = textCursor();
    if (cur.hasSelection()) {
        QTextCursor at(document());
        // A cursor's charFormat describes the character before it, so the first selected one is
        // read from one position further on.
        at.setPosition(cur.selectionStart() + 1);
        const QTextCharFormat f = at.charFormat();
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            return f.foreground().color();
        return palette().color(QPalette::Text);
    }
    return FInsertColor.isValid() ? FInsertColor : palette().color(QPalette::Text);
}

void TRichEdit::InsertPicture(const QImage& picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return;
    QTextDocument* doc = document();
    // The count lives in the document, so that code of a plug-in library, with statics of its
    // own, never reuses a name.
    const int number = doc->property(kPictureCountProperty).toInt() + 1;
    doc->setProperty(kPictureCountProperty, number);
    const QString name = QStringLiteral("spirex-picture:%1").arg(number);
    // The picture format refers to this entry by name, and RtfWriter finds the pixels under the
    // same name. The deep copy keeps the document independent of a buffer the caller may own.
    doc->addResource(QTextDocument::ImageResource, QUrl(name), picture.copy());
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(picture.width());
    f.setHeight(picture.height());
    QTextCursor c = textCursor();
    c.insertImage(f);
    KeepScroll keep(this);
    setTextCursor(c);
}

void TRichEdit::CopySelectedToClipboard() { copy(); }

void TRichEdit::CopyAllToClipboard()
{
    KeepScroll keep(this);
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    setTextCursor(c);
    copy();
    // Drops the selection and leaves the caret at position 0.
    SetSelLength(0);
}

void TRichEdit::ClearAll()
{
    clear();
    FInsertColor = QColor();
}

bool TRichEdit::PrintTo(QPrinter& printer)
{
    if (!printer.isValid())
        return false;
    document()->print(&printer);
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

QByteArray TRichEdit::ToRtf(bool selectionOnly) const
{
    int from = 0;
    int to = EndOfText(document());
    if (selectionOnly) {
        from = textCursor().selectionStart();
        to = textCursor().selectionEnd();
    }
    return RtfWriter(document()).Write(from, to);
}

bool TRichEdit::SaveToRtf(const QString& fileName, QString* error) const
{
    QSaveFile f(fileName);
    const QByteArray rtf = ToRtf(false);
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failure at any
    // of the three steps leaves the old file in place.
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(rtf) == rtf.size() && f.commit();
    if (!ok && error)
        *error = f.errorString();
    return ok;
}

bool TRichEdit::LoadFromRtf(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The whole file is parsed before the document is cleared, so an unreadable or malformed one
    // leaves the shown text untouched.
    RtfReader reader;
    if (!reader.Read(f.readAll()))
        return false;

    clear();
    FInsertColor = QColor();
    const QFont def = document()->defaultFont();
    // The default size in the reader's unit. Runs that match the default font or size get no such
    // property below and go on following the document's font.
    const int defHalfPoints = qRound((def.pointSizeF() > 0 ? def.pointSizeF() : def.pixelSize() * 0.75) * 2);
    QTextCursor c(document());
    for (const LoadedRun& r : reader.runs) {
        switch (r.kind) {
        case LoadedRun::Break: c.insertBlock(); break;
        case LoadedRun::Picture: {
            QImage img = r.picture;
            // InsertPicture takes the shown size from the image itself, so the image is scaled to
            // the size the file asks for.
            if (r.width > 0 && r.height > 0 && (r.width != img.width() || r.height != img.height()))
                img = img.scaled(r.width, r.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // InsertPicture works at the widget's caret, so the cursor is handed over before the
            // call and fetched again after it.
            setTextCursor(c);
            InsertPicture(img);
            c = textCursor();
            break;
        }
        case LoadedRun::Text: {
            QTextCharFormat fmt;
            // An index outside the table gives an invalid colour, and the text then keeps the
            // default one.
            const QColor col = reader.FColors.value(r.style.color);
            if (r.style.color > 0 && col.isValid())
                fmt.setForeground(col);
            const QString family = reader.FFonts.value(r.style.font);
            if (r.style.font != reader.FDefaultFont && !family.isEmpty() && family != def.family())
                fmt.setFontFamilies({family});
            if (r.style.halfPoints != defHalfPoints && r.style.halfPoints > 0)
                fmt.setFontPointSize(r.style.halfPoints / 2.0);
            if (r.style.bold)
                fmt.setFontWeight(QFont::Bold);
            if (r.style.italic)
                fmt.setFontItalic(true);
            if (r.style.underline)
                fmt.setFontUnderline(true);
            QString text = r.text;
            // A "\n" passed to insertText would start a new block; the separator breaks the line
            // within the paragraph.
            text.replace(QChar('\n'), QChar::LineSeparator);
            c.insertText(text, fmt);
            break;
        }
        }
    }
    KeepScroll keep(this);
    setTextCursor(c);
    return true;
}

QMimeData* TRichEdit::createMimeDataFromSelection() const
{
    QMimeData* data = QTextEdit::createMimeDataFromSelection();
    // The plain flavour holds the text only: a picture has no text, not a placeholder sign. The
    // rich flavours keep the pictures.
    if (data->hasText())
        data->setText(data->text().remove(QChar::ObjectReplacementCharacter));
    if (textCursor().hasSelection()) {
        const QByteArray rtf = ToRtf(true);
        // The same bytes go out under both names in use for RTF, as programs ask for one or the
        // other.
        data->setData(QStringLiteral("text/rtf"), rtf);
        data->setData(QStringLiteral("application/rtf"), rtf);
    }
    return data;
}
