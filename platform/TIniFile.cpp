#include "platform/TIniFile.h"

#include "platform/FileNames.h"

#define SI_NO_CONVERSION  // plain UTF-8 bytes in and out; QString does the decoding
#define SI_IMPLEMENTATION // Debian's header defines the members only on request (header-only use)
#include <SimpleIni.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One lock for every object: two objects on the same file (the main window's and a plug-in's)
// must not interleave their read-modify-write cycles either.
std::mutex& iniMutex()
{
    static std::mutex m;
    return m;
}

void configure(CSimpleIniA& ini)
{
    ini.SetUnicode(true); // a UTF-8 signature at the start is accepted and dropped
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetQuotes(false);
    ini.SetSpaces(false); // "key=value", as other INI readers of the same file expect
}

// The file's bytes as they are (none for a missing file); false when an existing file cannot be read.
bool readBytes(const QString& path, QByteArray& data)
{
    data.clear();
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (!info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// A file that is missing or cannot be read holds no values.
void load(const QString& path, CSimpleIniA& ini)
{
    configure(ini);
    QByteArray data;
    if (!readBytes(path, data) || data.isEmpty())
        return;
    // The parser stops at a NUL byte; read past it as a blank, as the editor below does.
    data.replace('\0', ' ');
    ini.LoadData(data.constData(), static_cast<size_t>(data.size()));
}

// An editor of the file's lines for the writes. It changes only the lines a write concerns and
// keeps every other byte as it was: lines the reader skips (broken headers, text without "=",
// stray NUL or binary bytes) and comments stay where they are, so a rewrite never loses what a
// reader could not make sense of. Lines are recognised exactly as the reader (SimpleIni) does:
// a line ends at "\n", "\r\n" or "\r"; leading blanks are skipped; ";" and "#" start comments;
// "[" name "]" is a header (the rest of the line ignored); key "=" value is a key; blanks around
// names are trimmed; names compare without regard to the case of A to Z.
class IniLines {
public:
    explicit IniLines(const QByteArray& data)
    {
        qsizetype start = 0;
        // The UTF-8 signature belongs to no line.
        if (data.startsWith("\xEF\xBB\xBF")) {
            bom_ = true;
            start = 3;
        }
        while (start < data.size()) {
            qsizetype end = start;
            while (end < data.size() && data[end] != '\n' && data[end] != '\r')
                ++end;
            qsizetype next = end;
            if (next < data.size())
                next += (data[next] == '\r' && next + 1 < data.size() && data[next + 1] == '\n') ? 2 : 1;
            lines_.push_back(Line{data.mid(start, end - start), data.mid(end, next - end), Kind::Other, QByteArray()});
            start = next;
        }
        for (Line& line : lines_)
            classify(line);
    }

    QByteArray Bytes() const
    {
        QByteArray out = bom_ ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        for (const Line& line : lines_)
            out += line.text + line.end;
        return out;
    }

    void SetValue(const QByteArray& section, const QByteArray& key, const QByteArray& value)
    {
        int lastKey = -1;     // the key's last line in the section: the one the reader keeps
        int sectionEnd = -1;  // where a new key goes: after the last key (or header) of the section
        forSection(section, [&](int i) {
            const Line& line = lines_[i];
            if (line.kind == Kind::Key && same(line.name, key))
                lastKey = i;
            if (line.kind == Kind::Key || line.kind == Kind::Header)
                sectionEnd = i;
        });
        if (lastKey >= 0) {
            lines_[lastKey].text = lines_[lastKey].name + '=' + value;
            return;
        }
        const Line added{key + '=' + value, "\n", Kind::Key, key};
        if (sectionEnd >= 0) {
            insertAfter(sectionEnd, added);
            return;
        }
        // A new section at the end, after a blank line.
        if (!lines_.empty() && lines_.back().end.isEmpty())
            lines_.back().end = "\n";
        if (!lines_.empty())
            lines_.push_back(Line{QByteArray(), "\n", Kind::Blank, QByteArray()});
        lines_.push_back(Line{'[' + section + ']', "\n", Kind::Header, section});
        lines_.push_back(added);
    }

    // Removes the section's headers and keys (every occurrence); the comments and blank lines just
    // before a following header stay with it. Returns whether anything was removed.
    bool EraseSection(const QByteArray& section)
    {
        std::vector<bool> drop(lines_.size(), false);
        bool any = false;
        forSection(section, [&](int i) {
            drop[static_cast<size_t>(i)] = true;
            any = true;
        });
        if (!any)
            return false;
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].kind != Kind::Header || drop[i])
                continue;
            for (size_t j = i; j-- > 0 && drop[j] && (lines_[j].kind == Kind::Comment || lines_[j].kind == Kind::Blank);)
                drop[j] = false;
        }
        removeWhere(drop);
        return true;
    }

    bool DeleteKey(const QByteArray& section, const QByteArray& key)
    {
        std::vector<bool> drop(lines_.size(), false);
        bool any = false;
        forSection(section, [&](int i) {
            if (lines_[i].kind == Kind::Key && same(lines_[i].name, key)) {
                drop[static_cast<size_t>(i)] = true;
                any = true;
            }
        });
        removeWhere(drop);
        return any;
    }

