#include "shared/NumEditX.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

#include <charconv>
#include <cfloat>
#include <cmath>
#include <utility>

namespace {

#ifdef NUMEDITX_OLDER_REVISION
constexpr bool kBuiltOlderRevision = true;
#else
constexpr bool kBuiltOlderRevision = false;
#endif

QChar DecimalSeparator()
{
    const QString s = QLocale().decimalPoint();
    return s.isEmpty() ? QChar('.') : s.at(0);
}

QChar ThousandSeparator()
{
    const QString s = QLocale().groupSeparator();
    return s.isEmpty() ? QChar(',') : s.at(0);
}

bool IsDigit(QChar c) { return c >= QChar('0') && c <= QChar('9'); }

// A positive value as its decimal digits: value = 0.digits * 10^pointPos.
struct Decimal
{
    QString digits;
    int pointPos = 1;
};

// The value rounded to `significant` digits (to_chars rounds correctly and is locale-free).
Decimal ToDecimal(long double v, int significant)
{
    Decimal d;
    if (v == 0) {
        d.digits = QString(significant, QChar('0'));
        return d;
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                                 significant - 1);
    const std::string s(buf, r.ptr);  // d.ddddde±XX
    const auto e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            d.digits.append(QChar(s[i]));
    d.pointPos = std::stoi(s.substr(e + 1)) + 1;
    return d;
}

QString Grouped(const QString& intDigits, QChar sep)
{
    QString out;
    const int n = intDigits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(sep);
        out.append(intDigits.at(i));
    }
    return out;
}

// The plain conversion of a value to text: 15 significant digits, no grouping, exponent form
// below 0.0001 or beyond 15 integer digits (as 1E-7, 1.5E20).
QString GeneralText(long double v, QChar dec)
{
    if (v == 0)
        return QStringLiteral("0");
    Decimal d = ToDecimal(v, 15);
    while (d.digits.size() > 1 && d.digits.endsWith(QChar('0')))
        d.digits.chop(1);
    QString out = v < 0 ? QStringLiteral("-") : QString();
    if (d.pointPos > 15 || d.pointPos < -3) {
        out += d.digits.at(0);
        if (d.digits.size() > 1)
            out += dec + d.digits.mid(1);
        out += QStringLiteral("E") + QString::number(d.pointPos - 1);
    } else if (d.pointPos <= 0) {
        out += QStringLiteral("0") + dec + QString(-d.pointPos, QChar('0')) + d.digits;
    } else {
        QString intPart = d.digits.left(d.pointPos);
        intPart += QString(d.pointPos - intPart.size(), QChar('0'));
        out += intPart;
        if (d.digits.size() > d.pointPos)
            out += dec + d.digits.mid(d.pointPos);
    }
    return out;
}

// Fixed notation with `decimals` decimals (halves rounded away from zero on the value's
// 18-digit decimal form), thousands separators, left-padded with blanks to `width`.
QString NumberText(long double v, int decimals, int width, QChar dec, QChar grp)
{
    Decimal d = ToDecimal(v, 18);
    const int keep = d.pointPos + decimals;  // digits that stay
    if (keep < 0) {
        d.digits.clear();
    } else if (keep < d.digits.size()) {
        const bool up = d.digits.at(keep) >= QChar('5');
        d.digits.truncate(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.digits.at(i) == QChar('9'))
                d.digits[i--] = QChar('0');
            if (i >= 0) {
                d.digits[i] = QChar(d.digits.at(i).unicode() + 1);
            } else {
                d.digits.prepend(QChar('1'));
                ++d.pointPos;
            }
        }
    }
    auto digitAt = [&](int i) { return i >= 0 && i < d.digits.size() ? d.digits.at(i) : QChar('0'); };

    QString intDigits;
    for (int i = 0; i < d.pointPos; ++i)
        intDigits += digitAt(i);
    while (intDigits.size() > 1 && intDigits.startsWith(QChar('0')))
        intDigits.remove(0, 1);
    if (intDigits.isEmpty())
        intDigits = QStringLiteral("0");
    QString frac;
    for (int i = 0; i < decimals; ++i)
        frac += digitAt(d.pointPos + i);

    bool zero = true;
    for (QChar c : intDigits + frac)
        zero = zero && c == QChar('0');
    QString out = (v < 0 && !zero) ? QStringLiteral("-") : QString();
    out += Grouped(intDigits, grp);
    if (decimals > 0)
        out += dec + frac;
    if (out.size() < width)
        out.prepend(QString(width - out.size(), QChar(' ')));
    return out;
}

