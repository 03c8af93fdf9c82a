// The plug-in host: the libraries of the folder "Plugins" as items of the Plugins menu, and a run
// of one of them with the results log.
#include "app/_main.h"

#include "platform/TRichEdit.h"
#include "shared/InsertBitmapToRichEdit.h"
#include "shared/PluginInterface.h"
#include "shared/PluginResources.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>

#include <dlfcn.h>

// The plug-ins read the leading fields of d through their own arrangement of the record.
static_assert(offsetof(TPluginIData, Induct) == offsetof(TIData, Induct));
static_assert(offsetof(TPluginIData, Capacity) == offsetof(TIData, Capacity));
static_assert(offsetof(TPluginIData, Frequency) == offsetof(TIData, Frequency));
static_assert(offsetof(TPluginIData, _n1) == offsetof(TIData, _n1));
static_assert(offsetof(TPluginIData, D0) == offsetof(TIData, D0));
static_assert(sizeof(TIData) >= sizeof(TPluginIData));

namespace {

// A text in memory of the host's own: a text of the library may point into the library, which
// is unloaded after the run.
QString Own(const QString& s)
{
    return QString(s.constData(), s.size());
}

// The results log as the plug-ins see it, for the length of one run.
class THostPluginLog final : public TPluginLog {
public:
    explicit THostPluginLog(TRichEdit* log) : FLog(log) {}

    void AppendLine(const QString& line) override { FLog->AppendLine(Own(line)); }
    void AppendLines(const QStringList& lines) override
    {
        for (const QString& line : lines)
            FLog->AppendLine(Own(line));
    }
    int LineCount() const override { return FLog->LineCount(); }
    int LineIndex(int n) const override { return FLog->LineIndex(n); }
    void SetSelStart(int pos) override { FLog->SetSelStart(pos); }
    void ScrollCaret() override { FLog->ScrollCaret(); }
    void PasteBitmap(const QImage& picture) override
    {
        FLog->SetSelStart(FLog->LineIndex(FLog->LineCount()));
        const QImage own = picture.copy();
        PasteBitmapIntoRichEdit(FLog, &own);
    }

private:
    TRichEdit* FLog;
};

void* LoadPluginLibrary(const QString& path)
{
    // Local binding: the symbols of one plug-in never stand in for another's.
    return dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
}

template <class F>
F Entry(void* library, const char* name)
{
    return reinterpret_cast<F>(dlsym(library, name));
}

// A library's text, copied; at most 1024 characters are read.
QString CopyPluginText(const char16_t* text)
{
    if (text == nullptr)
        return QString();
    qsizetype n = 0;
    while (n < 1024 && text[n] != u'\0')
        ++n;
    return QString::fromUtf16(text, n);
}

} // namespace

void T_Spirex::ScanPlugins()
{
    PluginList.clear();
    const QDir folder(ProgramFolder + QStringLiteral("Plugins"));
    const QStringList files = folder.entryList({QStringLiteral("*.spm")},
        QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& file : files)
        AddPlugin(QStringLiteral("Plugins/") + file);
}

void T_Spirex::AddPlugin(const QString& FileName)
{
    // The menu owns its items: the language loader finds the plug-ins' names there.
    auto item = std::make_unique<QAction>(Plugins1);
    void* library = LoadPluginLibrary(ProgramFolder + FileName);
    if (library == nullptr)
        return;
    const auto name = Entry<TPluginNameFunc>(library, PluginNameEntry);
    const char16_t* text = name ? name() : nullptr;
    if (text == nullptr) {
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, QStringLiteral("dll not identify "), QMessageBox::Ok, this);
        box.exec();
        dlclose(library);
        return;
    }
    item->setText(CopyPluginText(text));
    item->setObjectName(QStringLiteral("Plugin%1").arg(PluginList.size() + 1));
    PluginList << FileName;
    {
        // A library without the picture keeps an item without one.
        const TResourceBlock resources(ModuleResourceBlock(reinterpret_cast<const void*>(name)));
        const QImage bitmap = resources.Picture(QStringLiteral("bitmap"));
        if (!bitmap.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(bitmap)));
    }
    dlclose(library);
    QAction* action = item.release();
    connect(action, &QAction::triggered, this, [this, action] { PluginItemClick(action); });
    Plugins1->addAction(action);
}

void T_Spirex::PluginItemClick(QAction* Sender)
{
    const qsizetype index = Plugins1->actions().indexOf(Sender) - 2;
    if (index < 0 || index >= PluginList.size() || PlugHandle != 0)
        return;
    TakeTypedValue(); // an interactive plug-in takes the inputs
    void* library = LoadPluginLibrary(ProgramFolder + PluginList.at(index));
    if (library == nullptr)
        return;
    PlugHandle = reinterpret_cast<quintptr>(library);
    const auto type = Entry<TPluginTypeFunc>(library, PluginTypeEntry);
    const QString kind = type ? CopyPluginText(type()) : QString();
    THostPluginLog log(RichEdit1);
    FPluginRunning = true;
    if (kind == QString::fromUtf16(PluginKindRich)) {
        if (const auto exec = Entry<TPluginExecFunc>(library, PluginExecEntry))
            exec(&log);
    } else if (kind == QString::fromUtf16(PluginKindInter)) {
        if (const auto inter = Entry<TPluginInterFunc>(library, PluginInterEntry))
            inter(&log, &d, FormCoil);
    }
    FPluginRunning = false;
    FreePluginHandle();
}

void T_Spirex::FreePluginHandle()
{
    // Code of a running plug-in is still on the stack: its run releases the library on return.
    if (PlugHandle != 0 && !FPluginRunning) {
        dlclose(reinterpret_cast<void*>(PlugHandle));
        PlugHandle = 0;
    }
}
