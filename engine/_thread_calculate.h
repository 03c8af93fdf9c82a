#pragma once
// The worker of one calculation: runs the routine of a coil form off the interface thread, then
// reports into the main window's log on the interface thread.
#include "engine/_calculate.h"
#include "engine/_calculate_Q.h"
#include "engine/_coil_form.h"
#include "engine/_const.h"
#include "engine/_log_line.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <exception>

// What the report shows of the window, taken once when the calculation starts: the captions and
// lists its lines repeat. The window fills it; tests fill it too.
struct TReportView {
    QStringList insulationItems; // the insulation list (sComboBox2) and its current text
    QString insulationText;
    QString materialCaption;     // the wire-material group of the calculation's tab
    bool materialSelected = false;
    QString materialItem;        // its selected item, when materialSelected
    bool addResultDown = false;  // the LC circuit's results follow the coil's (tbAddResult)
};

// Where the report goes: the window's log and state. The window implements it; tests implement it too.
class TCalculationHost {
public:
    virtual ~TCalculationHost() = default;
    // Translation of an English text by the interface language (the text itself when untranslated).
    virtual QString Translate(const QString& english) const = 0;
    virtual void LogAddLine(const QString& line) = 0;
    virtual void LogScrollToEnd() = 0;
    // Timer off, wait window hidden, panels enabled. waitHiddenLast: the tab "Inductance" order.
    virtual void GiveWindowBack(bool waitHiddenLast) = 0;
    virtual void ShowErrorBox(const QString& text) = 0;
    virtual void SetRecord(const TIData& d) = 0;
};

class TThreadCalculate : public QThread {
    Q_OBJECT
public:
    // Starts at once whatever CreateSuspennded says, and deletes itself after its report (or is
    // deleted by Abandon).
    TThreadCalculate(bool CreateSuspennded, const TIData& _d, TMeasure _InitMeasure, int _FormCoil,
                     material _mt, int _WireType, int gParam, int _tab, TCalculationHost* host,
                     TReportView view = {});

    void CalculateTurns();
    void CalculateInductance();
    // Runs on the interface thread.
    void ShowResult();
    void ShowCircuitResult(long double Q, long double Cs);
    // The window is going away: the report writes nothing, and this returns once the calculation
    // has ended and the worker is deleted, so that none outlives the window or the engine's thread
    // pool. The engine's longest calculations take about a second. Called from inside the report
    // (an event loop of its error box), it only cuts the report off: the worker ends when the
    // report returns. Interface thread only.
    void Abandon();

    TIData d;
    TCoil1Result result1;
    material mt;
    int WireType;
    int FormCoil;
    int index;
    int tab;

protected:
    void run() override; // the thread body (Execute)

private:
    // The report in two halves: the fields of d the result sets (false: the coil cannot be
    // realized, nothing is set), then the lines, which read d and result1 and set nothing more.
    bool DeriveCoilTab();
    void WriteCoilTab(bool realized);
    void DeriveInductanceTab();
    void WriteInductanceTab();
    void AdditionalResults(bool coilTab);
    void TableWireLines();
    QString Text(int id) const;
    void ValueLine(const QString& label, long double v, long double m, const QString& unit);
    void CountLine(const QString& label, long double v);
    void WireLine(const QString& label, long double value, const QString& unitText);
    void FailureLine(bool arrow, const QString& text = QStringLiteral("Coil can not be realized"));
    void LoopQualityLine(long double Dl);

    TCalculationHost* host_;
    bool reporting_ = false; // ShowResult is on the interface thread's stack
    TReportView view_;
    std::exception_ptr fault_;
};
