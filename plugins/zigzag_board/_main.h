#pragma once
// The window of the meander PCB coil plug-in.
#include "plugins/frame/PluginFrame.h"

class QLabel;
class QToolButton;
class TNumEditX;

class TmeandrP : public TPluginForm {
    Q_OBJECT
public:
    TmeandrP();

    QLabel* sLabel1;          // the note of thanks
    QLabel* sLabel2;          // N
    TNumEditX* NumEditX2;
    QLabel* sLabel4;          // a
    TNumEditX* NumEditX3;
    QLabel* sLabel5;
    QLabel* sLabel6;          // d
    TNumEditX* NumEditX4;
    QLabel* sLabel7;
    QLabel* sLabel8;          // h
    TNumEditX* NumEditX5;
    QLabel* sLabel9;
    QLabel* sLabel3 = nullptr;          // W (the older build has no W)
    TNumEditX* NumEditX6 = nullptr;
    QLabel* sLabel10 = nullptr;
    QToolButton* sSpeedButton2; // web help
#ifdef SPIREX_PLUGIN_OLDER
    QToolButton* sSpeedButton1; // information (Russian only)
    void sSpeedButton1Click();
#endif

    void sBitBtn2Click() override;     // Calculate
    void sSpeedButton2Click();

protected:
    void FormShow() override;
};

void ShowPluginForm(TPluginLog* log);
