#include "platform/TIniFile.h"

#include "platform/FileNames.h"

#define SI_NO_CONVERSION  // plain UTF-8 bytes in and out; QString does the decoding
#define SI_IMPLEMENTATION // Debian's header defines the members only on request (header-only use)
#include <SimpleIni.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>
#include <utility>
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

// The reader's view of the file's bytes.
std::unique_ptr<CSimpleIniA> parse(QByteArray data)
{
    auto ini = std::make_unique<CSimpleIniA>();
    configure(*ini);
    if (data.isEmpty())
        return ini;
    // The parser stops at a NUL byte; read past it as a blank, as the editor below does.
    data.replace('\0', ' ');
    ini->LoadData(data.constData(), static_cast<size_t>(data.size()));
    return ini;
}

// An editor of the file's lines for the writes. It changes only the lines a write concerns and
// keeps every other byte as it was: lines the reader skips (broken headers, text without "=",
// stray NUL or binary bytes) and comments stay where they are, so a rewrite never loses what a
// reader could not make sense of. Lines are recognised exactly as the reader (SimpleIni) does:
// a line ends at "\n", "\r\n" or "\r"; leading blanks are skipped; ";" and "#" start comments;
// "[" name "]" is a header (the rest of the line ignored); key "=" value is a key; blanks around
// names are trimmed; names compare without regard to the case of A to Z.
//
// The lines are kept in runs that each start at a header (the first run: what stands before the
// first header), with an index of every section's runs, so that a write costs what its section
// holds, not what the file holds. Unchanged lines are views of the bytes read, so reading a large
// file into the editor allocates little.
class IniLines {
public:
    explicit IniLines(const QByteArray& data) { load(data); }

    QByteArray Bytes() const
    {
        qsizetype size = bom_ ? 3 : 0;
        for (const Run& run : runs_)
            for (const Line& line : run)
                size += line.text.size() + line.end.size();
        QByteArray out;
        out.reserve(size);
        if (bom_)
            out += "\xEF\xBB\xBF";
        for (const Run& run : runs_)
            for (const Line& line : run) {
                out += line.text;
                out += line.end;
            }
        return out;
    }

    void SetValue(const QByteArray& section, const QByteArray& key, const QByteArray& value)
    {
        Section* known = find(section);
        if (known) {
            // The key's last line in the section is the one the reader keeps.
            const QHash<QByteArray, Place>& keys = keysOf(*known);
            const auto k = keys.constFind(lower(key));
            if (k != keys.constEnd()) {
                Line& line = at(*k);
                line.text = line.name + '=' + value;
                return;
            }
        }
        const Line added = classified(key + '=' + value, "\n");
        if (known && known->end.run >= 0) {
            // After the section's last key (or header): what follows it there is no key, so no
            // place in the index moves.
            Run& run = runs_[static_cast<size_t>(known->end.run)];
            Line& before = run[static_cast<size_t>(known->end.line)];
            if (before.end.isEmpty())
                before.end = "\n";
            run.insert(run.begin() + known->end.line + 1, added);
            ++known->end.line;
        } else {
            // A new section at the end, after a blank line.
            if (Line* last = lastLine()) {
                if (last->end.isEmpty())
                    last->end = "\n";
                runs_.back().push_back(Line{QByteArray(), "\n", Kind::Blank, QByteArray()});
            }
            runs_.push_back(Run{classified('[' + section + ']', "\n"), added});
            indexRun(static_cast<int>(runs_.size()) - 1);
            known = find(section);
        }
        // A name the reader would cut or read otherwise (a line break, "=" or blanks in it) is
        // read back from the text, as the next reader of the file will.
        if (!(added.kind == Kind::Key && added.name == key && known && known->end.run >= 0)
            || section.contains('\n') || section.contains('\r') || key.contains('\n') || key.contains('\r')) {
            load(Bytes());
            return;
        }
        keysOf(*known).insert(lower(key), known->end);
    }

