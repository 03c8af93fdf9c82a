#pragma once
// The window of the ring permeability plug-in.
#include "plugins/frame/PluginFrame.h"

class QGroupBox;
class QLabel;
class QToolButton;
class TNumEditX;

class TRingP : public TPluginForm {
    Q_OBJECT
public:
    TRingP();

    QLabel* sLabel8;        // the description
    QGroupBox* sGroupBox1;  // inductance
    TNumEditX* NumEditX1;
    QLabel* sLabel1;
    QGroupBox* sGroupBox2;  // number of turns
    TNumEditX* NumEditX2;
    QGroupBox* sGroupBox3;  // dimensions
    QLabel* sLabel4;
    TNumEditX* NumEditX5;   // D1
    QLabel* sLabel7;
    QLabel* sLabel3;
    TNumEditX* NumEditX4;   // D2
    QLabel* sLabel6;
    QLabel* sLabel2;
    TNumEditX* NumEditX3;   // h
    QLabel* sLabel5;
    QToolButton* sSpeedButton1; // help

    void sBitBtn2Click() override;   // Calculate
    void sSpeedButton1Click();

protected:
    void FormCreate() override;
    void FormShow() override;
};

// The run routine: shows the window modally and returns when it has closed.
void ShowPluginForm(TPluginLog* log, const TPluginIData& record, int coilForm);