// The character a key gives to a Windows edit control's character handling; false for keys
// that give none (navigation, Delete, function keys), which edit the text as keys.
bool KeyCharacter(const QKeyEvent* e, QChar& ch)
{
    const int key = e->key();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool alt = e->modifiers() & Qt::AltModifier;
    switch (key) {
    case Qt::Key_Backspace: ch = QChar(ctrl ? 0x7F : 0x08); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: ch = QChar(ctrl ? 0x0A : 0x0D); return true;
    case Qt::Key_Escape: ch = QChar(0x1B); return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: ch = QChar(0x09); return true;
    default: break;
    }
    if (key >= Qt::Key_Escape)
        return false;
    if (ctrl && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            ch = QChar(key - Qt::Key_A + 1);
            return true;
        }
        return false;
    }
    const QString t = e->text();
    if (t.isEmpty())
        return false;
    ch = t.at(0);
    return true;
}

}  // namespace

TNumEditX::TNumEditX(QWidget* parent) : TNumEditX(parent, kBuiltOlderRevision) {}

TNumEditX::TNumEditX(QWidget* parent, bool olderRevision)
    : QLineEdit(parent), FOlderRevision(olderRevision)
{
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!FWritingText)
            FTyped = true;
        if (FOlderRevision)
            ChangeOlder();
        else
            Change();
    });
    UpdateText();
}

void TNumEditX::SetValue(long double v)
{
    if (!std::isfinite(v) || v == FieldValue)
        return;
    FieldValue = v;
    UpdateText();
}

void TNumEditX::Commit()
{
    if (!FTyped)
        return;
    ParseText();
    UpdateText();
    emit Exit();
}

void TNumEditX::CommitFocusedIn(const QWidget* window)
{
    if (auto* edit = qobject_cast<TNumEditX*>(window->focusWidget()))
        edit->Commit();
}

void TNumEditX::SetAlignment(TAlign a)
{
    if (a == FAlign)
        return;
    FAlign = a;
    const Qt::Alignment h = a == eaCenter ? Qt::AlignHCenter : a == eaRight ? Qt::AlignRight : Qt::AlignLeft;
    setAlignment(h | Qt::AlignVCenter);
}

void TNumEditX::SetFormatting(TFormatting f)
{
    if (f == FFormatting)
        return;
    FFormatting = f;
    UpdateText();
}

void TNumEditX::UpdateText()
{
    const QChar dec = DecimalSeparator();
    const QString p = GeneralText(FieldValue, dec);
    const int sepAt = p.indexOf(dec);
    const int width = sepAt < 0 ? p.size() : sepAt;

    QString t;
    if (FFormatting == Curr) {
        t = QLocale().toCurrencyString(static_cast<double>(FieldValue));
    } else {
        const int decimals = FFormatting == Auto ? (sepAt < 0 ? 0 : p.size() - sepAt - 1)
                                                 : static_cast<int>(FFormatting) - 1;
        t = NumberText(FieldValue, decimals, width, dec, ThousandSeparator());
    }

    // The committed text is already in the locale's format; it is not normalised again (the
    // normalising would clear blanks and currency signs, and drop the sign of whole numbers).
    const bool wholeSelected = hasSelectedText() && selectedText() == text();
    FWritingText = true;
    setText(t);
    FWritingText = false;
    FTyped = false;
    if (wholeSelected)
        selectAll();
    else
        setCursorPosition(0);
}

