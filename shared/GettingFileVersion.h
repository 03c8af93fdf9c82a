#pragma once
// Reads the version block that the build embeds in each program and library of the project
// (cmake/SpirexVersion.cmake writes it), from the file's bytes, without loading the file.
//
// Block layout, found anywhere in the file:
//   16 bytes   magic: 0x7F "SPIREX-VERINFO" 0x01
//   4 bytes    n, the size of the value list in bytes (little-endian)
//   4 bytes    ~n, a check that this is a block and not a stray copy of the magic
//   n bytes    the value list: pairs of NUL-terminated UTF-8 texts, name then value, closed by
//              an empty name. Names are the query paths:
//                "\VarFileInfo\Translation"  8-hex-digit entries (language, then code page),
//                                            separated by blanks, for example "040904E4"
//                "\StringFileInfo\040904E4\FileVersion"     for example "1.0.0.0"
//                "\StringFileInfo\040904E4\ProductVersion"
// The first well-formed block of the file is its version information.
#include <QString>

// The FileVersion text of the file's first listed translation, exactly as stored, or the empty
// string when the file is missing, has no version block, or the block lacks either part.
QString GetFileVersionString(const QString& fileName);

// Any string value (e.g. "ProductVersion") of the file's first listed translation, or empty.
QString GetFileVersionValue(const QString& fileName, const QString& valueName);
