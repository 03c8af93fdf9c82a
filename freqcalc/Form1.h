#pragma once
// The window of fq1: Wheeler's inductance of a close-wound single-layer coil and the resonance
// frequency of that inductance (or one typed in) with a given capacitance.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>

// A label that reports a click, for the unit labels that fill in preset values.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    bool pressed_ = false;
};

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* T1;        // coil diameter D, cm
    TClickLabel* Label5;
    QLabel* Label2;
    QLineEdit* T2;        // number of turns n
    TClickLabel* Label6;
    QLabel* Label3;
    QLineEdit* T3;        // wire diameter d, mm
    TClickLabel* Label7;
    QLabel* Label4;
    QLineEdit* T5;        // inductance L, uH: result or input
    TClickLabel* Label8;
    QLabel* Label12;
    QLineEdit* Text2;     // capacitance C, pF
    TClickLabel* Label10;
    QLabel* Label11;
    QLineEdit* Text1;     // resonance frequency f, MHz
    QLabel* Label9;
    QPushButton* baton1;
    std::array<QFrame*, 18> Lines{};   // Line1 ... Line18

public slots:
    void baton1_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Label8_Click();
    void Label10_Click();
};
