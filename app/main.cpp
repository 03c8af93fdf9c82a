// Spirex: the program entry. No command-line arguments are read.
#include "app/ProgramWindows.h"
#include "engine/_const.h"
#include "shared/AppIcon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    InitProgramFolder();
    QApplication app(argc, argv);
    ApplicationTitle.clear();
    QApplication::setWindowIcon(SpirexIcon());

    int code = 0;
    {
        // The inner block destroys the windows while the application object still exists and
        // before DoneProgramFolder runs, so the exit code is kept outside it.
        const TProgramWindows windows;
        windows.Main().show();
        code = app.exec();
    }
    DoneProgramFolder();
    return code;
}
