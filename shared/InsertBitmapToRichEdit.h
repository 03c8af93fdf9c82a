#pragma once
// Puts a picture into the results log, for the main window and every plug-in.

class QImage;
class TRichEdit;

// Inserts a static copy of the picture, at its own pixel size, at the log's current selection
// (replacing it); the caret ends after the picture. A null log or a null or empty picture
// inserts nothing; nothing is reported. The caller's picture is never changed.
void PasteBitmapIntoRichEdit(TRichEdit* log, const QImage* picture);