    // Removes the section's headers and keys (every occurrence); the comments and blank lines just
    // before a following header stay with it. Returns whether anything was removed.
    bool EraseSection(const QByteArray& section)
    {
        std::vector<Line> lines = flat();
        std::vector<bool> drop(lines.size(), false);
        bool any = false;
        forSection(lines, section, [&](size_t i) {
            drop[i] = true;
            any = true;
        });
        if (!any)
            return false;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind != Kind::Header || drop[i])
                continue;
            for (size_t j = i; j-- > 0 && drop[j] && (lines[j].kind == Kind::Comment || lines[j].kind == Kind::Blank);)
                drop[j] = false;
        }
        assign(removeWhere(lines, drop));
        return true;
    }

    bool DeleteKey(const QByteArray& section, const QByteArray& key)
    {
        std::vector<Line> lines = flat();
        std::vector<bool> drop(lines.size(), false);
        bool any = false;
        forSection(lines, section, [&](size_t i) {
            if (lines[i].kind == Kind::Key && same(lines[i].name, key)) {
                drop[i] = true;
                any = true;
            }
        });
        if (any)
            assign(removeWhere(lines, drop));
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
    using Run = std::vector<Line>;
    struct Place {
        int run = -1;
        int line = -1;
    };
    struct Section {
        std::vector<int> runs;         // the runs of its occurrences
        Place end;                     // the last key or header of the section
        bool keyed = false;            // keys below is filled (on the first write to the section)
        QHash<QByteArray, Place> keys; // by lower-case name: the last line of each key
    };

    static bool blank(char c) { return c == ' ' || c == '\t' || c == '\0'; }

    // Names compare without regard to the case of A to Z only, as the reader compares them.
    static QByteArray lower(QByteArray s)
    {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return s;
    }

    static bool same(const QByteArray& a, const QByteArray& b) { return a.size() == b.size() && lower(a) == lower(b); }

    // The line's kind and name. The name of a line read from the file is a view of its bytes;
    // any other line's text may be replaced later, so its name is a copy.
    static Line classified(const QByteArray& text, const QByteArray& end, bool view = false)
    {
        Line line{text, end, Kind::Other, QByteArray()};
        const QByteArray& t = line.text;
        auto name = [&t, view](qsizetype from, qsizetype to) {
            while (to > from && blank(t[to - 1]))
                --to;
            QByteArray n = view ? QByteArray::fromRawData(t.constData() + from, to - from)
                                : QByteArray(t.constData() + from, to - from);
            if (n.contains('\0')) {
                n.detach();
                n.replace('\0', ' ');
            }
            return n;
        };
        qsizetype i = 0;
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
                line.name = name(i, close);
            }
        } else {
            const qsizetype eq = t.indexOf('=', i);
            if (eq > i) {
                line.kind = Kind::Key;
                line.name = name(i, eq);
            }
        }
        return line;
    }

    // Reads the lines of data; they stay views of it, so it is kept with them.
    void load(const QByteArray& data)
    {
        std::vector<Run> runs(1);
        qsizetype start = 0;
        // The UTF-8 signature belongs to no line.
        bom_ = data.startsWith("\xEF\xBB\xBF");
        if (bom_)
            start = 3;
        const char* p = data.constData();
        while (start < data.size()) {
            qsizetype end = start;
            while (end < data.size() && p[end] != '\n' && p[end] != '\r')
                ++end;
            qsizetype next = end;
            if (next < data.size())
                next += (p[next] == '\r' && next + 1 < data.size() && p[next + 1] == '\n') ? 2 : 1;
            Line line = classified(QByteArray::fromRawData(p + start, end - start),
                                   QByteArray::fromRawData(p + end, next - end), true);
            if (line.kind == Kind::Header)
                runs.emplace_back();
            runs.back().push_back(std::move(line));
            start = next;
        }
        adopt(runs);
        runs.clear(); // the old lines, which may be views of the old bytes, before those go
        data_ = data;
    }

    std::vector<Line> flat() const
    {
        std::vector<Line> lines;
        for (const Run& run : runs_)
            lines.insert(lines.end(), run.begin(), run.end());
        return lines;
    }

    // Cuts the lines into runs at each header.
    void assign(std::vector<Line> lines)
    {
        std::vector<Run> runs(1);
        for (Line& line : lines) {
            if (line.kind == Kind::Header)
                runs.emplace_back();
            runs.back().push_back(std::move(line));
        }
        adopt(runs);
    }

    // Takes the runs (the old ones go back in their place, to be released) and indexes them.
    void adopt(std::vector<Run>& runs)
    {
        runs_.swap(runs);
        sections_.clear();
        for (int r = 0; r < static_cast<int>(runs_.size()); ++r)
            indexRun(r);
    }

    void indexRun(int r)
    {
        const Run& run = runs_[static_cast<size_t>(r)];
        // The first run has no header: it is the section "", as is every header without a name.
        Section& section = sections_[r == 0 ? QByteArray() : lower(run.front().name)];
        section.runs.push_back(r);
        for (int i = static_cast<int>(run.size()); i-- > 0;) {
            const Kind kind = run[static_cast<size_t>(i)].kind;
            if (kind == Kind::Key || kind == Kind::Header) {
                section.end = Place{r, i};
                break;
            }
        }
        if (section.keyed)
            addKeys(section, r);
    }

    void addKeys(Section& section, int r)
    {
        const Run& run = runs_[static_cast<size_t>(r)];
        for (int i = 0; i < static_cast<int>(run.size()); ++i)
            if (run[static_cast<size_t>(i)].kind == Kind::Key)
                section.keys.insert(lower(run[static_cast<size_t>(i)].name), Place{r, i});
    }

    QHash<QByteArray, Place>& keysOf(Section& section)
    {
        if (!section.keyed) {
            section.keyed = true;
            for (int r : section.runs)
                addKeys(section, r);
        }
        return section.keys;
    }

    Section* find(const QByteArray& section)
    {
        const auto it = sections_.find(lower(section));
        return it == sections_.end() ? nullptr : &*it;
    }

    Line& at(Place p) { return runs_[static_cast<size_t>(p.run)][static_cast<size_t>(p.line)]; }

    Line* lastLine()
    {
        for (auto run = runs_.rbegin(); run != runs_.rend(); ++run)
            if (!run->empty())
                return &run->back();
        return nullptr;
    }

    // Calls f for every line of every occurrence of the section: its header and its body. The
    // section "" is what stands before the first header.
    template <class F>
    static void forSection(const std::vector<Line>& lines, const QByteArray& section, F f)
    {
        bool inside = section.isEmpty();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind == Kind::Header)
                inside = same(lines[i].name, section);
            if (inside)
                f(i);
        }
    }

    static std::vector<Line> removeWhere(std::vector<Line>& lines, const std::vector<bool>& drop)
    {
        std::vector<Line> kept;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!drop[i])
                kept.push_back(std::move(lines[i]));
        }
        return kept;
    }

    QByteArray data_; // the bytes the unchanged lines are views of
    bool bom_ = false;
    std::vector<Run> runs_;
    QHash<QByteArray, Section> sections_;
};

