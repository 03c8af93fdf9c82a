#pragma once
// The window of the multi-winding loop plug-in.
#include "plugins/frame/PluginFrame.h"

class QLabel;
class QToolButton;
class TNumEditX;

class TmloopP : public TPluginForm {
    Q_OBJECT
public:
    TmloopP();

    QLabel* sLabel9;          // wanted inductance
    TNumEditX* NumEditX5;
    QLabel* sLabel10;
    QLabel* sLabel1;          // inner diameter D
    TNumEditX* NumEditX1;
    QLabel* sLabel2;
    QLabel* sLabel3;          // wire diameter
    TNumEditX* NumEditX2;
    QLabel* sLabel4;
    QToolButton* sSpeedButton1; // web help

    TPluginIData da{};
    int formCoil = 0;

    void sBitBtn2Click() override;     // Calculate
    void sSpeedButton1Click();

protected:
    void FormShow() override;
};

void ShowPluginForm(TPluginLog* log, const TPluginIData& record, int coilForm);
