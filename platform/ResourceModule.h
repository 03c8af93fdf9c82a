#pragma once
// The resource module: a Qt binary resource file (Spirex.rcc) beside the program holding the
// numbered texts (":/strings.txt"), the coil pictures and the about documents.
#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

// Registers the resource module file; returns a non-zero handle, 0 when the file is missing or
// unreadable.
quintptr LoadResourceModule(const QString& rccPath);
// Unregisters the module of that handle and releases its bytes; 0 and unknown handles are ignored.
// No other thread may be reading from the module meanwhile.
void FreeResourceModule(quintptr handle);
// Picture by resource name ("COIL0".."COIL10", "CONTUR"), rendered to `size` (or its natural size
// when size is empty); a null QImage when missing.
QImage LoadResourcePicture(const QString& name, const QSize& size = QSize());
// About document by number (1 to 6) as rich text (HTML); an empty string when missing.
QString LoadResourceDocument(int number);
