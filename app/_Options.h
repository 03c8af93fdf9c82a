#pragma once
// The options window of Customize > Options: units of measure and decimals, the log toggles, the
// wire-size system, the two fonts, skins, and the update checks. OK stores everything and tells
// the main window to apply the fonts and the skin setting.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TRadioGroup;

class TfmOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfmOptions(QWidget* parent = nullptr);

    QTabWidget* sPageControl1;
    QWidget* sTabSheet1;
    QCheckBox* sCheckBox3;
    QCheckBox* sCheckBox2;
    QGroupBox* sGroupBox10;
    QLabel* sLabel1;
    QDoubleSpinBox* sDecimalSpinEdit1;
    QGroupBox* sGroupBox1;
    QComboBox* sComboBox1;
    QGroupBox* sGroupBox2;
    QComboBox* sComboBox2;
    QGroupBox* sGroupBox3;
    QComboBox* sComboBox3;
    QGroupBox* sGroupBox4;
    QComboBox* sComboBox4;
    QGroupBox* sGroupBox5;
    QComboBox* sComboBox5;
    QWidget* sTabSheet2;
    QCheckBox* sCheckBox4;
    QGroupBox* sGroupBox8;
    QFontComboBox* sFontComboBox1;
    QSpinBox* sSpinEdit1;
    QGroupBox* sGroupBox9;
    QFontComboBox* sFontComboBox2;
    QSpinBox* sSpinEdit2;
    QWidget* sTabSheet3;
    QCheckBox* sCheckBox1;
    TRadioGroup* sRadioGroup1;
    QGroupBox* sGroupBox7;
    QPushButton* sButton1;
    QGroupBox* sGroupBox6;
    QPushButton* sButton2;
    QPushButton* sBitBtn1;
    QPushButton* sBitBtn2;

    void FormCreate();
    void FormShow();
    void sComboBox5Change();
    void sSpinEdit1Change();
    void sSpinEdit2Change();
    void sFontComboBox1Change();
    void sFontComboBox2Change();
    void sCheckBox1Click();
    void sButton1Click();
    void sButton2Click();
    void sBitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    // The captions of the window, through the main window's translation.
    void TranslateCaptions();
    // The unit combos at the units of InitMeasure.
    void ShowUnitsInUse();
    bool FFilling = false; // the window is setting its own controls; change handlers stay quiet
};

extern TfmOptions* fmOptions;
