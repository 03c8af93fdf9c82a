#include "shared/HelpPage.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

bool OpenHelpUrl(const QUrl& page, QWidget* parent, const QString& title, const QString& lead)
{
    if (QDesktopServices::openUrl(page))
        return true;
    const QString where = page.isLocalFile() ? QDir::toNativeSeparators(page.toLocalFile()) : page.toString();
    QMessageBox box(QMessageBox::Warning, title, lead + QLatin1Char('\n') + where, QMessageBox::Ok, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    return false;
}
