#include "engine/_thread_calculate.h"
#include "engine/EMathError.h"
#include "engine/FloatToStr.h"
#include "engine/Mathematics.h"
#include "engine/_calculate_Cs.h"
#include "engine/_calculate_one_layer.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <cstdio>

namespace {
constexpr long double TwoPi = 6.283185307179586L;
}

QString GeneralFormat(long double v)
{
    if (!std::isfinite(v))
        throw EReportError("number out of range");
    return FloatToStr(v);
}

QString DisplayNumber(long double v, long double multiplier)
{
    if (InitMeasure.dwAccuracy > 20)
        throw EReportError("number of decimals out of range");
    return GeneralFormat(RoundResult(mathchk::div(v, multiplier)));
}

TThreadCalculate::TThreadCalculate(bool CreateSuspennded, const TIData& _d, TMeasure _InitMeasure,
                                   int _FormCoil, material _mt, int _WireType, int gParam, int _tab,
                                   TCalculationHost* host)
    : d(_d), mt(_mt), WireType(_WireType), FormCoil(_FormCoil), index(gParam), tab(_tab), host_(host)
{
    (void)CreateSuspennded; // the worker always runs
    InitMeasure = _InitMeasure;
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start();
}

void TThreadCalculate::run()
{
    try {
        if (tab == 0)
            CalculateTurns();
        else
            CalculateInductance();
    } catch (...) {
        // A fault inside a routine is reported on the interface thread like a report failure,
        // so the window is always given back.
        fault_ = std::current_exception();
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { ShowResult(); },
                              Qt::BlockingQueuedConnection);
}

void TThreadCalculate::CalculateTurns()
{
    switch (FormCoil) {
    case 0: d.D_loop = LoopDiameterForInductance(d.D0, d.Induct); break;
    case 1:
        if (index == 0)
            SingleLayerTurns(result1, d.D1, d.Dw1, d.k1, d.k1, d.Induct);
        else if (index == 1)
            SingleLayerWireDiameter(result1, d.D1, d.L1, d.Induct);
        break;
    case 2: SingleLayerTurns(result1, d.D1, d.Dw1, d.k1, d.h1, d.Induct); break;
    case 3: PolygonTurns(d._n1, result1, d.D1, d.Dw1, d.k1, d.h1, d.Induct); break;
    case 4:
        if (index == 0)
            MultilayerTurns(result1, d.Dm, d.Dm_l, d.Dm_w, d.k, d.Induct);
        else if (index == 1)
            MultilayerTurnsByResistance(WireType, result1, d.Dm, d.Dm_l, d.Rm, d.Induct);
        break;
    case 5: ToroidTurns(result1, d.D2_outer, d.D2_inner, d.h2, d.Induct, d.Dw1); break;
    case 6: FerriteRingTurns(result1, d.D2_outer, d.D2_inner, d.h2, d.m2, d.Induct, d.Dw1); break;
    case 7: d.w = PotCoreTurns(index, d.D7_1, d.D7_2, d.d7_3, d.d7_4, d.h7_1, d.h7_2, d.m7, d.Induct); break;
    case 8: SquareSpiralTurns(result1, d.D8_1, d.D8_2, d.pcb_ratio, d.Induct); break;
    case 9: PcbSpiralTurns(result1, d.D9_1, d.D9_2, d.pcb_ratio, d.Induct); break;
    case 10: d.L10 = StripLengthForInductance(d.b, d.Induct); break;
    default: break;
    }
}

void TThreadCalculate::CalculateInductance()
{
    switch (FormCoil) {
    case 0: d.Induct = LoopInductance(d.D_loop, d.D0); break;
    case 1: CloseWoundInductance(result1, d.D1, d.Dw1, d.k1, d.L1); break;
    case 2: d.Induct = PitchedInductance(d.D1, d.Dw1, d.k1, d.h1, d.w); break;
    case 3: d.Induct = PolygonInductance(d._n1, d.D1, d.Dw1, d.k1, d.h1, d.w); break;
    case 4:
        if (index == 0)
            MultilayerInductance(result1, d.Dm, d.Dm_l, d.Dm_w, d.k, d.Dm_c);
        else if (index == 1)
            MultilayerInductanceByResistance(result1, d.Dm, d.Dm_l, d.Rm, d.k, d.Dm_c);
        break;
    case 5: d.Induct = ToroidInductance(d.D2_outer, d.D2_inner, d.h2, d.w); break;
    case 6: d.Induct = FerriteRingInductance(d.D2_outer, d.D2_inner, d.h2, d.w, d.m2); break;
    case 8: d.Induct = SquareSpiralInductance(d.D8_1, d.D8_2, d.D8_s, d.D8_W, d.w); break;
    case 9: d.Induct = PcbSpiralInductance(d.D9_1, d.D9_2, d.w); break;
    case 10: d.Induct = StripInductance(d.L10, d.b); break;
    default: break; // the pot core has no inductance direction
    }
}

