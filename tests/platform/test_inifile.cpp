#include "platform/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <functional>
#include <fcntl.h>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <thread>
#include <vector>

static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Permission checks in this thread as a user without privileges, for the scope. Root's checks
// refuse nothing, so root takes an unprivileged file-system identity (setfsuid, which also drops
// root's override of permissions, for this thread alone); any other user is checked as itself.
class Unprivileged {
public:
    static constexpr uid_t Nobody = 65534;

    Unprivileged()
    {
        if (!Root())
            return;
        setfsgid(Nobody);
        setfsuid(Nobody);
        // An invalid identity changes nothing and gives the one in effect.
        Acting = setfsuid(static_cast<uid_t>(-1)) == static_cast<int>(Nobody);
    }
    ~Unprivileged()
    {
        if (Root()) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    static bool Root() { return geteuid() == 0; }
    bool Acting = true; // false: root could not give up its privileges here

};

struct stat StatOf(const QString& file)
{
    struct stat st {};
    ::stat(QFile::encodeName(file).constData(), &st);
    return st;
}

// The save hook of TIniFile for the scope.
class SaveHook {
public:
    explicit SaveHook(std::function<int(TIniFile::SaveStep)> hook) { TIniFile::SetSaveHook(std::move(hook)); }
    ~SaveHook() { TIniFile::SetSaveHook(nullptr); }
    SaveHook(const SaveHook&) = delete;
    SaveHook& operator=(const SaveHook&) = delete;
};

// Runs f on a thread of its own whose every ftruncate fails (EPERM), as on a file system that
// cannot cut a file; false when the system lets no thread filter its calls.
template <class F>
bool WithoutCuts(F f)
{
    bool filtered = false;
    std::thread([&] {
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_ftruncate, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
        filtered = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
                && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
        if (filtered)
            f();
    }).join();
    return filtered;
}

// Every value a reader finds in the file, as "section/key=value".
QStringList ValuesIn(const QString& file)
{
    TIniFile ini(file);
    QStringList values;
    for (const QString& section : ini.ReadSections())
        for (const QString& key : ini.ReadSection(section))
            values << section + '/' + key + '=' + ini.ReadString(section, key, QString());
    return values;
}

class IniFileTest : public ::testing::Test {
protected:
    // Runs f with files limited to 1 KB (the disk refuses part-way); the message of the
    // EIniFileException it threw, empty when none.
    template <class F>
    static QString refusedBeyondOneKilobyte(F f)
    {
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        QString message;
        try {
            f();
        } catch (const EIniFileException& e) {
            message = e.Message();
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        return message;
    }

    QTemporaryDir dir;
    QString path;
    QLocale savedLocale;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Spirex.ini"));
        useLocale("en_US");
    }
    void TearDown() override { QLocale::setDefault(savedLocale); }

    static void useLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }

