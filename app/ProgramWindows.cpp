/*
 * Creates the main, wait and options windows, points the globals WaitForm and fmOptions at the
 * last two, and clears each global after its window is destroyed.
 */
#include "app/ProgramWindows.h"

TProgramWindows::TProgramWindows()
    : FMain(std::make_unique<T_Spirex>())
    , FWait(std::make_unique<TWaitForm>())
{
    WaitForm = FWait.get();
    FOptions = std::make_unique<TfmOptions>();
    fmOptions = FOptions.get();
    WaitForm->hide();
}

TProgramWindows::~TProgramWindows()
{
    FMain.reset();
    FWait.reset();
    WaitForm = nullptr;
    FOptions.reset();
    fmOptions = nullptr;
}
