#pragma once
// The settings file: a text INI file that every call sees as it is on disk and that every write
// leaves on disk.
//
// Several holders share one file (the main window, the update-check thread, the plug-ins). The
// object keeps what it last read or wrote, and a call uses it only while the file's identity on
// disk (inode, size, modification and change times) is the one it was taken from, so a file is
// parsed once however many calls read it. A write changes one value and replaces the file
// atomically (a crash never leaves a half-written file), keeping its group and mode where the
// saver may; writes inside a TIniFile::Batch are kept and saved once, atomically, when the
// outermost batch ends. In a folder that takes no new file or refuses the replace (a sticky
// shared folder, a file mounted on its own), a writable file is written in place instead, while
// another program writing it in place waits: stopped between two steps, it reads as the old values
// or as the new ones; a refused write leaves it as it was, or says it may be damaged when the old
// bytes could not be put back; only a crash in the middle of the write itself can mix it.
// Section and key names compare without regard to letter case, and so does the file's own name
// when the exact spelling does not exist ("spirex.ini" finds "Spirex.ini").
//
// Values: text as is (UTF-8); integers in decimal, read also as "0x" hexadecimal; booleans "1"
// and "0", read as an integer where any non-zero value is true; numbers through a 64-bit double,
// 15 significant digits, the locale's decimal separator; dates in the locale's short date format
// with a four-digit year. A missing key or a text that does not convert reads as the caller's
// default. The locale is the application's default QLocale, looked up at each call.
//
// Every call holds a lock for its whole read or read-modify-write, so threads may share objects.
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

// A write the file system refused; the file on disk is left as it was, unless the message says it
// may be damaged.
class EIniFileException : public std::runtime_error {
public:
    explicit EIniFileException(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

class TIniFile {
public:
    explicit TIniFile(const QString& fileName);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    QString FileName() const;

    QString ReadString(const QString& section, const QString& ident, const QString& def) const;
    int ReadInteger(const QString& section, const QString& ident, int def) const;
    bool ReadBool(const QString& section, const QString& ident, bool def) const;
    long double ReadFloat(const QString& section, const QString& ident, long double def) const;
    QDate ReadDate(const QString& section, const QString& ident, const QDate& def) const;

    // Each write saves the file at once (inside a batch: when the batch ends); throws
    // EIniFileException when it cannot be saved, or when the file exists but cannot be read.
    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, int value);
    void WriteBool(const QString& section, const QString& ident, bool value);
    void WriteFloat(const QString& section, const QString& ident, long double value);
    void WriteDate(const QString& section, const QString& ident, const QDate& value);

    // A section "exists" when it holds at least one key: an empty [section] counts as missing.
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;
    QStringList ReadSection(const QString& section) const;
    QStringList ReadSections() const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);

    // The text conversions of numbers and dates, under the current default locale.
    static QString FloatToText(long double value);
    static bool TextToFloat(const QString& text, long double& value);
    static bool TextToInteger(const QString& text, int& value);
    static QString ShortDateFormat();

    // Many writes in a row (start-up, closing) saved as one: the writes of every thread through
    // this object are kept until the outermost batch ends, then the file is replaced once, with
    // the bytes the writes one by one would have left. Reads through this object see the kept
    // writes; other objects see the file. Should the file change on disk meanwhile, the kept
    // writes are made again on what it then holds. A batch whose writes change nothing saves
    // nothing.
    class Batch {
    public:
        explicit Batch(TIniFile& ini);
        // Ends the batch without Commit (an exception on its way): the save is still attempted,
        // its failure is dropped.
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch; the outermost one saves, and throws EIniFileException when it cannot.
        void Commit();

    private:
        TIniFile* FIni;
    };

    // For tests: the steps of a save where a test may step in.
    enum class SaveStep {
        Replace,        // the new file is written; its rename over the old one comes next
        WrittenInPlace, // the text is written over the old bytes; cutting the file comes next
    };
    // For tests: called at each step of every save, on the saving thread and under the lock that
    // every call holds (so it must not call a TIniFile); an errno it returns makes the step fail
    // with it, 0 lets the step go on. Empty by default.
    static void SetSaveHook(std::function<int(SaveStep)> hook);

    // What the object knows of its file (kept in the implementation).
    struct State;

private:
    void BeginBatch();
    void EndBatch();

    QString m_fileName;
    std::unique_ptr<State> m_state;
};