void TNumEditX::ParseText()
{
    const QChar dec = DecimalSeparator();
    const QString t = text();
    const bool negative = t.contains(QChar('-')) || t.contains(QChar('('));
    std::string kept;
    for (QChar c : t) {
        if (IsDigit(c))
            kept += static_cast<char>(c.unicode());
        else if (c == dec)
            kept += '.';
    }
    long double v = 0;
    const auto r = std::from_chars(kept.data(), kept.data() + kept.size(), v, std::chars_format::fixed);
    // The value is kept and stored as a double: a number beyond its range (a few hundred digits)
    // or too small for it to tell from zero is refused like any unreadable text.
    const bool outOfRange = !(std::fabs(v) <= DBL_MAX) || (v != 0 && static_cast<double>(v) == 0.0);
    if (kept.empty() || r.ec != std::errc() || r.ptr != kept.data() + kept.size() || outOfRange) {
        QApplication::beep();
        return;
    }
    if (negative && v != 0)
        v = -v;
    FieldValue = v;
    SetValue(v);
}

QString TNumEditX::TextToValue(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (IsDigit(c))
            digits += c;
    while (digits.size() > 1 && digits.startsWith(QChar('0')))
        digits.remove(0, 1);
    return digits;
}

std::pair<int, int> TNumEditX::InsertedRange(const QString& before, const QString& after) const
{
    const EditState& b = FBeforeEvent;
    if (b.text == before) {
        const int from = b.selectionStart >= 0 ? b.selectionStart : b.cursor;
        const int to = from + int(after.size()) - (int(before.size()) - b.selectionLength);
        if (from <= to && to <= after.size() && QStringView(after).left(from) == QStringView(before).left(from))
            return {from, to};
    }
    return {0, int(after.size())};  // set from outside: all of it is new
}

bool TNumEditX::event(QEvent* e)
{
    FBeforeEvent = {text(), selectionStart(), selectionLength(), cursorPosition()};
    return QLineEdit::event(e);
}

void TNumEditX::Normalise(const QString& t)
{
    const bool outer = std::exchange(FNormalising, true);
    setText(t);
    FNormalising = outer;
}

void TNumEditX::Change()
{
    const QString before = std::exchange(FLastText, text());
    if (FWritingText)
        return;
    const QChar dec = DecimalSeparator();
    const QChar grp = ThousandSeparator();
    const int s = cursorPosition();
    const QString t = text();
    const int n = t.size();

    // A pasted "." stands for the decimal separator. Where the locale groups thousands with "."
    // only the points just inserted are meant so: those the edit grouped the text with itself
    // stay grouping (typing 1234 gives 1.234, which must not turn into 1,234).
    if (!FNormalising && !t.contains(dec) && t.contains(QChar('.'))) {
        QString mapped = t;
        const auto [from, to] = grp == QChar('.') ? InsertedRange(before, t) : std::pair<int, int>(0, n);
        for (int i = from; i < to; ++i)
            if (mapped.at(i) == QChar('.'))
                mapped[i] = dec;
        if (mapped != t) {
            Normalise(mapped);
            if (text() == mapped)
                setCursorPosition(s);
            return;
        }
    }
    for (QChar c : t) {
        if (!(IsDigit(c) || c == QChar('-') || c == dec || c == grp)) {
            Normalise(QString());
            return;
        }
    }
    if (t.contains(dec) || t.contains(grp) || t.isEmpty())
        return;

    const QString digits = TextToValue(t);
    if (digits.isEmpty())
        return;  // a lone "-": kept as typed until the edit is left
    const QString whole = Grouped(digits, grp);
    if (whole != t)
        Normalise(whole);
    setCursorPosition(qBound(0, s + (text().size() - n), text().size()));
}