private:
    enum class Kind { Blank, Comment, Header, Key, Other };
    struct Line {
        QByteArray text; // without its line end
        QByteArray end;  // "\n", "\r\n", "\r" or nothing on the last line
        Kind kind = Kind::Other;
        QByteArray name; // of a header or a key, trimmed
    };

    static bool blank(char c) { return c == ' ' || c == '\t' || c == '\0'; }

    static QByteArray trimmedEnd(QByteArray s)
    {
        while (!s.isEmpty() && blank(s.back()))
            s.chop(1);
        return s;
    }

    static bool same(const QByteArray& a, const QByteArray& b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (x >= 'A' && x <= 'Z')
                x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z')
                y = static_cast<char>(y - 'A' + 'a');
            if (x != y)
                return false;
        }
        return true;
    }

    static void classify(Line& line)
    {
        qsizetype i = 0;
        const QByteArray& t = line.text;
        while (i < t.size() && blank(t[i]))
            ++i;
        if (i == t.size()) {
            line.kind = Kind::Blank;
        } else if (t[i] == ';' || t[i] == '#') {
            line.kind = Kind::Comment;
        } else if (t[i] == '[') {
            ++i;
            while (i < t.size() && blank(t[i]))
                ++i;
            const qsizetype close = t.indexOf(']', i);
            if (close >= 0) {
                line.kind = Kind::Header;
                line.name = trimmedEnd(t.mid(i, close - i));
            }
        } else {
            const qsizetype eq = t.indexOf('=', i);
            if (eq > i) {
                line.kind = Kind::Key;
                line.name = trimmedEnd(t.mid(i, eq - i));
            }
        }
        line.name.replace('\0', ' ');
    }

    // Calls f for every line of every occurrence of the section: its header and its body. The
    // section "" is what stands before the first header.
    template <class F>
    void forSection(const QByteArray& section, F f) const
    {
        bool inside = section.isEmpty();
        for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
            if (lines_[static_cast<size_t>(i)].kind == Kind::Header)
                inside = same(lines_[static_cast<size_t>(i)].name, section);
            if (inside)
                f(i);
        }
    }

    void insertAfter(int i, const Line& line)
    {
        Line& before = lines_[static_cast<size_t>(i)];
        if (before.end.isEmpty())
            before.end = "\n";
        lines_.insert(lines_.begin() + i + 1, line);
    }

    void removeWhere(const std::vector<bool>& drop)
    {
        std::vector<Line> kept;
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (!drop[i])
                kept.push_back(lines_[i]);
        }
        lines_.swap(kept);
    }

    bool bom_ = false;
    std::vector<Line> lines_;
};

[[noreturn]] void refuse(const QString& path)
{
    throw EIniFileException(QStringLiteral("Unable to write to %1").arg(path));
}

// Writes the whole file to a temporary beside it and renames it into place. Unbuffered, so that
// a short write (disk full, size limit) is seen here: a buffered QSaveFile flushes only inside
// commit() and still renames a truncated file into place when that flush fails.
void save(const QByteArray& text, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        refuse(path);
    const auto size = static_cast<qint64>(text.size());
    bool written = file.write(text.data(), size) == size;
    // commit() ignores a failed sync; a file system that defers its errors reports them here.
    if (written && ::fsync(file.handle()) != 0 && (errno == EIO || errno == ENOSPC || errno == EDQUOT))
        written = false;
    if (!written) {
        file.cancelWriting();
        refuse(path);
    }
    if (!file.commit())
        refuse(path);
}