    void writeFile(const QByteArray& text, const QString& file = {})
    {
        QFile f(file.isEmpty() ? path : file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray readFile(const QString& file = {}) const
    {
        QFile f(file.isEmpty() ? path : file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(IniFileTest, MissingFileReadsDefaultsAndIsNotCreatedByReadsOrErases)
{
    TIniFile ini(path);
    EXPECT_EQ(ini.FileName(), path);
    EXPECT_EQ(ini.ReadString("Skin", "Default", "Default"), "Default");
    EXPECT_EQ(ini.ReadInteger("layout", "x", 10), 10);
    EXPECT_TRUE(ini.ReadBool("SaveData", "Print_Image", true));
    EXPECT_EQ(ini.ReadFloat("Data", "D0", 2.5L), 2.5L);
    EXPECT_EQ(ini.ReadDate("FirstStart", "LastUpdated", QDate(2001, 2, 3)), QDate(2001, 2, 3));
    EXPECT_FALSE(ini.SectionExists("layout"));
    EXPECT_FALSE(ini.ValueExists("layout", "x"));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_TRUE(ini.ReadSection("layout").isEmpty());
    ini.EraseSection("Data");
    ini.DeleteKey("Data", "D0");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniFileTest, EachTypeRoundTripsUnderSeveralLocales)
{
    for (const char* locale : {"en_US", "de_DE", "ru_RU", "ja_JP"}) {
        SCOPED_TRACE(locale);
        useLocale(locale);
        QFile::remove(path);
        TIniFile ini(path);
        const QString text = QString::fromUtf8("µH Привет = [x] ;not a comment");
        ini.WriteString("Measurement", "Default_inductance", text);
        ini.WriteInteger("layout", "x", -5);
        ini.WriteInteger("layout", "min", INT_MIN);
        ini.WriteInteger("layout", "max", INT_MAX);
        ini.WriteBool("layout", "wState", true);
        ini.WriteBool("SaveData", "Check", false);
        ini.WriteFloat("Data", "Dw1", 0.5L);
        ini.WriteFloat("Data", "third", 1.0L / 3.0L);
        ini.WriteFloat("Data", "tiny", -1.5e-7L);
        ini.WriteFloat("Data", "huge", 1.5e20L);
        ini.WriteDate("FirstStart", "FirstStart", QDate(2024, 3, 7));

        EXPECT_EQ(ini.ReadString("Measurement", "Default_inductance", ""), text);
        EXPECT_EQ(ini.ReadInteger("layout", "x", 0), -5);
        EXPECT_EQ(ini.ReadInteger("layout", "min", 0), INT_MIN);
        EXPECT_EQ(ini.ReadInteger("layout", "max", 0), INT_MAX);
        EXPECT_TRUE(ini.ReadBool("layout", "wState", false));
        EXPECT_FALSE(ini.ReadBool("SaveData", "Check", true));
        EXPECT_EQ(ini.ReadFloat("Data", "Dw1", 0), 0.5L);
        // Stored through 15 significant digits, read back at full precision.
        EXPECT_EQ(ini.ReadFloat("Data", "third", 0), 0.333333333333333L);
        EXPECT_EQ(ini.ReadFloat("Data", "tiny", 0), -1.5e-7L);
        EXPECT_EQ(ini.ReadFloat("Data", "huge", 0), 1.5e20L);
        EXPECT_EQ(ini.ReadDate("FirstStart", "FirstStart", QDate()), QDate(2024, 3, 7));
    }
}

TEST_F(IniFileTest, NumbersAreWrittenWithFifteenDigitsInTheLocaleForm)
{
    const struct { long double value; const char* point; } cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {0.5L, "0.5"},
        {-1.25L, "-1.25"},
        {100.0L, "100"},
        {0.1L, "0.1"},
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {12345.678L, "12345.678"},
        {0.00001L, "0.00001"},
        {0.0000123L, "0.0000123"},
        {0.00000123L, "1.23E-6"},
        {0.0000099999999999999999L, "0.00001"}, // rounds up into fixed-point range
        {1e-6L, "1E-6"},
        {-2.5e-300L, "-2.5E-300"},
        {999999999999999.0L, "999999999999999"},
        {999999999999999.9L, "1E15"}, // rounds up to 16 integer digits
        {1e15L, "1E15"},
        {1.5e20L, "1.5E20"},
        {123456789012345678.0L, "1.23456789012346E17"},
    };
    for (const auto& c : cases) {
        useLocale("en_US");
        EXPECT_EQ(TIniFile::FloatToText(c.value), QString::fromLatin1(c.point)) << c.point;
        useLocale("de_DE");
        EXPECT_EQ(TIniFile::FloatToText(c.value), QString::fromLatin1(c.point).replace('.', ',')) << c.point;
    }
    useLocale("de_DE");
    TIniFile(path).WriteFloat("Data", "Dw1", 0.35L);
    EXPECT_EQ(readFile(), QByteArray("[Data]\nDw1=0,35\n"));
}

TEST_F(IniFileTest, TextsThatDoNotConvertReadAsTheDefault)
{
    writeFile("[Data]\n"
              "comma=0,5\n"
              "point=0.5\n"
              "exp=1E-6\n"
              "plus=+2.5e+3\n"
              "word=abc\n"
              "empty=\n"
              "overflow=1e5000\n"
              "grouped=1,000.5\n"
              "hex=0x1F\n"
              "negative=-12\n"
              "signedhex=-0X10\n"
              "big=99999999999\n"
              "half=12.5\n"
              "bare=0x\n"
              "[layout]\n"
              "wState=2\n"
              "zero=0\n"
              "yes=yes\n");
    TIniFile ini(path);
    const long double def = 7.0L;
    const struct { const char* locale; const char* key; long double expected; } floats[] = {
        {"en_US", "comma", def},
        {"en_US", "point", 0.5L},
        {"de_DE", "comma", 0.5L},
        {"de_DE", "point", def},
        {"en_US", "exp", 1e-6L},
        {"en_US", "plus", 2500.0L},
        {"en_US", "word", def},
        {"en_US", "empty", def},
        {"en_US", "overflow", def},
        {"en_US", "grouped", def},
        {"en_US", "hex", def},
        {"en_US", "missing", def},
    };
    for (const auto& c : floats) {
        useLocale(c.locale);
        EXPECT_EQ(ini.ReadFloat("Data", c.key, def), c.expected) << c.locale << " " << c.key;
    }
    useLocale("en_US");
    const struct { const char* key; int expected; } ints[] = {
        {"hex", 31}, {"negative", -12}, {"signedhex", -16}, {"big", 3},
        {"half", 3}, {"bare", 3}, {"word", 3}, {"empty", 3},
    };
    for (const auto& c : ints)
        EXPECT_EQ(ini.ReadInteger("Data", c.key, 3), c.expected) << c.key;
    EXPECT_TRUE(ini.ReadBool("layout", "wState", false));
    EXPECT_FALSE(ini.ReadBool("layout", "zero", true));
    EXPECT_TRUE(ini.ReadBool("layout", "yes", true));
    EXPECT_FALSE(ini.ReadBool("layout", "yes", false));
}

TEST_F(IniFileTest, DatesUseTheShortFormatWithAFourDigitYear)
{
    const QDate date(2024, 3, 7);
    const QDate def(1999, 1, 1);
    TIniFile ini(path);

    useLocale("en_US");
    ini.WriteDate("FirstStart", "FirstStart", date);
    EXPECT_TRUE(readFile().contains("FirstStart=3/7/2024\n")) << readFile().constData();
    useLocale("de_DE");
    EXPECT_EQ(ini.ReadDate("FirstStart", "FirstStart", def), def); // another locale's date
    ini.WriteDate("FirstStart", "FirstStart", date);
    EXPECT_TRUE(readFile().contains("FirstStart=07.03.2024\n")) << readFile().constData();
    EXPECT_EQ(ini.ReadDate("FirstStart", "FirstStart", def), date);

    ini.WriteString("FirstStart", "LastUpdated", "31.02.2024");
    EXPECT_EQ(ini.ReadDate("FirstStart", "LastUpdated", def), def);
    ini.WriteDate("FirstStart", "LastUpdated", QDate());
    EXPECT_EQ(ini.ReadDate("FirstStart", "LastUpdated", def), def);
}

TEST_F(IniFileTest, SectionAndKeyNamesIgnoreLetterCase)
{
    TIniFile ini(path);
    ini.WriteFloat("Data", "Dw1", 0.5L);
    ini.WriteFloat("DATA", "DW1", 0.25L);
    ini.WriteInteger("data", "W/S", 6);
    EXPECT_EQ(readFile(), QByteArray("[Data]\nDw1=0.25\nW/S=6\n"));
    EXPECT_EQ(ini.ReadFloat("dAtA", "dw1", 0), 0.25L);
    EXPECT_TRUE(ini.SectionExists("DATA"));
    EXPECT_TRUE(ini.ValueExists("data", "w/s"));
    ini.DeleteKey("DATA", "dw1");
    EXPECT_FALSE(ini.ValueExists("Data", "Dw1"));
    ini.EraseSection("dATA");
    EXPECT_FALSE(ini.SectionExists("Data"));
}

TEST_F(IniFileTest, WritesKeepTheOtherSectionsKeysAndOrder)
{
    writeFile("\xEF\xBB\xBF[Skin]\nDefault=Blue\n\n[layout]\nx=1\n; hand-written note\ny=2\n"
              "[Empty]\n[Measurement]\nDefault_length=mm\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Skin", "Default", ""), "Blue"); // the UTF-8 signature is skipped
    ini.WriteInteger("layout", "y", 20);
    ini.WriteInteger("layout", "width", 500);
    ini.WriteString("Language", "Default", "Russian");
    EXPECT_EQ(ini.ReadSections(), QStringList({"Skin", "layout", "Empty", "Measurement", "Language"}));
    EXPECT_EQ(ini.ReadSection("layout"), QStringList({"x", "y", "width"}));
    EXPECT_EQ(ini.ReadString("Measurement", "Default_length", ""), "mm");
    EXPECT_EQ(ini.ReadInteger("layout", "y", 0), 20);
    EXPECT_TRUE(readFile().contains("; hand-written note\ny=20\n"));
    // A section without keys counts as missing; it is still listed.
    EXPECT_FALSE(ini.SectionExists("Empty"));

    ini.EraseSection("layout");
    EXPECT_EQ(ini.ReadSections(), QStringList({"Skin", "Empty", "Measurement", "Language"}));
    EXPECT_EQ(ini.ReadString("Skin", "Default", ""), "Blue");
}

TEST_F(IniFileTest, EveryCallSeesTheFileAsItIsOnDisk)
{
    TIniFile first(path);
    TIniFile second(path);
    first.WriteInteger("SaveData", "Font", 8);
    EXPECT_EQ(second.ReadInteger("SaveData", "Font", 0), 8);
    second.WriteInteger("SaveData", "FontEdit", 9);
    EXPECT_EQ(first.ReadInteger("SaveData", "FontEdit", 0), 9);

    writeFile("[SaveData]\nFont=12\n"); // another process replaces the file
    EXPECT_EQ(first.ReadInteger("SaveData", "Font", 0), 12);
    EXPECT_FALSE(first.ValueExists("SaveData", "FontEdit"));
    QFile::remove(path);
    EXPECT_EQ(first.ReadInteger("SaveData", "Font", 5), 5);
}

TEST_F(IniFileTest, TheFileNameIgnoresLetterCaseWhenTheExactNameIsMissing)
{
    writeFile("[Skin]\nDefault=Green\n");
    TIniFile plugin(dir.filePath("spirex.ini"));
    EXPECT_EQ(plugin.ReadString("skin", "default", ""), "Green");
    plugin.WriteInteger("ring", "x", 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Spirex.ini"}));
    EXPECT_EQ(TIniFile(path).ReadInteger("ring", "x", 0), 3);
}

TEST_F(IniFileTest, ValuesCannotBreakTheFileStructure)
{
    TIniFile ini(path);
    ini.WriteString("SaveData", "FontName", "Tahoma\n[Evil]\r\nx=1");
    ini.WriteFloat("Data", "inf", static_cast<long double>(HUGE_VALL));
    ini.WriteFloat("Data", "nan", std::nanl(""));
    ini.WriteFloat("Data", "beyondDouble", LDBL_MAX);
    EXPECT_FALSE(ini.SectionExists("Evil"));
    EXPECT_EQ(ini.ReadString("SaveData", "FontName", ""), "Tahoma [Evil] x=1");
    for (const char* key : {"inf", "nan", "beyondDouble"})
        EXPECT_EQ(ini.ReadFloat("Data", key, 4.0L), 4.0L) << key;
    EXPECT_TRUE(readFile().contains("[Data]\ninf=\nnan=\nbeyondDouble=\n")) << readFile().constData();
}

// Numbers are stored as doubles: texts that are not finite or lie beyond the double's range read
// as the default, whatever the long double could hold.
TEST_F(IniFileTest, NumbersBeyondTheDoubleRangeReadAsTheDefault)
{
    writeFile("[Data]\nCapacity=nan\nFrequency=-inf\nInduct=1e400\nD0=-1E400\nD1=1e308\nD2=-1.7976931348623157e308\n");
    TIniFile ini(path);
    const struct { const char* key; long double expected; } cases[] = {
        {"Capacity", 9}, {"Frequency", 9}, {"Induct", 9}, {"D0", 9}, {"D1", 1e308L}, {"D2", -1.7976931348623157e308L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadFloat("Data", c.key, 9), c.expected) << c.key;
}

// A rewrite changes only the line it concerns: what the reader skipped (a NUL byte, binary
// junk, broken headers, lines without "=") and the line ends of the file stay byte for byte.
TEST_F(IniFileTest, ARewriteKeepsWhatTheReaderCouldNotParse)
{
    // A stray NUL used to end the reading, and the first write dropped every section after it.
    const QByteArray nul("[Data]\nD0=1\0\n[Mine]\na=1\n", 24);
    writeFile(nul);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadFloat("Data", "D0", 0), 1.0L);
    EXPECT_EQ(ini.ReadInteger("Mine", "a", 0), 1);
    ini.WriteString("Language", "Default", "ENGLISH");
    EXPECT_EQ(readFile(), nul + "\n[Language]\nDefault=ENGLISH\n");
    ini.WriteFloat("Data", "D0", 2);
    EXPECT_EQ(readFile(), QByteArray("[Data]\nD0=2\n[Mine]\na=1\n\n[Language]\nDefault=ENGLISH\n"));

    // 64 KB of random bytes before the user's sections.
    QByteArray junk;
    quint32 seed = 12345;
    for (int i = 0; i < 65536; ++i) {
        seed = seed * 1103515245u + 12345u;
        junk += static_cast<char>(seed >> 24);
    }
    const QByteArray mine = "\n[Mine]\na=1\n[Data]\nD0=3\n";
    writeFile(junk + mine);
    EXPECT_EQ(ini.ReadInteger("Mine", "a", 0), 1);
    ini.WriteFloat("Data", "D0", 4);
    ini.WriteInteger("layout", "x", 5);
    EXPECT_TRUE(readFile().startsWith(junk + "\n[Mine]\na=1\n[Data]\nD0=4\n"));
    EXPECT_EQ(ini.ReadInteger("layout", "x", 0), 5);

    // Lines the reader skips, comments and line ends stay; a key and a section are added, changed
    // and removed around them.
    const QByteArray kept = "no equals sign\r\n[broken\r\n; note\r\n";
    writeFile("[layout]\r\n" + kept + "x = 1\r\n[Other]\rk=v");
    ini.WriteInteger("layout", "x", 2);
    ini.WriteInteger("layout", "y", 3);
    ini.WriteString("Other", "k2", "w");
    EXPECT_EQ(readFile(), "[layout]\r\n" + kept + "x=2\r\ny=3\n[Other]\rk=v\nk2=w\n");
    ini.DeleteKey("layout", "X");
    ini.EraseSection("other");
    EXPECT_EQ(readFile(), "[layout]\r\n" + kept + "y=3\n");
}

// Tests run as root, so permissions refuse nothing: each case makes the refusal real.
TEST_F(IniFileTest, ARefusedWriteThrowsAndLosesNothing)
{
    const QByteArray old = "[Data]\nDw1=0.5\n" + QByteArray(3000, ';') + "\n[layout]\nx=1\n";

    // The path is a folder.
    const QString folder = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The parent "folder" is a file.
    const QString blocker = dir.filePath("blocker");
    writeFile("x", blocker);
    const QString underFile = blocker + "/Spirex.ini";

    for (const QString& target : {folder, underFile}) {
        TIniFile ini(target);
        EXPECT_EQ(ini.ReadInteger("layout", "x", 4), 4);
        try {
            ini.WriteInteger("layout", "x", 2);
            ADD_FAILURE() << "no exception for " << target.toStdString();
        } catch (const EIniFileException& e) {
            EXPECT_EQ(e.Message(), "Unable to write to " + target);
            EXPECT_EQ(std::string(e.what()), ("Unable to write to " + target).toStdString());
        }
    }

    // The disk refuses part-way (file size limit): the old file stays whole.
    writeFile(old);
    TIniFile ini(path);
    EXPECT_EQ(refusedBeyondOneKilobyte([&] { ini.WriteInteger("layout", "x", 2); }), "Unable to write to " + path);
    EXPECT_EQ(readFile(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), QStringList({"Spirex.ini", "blocker"}));
}

TEST_F(IniFileTest, ThreadsSharingOneObjectLoseNoWrite)
{
    TIniFile ini(path);
    const int perThread = 25;
    auto writer = [&](const QString& prefix) {
        for (int i = 0; i < perThread; ++i) {
            ini.WriteInteger("SaveData", prefix + QString::number(i), i);
            ini.ReadInteger("SaveData", prefix + "0", -1);
        }
    };
    std::thread a(writer, QStringLiteral("a"));
    std::thread b(writer, QStringLiteral("b"));
    a.join();
    b.join();
    EXPECT_EQ(ini.ReadSection("SaveData").size(), 2 * perThread);
    for (int i = 0; i < perThread; ++i) {
        EXPECT_EQ(ini.ReadInteger("SaveData", "a" + QString::number(i), -1), i);
        EXPECT_EQ(ini.ReadInteger("SaveData", "b" + QString::number(i), -1), i);
    }
}

// The writes of a batch leave the bytes that the same writes, each on a fresh object reading
// the file anew, leave; odd names and a file of every line shape included. Reads inside the
// batch see the kept writes as a fresh object sees the file afterwards.
TEST_F(IniFileTest, BatchLeavesTheBytesOfTheWritesOneByOne)
{
    const QByteArray start = "\xEF\xBB\xBFtop=1\r\n; comment\r\n[Data]\r\nD0=1\r\n[layout]\nx=1\n\n[data]\nD1=2\n"
                             "; tail\nbroken line\n[Other]\rk=v";
    using Write = std::function<void(TIniFile&)>;
    // The erasures first: a write the object's reads take over without reading the file again
    // must read back as the file's next reader reads it.
    const std::vector<Write> writes = {
        [](TIniFile& i) { i.EraseSection("Other"); },
        [](TIniFile& i) { i.DeleteKey("data", "D1"); },
        [](TIniFile& i) { i.WriteFloat("Data", "D0", 2.5L); },
        [](TIniFile& i) { i.WriteFloat("DATA", "D9", 3); },
        [](TIniFile& i) { i.WriteString("Other", "k", "back"); },
        [](TIniFile& i) { i.WriteInteger("Layout", "X", 5); },
        [](TIniFile& i) { i.WriteString("layout", "x=y", "1"); },
        [](TIniFile& i) { i.WriteString("layout", " spaced ", "2"); },
        [](TIniFile& i) { i.WriteString("odd]name", "k", "3"); },
        [](TIniFile& i) { i.WriteString("line\nbreak", "k", "4"); },
        [](TIniFile& i) { i.WriteString("layout", "x", "6"); },
        [](TIniFile& i) { i.WriteString("line\nbreak", "k", "5"); },
        [](TIniFile& i) { i.WriteString("odd]name", "k2", "6"); },
        [](TIniFile& i) { i.WriteString("New", "k", " padded "); },
        [](TIniFile& i) { i.WriteString("New", "k2", "last"); },
        [](TIniFile& i) { i.WriteString("New", "k2", "last again"); },
    };
    const QString single = dir.filePath("single.ini");
    writeFile(start, single);
    for (const Write& write : writes) {
        TIniFile fresh(single);
        write(fresh);
    }

    writeFile(start);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("layout", "x", 0), 1); // the object knows the file before the batch
    {
        TIniFile::Batch batch(ini);
        for (const Write& write : writes) {
            write(ini);
            ini.ReadSections(); // reads between the writes, as the start-up makes them
        }
        EXPECT_EQ(readFile(), start); // nothing on disk yet
        TIniFile after(single);
        for (const QString& section : after.ReadSections()) {
            EXPECT_EQ(ini.ReadSection(section), after.ReadSection(section)) << section.toStdString();
            for (const QString& key : after.ReadSection(section))
                EXPECT_EQ(ini.ReadString(section, key, "?"), after.ReadString(section, key, "-")) << key.toStdString();
        }
        EXPECT_EQ(ini.ReadSections(), after.ReadSections());
        EXPECT_FALSE(ini.ValueExists("data", "D1"));
        batch.Commit();
    }
    EXPECT_EQ(readFile(), readFile(single));
    EXPECT_EQ(ini.ReadString("New", "k2", ""), "last again");
}

// Another holder writes the file while a batch is open: the batch's reads see that write and its
// save keeps it.
TEST_F(IniFileTest, ChangeOnDiskDuringABatchIsKept)
{
    writeFile("[layout]\nx=1\n");
    TIniFile ini(path);
    TIniFile::Batch batch(ini);
    ini.WriteInteger("layout", "x", 2);
    TIniFile(path).WriteInteger("ring", "ring_x", 7);
    EXPECT_EQ(ini.ReadInteger("ring", "ring_x", 0), 7);
    EXPECT_EQ(ini.ReadInteger("layout", "x", 0), 2);
    ini.WriteInteger("layout", "y", 3);
    batch.Commit();
    EXPECT_EQ(readFile(), "[layout]\nx=2\ny=3\n\n[ring]\nring_x=7\n");
}

// A hand edit in place that keeps the size, right after a read.
TEST_F(IniFileTest, SameSizeChangeInPlaceIsSeenAtOnce)
{
    writeFile("[a]\nx=0\n");
    TIniFile ini(path);
    for (char digit = '1'; digit <= '9'; ++digit) {
        ASSERT_EQ(ini.ReadInteger("a", "x", -1), digit - '1');
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(6);
        f.write(QByteArray(1, digit));
    }
    EXPECT_EQ(ini.ReadInteger("a", "x", -1), 9);
}

// A batch that writes what the file holds (the language at every start) leaves the file alone;
// one ended by an exception still saves what it kept.
TEST_F(IniFileTest, BatchSavesOnlyAChange)
{
    writeFile("[Language]\nDefault=ENGLISH\n");
    timespec old[2];
    clock_gettime(CLOCK_REALTIME, &old[0]);
    old[0].tv_sec -= 3600;
    old[0].tv_nsec = 0;
    old[1] = old[0];
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0), 0);
    TIniFile ini(path);
    {
        TIniFile::Batch batch(ini);
        ini.WriteString("Language", "Default", "ENGLISH");
        batch.Commit();
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, old[1].tv_sec);

    try {
        TIniFile::Batch batch(ini);
        ini.WriteString("Language", "Default", "RUSSIAN");
        throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(readFile(), "[Language]\nDefault=RUSSIAN\n");
}

// The save at the end of a batch is refused part-way: the old file stays whole, Commit says so,
// and the object reads the file as it is again.
TEST_F(IniFileTest, RefusedBatchSaveThrowsAndLosesNothing)
{
    const QByteArray old = "[Data]\nDw1=0.5\n";
    writeFile(old);
    TIniFile ini(path);
    TIniFile::Batch batch(ini);
    ini.WriteString("Data", "long", QString(4096, QLatin1Char('x')));
    EXPECT_EQ(ini.ReadString("Data", "long", "").size(), 4096);
    EXPECT_EQ(refusedBeyondOneKilobyte([&] { batch.Commit(); }), "Unable to write to " + path);
    EXPECT_EQ(readFile(), old);
    EXPECT_EQ(ini.ReadString("Data", "long", "none"), "none");
    ini.WriteInteger("Data", "n1", 1); // no batch is left open
    EXPECT_EQ(readFile(), old + "n1=1\n");
}

// An install folder or a shared one takes no new file, while the settings file in it may be
// written: the file is written in place, longer or shorter, and a write refused part-way puts
// the old bytes back. A file the user may not write is refused as before.
TEST_F(IniFileTest, AFolderThatTakesNoNewFileGetsTheFileWrittenInPlace)
{
    const QByteArray old = "[Data]\nDw1=0.5\n\n[layout]\nx=1\n";
    writeFile(old);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const ino_t inode = StatOf(path).st_ino;
    {
        Unprivileged user;
        if (!user.Acting)
            GTEST_SKIP() << "root cannot give up its file permissions here";
        TIniFile ini(path);
        ini.WriteString("layout", "skin", "Blue");
        EXPECT_EQ(readFile(), "[Data]\nDw1=0.5\n\n[layout]\nx=1\nskin=Blue\n");
        ini.EraseSection("Data");
        EXPECT_EQ(readFile(), "\n[layout]\nx=1\nskin=Blue\n"); // the blank line stays with its header

        const QByteArray kept = readFile();
        EXPECT_EQ(refusedBeyondOneKilobyte([&] { ini.WriteString("layout", "long", QString(2000, 'x')); }),
                  "Unable to write to " + path);
        EXPECT_EQ(readFile(), kept);
        EXPECT_EQ(ini.ReadString("layout", "skin", ""), "Blue");
    }
    const QByteArray kept = readFile();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    {
        Unprivileged user;
        EXPECT_THROW(TIniFile(path).WriteInteger("layout", "x", 2), EIniFileException);
    }
    EXPECT_EQ(readFile(), kept);
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Spirex.ini"}));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
}

// A file shared through its group stays the group's after a save (a replace): group and mode
// are kept where the saver may, and a saver who may not still saves.
TEST_F(IniFileTest, AReplaceKeepsTheFilesGroupAndModeWhereTheSaverMay)
{
    // A group the saver may give a file: any for root, else one it belongs to besides its own.
    gid_t group = 4242;
    if (!Unprivileged::Root()) {
        std::vector<gid_t> groups(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
        groups.resize(static_cast<size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
        const auto other = std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != getegid(); });
        if (other == groups.end())
            GTEST_SKIP() << "the user belongs to no second group";
        group = *other;
    }
    writeFile("[layout]\nx=1\n");
    const QByteArray file = QFile::encodeName(path);
    ASSERT_EQ(::chown(file.constData(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(::chmod(file.constData(), 0660), 0);
    const struct stat before = StatOf(path);

    TIniFile(path).WriteInteger("layout", "x", 2);
    const struct stat after = StatOf(path);
    EXPECT_NE(after.st_ino, before.st_ino); // replaced, not written in place
    EXPECT_EQ(after.st_gid, group);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(readFile(), "[layout]\nx=2\n");

    // A saver outside the group: the group goes, the save and the mode stay.
    if (!Unprivileged::Root())
        return;
    ASSERT_EQ(::chown(file.constData(), Unprivileged::Nobody, group), 0);
    ASSERT_EQ(::chmod(file.constData(), 0640), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    {
        Unprivileged user;
        if (!user.Acting)
            GTEST_SKIP() << "root cannot give up its file permissions here";
        TIniFile(path).WriteInteger("layout", "x", 3);
    }
    EXPECT_EQ(readFile(), "[layout]\nx=3\n");
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
}

// A shared folder (mode 1777) takes the saver's new file, but not in place of a file another user
// made there (mode 0666): the rename is refused (EPERM) and the file is written in place.
TEST_F(IniFileTest, AStickySharedFolderGetsTheFileWrittenInPlace)
{
    if (!Unprivileged::Root())
        GTEST_SKIP() << "only root can give a file to another user";
    const QString shared = dir.filePath("shared");
    const QString file = shared + "/Spirex.ini";
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    writeFile("[layout]\nx=1\n", file);
    const uid_t creator = Unprivileged::Nobody - 1;
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), creator, creator), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    const ino_t inode = StatOf(file).st_ino;
    {
        Unprivileged user;
        if (!user.Acting)
            GTEST_SKIP() << "root cannot give up its file permissions here";
        EXPECT_NO_THROW(TIniFile(file).WriteString("layout", "skin", "Blue"));
    }
    EXPECT_EQ(readFile(file), "[layout]\nx=1\nskin=Blue\n");
    EXPECT_EQ(StatOf(file).st_ino, inode);
    EXPECT_EQ(StatOf(file).st_uid, creator);
    EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden), QStringList({"Spirex.ini"}));
}

// A settings file mounted on its own (a container's one-file volume) cannot be renamed over
// (EBUSY): it is written in place, through the mount into the file mounted there.
TEST_F(IniFileTest, AFileMountedOnItsOwnIsWrittenInPlace)
{
    const QString volume = dir.filePath("volume.ini");
    writeFile("[layout]\nx=1\n", volume);
    writeFile("", path);
    std::string refused;
    std::thread([&] {
        // A mount namespace of this thread alone: the mount ends with the thread.
        const QByteArray from = QFile::encodeName(volume), onto = QFile::encodeName(path);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount(from.constData(), onto.constData(), nullptr, MS_BIND, nullptr) != 0) {
            refused = std::strerror(errno);
            return;
        }
        TIniFile ini(path);
        EXPECT_NO_THROW(ini.WriteInteger("layout", "x", 2));
        EXPECT_EQ(readFile(), "[layout]\nx=2\n");
    }).join();
    if (!refused.empty())
        GTEST_SKIP() << "no mount of its own here: " << refused;
    EXPECT_EQ(readFile(volume), "[layout]\nx=2\n");
    EXPECT_TRUE(readFile().isEmpty()); // the file under the mount
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Spirex.ini", "volume.ini"}));
}

// The rename over the old file fails (through the save hook): where the folder refuses the
// replace, the file is written in place; any other failure is refused and changes nothing.
TEST_F(IniFileTest, OnlyAReplaceTheFolderRefusesFallsBackToWritingInPlace)
{
    const struct { int error; const char* name; bool inPlace; } cases[] = {
        {EXDEV, "EXDEV", true}, {EPERM, "EPERM", true}, {EBUSY, "EBUSY", true},
        {EIO, "EIO", false}, {EACCES, "EACCES", false},
    };
    const QByteArray old = "[layout]\nx=1\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(old);
        const ino_t inode = StatOf(path).st_ino;
        SaveHook hook([&](TIniFile::SaveStep step) { return step == TIniFile::SaveStep::Replace ? c.error : 0; });
        QString message;
        try {
            TIniFile(path).WriteInteger("layout", "x", 2);
        } catch (const EIniFileException& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, c.inPlace ? QString() : "Unable to write to " + path);
        EXPECT_EQ(readFile(), c.inPlace ? QByteArray("[layout]\nx=2\n") : old);
        EXPECT_EQ(StatOf(path).st_ino, inode);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Spirex.ini"}));
    }
}

