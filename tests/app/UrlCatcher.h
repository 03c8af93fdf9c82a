#pragma once
// Takes the addresses handed to the desktop (help pages, saved logs, links) instead of a browser,
// and the content a local file had when it was handed over.
#include <QDesktopServices>
#include <QFile>
#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher()
    {
        for (const char* scheme : Schemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~UrlCatcher() override
    {
        for (const char* scheme : Schemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> Urls;
    QByteArray Bytes; // the last local file's content
public slots:
    void Open(const QUrl& url)
    {
        Urls << url;
        if (!url.isLocalFile())
            return;
        QFile f(url.toLocalFile());
        if (f.open(QIODevice::ReadOnly))
            Bytes = f.readAll();
    }

private:
    static constexpr const char* Schemes[] = {"file", "http", "https", "mailto"};
};