QString TThreadCalculate::Text(int id) const { return host_->Translate(LoadLanguageString(id)); }

void TThreadCalculate::ValueLine(const QString& label, long double v, long double m, const QString& unit)
{
    host_->LogAddLine(QStringLiteral("=>") + label + QLatin1Char(' ') + DisplayNumber(v, m) + QLatin1Char(' ') + unit);
}

void TThreadCalculate::CountLine(const QString& label, long double v)
{
    host_->LogAddLine(QStringLiteral("=>") + label + QLatin1Char(' ') + DisplayNumber(v, 1));
}

void TThreadCalculate::WireLine(const QString& label, long double value, const QString& unitText)
{
    host_->LogAddLine(QStringLiteral("=>") + host_->Translate(label) + QLatin1Char(' ') + DisplayNumber(value, 1)
                      + QLatin1Char(' ') + host_->Translate(unitText));
}

void TThreadCalculate::FailureLine(bool arrow)
{
    host_->LogAddLine((arrow ? QStringLiteral("=>") : QString()) + host_->Translate(QStringLiteral("Coil can not be realized"))
                      + QLatin1Char('!'));
}

void TThreadCalculate::ShowResult()
{
    if (!host_)
        return;
    bool failed = static_cast<bool>(fault_);
    if (!failed) {
        try {
            if (tab == 0)
                WriteCoilTab();
            else
                WriteInductanceTab();
        } catch (...) {
            failed = true;
        }
    }
    if (failed) {
        host_->GiveWindowBack(false);
        host_->ShowErrorBox(host_->Translate(QStringLiteral("Wrong data was entered")));
    }
    host_->LogScrollToEnd();
    host_->SetRecord(d);
    host_->GiveWindowBack(tab != 0);
}

void TThreadCalculate::WriteCoilTab()
{
    const long double len = InitMeasure.dwLengthMultiplier;
    const QString unit1 = host_->CoilRow1UnitCaption();
    const QString unit2 = host_->CoilRow2UnitCaption();
    QString wireUnit;
    long double wire = 0;
    switch (FormCoil) {
    case 0:
        if (d.D_loop <= 0) {
            FailureLine(false);
            return;
        }
        ValueLine(Text(2038), d.D_loop, len, unit1);
        host_->LogAddLine(QStringLiteral("=>") + host_->Translate(QStringLiteral("Coil constructive q-factor")) + QStringLiteral(": Q =")
                          + QLatin1Char(' ') + QString::number(LoopQualityFactor(mt, d.Induct, d.D_loop, d.D0, d.Frequency)));
        return;
    case 1:
        if (index == 0) {
            wire = LengthToText(wireUnit, result1.thd, len);
            d.w = result1.w;
            d.L1 = result1.sec;
            ValueLine(Text(2006), result1.sec, len, unit2);
            WireLine(QStringLiteral("Length of wire without ends"), wire, wireUnit);
            CountLine(Text(2069), result1.w);
        } else if (index == 1) {
            d.Dw1 = result1.sec;
            ValueLine(Text(2010), result1.sec, len, unit2);
            CountLine(Text(2069), result1.w);
            d.w = result1.w;
            d.k1 = d.Dw1 * 0.07L + d.Dw1;
        }
        AdditionalResults(true);
        return;
    case 2:
    case 3:
        wire = LengthToText(wireUnit, result1.thd, len);
        d.L1 = result1.sec;
        d.w = result1.w;
        ValueLine(Text(2006), result1.sec, len, unit2);
        WireLine(QStringLiteral("Length of wire without ends"), wire, wireUnit);
        CountLine(Text(2069), result1.w);
        AdditionalResults(true);
        return;
    case 4:
        if (index == 0) {
            wire = LengthToText(wireUnit, result1.thd, len);
            if (result1.w == 0) {
                FailureLine(true);
                return;
            }
            d.Rm = result1.fourth;
            d.Dm_c = result1.sec * d.k;
            ValueLine(Text(2013), d.Dm_c, len, unit2);
            {
                // Case-insensitive for A to Z only; the last matching item counts.
                const QString text = host_->InsulationText();
                const QStringList items = host_->InsulationItems();
                for (int i = 0; i < items.size(); ++i)
                    if (SameTextAscii(items[i], text))
                        d.w_type = i;
            }
            ValueLine(Text(2080), d.Rm, 1, host_->Translate(QStringLiteral(" Ohm")));
            WireLine(QStringLiteral("Necessary length of the wire:"), wire, wireUnit);
            CountLine(host_->Translate(QStringLiteral("Number of layers:")), result1.sec);
            CountLine(Text(2069), result1.w);
        } else if (index == 1) {
            wire = LengthToText(wireUnit, result1.thd, len);
            if (result1.w == 0) {
                FailureLine(true);
                return;
            }
            d.Dm_w = result1.fourth;
            d.Dm_c = result1.sec * d.Dm_w;
            ValueLine(Text(2013), d.Dm_c, len, unit2);
            ValueLine(Text(2010), d.Dm_w, len, unit2);
            ValueLine(Text(2107), result1.five, len, unit2);
            WireLine(QStringLiteral("Necessary length of the wire:"), wire, wireUnit);
            CountLine(host_->Translate(QStringLiteral("Number of layers:")), result1.sec);
            CountLine(Text(2069), result1.w);
        }
        return;
    case 5:
    case 6:
        wire = LengthToText(wireUnit, result1.sec, len);
        d.w = result1.w;
        if (result1.sec == 0) {
            FailureLine(true);
            return;
        }
        CountLine(Text(2069), d.w);
        WireLine(QStringLiteral("Necessary length of the wire:"), wire, wireUnit);
        return;
    case 7: CountLine(Text(2069), d.w); return;
    case 8:
        if (result1.w <= 0) {
            FailureLine(false);
            return;
        }
        d.D8_s = result1.sec;
        ValueLine(Text(2047).replace(QStringLiteral("t:"), QStringLiteral("s:")), d.D8_s, len, unit1);
        d.D8_W = result1.thd;
        ValueLine(Text(2067).replace(QStringLiteral("b:"), QStringLiteral("W:")), d.D8_W, len, unit1);
        d.w = result1.w;
        CountLine(Text(2069), result1.w);
        return;
    case 9:
        d.w = result1.w;
        ValueLine(Text(2047).replace(QStringLiteral("t:"), QStringLiteral("s:")), result1.sec, len, unit1);
        ValueLine(Text(2067).replace(QStringLiteral("b:"), QStringLiteral("W:")), result1.thd, len, unit1);
        CountLine(Text(2069), result1.w);
        return;
    case 10:
        if (d.L10 <= 0) {
            FailureLine(false);
            return;
        }
        ValueLine(Text(2068), d.L10, len, unit1);
        return;
    default: return;
    }
}