// A write in place stopped between writing the shorter text and cutting the file (a kill, a
// power cut) leaves a file that reads as after the save: no old key or section comes back.
TEST_F(IniFileTest, AWriteInPlaceStoppedBeforeTheCutReadsAsTheNewValues)
{
    using Write = std::function<void(TIniFile&)>;
    const struct { const char* name; QByteArray old; Write write; } cases[] = {
        {"erased section", "[a]\nk=1\n[b]\nk=2\n", [](TIniFile& i) { i.EraseSection("b"); }},
        {"closing batch", "[a]\nnote=1\n[b]\nk=1\n",
         [](TIniFile& i) {
             TIniFile::Batch batch(i);
             i.EraseSection("a");
             i.WriteInteger("b", "k", 2);
             batch.Commit();
         }},
    };
    const QString stopped = dir.filePath("stopped.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.old);
        QByteArray before;
        {
            // The rename refused, so the file is written in place; its bytes taken before the cut.
            SaveHook hook([&](TIniFile::SaveStep step) {
                if (step == TIniFile::SaveStep::Replace)
                    return EXDEV;
                before = readFile();
                return 0;
            });
            TIniFile ini(path);
            c.write(ini);
        }
        ASSERT_FALSE(before.isEmpty());
        writeFile(before, stopped);
        EXPECT_EQ(ValuesIn(stopped), ValuesIn(path)) << before.constData();
    }
}

