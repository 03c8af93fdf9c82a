/*
 * Forwards a non-empty picture to the log's InsertPicture.
 */
#include "shared/InsertBitmapToRichEdit.h"

#include "platform/TRichEdit.h"

#include <QImage>

void PasteBitmapIntoRichEdit(TRichEdit* log, const QImage* picture)
{
    // Pointers are tested first, since isNull() dereferences picture.
    if (log == nullptr || picture == nullptr || picture->isNull())
        return;
    log->InsertPicture(*picture);
}