void TThreadCalculate::WriteInductanceTab()
{
    const long double ind = InitMeasure.dwInductanceMultiplier;
    const QString unit = host_->Translate(InitMeasure.ssInductanceMeasureUnit);
    switch (FormCoil) {
    case 0:
        ValueLine(Text(2037), d.Induct, ind, unit);
        host_->LogAddLine(QStringLiteral("=>") + host_->Translate(QStringLiteral("Coil constructive q-factor")) + QStringLiteral(": Q =")
                          + QLatin1Char(' ') + QString::number(LoopQualityFactor(mt, d.Induct, d.D_loop, d.D0, d.Frequency)));
        return;
    case 1:
        d.Induct = result1.sec;
        CountLine(Text(2069), result1.w);
        ValueLine(Text(2037), d.Induct, ind, unit);
        AdditionalResults(false);
        return;
    case 2:
    case 3:
        ValueLine(Text(2037), d.Induct, ind, unit);
        AdditionalResults(false);
        return;
    case 4:
        if (index == 0) {
            d.Induct = mathchk::sqrt(result1.w * result1.sec);
            host_->LogAddLine(QStringLiteral("=>") + Text(2037) + QLatin1Char(' ') + DisplayNumber(result1.sec, ind)
                              + QStringLiteral("...") + DisplayNumber(result1.w, ind) + QLatin1Char(' ') + unit);
            host_->LogAddLine(QStringLiteral("=>") + Text(2069) + QLatin1Char(' ') + DisplayNumber(result1.thd, 1)
                              + QStringLiteral("...") + DisplayNumber(result1.fourth, 1));
        } else if (index == 1) {
            d.Induct = mathchk::sqrt(result1.w * result1.sec);
            ValueLine(Text(2037), result1.w, ind, unit);
        }
        return;
    case 5:
    case 6:
    case 8:
    case 9:
    case 10: ValueLine(Text(2037), d.Induct, ind, unit); return;
    default: return;
    }
}

