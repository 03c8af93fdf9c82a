#pragma once
// The window of the ferrite rod plug-in.
#include "plugins/frame/PluginFrame.h"

#include <QTemporaryDir>

#include <memory>

class QGroupBox;
class QLabel;
class QSlider;
class QToolButton;
class TNumEditX;

class TferrP : public TPluginForm {
    Q_OBJECT
public:
    TferrP();
    ~TferrP() override;

    QLabel* sLabel1;          // wanted inductance
    TNumEditX* NumEditX1;
    QLabel* sLabel2;
    QGroupBox* sGroupBox1;    // rod
    QLabel* sLabel3;
    TNumEditX* NumEditX2;     // l
    QLabel* sLabel4;
    QLabel* sLabel5;
    TNumEditX* NumEditX3;     // d
    QLabel* sLabel6;
    QLabel* sLabel7;
    TNumEditX* NumEditX4;     // µ
    QGroupBox* sGroupBox2;    // coil
    QLabel* sLabel8;
    TNumEditX* NumEditX5;     // dk
    QLabel* sLabel9;
    QLabel* sLabel10 = nullptr;
    TNumEditX* NumEditX6 = nullptr; // x (the older build has no shift)
    QLabel* sLabel11 = nullptr;
    QLabel* sLabel12;
    TNumEditX* NumEditX7;     // dw
    QLabel* sLabel13;
    QGroupBox* sGroupBox3 = nullptr; // packing factor (not in the older build)
    QSlider* sTrackBar1 = nullptr;
    QToolButton* sSpeedButton1; // offline help
    QToolButton* sSpeedButton2; // web help

    TPluginIData da{};
    int formCoil = 0;
    // The help document written for the viewer; the folder (and the file) goes with the window.
    QString filePath;
    std::unique_ptr<QTemporaryDir> helpDir;

    void sBitBtn2Click() override;     // Calculate
    void sSpeedButton1Click();
    void sSpeedButton2Click();

protected:
    void FormShow() override;
    void FormClose() override;
    void SaveInputs() override;
};

void ShowPluginForm(TPluginLog* log, const TPluginIData& record, int coilForm);
