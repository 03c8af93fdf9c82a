#pragma once
// What the plug-in window tests look at besides the windows: the help pages a button opens and
// the pictures in the log.
#include "UrlCatcher.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

// The pictures in the log.
inline int PictureCount(const QTextDocument* doc)
{
    int n = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                ++n;
    return n;
}
