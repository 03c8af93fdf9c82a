// Update checks: the outside update library is loaded for one call and released again. The
// automatic check runs on a thread of its own when the main window becomes active; the manual
// checks run on the interface thread.
#include "app/_main.h"

#include "engine/_const.h"
#include "platform/TIniFile.h"
#include "shared/UpdateInterface.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QToolButton>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace {

const QString FirstStart = QStringLiteral("FirstStart");
const QString LastUpdated = QStringLiteral("LastUpdated");
const QString UpdateLibraryName = QStringLiteral(SPIREX_UPDATE_LIBRARY);

// The update library for the time of one call. The program folder's copy comes first; without
// one the system's library search looks for it.
class TUpdateLibrary {
public:
    TUpdateLibrary()
    {
        const QString local = ProgramFolder + UpdateLibraryName;
        const bool here = QFileInfo(local).isFile();
        FHandle = dlopen(here ? QFile::encodeName(local).constData() : SPIREX_UPDATE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!FHandle && here)
            FLoadError = QString::fromLocal8Bit(dlerror());
    }
    ~TUpdateLibrary()
    {
        if (FHandle)
            dlclose(FHandle);
    }
    TUpdateLibrary(const TUpdateLibrary&) = delete;
    TUpdateLibrary& operator=(const TUpdateLibrary&) = delete;

    template <class F>
    F Function(const char* name) const
    {
        return FHandle ? reinterpret_cast<F>(dlsym(FHandle, name)) : nullptr;
    }

    // Why a check the user asked for cannot be made; empty when the function is there.
    QString Problem(const char* function, const std::function<QString(const QString&)>& tr) const
    {
        if (!FHandle && FLoadError.isEmpty())
            return tr(QStringLiteral("The update library %1 was not found.")).arg(UpdateLibraryName);
        if (!FHandle)
            return tr(QStringLiteral("The update library %1 could not be loaded: %2"))
                .arg(UpdateLibraryName, FLoadError);
        if (!dlsym(FHandle, function))
            return tr(QStringLiteral("The update library %1 has no function %2."))
                .arg(UpdateLibraryName, QLatin1String(function));
        return QString();
    }

private:
    void* FHandle = nullptr;
    QString FLoadError;
};

// The function for a check the user asked for; when it is missing the reason is shown, and the
// caller makes no call.
template <class F>
F UserCheckFunction(const TUpdateLibrary& library, const char* name, T_Spirex* window)
{
    const F function = library.Function<F>(name);
    if (!function)
        QMessageBox::warning(window, ApplicationTitle,
            library.Problem(name, [window](const QString& s) { return window->TranslateText(s); }));
    return function;
}

} // namespace

void T_Spirex::CreateUpdateHelpCommands()
{
    connect(Checkforupdate2, &QAction::triggered, this, GuardedSlot(&T_Spirex::Checkforupdate2Click));
    connect(CheckforPluginUpdate, &QAction::triggered, this, GuardedSlot(&T_Spirex::CheckforPluginUpdateClick));
    connect(Help2, &QAction::triggered, this, GuardedSlot(&T_Spirex::Help2Click));
    connect(Content1, &QAction::triggered, this, GuardedSlot(&T_Spirex::Help2Click));
    connect(ToolButton6, &QToolButton::clicked, this, GuardedSlot(&T_Spirex::Help2Click));
    connect(Save1, &QAction::triggered, this, GuardedSlot(&T_Spirex::Save1Click));
    connect(Savealltofile1, &QAction::triggered, this, GuardedSlot(&T_Spirex::Save1Click));
    connect(ToolButton3, &QToolButton::clicked, this, GuardedSlot(&T_Spirex::Save1Click));
    connect(Open1, &QAction::triggered, this, GuardedSlot(&T_Spirex::Open1Click));
}

void T_Spirex::StartAutomaticUpdateCheck()
{
    // Checks never overlap: while one runs, an activation starts none (two threads could both
    // find the interval passed before either wrote the date).
    if (!SettingsIni || FUpdateRunning.exchange(true))
        return;
    if (FUpdateThread.joinable())
        FUpdateThread.join(); // the last check has ended: only its thread is left to collect
    FUpdateThread = std::thread([this] {
        UpdateCheckThread(0);
        FUpdateRunning = false;
    });
}

void T_Spirex::WaitForUpdateCheck()
{
    if (FUpdateThread.joinable())
        FUpdateThread.join();
}

void T_Spirex::UpdateCheckThread(uint8_t flag)
{
    // This thread touches no window. A settings file that cannot be written ends the check
    // silently: the next activation tries again.
    try {
        const QDateTime now = UpdateClock();
        // A missing or unreadable date counts as a check made just now. The file keeps the date
        // only, so the interval counts from midnight of the day of the last check.
        const QDate lastDate = SettingsIni->ReadDate(FirstStart, LastUpdated, QDate());
        const QDateTime last = lastDate.isValid() ? lastDate.startOfDay() : now;
        const int interval = SettingsIni->ReadInteger(QStringLiteral("SaveData"), QStringLiteral("CheckInterval"), 60);
        if (!SettingsIni->ReadBool(QStringLiteral("SaveData"), QStringLiteral("Check"), true))
            return;
        constexpr double MsecsPerDay = 86400000.0;
        if (last.msecsTo(now) / MsecsPerDay <= interval)
            return;
        {
            const TUpdateLibrary library;
            if (auto check = library.Function<TCheckForUpdate>("CheckForUpdate"))
                check(flag);
            else
                return; // nothing was checked, so nothing is written
        }
        SettingsIni->WriteDate(FirstStart, LastUpdated, UpdateClock().date());
    } catch (const std::exception&) {
    }
}

void T_Spirex::Checkforupdate2Click()
{
    {
        const TUpdateLibrary library;
        const auto check = UserCheckFunction<TCheckForUpdate>(library, "CheckForUpdate", this);
        if (!check)
            return;
        check(1);
    }
    SettingsIni->WriteDate(FirstStart, LastUpdated, UpdateClock().date());
}

void T_Spirex::CheckforPluginUpdateClick()
{
    const TUpdateLibrary library;
    const auto check = UserCheckFunction<TCheckForPlugins>(library, "CheckForPlugins", this);
    if (!check)
        return;
    // UTF-16 copies that live for the call, and a null pointer after the last one.
    std::vector<std::u16string> texts;
    texts.reserve(static_cast<size_t>(PluginList.size()));
    for (const QString& path : PluginList)
        texts.emplace_back(reinterpret_cast<const char16_t*>(path.utf16()), static_cast<size_t>(path.size()));
    std::vector<const char16_t*> paths;
    paths.reserve(texts.size() + 1);
    for (const std::u16string& t : texts)
        paths.push_back(t.c_str());
    paths.push_back(nullptr);
    check(paths.data(), static_cast<int32_t>(texts.size()));
}
