/*
 * Checks how a version block is found inside a file and how its FileVersion is picked out, using
 * blocks assembled here, the one in this test program and the one in the main program. A block is
 * a magic, the little-endian size of the list, the complement of that size, and a list of
 * zero-terminated names and values closed by one more zero. The first code in the translation
 * entry selects the FileVersion key. A block that is missing, cut or inconsistent must give the
 * empty string.
 */
#include "shared/GettingFileVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

// gtest finds a printer through the namespace of the type; QString is global, so inside the
// unnamed namespace below this one would not be used.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using Values = QList<QPair<QByteArray, QByteArray>>;

// A version block as the build writes it. The magic is assembled at run time so that this test
// program does not carry a second copy of it beside its own block.
QByteArray versionBlock(const Values& values, int sizeAdjust = 0, bool badCheck = false)
{
    QByteArray list;
    for (const auto& [name, value] : values)
        list += name + '\0' + value + '\0';
    list += '\0';
    // Counts the list alone, without magic and header: the single pair "a", "b" gives 2 + 2 + 1 =
    // 5 bytes.
    const quint32 size = static_cast<quint32>(list.size() + sizeAdjust);
    uchar header[8];
    qToLittleEndian<quint32>(size, header);
    qToLittleEndian<quint32>(badCheck ? size : ~size, header + 4);
    QByteArray block("\x7FSPIREX");
    block += QByteArray("-VERINFO\x01");
    // The length is given because the header contains zero bytes, at which a plain C string would
    // end.
    return block + QByteArray(reinterpret_cast<const char*>(header), 8) + list;
}

const QByteArray kTranslation = "\\VarFileInfo\\Translation";
QByteArray stringKey(const char* translation, const char* name)
{
    return QByteArray("\\StringFileInfo\\") + translation + '\\' + name;
}

class FileVersionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("file%1.bin").arg(++count));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    int count = 0;
};

TEST_F(FileVersionTest, ReadsTheBlockTheBuildEmbedsInThisProgram)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString embedded = QStringLiteral(SPIREX_EMBEDDED_FILE_VERSION);
    EXPECT_EQ(GetFileVersionString(self), embedded);
    EXPECT_EQ(GetFileVersionValue(self, "ProductVersion"), embedded);
    EXPECT_EQ(embedded.split('.').size(), 4);
}

TEST_F(FileVersionTest, TheMainProgramCarriesTheProjectVersion)
{
    QString bin = qEnvironmentVariable("SPIREX_BIN_DIR");
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath() + "/../bin";
    const QString program = bin + "/Spirex";
    if (!QFileInfo(program).isFile())
        GTEST_SKIP() << "Spirex is not built";
    // Both this test program and Spirex take the project's version.
    EXPECT_EQ(GetFileVersionString(program), QStringLiteral(SPIREX_EMBEDDED_FILE_VERSION));
}

TEST_F(FileVersionTest, BlocksInsideAFile)
{
    const QByteArray before(5000, '\xAB');
    const QByteArray after("trailing bytes");
    // The table names 041904E3 first although the strings of 040904E4 are stored first, so the
    // table's order must decide.
    const Values twoTranslations = {
        {kTranslation, "041904E3 040904E4"},
        {stringKey("040904E4", "FileVersion"), "1.2.3.4"},
        {stringKey("041904E3", "FileVersion"), "9.0.1.12"},
    };
    // Seven bytes follow this magic, so an eight-byte header read here would take in the first
    // byte of the real block's magic; the search has to resume before that byte.
    const QByteArray stray = QByteArray("\x7FSPIREX") + "-VERINFO\x01" + "garbage";
    // With 8 bytes too many the claimed size still fits into the file, as 14 bytes follow, so only
    // the list's contents can show the mismatch. mid(0, 2) leaves only the string of the second
    // translation, which must not be used instead.
    const struct { const char* what; QByteArray bytes; const char* expected; } cases[] = {
        {"first of two translations", before + versionBlock(twoTranslations) + after, "9.0.1.12"},
        {"two-part version as stored",
         versionBlock({{kTranslation, "040904E4"}, {stringKey("040904E4", "FileVersion"), "2.1"}}), "2.1"},
        {"translation in lower case",
         versionBlock({{kTranslation, "040904e4"}, {stringKey("040904E4", "FileVersion"), "3.0.0.1"}}), "3.0.0.1"},
        {"a stray magic before the block", stray + versionBlock(twoTranslations), "9.0.1.12"},
        {"no translation table", versionBlock({{stringKey("040904E4", "FileVersion"), "1.0.0.0"}}), ""},
        {"no FileVersion under the first translation", versionBlock(twoTranslations.mid(0, 2)), ""},
        {"block cut short", before + versionBlock(twoTranslations).chopped(3), ""},
        {"size beyond the list", versionBlock(twoTranslations, 8) + after, ""},
        {"size check broken", versionBlock(twoTranslations, 0, true), ""},
        {"no block at all", before + after, ""},
        {"empty file", QByteArray(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFileVersionString(write(c.bytes)), QString::fromLatin1(c.expected)) << c.what;
}

TEST_F(FileVersionTest, FilesWithoutVersionGiveTheEmptyString)
{
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A pipe is never opened: reading it would wait for a writer forever.
    for (const QString& path : {dir.filePath("missing.spm"), dir.path(), QString(), fifo})
        EXPECT_EQ(GetFileVersionString(path), QString()) << path.toStdString();
}

} // namespace
