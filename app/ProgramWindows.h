#pragma once
// The program's windows as its entry creates them: the main window, the wait window (hidden) and
// the options window, which stays alive unshown to the end. They are released in that order.
#include "app/_Options.h"
#include "app/_main.h"
#include "app/_wait.h"

#include <memory>

class TProgramWindows {
public:
    TProgramWindows();
    ~TProgramWindows();
    TProgramWindows(const TProgramWindows&) = delete;
    TProgramWindows& operator=(const TProgramWindows&) = delete;

    T_Spirex& Main() const { return *FMain; }

private:
    std::unique_ptr<T_Spirex> FMain;
    std::unique_ptr<TWaitForm> FWait;
    std::unique_ptr<TfmOptions> FOptions;
};