// Another program writing the file in place as this one does (locked) comes between the write of
// a shorter text and its cut: it waits for the cut, which would otherwise cut its longer text short.
TEST_F(IniFileTest, AnotherWriterInPlaceWaitsForTheCut)
{
    writeFile("[layout]\nx=1\nnote=old\n");
    const QByteArray other = "[layout]\nx=1\nnote=old\nskin=Blue\n";
    // The other program's write: false when the lock is not to be had (with LOCK_NB).
    const auto writeOther = [&](int lock) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        const bool locked = fd >= 0 && ::flock(fd, lock) == 0;
        if (locked) {
            EXPECT_EQ(::pwrite(fd, other.constData(), static_cast<size_t>(other.size()), 0), other.size());
            EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(other.size())), 0);
        }
        if (fd >= 0)
            ::close(fd);
        return locked;
    };
    bool waited = false;
    {
        SaveHook hook([&](TIniFile::SaveStep step) {
            if (step == TIniFile::SaveStep::Replace)
                return EXDEV;
            waited = !writeOther(LOCK_EX | LOCK_NB);
            return 0;
        });
        TIniFile(path).DeleteKey("layout", "note");
    }
    EXPECT_TRUE(waited);
    if (waited) {
        EXPECT_TRUE(writeOther(LOCK_EX));
    }
    EXPECT_EQ(readFile(), other);
}