void TThreadCalculate::AdditionalResults(bool coilTab)
{
    using mathchk::div;
    const long double N = (coilTab || FormCoil == 1) ? result1.w : static_cast<long double>(d.w);
    const long double p = FormCoil == 1 ? static_cast<long double>(d.k1) : static_cast<long double>(d.h1);
    const long double l = p * N;
    const long double Cs = SelfCapacitance(p, d.D1 + d.k1, l);
    const int Q = CoilQualityFactor(mt, d.Induct, l, d.D1, p, d.Dw1, d.Frequency, N, Cs);
    const long double Fsr = div(1000.0L, TwoPi * mathchk::sqrt(d.Induct * Cs));

    host_->LogAddLine(QStringLiteral("\r"));
    const int csDecimals = (coilTab && (FormCoil == 2 || FormCoil == 3)) ? static_cast<int>(InitMeasure.dwAccuracy) : 2;
    if (csDecimals > 20)
        throw EReportError("number of decimals out of range");
    host_->LogAddLine(QStringLiteral("=>") + host_->Translate(QStringLiteral("Self-capacitance")) + QStringLiteral(": Cs = ")
                      + GeneralFormat(RoundTo(Cs, csDecimals)) + QLatin1Char(' ') + host_->Translate(QStringLiteral("pF")));
    host_->LogAddLine(QStringLiteral("=>") + host_->Translate(QStringLiteral("Coil self-resonance frequency")) + QStringLiteral(": Fsr = ")
                      + DisplayNumber(Fsr, 1) + QLatin1Char(' ') + host_->Translate(QStringLiteral("MHz")));

    const QString warning = QStringLiteral("\r=>") + host_->Translate(QStringLiteral("Working frequency")) + QStringLiteral("> 0.7 * ")
        + host_->Translate(QStringLiteral("Coil self-resonance frequency")) + QLatin1Char('!');
    const bool tooHigh = d.Frequency > 700.0L * Fsr;
    if (!coilTab && tooHigh) {
        host_->LogAddLine(warning);
        return;
    }
    QString item;
    if (!host_->MaterialSelected(item))
        throw EReportError("no wire material selected");
    host_->LogAddLine(QStringLiteral("=>") + host_->Translate(QStringLiteral("Coil constructive q-factor")) + QStringLiteral(": Q = ")
                      + QString::number(Q) + QStringLiteral(" (") + host_->MaterialCaption() + QStringLiteral(": ") + item + QLatin1Char(')'));
    d.Capacity = ResonanceCapacity(d.Induct, d.Frequency);
    const long double ESR = div(1000.0L * mathchk::sqrt(div(d.Induct, d.Capacity)), Q);
    host_->LogAddLine(QStringLiteral("=>") + host_->Translate(QStringLiteral("Loss resistance")) + QStringLiteral(": ")
                      + host_->Translate(QStringLiteral("ESR")) + QLatin1Char('=') + DisplayNumber(ESR, 1) + QLatin1Char(' ')
                      + host_->Translate(QStringLiteral("Ohm")));
    if (coilTab && host_->AddResultDown()) {
        if (tooHigh)
            host_->LogAddLine(warning);
        else
            ShowCircuitResult(Q, Cs);
    }
}

void TThreadCalculate::ShowCircuitResult(long double Q, long double Cs)
{
    using mathchk::div;
    host_->LogAddLine(QStringLiteral("\r"));
    host_->LogAddLine(QStringLiteral("------------ ") + host_->Translate(QStringLiteral("Additional results for parallel LC circuit"))
                      + QStringLiteral(" -------------"));
    d.Capacity = ResonanceCapacity(d.Induct, d.Frequency);
    const long double Ck = d.Capacity - Cs;
    host_->LogAddLine(QStringLiteral("=> ") + host_->Translate(QStringLiteral("Circuit capacitance:")) + QStringLiteral(": Ck = ")
                      + DisplayNumber(Ck, InitMeasure.dwCapacityMultiplier) + QLatin1Char(' ')
                      + host_->Translate(InitMeasure.ssCapacityMeasureUnit));
    const long double rho = 1000.0L * mathchk::sqrt(div(d.Induct, d.Capacity));
    host_->LogAddLine(QStringLiteral("=> ") + host_->Translate(QStringLiteral("Characteristic impedance")) + QStringLiteral(": ρ = ")
                      + GeneralFormat(RoundTo(rho, 0)) + QLatin1Char(' ') + host_->Translate(QStringLiteral("Ohm")));
    const long double Qt = div(1.0L, div(1.0L, Q) + 0.001L);
    const long double Re = rho * Qt;
    host_->LogAddLine(QStringLiteral("=> ") + host_->Translate(QStringLiteral("Equivalent resistance")) + QStringLiteral(" Re = ")
                      + DisplayNumber(Re, 1000) + QLatin1Char(' ') + host_->Translate(QStringLiteral("kOhm")));
    const long double df = div(d.Frequency, Qt);
    host_->LogAddLine(QStringLiteral("=> ") + host_->Translate(QStringLiteral("Bandwidth")) + QStringLiteral(": 3dBΔf = ")
                      + DisplayNumber(df, 1) + QLatin1Char(' ') + host_->Translate(QStringLiteral("kHz")));
}
