#include "shared/GettingFileVersion.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QtEndian>

#include <cstdint>

namespace {

using VersionValues = QList<QPair<QString, QString>>;

constexpr qsizetype kHeaderSize = 24;
constexpr quint32 kMaxListSize = 64 * 1024;

// Built at run time from two pieces so that this reader's own code never holds the magic as
// one run of bytes that a scan of its file could find.
QByteArray magic()
{
    QByteArray m("\x7FSPIREX");
    m += QByteArray("-VERINFO\x01");
    return m;
}

// The value list of a block whose header starts at pos, or false when it is not a whole block.
bool parseBlock(QByteArrayView data, qsizetype pos, VersionValues& values)
{
    if (data.size() - pos < kHeaderSize)
        return false;
    const auto* header = reinterpret_cast<const uchar*>(data.data() + pos + 16);
    const quint32 size = qFromLittleEndian<quint32>(header);
    const quint32 check = qFromLittleEndian<quint32>(header + 4);
    if (check != static_cast<quint32>(~size) || size == 0 || size > kMaxListSize
        || static_cast<qsizetype>(size) > data.size() - pos - kHeaderSize)
        return false;
    const QByteArrayView list = data.sliced(pos + kHeaderSize, size);

    VersionValues found;
    qsizetype at = 0;
    // Reads one NUL-terminated text; false when the list ends before its terminator.
    auto next = [&](QByteArrayView& text) {
        const qsizetype end = list.indexOf('\0', at);
        if (end < 0)
            return false;
        text = list.sliced(at, end - at);
        at = end + 1;
        return true;
    };
    for (;;) {
        QByteArrayView name, value;
        if (!next(name))
            return false;
        if (name.isEmpty())
            break;
        if (!next(value))
            return false;
        found.append({QString::fromUtf8(name), QString::fromUtf8(value)});
    }
    if (at != list.size())
        return false;
    values = found;
    return true;
}

// The version values of the file, or false when it has none. Only regular files are opened,
// so a FIFO or device never blocks or streams forever; the file is mapped, not read whole.
bool readVersionInfo(const QString& fileName, VersionValues& values)
{
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.isFile())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < kHeaderSize)
        return false;
    const uchar* bytes = file.map(0, size);
    if (!bytes)
        return false;
    const QByteArrayView data(reinterpret_cast<const char*>(bytes), size);
    const QByteArray m = magic();
    bool ok = false;
    for (qsizetype pos = data.indexOf(m); pos >= 0; pos = data.indexOf(m, pos + 1)) {
        if (parseBlock(data, pos, values)) {
            ok = true;
            break;
        }
    }
    file.unmap(const_cast<uchar*>(bytes)); // a failure to unmap changes nothing for the caller
    return ok;
}

QString query(const VersionValues& values, const QString& path)
{
    for (const auto& v : values) {
        if (v.first.compare(path, Qt::CaseInsensitive) == 0)
            return v.second;
    }
    return QString();
}

} // namespace

QString GetFileVersionValue(const QString& fileName, const QString& valueName)
{
    VersionValues values;
    if (!readVersionInfo(fileName, values))
        return QString();

    // The first translation entry: language and code page as 8 hex digits, upper case.
    const QString translations = query(values, QStringLiteral("\\VarFileInfo\\Translation"));
    const QString first = translations.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    static const QRegularExpression eightHex(QStringLiteral("^[0-9A-Fa-f]{8}$"));
    if (!eightHex.match(first).hasMatch())
        return QString();

    return query(values, QStringLiteral("\\StringFileInfo\\") + first.toUpper() + QLatin1Char('\\') + valueName);
}

QString GetFileVersionString(const QString& fileName)
{
    return GetFileVersionValue(fileName, QStringLiteral("FileVersion"));
}
