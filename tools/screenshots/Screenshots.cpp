// Draws the README's screenshots from the real main window, offscreen. Each picture is one start
// of the program in a program folder of its own, laid out from the built one, whose settings file
// holds a worked example; Calculate is pressed and the window is saved once the report is in the
// log.
//
//   spirex_screenshots <built program folder> <folder for the pictures>
#include "app/ProgramWindows.h"
#include "engine/_const.h"
#include "shared/AppIcon.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

struct Shot {
    const char* file;
    const char* button; // the Calculate button of the active tab
    const char* settings;
};

// Every start: English, a window larger than its minimum size. Each example switches the
// automatic update check off in its own [SaveData].
const char* const CommonSettings = R"([Language]
Default=ENGLISH
[layout]
x=0
y=0
width=1120
height=720
wState=0
)";

const Shot Shots[] = {
    // A close-wound single-layer coil for 10 uH on a 20 mm former, wire 0.5 mm (0.55 mm with its
    // insulation), for 3.5 MHz, with the coil's picture and the parallel LC circuit built with it.
    {"coil-close-wound-10uH.png", "sButton1", R"([SaveData]
Check=0
ActivePage=0
FormCoil=1
Initial Data1=0
Print_Image=1
Add_Result=1
[Data]
Induct=10
D1=20
Dw1=0.5
k1=0.55
Frequency=3500
)"},
    // The other direction, with a skin: the inductance of 10 turns on a ferrite ring of
    // 12.7 x 7.15 x 4.9 mm with a permeability of 850.
    {"inductance-ferrite-ring-olive.png", "sButton2", R"([Skin]
Default=Olive
[SaveData]
Check=0
SkinEnable=1
ActivePage=1
FormCoil=6
Print_Image=1
Add_Result=1
[Data]
D2o=12.7
D2i=7.15
h2=4.9
w=10
m2=850
)"},
};

bool Fail(const QString& message)
{
    std::fprintf(stderr, "spirex_screenshots: %s\n", qPrintable(message));
    return false;
}

// Copies the files the program reads beside it: the resource module, languages, skins, plug-ins.
bool LayOutProgramFolder(const QString& built, const QString& folder)
{
    if (!QFile::copy(built + QStringLiteral("/Spirex.rcc"), folder + QStringLiteral("Spirex.rcc")))
        return Fail(QStringLiteral("no Spirex.rcc in ") + built);
    for (const char* sub : {"Language", "Skins", "Plugins"}) {
        const QString from = built + QLatin1Char('/') + QLatin1String(sub);
        const QString to = folder + QLatin1String(sub);
        QDir().mkpath(to);
        for (QDirIterator it(from, QDir::Files); it.hasNext();) {
            it.next();
            QFile::copy(it.filePath(), to + QLatin1Char('/') + it.fileName());
        }
    }
    return true;
}

bool TakeShot(const QString& built, const QString& output, const Shot& shot)
{
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/Spirex/");
    if (!tmp.isValid() || !QDir().mkpath(folder) || !LayOutProgramFolder(built, folder))
        return Fail(QStringLiteral("cannot lay out a program folder"));
    QFile ini(folder + QStringLiteral("Spirex.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return Fail(ini.fileName());
    ini.write(CommonSettings);
    ini.write(shot.settings);
    ini.close();

    InitProgramFolder(folder + QStringLiteral("Spirex"));
    auto windows = std::make_unique<TProgramWindows>();
    T_Spirex* window = &windows->Main();
    window->show();
    QApplication::processEvents();

    // A message box would mean the example went wrong: it is closed and the run fails.
    QString box;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&box] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box = b->text();
            b->done(QMessageBox::Ok);
        }
    });
    watch.start(20);

    auto* calculate = window->findChild<QPushButton*>(QLatin1String(shot.button));
    if (calculate == nullptr)
        return Fail(QStringLiteral("no button ") + QLatin1String(shot.button));
    calculate->click();
    const QDeadlineTimer deadline(120000);
    while (window->Calculating() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();

    bool ok = box.isEmpty() && !window->Calculating();
    if (!box.isEmpty())
        Fail(QStringLiteral("%1: message box \"%2\"").arg(QLatin1String(shot.file), box));
    const QString file = output + QLatin1Char('/') + QLatin1String(shot.file);
    if (ok && !window->grab().save(file))
        ok = Fail(QStringLiteral("cannot write ") + file);
    if (ok)
        std::printf("%s\n", qPrintable(file));

    windows.reset();
    DoneProgramFolder();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: spirex_screenshots <built program folder> <folder for the pictures>\n");
        return 2;
    }
    // A desktop-sized screen at 96 dpi, whatever platform the caller asked for.
    QTemporaryDir screenDir;
    const QString screen = screenDir.filePath(QStringLiteral("screen.json"));
    QFile json(screen);
    if (!screenDir.isValid() || !json.open(QIODevice::WriteOnly))
        return 1;
    json.write(R"({ "screens": [ { "name": "desktop", "x": 0, "y": 0, "width": 1280, "height": 800,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    json.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(screen));

    QApplication app(argc, argv);
    QApplication::setWindowIcon(SpirexIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    // The examples' numbers are written with a decimal point.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const QString built = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString output = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(output);
    bool ok = true;
    for (const Shot& shot : Shots)
        ok = TakeShot(built, output, shot) && ok;
    return ok ? 0 : 1;
}
