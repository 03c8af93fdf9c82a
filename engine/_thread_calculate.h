#pragma once
// The worker of one calculation: runs the routine of a coil form off the interface thread, then
// reports into the main window's log on the interface thread.
#include "engine/_calculate.h"
#include "engine/_calculate_Q.h"
#include "engine/_const.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <exception>

// What the report needs of the main window. The window implements it; tests implement it too.
class TCalculationHost {
public:
    virtual ~TCalculationHost() = default;
    // Translation of an English text by the interface language (the text itself when untranslated).
    virtual QString Translate(const QString& english) const = 0;
    virtual void LogAddLine(const QString& line) = 0;
    virtual void LogScrollToEnd() = 0;
    // Captions of the unit labels of rows 1 and 2 of the tab "Coil".
    virtual QString CoilRow1UnitCaption() const = 0;
    virtual QString CoilRow2UnitCaption() const = 0;
    // The insulation list: its items and its current text.
    virtual QStringList InsulationItems() const = 0;
    virtual QString InsulationText() const = 0;
    // The wire-material group of the calculation's tab: caption, and the selected item (false
    // when none is selected).
    virtual QString MaterialCaption() const = 0;
    virtual bool MaterialSelected(QString& item) const = 0;
    virtual bool AddResultDown() const = 0;
    // Timer off, wait window hidden, panels enabled. waitHiddenLast: the tab "Inductance" order.
    virtual void GiveWindowBack(bool waitHiddenLast) = 0;
    virtual void ShowErrorBox(const QString& text) = 0;
    virtual void SetRecord(const TIData& d) = 0;
};

// The log's general number format: at most 15 significant digits, fixed for 0.0001 <= |v| < 1e15,
// else scientific as 1.2E-6; the locale's decimal separator.
QString GeneralFormat(long double v);
// A value divided by its unit multiplier, rounded to the decimals of InitMeasure, general format.
QString DisplayNumber(long double v, long double multiplier);

// Raised inside the report when its lines cannot be formed; handled like an arithmetic fault.
class EReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TThreadCalculate : public QThread {
    Q_OBJECT
public:
    // Starts at once whatever CreateSuspennded says, and deletes itself after its report.
    TThreadCalculate(bool CreateSuspennded, const TIData& _d, TMeasure _InitMeasure, int _FormCoil,
                     material _mt, int _WireType, int gParam, int _tab, TCalculationHost* host);

    void CalculateTurns();
    void CalculateInductance();
    // Runs on the interface thread.
    void ShowResult();
    void ShowCircuitResult(long double Q, long double Cs);
    // The window is going away: the report, when it comes, writes nothing. Interface thread only.
    void DetachHost() { host_ = nullptr; }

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
    void WriteCoilTab();
    void WriteInductanceTab();
    void AdditionalResults(bool coilTab);
    QString Text(int id) const;
    void ValueLine(const QString& label, long double v, long double m, const QString& unit);
    void CountLine(const QString& label, long double v);
    void WireLine(const QString& label, long double value, const QString& unitText);
    void FailureLine(bool arrow);

    TCalculationHost* host_;
    std::exception_ptr fault_;
};
