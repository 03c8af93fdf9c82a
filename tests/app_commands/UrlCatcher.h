#pragma once
// Takes the addresses handed to the desktop (help pages, saved logs, links) instead of a browser.
#include <QDesktopServices>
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
public slots:
    void Open(const QUrl& url) { Urls << url; }

private:
    static constexpr const char* Schemes[] = {"file", "http", "https", "mailto"};
};