void TNumEditX::ChangeOlder()
{
    if (FWritingText)
        return;
    const int s = cursorPosition();
    const QString t = text();
    const int n = t.size();
    if (t.contains(DecimalSeparator()) || t.isEmpty())
        return;
    const QString digits = TextToValue(t);
    if (digits.isEmpty())
        return;
    const QString whole = Grouped(digits, ThousandSeparator());
    if (whole != t)
        setText(whole);
    setCursorPosition(qBound(0, s + (text().size() - n), text().size()));
}

void TNumEditX::keyPressEvent(QKeyEvent* e)
{
    // The platform's editing shortcuts are no typed characters; what they put into the text
    // (a paste, an undo) still passes Change().
    for (QKeySequence::StandardKey k : {QKeySequence::SelectAll, QKeySequence::Cut, QKeySequence::Copy,
             QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
        if (e->matches(k)) {
            QLineEdit::keyPressEvent(e);
            return;
        }
    QChar ch;
    if (!KeyCharacter(e, ch)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->modifiers() & Qt::AltModifier && !(e->modifiers() & Qt::ControlModifier)) {
        e->ignore();  // menu mnemonics, never typed into the edit
        return;
    }
    const char16_t c = ch.unicode();
    const bool passes = IsDigit(ch) || c == u'-' || c == 0x08 || c == 0x0D
                        || c == 0x1B || c == 0x09;  // Esc and Tab type nothing: left to the window
    if (passes) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QChar dec = DecimalSeparator();
    if ((c == u',' || c == u'.') && !text().contains(dec)) {
        QKeyEvent mapped(e->type(), e->key(), e->modifiers(), QString(dec), e->isAutoRepeat(),
                         e->count());
        QLineEdit::keyPressEvent(&mapped);
        return;
    }
    e->accept();  // dropped
}

void TNumEditX::inputMethodEvent(QInputMethodEvent* e)
{
    // Composed characters pass the same filter as typed ones.
    const QString commit = e->commitString();
    if (commit.isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    const QChar dec = DecimalSeparator();
    bool hasDec = text().contains(dec);
    QString kept;
    for (QChar c : commit) {
        if (IsDigit(c) || c == QChar('-')) {
            kept += c;
        } else if ((c == QChar(',') || c == QChar('.')) && !hasDec) {
            kept += dec;
            hasDec = true;
        }
    }
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TNumEditX::keyReleaseEvent(QKeyEvent* e)
{
    QLineEdit::keyReleaseEvent(e);
    emit KeyUp(e->key(), e->modifiers());
}

void TNumEditX::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    // The click that entered the edit would leave the caret where it hit a text that the entry
    // handler has just replaced: the new text stays selected whole, so typing replaces it.
    if (std::exchange(FSelectOnPress, false))
        selectAll();
    emit MouseDown(e->button(), e->modifiers());
}

namespace {
// Focus that moves to another window, a popup or the menu bar and comes back is no entering
// or leaving of the edit within its window.
bool LeavesWindow(Qt::FocusReason r)
{
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason;
}
}  // namespace

void TNumEditX::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (LeavesWindow(e->reason()))
        return;
    selectAll();
    const QString before = text();
    emit Enter();
    if (text() != before)
        selectAll();
    FSelectOnPress = e->reason() == Qt::MouseFocusReason && text() != before;
}

void TNumEditX::focusOutEvent(QFocusEvent* e)
{
    FSelectOnPress = false;
    const bool commit = !LeavesWindow(e->reason());
    if (commit) {
        // An untyped text is the value's own rendering, rounded to its digits: reading it back
        // would change a value set from code (a size converted to inch) in its last bits.
        if (FTyped)
            ParseText();
        UpdateText();
    }
    QLineEdit::focusOutEvent(e);
    if (commit)
        emit Exit();
}