[[noreturn]] void refuse(const QString& path)
{
    throw EIniFileException(QStringLiteral("Unable to write to %1").arg(path));
}

// A write in place that failed and could not put the old bytes back either.
[[noreturn]] void refuseDamaged(const QString& path)
{
    throw EIniFileException(QStringLiteral("Unable to write to %1; the file may be damaged").arg(path));
}

std::function<int(TIniFile::SaveStep)>& saveHook()
{
    static std::function<int(TIniFile::SaveStep)> hook;
    return hook;
}

// The error a test makes the step fail with; 0 in normal use. Called under the lock.
int stepFault(TIniFile::SaveStep step)
{
    const auto& hook = saveHook();
    return hook ? hook(step) : 0;
}

// A failed sync that loses data; commit() ignores them, and a file system that defers its errors
// reports them only here.
bool syncFailed(int fd)
{
    return ::fsync(fd) != 0 && (errno == EIO || errno == ENOSPC || errno == EDQUOT);
}

bool writeAt(int fd, const char* data, size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
        at += n;
    }
    return true;
}

bool readAll(int fd, QByteArray& data)
{
    data.clear();
    char buf[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buf, sizeof buf, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        data.append(buf, n);
        at += n;
    }
}

// Room for a text longer than the file, taken before a byte of the file changes. A file system
// without reservations takes its chances in the write.
bool reserve(int fd, qsizetype size, qsizetype held)
{
    return size <= held || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0
        || (errno != ENOSPC && errno != EDQUOT && errno != EFBIG);
}