std::string utf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

// A line break inside a value would start a new line of the file and break its structure.
QByteArray valueText(QString value)
{
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value.toUtf8();
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The value of a hexadecimal digit, or -1.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

EIniFileException::EIniFileException(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

TIniFile::TIniFile(const QString& fileName)
    : m_fileName(fileName)
{
}

QString TIniFile::FileName() const
{
    return m_fileName;
}

QString TIniFile::ReadString(const QString& section, const QString& ident, const QString& def) const
{
    std::lock_guard lock(iniMutex());
    CSimpleIniA ini;
    load(ExistingFileName(m_fileName), ini);
    const char* value = ini.GetValue(utf8(section).c_str(), utf8(ident).c_str(), nullptr);
    return value ? QString::fromUtf8(value) : def;
}

int TIniFile::ReadInteger(const QString& section, const QString& ident, int def) const
{
    const QString text = ReadString(section, ident, QString());
    int value = 0;
    return TextToInteger(text, value) ? value : def;
}

bool TIniFile::ReadBool(const QString& section, const QString& ident, bool def) const
{
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

long double TIniFile::ReadFloat(const QString& section, const QString& ident, long double def) const
{
    const QString text = ReadString(section, ident, QString());
    long double value = 0;
    return TextToFloat(text, value) ? value : def;
}

QDate TIniFile::ReadDate(const QString& section, const QString& ident, const QDate& def) const
{
    const QString text = ReadString(section, ident, QString()).trimmed();
    if (text.isEmpty())
        return def;
    const QDate date = QLocale().toDate(text, ShortDateFormat());
    return date.isValid() ? date : def;
}

void TIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    std::lock_guard lock(iniMutex());
    const QString path = ExistingFileName(m_fileName);
    QByteArray data;
    // An existing file that cannot be read is never replaced: its contents would be lost.
    if (!readBytes(path, data))
        refuse(path);
    IniLines lines(data);
    lines.SetValue(section.toUtf8(), ident.toUtf8(), valueText(value));
    save(lines.Bytes(), path);
}

void TIniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString& section, const QString& ident, long double value)
{
    // A value beyond the double range or not a number is written empty, so that it reads back as
    // the reader's default instead of a text such as "INF" reaching the file.
    if (!std::isfinite(static_cast<double>(value)))
        WriteString(section, ident, QString());
    else
        WriteString(section, ident, FloatToText(value));
}

void TIniFile::WriteDate(const QString& section, const QString& ident, const QDate& value)
{
    WriteString(section, ident, value.isValid() ? QLocale().toString(value, ShortDateFormat()) : QString());
}

bool TIniFile::SectionExists(const QString& section) const
{
    std::lock_guard lock(iniMutex());
    CSimpleIniA ini;
    load(ExistingFileName(m_fileName), ini);
    return ini.GetSectionSize(utf8(section).c_str()) > 0;
}

bool TIniFile::ValueExists(const QString& section, const QString& ident) const
{
    std::lock_guard lock(iniMutex());
    CSimpleIniA ini;
    load(ExistingFileName(m_fileName), ini);
    return ini.GetValue(utf8(section).c_str(), utf8(ident).c_str(), nullptr) != nullptr;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    std::lock_guard lock(iniMutex());
    CSimpleIniA ini;
    load(ExistingFileName(m_fileName), ini);
    CSimpleIniA::TNamesDepend keys;
    QStringList result;
    if (!ini.GetAllKeys(utf8(section).c_str(), keys))
        return result;
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    for (const auto& key : keys)
        result << QString::fromUtf8(key.pItem);
    return result;
}

QStringList TIniFile::ReadSections() const
{
    std::lock_guard lock(iniMutex());
    CSimpleIniA ini;
    load(ExistingFileName(m_fileName), ini);
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList result;
    for (const auto& section : sections) {
        if (*section.pItem) // keys above the first header belong to no section
            result << QString::fromUtf8(section.pItem);
    }
    return result;
}

void TIniFile::EraseSection(const QString& section)
{
    std::lock_guard lock(iniMutex());
    const QString path = ExistingFileName(m_fileName);
    QByteArray data;
    if (!readBytes(path, data))
        refuse(path);
    IniLines lines(data);
    if (lines.EraseSection(section.toUtf8()))
        save(lines.Bytes(), path);
}

void TIniFile::DeleteKey(const QString& section, const QString& ident)
{
    std::lock_guard lock(iniMutex());
    const QString path = ExistingFileName(m_fileName);
    QByteArray data;
    if (!readBytes(path, data))
        refuse(path);
    IniLines lines(data);
    if (lines.DeleteKey(section.toUtf8(), ident.toUtf8()))
        save(lines.Bytes(), path);
}

QString TIniFile::FloatToText(long double value)
{
    const double v = static_cast<double>(value);
    if (v == 0.0 || !std::isfinite(v))
        return QStringLiteral("0");

    // 15 significant digits, correctly rounded, independent of the C library's locale.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string digits;
    for (size_t i = 0; i < ePos; ++i) {
        if (sci[i] != '.')
            digits += sci[i];
    }
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const QString sep = QLocale().decimalPoint();
    const QString d = QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
    QString text = v < 0 ? QStringLiteral("-") : QString();
    if (exponent >= -5 && exponent <= 14) {
        if (exponent >= 0) {
            const QString intPart = d.left(exponent + 1).leftJustified(exponent + 1, QLatin1Char('0'));
            const QString frac = d.mid(exponent + 1);
            text += intPart;
            if (!frac.isEmpty())
                text += sep + frac;
        } else {
            text += QLatin1Char('0') + sep + QString(-exponent - 1, QLatin1Char('0')) + d;
        }
    } else {
        text += d.left(1);
        if (d.size() > 1)
            text += sep + d.mid(1);
        text += QLatin1Char('E') + QString::number(exponent);
    }
    return text;
}

// [+|-] digits [sep digits] [E|e [+|-] digits], with the current locale's decimal separator;
// at least one digit in the mantissa. Nothing else is accepted (no group separators).
bool TIniFile::TextToFloat(const QString& text, long double& value)
{
    const QString t = text.trimmed();
    const QString sep = QLocale().decimalPoint();
    std::string ascii;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        if (t[i] == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    int mantissaDigits = 0;
    for (; i < t.size() && isDigit(t[i]); ++i, ++mantissaDigits)
        ascii += static_cast<char>(t[i].unicode());
    if (!sep.isEmpty() && QStringView(t).mid(i).startsWith(sep)) {
        ascii += '.';
        i += sep.size();
        for (; i < t.size() && isDigit(t[i]); ++i, ++mantissaDigits)
            ascii += static_cast<char>(t[i].unicode());
    }
    if (mantissaDigits == 0)
        return false;
    if (i < t.size() && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
        ascii += 'e';
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ascii += static_cast<char>(t[i++].unicode());
        int expDigits = 0;
        for (; i < t.size() && isDigit(t[i]); ++i, ++expDigits)
            ascii += static_cast<char>(t[i].unicode());
        if (expDigits == 0)
            return false;
    }
    if (i != t.size())
        return false;
    long double parsed = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
    // Numbers are stored as doubles: a text beyond their range is as unreadable as one beyond
    // the long double's, and must not feed a calculation.
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size() || !(std::fabs(parsed) <= DBL_MAX))
        return false;
    value = parsed;
    return true;
}

// [+|-] decimal digits, or [+|-] "0x" hexadecimal digits; the value must fit an int.
bool TIniFile::TextToInteger(const QString& text, int& value)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i + 1 < t.size() && t[i] == QLatin1Char('0') && (t[i + 1] == QLatin1Char('x') || t[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    if (i == t.size())
        return false;
    long long magnitude = 0;
    for (; i < t.size(); ++i) {
        const int digit = hexValue(t[i]);
        if (digit < 0 || digit >= base)
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT_MIN || signedValue > INT_MAX)
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

// The locale's short date format with the year always in four digits: a two-digit year would
// read back in the wrong century.
QString TIniFile::ShortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
        format.replace(twoDigitYear, QStringLiteral("yyyy"));
    }
    return format;
}
