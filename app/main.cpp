// Spirex: the program entry. No command-line arguments are read.
#include "app/_Options.h"
#include "app/_main.h"
#include "app/_wait.h"
#include "engine/_const.h"
#include "shared/AppIcon.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv)
{
    InitProgramFolder();
    QApplication app(argc, argv);
    ApplicationTitle.clear();
    QApplication::setWindowIcon(SpirexIcon());

    auto mainWindow = std::make_unique<T_Spirex>();
    auto waitForm = std::make_unique<TWaitForm>();
    WaitForm = waitForm.get();
    // The entry's options window stays alive, unshown, to the end.
    auto options = std::make_unique<TfmOptions>();
    fmOptions = options.get();
    WaitForm->hide();

    mainWindow->show();
    const int code = app.exec();

    mainWindow.reset();
    waitForm.reset();
    WaitForm = nullptr;
    options.reset();
    fmOptions = nullptr;
    DoneProgramFolder();
    return code;
}