// Makes another writer in place of the file (a second copy of the program closing at the same
// time) wait until this one is done: its longer text, written between this write and this cut,
// would be cut short. A file system without locks is written unlocked.
void lockOut(int fd)
{
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// Cuts the file to the size, unless it has that size already: a file system that refuses to cut
// still takes a text as long as the old one or longer, and the old bytes back over a shorter one.
bool cut(int fd, qsizetype size)
{
    struct stat st {};
    return (::fstat(fd, &st) == 0 && st.st_size == size) || ::ftruncate(fd, static_cast<off_t>(size)) == 0;
}

// How a write in place ended: the file holds the text, or is as it was, or neither is sure.
enum class InPlace { Written, Refused, Damaged };

// Writes the text over the file's own bytes, for a folder that takes no new file (an install
// folder) or refuses the replace (a shared one), while the file itself may be written. This cannot
// be atomic as a replace is, so it comes as close as it can: room for a longer text is reserved
// first; a shorter one is written padded with blank lines to the old length before the file is
// cut, so that the old tail never follows the new text, where its keys would override the new
// values; a write that fails part-way puts the old bytes back. Only a crash in the middle of the
// write can leave a mixed file. The file is locked from the read of its old bytes to the end.
InPlace overwrite(const QString& path, const QByteArray& text)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return InPlace::Refused;
    lockOut(fd);
    QByteArray old;
    InPlace result = InPlace::Refused;
    if (readAll(fd, old) && reserve(fd, text.size(), old.size())) {
        QByteArray padded = text;
        if (padded.size() < old.size())
            padded.append(old.size() - padded.size(), '\n');
        const bool written = writeAt(fd, padded.constData(), static_cast<size_t>(padded.size()), 0)
                          && stepFault(TIniFile::SaveStep::WrittenInPlace) == 0
                          && cut(fd, text.size()) && !syncFailed(fd);
        if (written) {
            result = InPlace::Written;
        } else {
            // Within the old length, where the space is the file's already.
            const bool restored = writeAt(fd, old.constData(), static_cast<size_t>(old.size()), 0)
                               && cut(fd, old.size()) && !syncFailed(fd);
            if (!restored)
                result = InPlace::Damaged;
        }
    }
    ::close(fd);
    return result;
}

// A replace makes a new file: the saver's own, in the saver's group, so the other members of a
// group that shares the file would lose it. The new file takes the old one's mode from QSaveFile,
// and here its owner (only root may) and group (where the saver belongs to it); what the saver
// may not keep stays as made, which the saver can still read and write, so a refusal is no
// failure.
void keepAccess(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

// The folder takes the new file but refuses it the old one's place: a sticky shared folder and
// another user's file (EPERM), a file mounted on its own (EBUSY), a file system that will not
// rename onto it (EXDEV).
bool replaceRefused(int error)
{
    return error == EPERM || error == EBUSY || error == EXDEV;
}

// Writes the whole file to a temporary beside it and renames it into place. Unbuffered, so that
// a short write (disk full, size limit) is seen here: a buffered QSaveFile flushes only inside
// commit() and still renames a truncated file into place when that flush fails. The path then
// names a new file: a hard link elsewhere to the old one keeps the old contents, and extended
// attributes (ACLs) are not carried over. A folder that takes no temporary, or refuses the
// rename, gets the file written in place.
void save(const QByteArray& text, const QString& path)
{
    struct stat old {};
    const bool existed = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    const auto writeInPlace = [&] {
        switch (existed && S_ISREG(old.st_mode) ? overwrite(path, text) : InPlace::Refused) {
        case InPlace::Written:
            return;
        case InPlace::Refused:
            refuse(path);
        case InPlace::Damaged:
            refuseDamaged(path);
        }
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        writeInPlace();
        return;
    }
    if (existed)
        keepAccess(file.handle(), old);
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || syncFailed(file.handle())) {
        file.cancelWriting();
        refuse(path);
    }
    const int fault = stepFault(TIniFile::SaveStep::Replace);
    if (fault != 0)
        file.cancelWriting();
    else if (file.commit())
        return;
    // The rename's errno: Qt's removal of its temporary after a failed rename succeeds and keeps it.
    const int error = fault != 0 ? fault : file.error() == QFileDevice::RenameError ? errno : 0;
    if (!replaceRefused(error))
        refuse(path);
    writeInPlace();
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

// What identifies one state of a file on disk. A rename (every save) gives a new inode; a change
// in place moves the times (to the nanosecond on current kernels, which give a change right after
// a look at the times a finer time than the clock tick).
struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec
            && mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.dev = st.st_dev;
    stamp.ino = st.st_ino;
    stamp.size = st.st_size;
    stamp.mtime = st.st_mtim;
    stamp.ctime = st.st_ctim;
    return stamp;
}