// The write in place fails part-way, and so does putting the old bytes back (the file reaches
// beyond what the process may write): the message does not say the file is as it was.
TEST_F(IniFileTest, AWriteInPlaceThatCannotPutTheOldBytesBackSaysTheFileMayBeDamaged)
{
    writeFile("[layout]\nx=1\n" + QByteArray(3000, ';') + "\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    {
        Unprivileged user;
        if (!user.Acting)
            GTEST_SKIP() << "root cannot give up its file permissions here";
        TIniFile ini(path);
        EXPECT_EQ(refusedBeyondOneKilobyte([&] { ini.WriteInteger("layout", "x", 2); }),
                  "Unable to write to " + path + "; the file may be damaged");
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
}

// On a file system that cannot cut a file, a text no shorter than the old one is written in
// place, and a shorter one is refused with the old bytes back; only a file left with neither text
// (a longer one refused after its write, its old bytes put back but not cut to) may be damaged.
TEST_F(IniFileTest, AFileThatCannotBeCutIsCalledDamagedOnlyWhenItHoldsNeitherText)
{
    const QByteArray old = "[layout]\nx=1\n";
    const QString refused = "Unable to write to " + path;
    const struct { const char* name; const char* value; int fault; QByteArray after; QString message; } cases[] = {
        {"same length", "2", 0, "[layout]\nx=2\n", QString()},
        {"longer", "2222222", 0, "[layout]\nx=2222222\n", QString()},
        {"shorter", "", 0, old, refused},
        {"longer, refused after the write", "2222222", EIO, "[layout]\nx=1\n22222\n",
         refused + "; the file may be damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(old);
        // The rename refused, so the file is written in place.
        SaveHook hook([&](TIniFile::SaveStep step) { return step == TIniFile::SaveStep::Replace ? EXDEV : c.fault; });
        QString message;
        const bool filtered = WithoutCuts([&] {
            try {
                TIniFile(path).WriteString("layout", "x", c.value);
            } catch (const EIniFileException& e) {
                message = e.Message();
            }
        });
        if (!filtered)
            GTEST_SKIP() << "no thread may filter its calls here";
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(readFile(), c.after);
    }
}

} // namespace
