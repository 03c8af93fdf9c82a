#include "shared/HelpPage.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

std::optional<QString> ChosenLauncher;

// How long a launcher has to fail before it is taken to have shown the page.
constexpr int LauncherVerdictMs = 3000;

QString Launcher()
{
    if (ChosenLauncher)
        return *ChosenLauncher;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#endif
    return QString();
}

bool Launch(const QString& program, const QUrl& page)
{
    // Unparented: a launcher that stays with its viewer outlives this call, and the program too
    // (a QProcess ends its process when destroyed); it deletes itself once it ends.
    auto* launcher = new QProcess;
    launcher->setProgram(program);
    launcher->setArguments({page.isLocalFile() ? page.toLocalFile() : page.toString(QUrl::FullyEncoded)});
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    launcher->setStandardInputFile(QProcess::nullDevice());
    launcher->start();
    if (!launcher->waitForStarted()) {
        delete launcher;
        return false;
    }
    if (launcher->state() == QProcess::Running) {
        // Painting goes on meanwhile; input waits, so no second request starts inside this one.
        QEventLoop wait;
        QObject::connect(launcher, &QProcess::finished, &wait, &QEventLoop::quit);
        QTimer::singleShot(LauncherVerdictMs, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (launcher->state() != QProcess::NotRunning) {
        QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
        return true;
    }
    const bool shown = launcher->exitStatus() == QProcess::NormalExit && launcher->exitCode() == 0;
    delete launcher;
    return shown;
}

} // namespace

void SetHelpLauncher(std::optional<QString> program)
{
    ChosenLauncher = std::move(program);
}

bool OpenHelpUrl(const QUrl& page, QWidget* parent, const QString& title, const QString& lead)
{
    // The window may go while a launcher is awaited.
    const QPointer<QWidget> owner(parent);
    const QString launcher = Launcher();
    if (launcher.isEmpty() ? QDesktopServices::openUrl(page) : Launch(launcher, page))
        return true;
    const QString where = page.isLocalFile() ? QDir::toNativeSeparators(page.toLocalFile()) : page.toString();
    QMessageBox box(QMessageBox::Warning, title, lead + QLatin1Char('\n') + where, QMessageBox::Ok, owner.data());
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    return false;
}
