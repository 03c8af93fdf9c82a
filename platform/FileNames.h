#pragma once
// The program's own files (settings, skins, languages) are named without regard to letter case,
// as on the system they come from.
#include <QString>

// True when name can be a file name in one folder: not empty, no separators, no "." or "..", no
// control characters. A name read from the settings must pass before it becomes a path.
bool ValidFileName(const QString& name);

// The path itself when it exists (a link counts, even a broken one), else an entry of the same
// folder whose name differs only in letter case, else the path as given.
QString ExistingFileName(const QString& path);