// A write the reader's view can take over without reading the file again: names and a value
// that the file's next reader would read back exactly as given.
bool plainWrite(const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    auto edgeBlank = [](const QByteArray& s) {
        return !s.isEmpty() && (s.front() == ' ' || s.front() == '\t' || s.back() == ' ' || s.back() == '\t');
    };
    auto anyOf = [](const QByteArray& s, const char* chars) {
        for (const char* c = chars; *c; ++c)
            if (s.contains(*c))
                return true;
        return false;
    };
    if (section.isEmpty() || key.isEmpty() || edgeBlank(section) || edgeBlank(key) || edgeBlank(value))
        return false;
    if (anyOf(section, "]\r\n") || anyOf(key, "=\r\n") || section.contains('\0') || key.contains('\0') || value.contains('\0'))
        return false;
    return key.front() != ';' && key.front() != '#' && key.front() != '[';
}

} // namespace

// What the object knows of its file: the bytes of one state on disk, the editor and the reader
// made from them on demand, and the writes of an open batch that are not on disk yet.
struct TIniFile::State {
    using Edit = std::function<bool(IniLines&)>;

    QString path;            // the file the rest belongs to; empty: nothing known
    FileStamp stamp;         // of that file when its bytes were read or written
    QByteArray disk;         // the bytes on disk
    std::unique_ptr<IniLines> editor;    // disk plus pending
    std::unique_ptr<CSimpleIniA> reader; // the reader's view of disk plus pending
    int batches = 0;
    std::vector<Edit> pending; // writes of the open batch, in order

    void Forget()
    {
        path.clear();
        disk.clear();
        editor.reset();
        reader.reset();
    }

    // Brings the state up to the file on disk (pending writes made again on it when it changed).
    // False when the file exists but cannot be read.
    bool Refresh(const QString& file)
    {
        const FileStamp now = stampOf(file);
        if (path == file && stamp == now)
            return true;
        QByteArray data;
        if (!readBytes(file, data)) {
            Forget();
            return false;
        }
        path = file;
        // A change between the stamp and the read gives a newer stamp: the next call reads again.
        stamp = now;
        disk = std::move(data);
        editor.reset();
        reader.reset();
        if (!pending.empty()) {
            IniLines& e = Editor();
            for (const Edit& edit : pending)
                edit(e);
        }
        return true;
    }

    IniLines& Editor()
    {
        if (!editor)
            editor = std::make_unique<IniLines>(disk);
        return *editor;
    }

    const CSimpleIniA& Reader()
    {
        if (!reader)
            reader = parse(pending.empty() || !editor ? disk : editor->Bytes());
        return *reader;
    }

    // The editor's bytes onto the disk, unless they are there already.
    void Save(bool always)
    {
        const QByteArray bytes = Editor().Bytes();
        if (!always && bytes == disk)
            return;
        try {
            save(bytes, path);
        } catch (...) {
            Forget();
            throw;
        }
        disk = bytes;
        stamp = stampOf(path);
    }
};


