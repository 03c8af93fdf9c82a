#pragma once
// What the plug-in window tests look at besides the windows: the help pages a button opens and
// the pictures in the log.
#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

// Records the addresses a help button opens instead of starting a browser, and the content of
// the last opened file at that moment.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> Urls;
    QByteArray Bytes;
public slots:
    void Open(const QUrl& url)
    {
        Urls << url;
        QFile f(url.toLocalFile());
        if (f.open(QIODevice::ReadOnly))
            Bytes = f.readAll();
    }
};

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
