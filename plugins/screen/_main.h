#pragma once
// The window of the screen plug-in.
#include "plugins/frame/PluginFrame.h"

class QLabel;
class QToolButton;
class TNumEditX;
class TRadioGroup;

class TscreenP : public TPluginForm {
    Q_OBJECT
public:
    TscreenP();

    QLabel* sLabel9;          // inductance without screen
    TNumEditX* NumEditX5;
    QLabel* sLabel10;
    QLabel* sLabel1;          // coil diameter D
    TNumEditX* NumEditX1;
    QLabel* sLabel2;
    QLabel* sLabel3;          // winding length l
    TNumEditX* NumEditX2;
    QLabel* sLabel4;
    QLabel* sLabel5;          // screen diameter Ds
    TNumEditX* NumEditX3;
    QLabel* sLabel6;
    QLabel* sLabel7;          // screen height H
    TNumEditX* NumEditX4;
    QLabel* sLabel8;
    TRadioGroup* sRadioGroup1; // shape
    QLabel* Image2;           // picture of the shape
    QToolButton* sSpeedButton1; // web help

    TPluginIData da{};
    int formCoil = 0;

    void sBitBtn2Click() override;     // Calculate
    void sRadioGroup1Click();
    void sSpeedButton1Click();

protected:
    void FormShow() override;
};

void ShowPluginForm(TPluginLog* log, const TPluginIData& record, int coilForm);
