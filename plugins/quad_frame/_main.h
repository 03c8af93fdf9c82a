#pragma once
// The window of the rectangular loop plug-in.
#include "plugins/frame/PluginFrame.h"

class QLabel;
class QToolButton;
class TNumEditX;

class TsqloopP : public TPluginForm {
    Q_OBJECT
public:
    TsqloopP();

    QLabel* sLabel1;          // a
    TNumEditX* NumEditX1;
    QLabel* sLabel4;
    QLabel* sLabel2;          // b
    TNumEditX* NumEditX2;
    QLabel* sLabel5;
    QLabel* sLabel3;          // d
    TNumEditX* NumEditX3;
    QLabel* sLabel6;
    QLabel* sLabel7;          // µ
    TNumEditX* NumEditX4;
    QToolButton* sSpeedButton1; // information hint
    QToolButton* sSpeedButton2; // web help

    void sBitBtn2Click() override;     // Calculate
    void sSpeedButton1Click();
    void sSpeedButton2Click();

    // The text of the information hint in the current language.
    static QString InfoText();

protected:
    void FormShow() override;
};

void ShowPluginForm(TPluginLog* log);