EIniFileException::EIniFileException(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

TIniFile::TIniFile(const QString& fileName)
    : m_fileName(fileName)
    , m_state(std::make_unique<State>())
{
}

TIniFile::~TIniFile() = default;

QString TIniFile::FileName() const
{
    return m_fileName;
}

namespace {

// Runs f on the reader's view of the file; a file that cannot be read holds no values.
template <class F>
auto withReader(TIniFile::State& state, const QString& fileName, F f)
{
    std::lock_guard lock(iniMutex());
    if (!state.Refresh(ExistingFileName(fileName))) {
        const std::unique_ptr<CSimpleIniA> none = parse(QByteArray());
        return f(*none);
    }
    return f(state.Reader());
}

// One write: the edit of the file's lines, and how the reader's view takes it over (false: it
// cannot, and is made anew from the lines when next needed).
void change(TIniFile::State& state, const QString& fileName, const std::function<bool(IniLines&)>& edit,
            const std::function<bool(CSimpleIniA&)>& mirror = {})
{
    std::lock_guard lock(iniMutex());
    const QString path = ExistingFileName(fileName);
    // An existing file that cannot be read is never replaced: its contents would be lost.
    if (!state.Refresh(path))
        refuse(path);
    if (!edit(state.Editor()))
        return; // nothing to remove: the file is not touched
    // The reader takes the write over when it reads it back unchanged; else it is made anew.
    if (state.reader && !(mirror && mirror(*state.reader)))
        state.reader.reset();
    if (state.batches > 0) {
        state.pending.push_back(edit);
        return;
    }
    state.Save(true);
}

} // namespace

QString TIniFile::ReadString(const QString& section, const QString& ident, const QString& def) const
{
    return withReader(*m_state, m_fileName, [&](const CSimpleIniA& ini) {
        const char* value = ini.GetValue(utf8(section).c_str(), utf8(ident).c_str(), nullptr);
        return value ? QString::fromUtf8(value) : def;
    });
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
    const QByteArray s = section.toUtf8(), k = ident.toUtf8(), v = valueText(value);
    change(*m_state, m_fileName, [=](IniLines& lines) {
        lines.SetValue(s, k, v);
        return true;
    }, [&](CSimpleIniA& ini) {
        return plainWrite(s, k, v) && ini.SetValue(s.constData(), k.constData(), v.constData()) >= 0;
    });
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
    return withReader(*m_state, m_fileName,
                      [&](const CSimpleIniA& ini) { return ini.GetSectionSize(utf8(section).c_str()) > 0; });
}

bool TIniFile::ValueExists(const QString& section, const QString& ident) const
{
    return withReader(*m_state, m_fileName, [&](const CSimpleIniA& ini) {
        return ini.GetValue(utf8(section).c_str(), utf8(ident).c_str(), nullptr) != nullptr;
    });
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    return withReader(*m_state, m_fileName, [&](const CSimpleIniA& ini) {
        CSimpleIniA::TNamesDepend keys;
        QStringList result;
        if (!ini.GetAllKeys(utf8(section).c_str(), keys))
            return result;
        keys.sort(CSimpleIniA::Entry::LoadOrder());
        for (const auto& key : keys)
            result << QString::fromUtf8(key.pItem);
        return result;
    });
}

QStringList TIniFile::ReadSections() const
{
    return withReader(*m_state, m_fileName, [&](const CSimpleIniA& ini) {
        CSimpleIniA::TNamesDepend sections;
        ini.GetAllSections(sections);
        sections.sort(CSimpleIniA::Entry::LoadOrder());
        QStringList result;
        for (const auto& section : sections) {
            if (*section.pItem) // keys above the first header belong to no section
                result << QString::fromUtf8(section.pItem);
        }
        return result;
    });
}

void TIniFile::EraseSection(const QString& section)
{
    const QByteArray s = section.toUtf8();
    change(*m_state, m_fileName, [=](IniLines& lines) { return lines.EraseSection(s); });
}

void TIniFile::DeleteKey(const QString& section, const QString& ident)
{
    const QByteArray s = section.toUtf8(), k = ident.toUtf8();
    change(*m_state, m_fileName, [=](IniLines& lines) { return lines.DeleteKey(s, k); });
}

void TIniFile::BeginBatch()
{
    std::lock_guard lock(iniMutex());
    ++m_state->batches;
}

void TIniFile::EndBatch()
{
    std::lock_guard lock(iniMutex());
    State& state = *m_state;
    if (--state.batches > 0 || state.pending.empty())
        return;
    const QString path = ExistingFileName(m_fileName);
    const bool current = state.Refresh(path);
    state.batches = 0;
    if (!current) {
        state.pending.clear();
        refuse(path);
    }
    try {
        state.Save(false);
    } catch (...) {
        state.pending.clear();
        throw;
    }
    state.pending.clear();
}

void TIniFile::SetSaveHook(std::function<int(SaveStep)> hook)
{
    std::lock_guard lock(iniMutex());
    saveHook() = std::move(hook);
}

TIniFile::Batch::Batch(TIniFile& ini)
    : FIni(&ini)
{
    FIni->BeginBatch();
}

TIniFile::Batch::~Batch()
{
    if (!FIni)
        return;
    try {
        FIni->EndBatch();
    } catch (const EIniFileException&) {
        // The exception that ends the scope is the one to report.
    }
}

void TIniFile::Batch::Commit()
{
    TIniFile* ini = std::exchange(FIni, nullptr);
    if (ini)
        ini->EndBatch();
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
