/*
 * Tests whether a string can serve as a bare file name, and finds an existing file whatever letter
 * case was asked for.
 */
#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>

bool ValidFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

QString ExistingFileName(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows a link, so a broken one needs its own test.
    if (info.exists() || info.isSymLink())
        return path;
    const QDir dir = info.absoluteDir();
    const QString name = info.fileName();
    // The listing is sorted, so of several names differing only in case the first in order wins.
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return path;
}
