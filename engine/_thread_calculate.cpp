#include "engine/_thread_calculate.h"
#include "engine/EMathError.h"
#include "engine/Mathematics.h"
#include "engine/_calculate_Cs.h"
#include "engine/_calculate_one_layer.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {
constexpr long double TwoPi = 6.283185307179586L;

// Turns, lengths, inductances, capacitances, resistances and quality factors are never negative:
// a negative one comes from a formula taken outside its domain (a fraction of a turn, a wire
// thicker than its loop, a pitch longer than the turn), and the calculation has failed.
long double Physical(long double v)
{
    if (v < 0.0L)
        throw EReportError("negative physical result");
    return v;
}
}

TThreadCalculate::TThreadCalculate(bool CreateSuspennded, const TIData& _d, TMeasure _InitMeasure,
                                   int _FormCoil, material _mt, int _WireType, int gParam, int _tab,
                                   TCalculationHost* host, TReportView view)
    : d(_d), mt(_mt), WireType(_WireType), FormCoil(_FormCoil), index(gParam), tab(_tab), host_(host),
      view_(std::move(view))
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
    // Through this object, which lives on the interface thread, so that Abandon can take the report.
    QMetaObject::invokeMethod(this, [this] { ShowResult(); }, Qt::BlockingQueuedConnection);
}

void TThreadCalculate::Abandon()
{
    host_ = nullptr;
    // Called from inside the report, whose error box runs an event loop (the program is ending
    // with the box open): the worker waits for this report, so waiting for it here would never
    // end. The report sees the host gone when the box returns; then the thread ends and deletes
    // itself, or a later Abandon finds it done.
    if (reporting_)
        return;
    // The thread ends by handing its report to this thread and waiting until it has run; no event
    // loop may run here, so the report is delivered by hand.
    while (!wait(QDeadlineTimer(10)))
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete this;
}

void TThreadCalculate::CalculateTurns()
{
    switch (FormCoil) {
    case coilform::Loop: result1.w = LoopDiameterForInductance(d.D0, d.Induct); break;
    case coilform::CloseWound:
        if (index == 0)
            SingleLayerTurns(result1, d.D1, d.Dw1, d.k1, d.k1, d.Induct);
        else if (index == 1)
            SingleLayerWireDiameter(result1, d.D1, d.L1, d.Induct);
        break;
    case coilform::Pitched: SingleLayerTurns(result1, d.D1, d.Dw1, d.k1, d.h1, d.Induct); break;
    case coilform::Polygon: PolygonTurns(d._n1, result1, d.D1, d.Dw1, d.k1, d.h1, d.Induct); break;
    case coilform::Multilayer:
        if (index == 0)
            MultilayerTurns(result1, d.Dm, d.Dm_l, d.Dm_w, d.k, d.Induct);
        else if (index == 1)
            MultilayerTurnsByResistance(WireType, result1, d.Dm, d.Dm_l, d.Rm, d.Induct);
        break;
    case coilform::Toroid: ToroidTurns(result1, d.D2_outer, d.D2_inner, d.h2, d.Induct, d.Dw1); break;
    case coilform::FerriteRing: FerriteRingTurns(result1, d.D2_outer, d.D2_inner, d.h2, d.m2, d.Induct, d.Dw1); break;
    case coilform::PotCore: d.w = PotCoreTurns(index, d.D7_1, d.D7_2, d.d7_3, d.d7_4, d.h7_1, d.h7_2, d.m7, d.Induct); break;
    case coilform::SquareSpiral: SquareSpiralTurns(result1, d.D8_1, d.D8_2, d.pcb_ratio, d.Induct); break;
    case coilform::PcbSpiral: PcbSpiralTurns(result1, d.D9_1, d.D9_2, d.pcb_ratio, d.Induct); break;
    case coilform::Strip: d.L10 = StripLengthForInductance(d.b, d.Induct); break;
    default: break;
    }
}

void TThreadCalculate::CalculateInductance()
{
    switch (FormCoil) {
    case coilform::Loop: d.Induct = LoopInductance(d.D_loop, d.D0); break;
    case coilform::CloseWound: CloseWoundInductance(result1, d.D1, d.Dw1, d.k1, d.L1); break;
    case coilform::Pitched: d.Induct = PitchedInductance(d.D1, d.Dw1, d.k1, d.h1, d.w); break;
    case coilform::Polygon: d.Induct = PolygonInductance(d._n1, d.D1, d.Dw1, d.k1, d.h1, d.w); break;
    case coilform::Multilayer:
        if (index == 0)
            MultilayerInductance(result1, d.Dm, d.Dm_l, d.Dm_w, d.k, d.Dm_c);
        else if (index == 1)
            MultilayerInductanceByResistance(result1, d.Dm, d.Dm_l, d.Rm, d.k, d.Dm_c);
        break;
    case coilform::Toroid: d.Induct = ToroidInductance(d.D2_outer, d.D2_inner, d.h2, d.w); break;
    case coilform::FerriteRing: d.Induct = FerriteRingInductance(d.D2_outer, d.D2_inner, d.h2, d.w, d.m2); break;
    case coilform::SquareSpiral: d.Induct = SquareSpiralInductance(d.D8_1, d.D8_2, d.D8_s, d.D8_W, d.w); break;
    case coilform::PcbSpiral: d.Induct = PcbSpiralInductance(d.D9_1, d.D9_2, d.w); break;
    case coilform::Strip: d.Induct = StripInductance(d.L10, d.b); break;
    default: break; // the pot core has no inductance direction
    }
}

QString TThreadCalculate::Text(int id) const { return host_->Translate(LoadLanguageString(id)); }

void TThreadCalculate::ValueLine(const QString& label, long double v, long double m, const QString& unit)
{
    host_->LogAddLine(LogLine(LineMark::Result, label, DisplayNumber(Physical(v), m), unit));
}

void TThreadCalculate::CountLine(const QString& label, long double v)
{
    host_->LogAddLine(LogLine(LineMark::Result, label, DisplayNumber(Physical(v), 1)));
}

void TThreadCalculate::WireLine(const QString& label, long double value, const QString& unitText)
{
    host_->LogAddLine(LogLine(LineMark::Result, host_->Translate(label), DisplayNumber(Physical(value), 1), host_->Translate(unitText)));
}

void TThreadCalculate::FailureLine(bool arrow, const QString& text)
{
    host_->LogAddLine((arrow ? QStringLiteral("=>") : QString()) + host_->Translate(text) + QLatin1Char('!'));
}

void TThreadCalculate::LoopQualityLine(long double Dl)
{
    const int Q = static_cast<int>(Physical(LoopQualityFactor(mt, d.Induct, Dl, d.D0, d.Frequency)));
    host_->LogAddLine(LogLine(LineMark::Result, host_->Translate(QStringLiteral("Coil constructive q-factor")), QString::number(Q),
                              std::nullopt, u": Q = "));
}

void TThreadCalculate::ShowResult()
{
    if (!host_)
        return;
    reporting_ = true;
    const auto reported = qScopeGuard([this] { reporting_ = false; });
    bool failed = false;
    try {
        if (fault_)
            std::rethrow_exception(fault_);
        if (tab == 0) {
            const bool realized = DeriveCoilTab();
            WriteCoilTab(realized);
        } else {
            DeriveInductanceTab();
            WriteInductanceTab();
        }
    } catch (const EWindingTooLarge&) {
        // The data are fine and the coil can be wound; only its sum is beyond what one
        // calculation may take.
        FailureLine(true, QStringLiteral("The winding has too many layers to compute"));
    } catch (...) {
        failed = true;
    }
    if (failed) {
        host_->GiveWindowBack(false);
        host_->ShowErrorBox(host_->Translate(QStringLiteral("Wrong data was entered")));
        if (!host_)
            return; // the window closed while the box was open
    }
    host_->LogScrollToEnd();
    host_->SetRecord(d);
    host_->GiveWindowBack(tab != 0);
}

bool TThreadCalculate::DeriveCoilTab()
{
    using namespace coilform;
    switch (FormCoil) {
    case Loop:
        // Decided on the diameter found, stored as shown: a loop smaller than the last decimal
        // shown is still a loop.
        d.D_loop = RoundResult(result1.w);
        return result1.w > 0;
    case CloseWound:
        if (index == 0) {
            d.w = result1.w;
            d.L1 = result1.sec;
        } else if (index == 1) {
            if (!(result1.w > 0))
                return false; // no wire winds the length: what d holds stays
            d.Dw1 = result1.sec;
            d.w = result1.w;
            // The insulation estimated at 7 % of the wire found.
            d.k1 = d.Dw1 * 0.07L + d.Dw1;
        }
        return true;
    case Pitched:
    case Polygon:
        d.L1 = result1.sec;
        d.w = result1.w;
        return true;
    case Multilayer:
        if (index != 0 && index != 1)
            return true;
        if (result1.w == 0)
            return false;
        if (index == 0) {
            d.Rm = result1.fourth;
            d.Dm_c = result1.sec * MultilayerTableWire(d.Dm_w, d.k).outer;
            // Case-insensitive for A to Z only; the last matching item counts.
            for (int i = 0; i < view_.insulationItems.size(); ++i)
                if (SameTextAscii(view_.insulationItems[i], view_.insulationText))
                    d.w_type = i;
        } else {
            // The winding whole, as the tab "Inductance" reads it: the wire, its outer diameter as
            // the spacing, and the thickness in layers of it.
            d.Dm_w = result1.fourth;
            d.k = result1.five;
            d.Dm_c = result1.sec * result1.five;
        }
        return true;
    case Toroid:
    case FerriteRing:
        d.w = result1.w; // kept also when no winding fits
        return result1.sec != 0;
    case SquareSpiral:
        if (result1.w <= 0)
            return false;
        d.D8_s = result1.sec;
        d.D8_W = result1.thd;
        d.w = result1.w;
        return true;
    case PcbSpiral: d.w = result1.w; return true;
    case Strip: return d.L10 > 0;
    default: return true; // the pot core's turns come with the calculation
    }
}

void TThreadCalculate::WriteCoilTab(bool realized)
{
    using namespace coilform;
    using namespace textid;
    const long double len = InitMeasure.dwLengthMultiplier;
    // Lengths in the chosen unit, whatever a unit label beside a wire list (mm) shows.
    const QString lengthUnit = host_->Translate(InitMeasure.ssLengthMeasureUnit);
    const QString wireLength = QStringLiteral("Length of wire without ends");
    const QString necessaryLength = QStringLiteral("Necessary length of the wire:");
    QString wireUnit;
    long double wire = 0;
    switch (FormCoil) {
    case Loop:
        if (!realized) {
            FailureLine(false);
            return;
        }
        ValueLine(Text(LoopDiameterResult), d.D_loop, len, lengthUnit);
        // The Q of the loop as shown, or of the loop found when it is shown as 0.
        LoopQualityLine(d.D_loop > 0 ? static_cast<long double>(d.D_loop) : result1.w);
        return;
    case CloseWound:
        if (!realized) {
            FailureLine(true);
            return;
        }
        if (index == 0) {
            wire = LengthToText(wireUnit, result1.thd, len);
            ValueLine(Text(WindingLength), result1.sec, len, lengthUnit);
            WireLine(wireLength, wire, wireUnit);
            CountLine(Text(Turns), result1.w);
        } else if (index == 1) {
            ValueLine(Text(WireDiameter), result1.sec, len, lengthUnit);
            CountLine(Text(Turns), result1.w);
        }
        AdditionalResults(true);
        return;
    case Pitched:
    case Polygon:
        wire = LengthToText(wireUnit, result1.thd, len);
        ValueLine(Text(WindingLength), result1.sec, len, lengthUnit);
        WireLine(wireLength, wire, wireUnit);
        CountLine(Text(Turns), result1.w);
        AdditionalResults(true);
        return;
    case Multilayer:
        if (index != 0 && index != 1)
            return;
        wire = LengthToText(wireUnit, result1.thd, len);
        if (!realized) {
            FailureLine(true);
            return;
        }
        if (index == 0)
            TableWireLines();
        ValueLine(Text(WindingThickness), d.Dm_c, len, lengthUnit);
        if (index == 0) {
            ValueLine(Text(WindingResistance), d.Rm, 1, host_->Translate(QStringLiteral(" Ohm")));
        } else {
            ValueLine(Text(WireDiameter), d.Dm_w, len, lengthUnit);
            ValueLine(Text(InsulatedWireDiameter), result1.five, len, lengthUnit);
        }
        WireLine(necessaryLength, wire, wireUnit);
        CountLine(host_->Translate(QStringLiteral("Number of layers:")), result1.sec);
        CountLine(Text(Turns), result1.w);
        return;
    case Toroid:
    case FerriteRing:
        wire = LengthToText(wireUnit, result1.sec, len);
        if (!realized) {
            FailureLine(true);
            return;
        }
        CountLine(Text(Turns), d.w);
        WireLine(necessaryLength, wire, wireUnit);
        return;
    case PotCore: CountLine(Text(Turns), d.w); return;
    case SquareSpiral:
        if (!realized) {
            FailureLine(false);
            return;
        }
        ValueLine(Text(TurnPitch).replace(QStringLiteral("t:"), QStringLiteral("s:")), d.D8_s, len, lengthUnit);
        ValueLine(Text(ConductorWidth).replace(QStringLiteral("b:"), QStringLiteral("W:")), d.D8_W, len, lengthUnit);
        CountLine(Text(Turns), result1.w);
        return;
    case PcbSpiral:
        ValueLine(Text(TurnPitch).replace(QStringLiteral("t:"), QStringLiteral("s:")), result1.sec, len, lengthUnit);
        ValueLine(Text(ConductorWidth).replace(QStringLiteral("b:"), QStringLiteral("W:")), result1.thd, len, lengthUnit);
        CountLine(Text(Turns), result1.w);
        return;
    case Strip:
        if (!realized) {
            FailureLine(false);
            return;
        }
        ValueLine(Text(ConductorLength), d.L10, len, lengthUnit);
        return;
    default: return;
    }
}

void TThreadCalculate::DeriveInductanceTab()
{
    switch (FormCoil) {
    case coilform::CloseWound: d.Induct = result1.sec; break;
    case coilform::Multilayer:
        // The inductance between the two bounds the winding allows; a winding no wire gives
        // carries nothing back.
        if (index == 0 || (index == 1 && result1.fourth > 0))
            d.Induct = RoundResult(mathchk::sqrt(result1.w * result1.sec));
        break;
    default: break; // the routine has set d.Induct, or the form has no inductance direction
    }
}

void TThreadCalculate::WriteInductanceTab()
{
    using namespace coilform;
    using namespace textid;
    const long double ind = InitMeasure.dwInductanceMultiplier;
    const QString unit = host_->Translate(InitMeasure.ssInductanceMeasureUnit);
    switch (FormCoil) {
    case Loop:
        ValueLine(Text(InductanceL), d.Induct, ind, unit);
        LoopQualityLine(d.D_loop);
        return;
    case CloseWound:
    case Pitched:
    case Polygon:
        // Turns closer than the wire is thick cannot be wound: the model's inductance is then
        // its overlap mark, not a coil's.
        if (d.Induct >= OverlappingTurns / 2) {
            FailureLine(true);
            return;
        }
        if (FormCoil == CloseWound)
            CountLine(Text(Turns), result1.w);
        ValueLine(Text(InductanceL), d.Induct, ind, unit);
        AdditionalResults(false);
        return;
    case Multilayer: {
        if (index != 0 && index != 1)
            return;
        if (index == 1 && !(result1.fourth > 0)) {
            FailureLine(true); // no wire of the table winds that thickness
            return;
        }
        if (index == 0)
            TableWireLines();
        // The bounds the winding allows, as "lower...upper", and on the next line what gives
        // them: the turns, or the wires.
        const auto range = [this](int label, long double lower, long double upper, long double m, const std::optional<QString>& unitText) {
            host_->LogAddLine(LogLine(LineMark::Result, Text(label),
                DisplayNumber(Physical(lower), m) + QStringLiteral("...") + DisplayNumber(Physical(upper), m), unitText));
        };
        range(InductanceL, result1.sec, result1.w, ind, unit);
        if (index == 0)
            range(Turns, result1.thd, result1.fourth, 1, std::nullopt);
        else
            range(WireDiameter, result1.thd, result1.fourth, InitMeasure.dwLengthMultiplier,
                host_->Translate(InitMeasure.ssLengthMeasureUnit));
        return;
    }
    case Toroid:
    case FerriteRing:
    case SquareSpiral:
    case PcbSpiral:
    case Strip: ValueLine(Text(InductanceL), d.Induct, ind, unit); return;
    default: return;
    }
}

void TThreadCalculate::TableWireLines()
{
    // The inputs echo the wire as typed; when the table's wire differs from it as shown, the
    // block names the wire the winding was computed with.
    const long double len = InitMeasure.dwLengthMultiplier;
    const WireSize wound = MultilayerTableWire(d.Dm_w, d.k);
    if (DisplayNumber(wound.bare, len) == DisplayNumber(d.Dm_w, len) && DisplayNumber(wound.outer, len) == DisplayNumber(d.k, len))
        return;
    const QString unit = host_->Translate(InitMeasure.ssLengthMeasureUnit);
    host_->LogAddLine(LogLine(LineMark::Result, host_->Translate(QStringLiteral("Calculated with the nearest wire of the wire table:"))));
    ValueLine(Text(textid::WireDiameter), wound.bare, len, unit);
    ValueLine(Text(textid::InsulatedWireDiameter), wound.outer, len, unit);
}

void TThreadCalculate::AdditionalResults(bool coilTab)
{
    using mathchk::div;
    const long double N = (coilTab || FormCoil == coilform::CloseWound) ? result1.w : static_cast<long double>(d.w);
    const long double p = FormCoil == coilform::CloseWound ? static_cast<long double>(d.k1) : static_cast<long double>(d.h1);
    // The self-capacitance and Q models take the current sheet's length, a pitch per turn, not
    // the winding length the coil is reported with (one pitch more): for every single-layer form.
    const long double l = p * N;
    const long double Cs = Physical(SelfCapacitance(p, d.D1 + d.k1, l));
    const int Q = static_cast<int>(Physical(CoilQualityFactor(mt, d.Induct, l, d.D1, p, d.Dw1, d.Frequency, N, Cs)));
    const long double Fsr = div(1000.0L, TwoPi * mathchk::sqrt(d.Induct * Cs));

    host_->LogAddLine(QStringLiteral("\r"));
    const int csDecimals = (coilTab && (FormCoil == coilform::Pitched || FormCoil == coilform::Polygon)) ? static_cast<int>(InitMeasure.dwAccuracy) : 2;
    if (csDecimals > 20)
        throw EReportError("number of decimals out of range");
    host_->LogAddLine(LogLine(LineMark::Result, host_->Translate(QStringLiteral("Self-capacitance")),
                              GeneralFormat(RoundTo(Cs, csDecimals)), host_->Translate(QStringLiteral("pF")), u": Cs = "));
    host_->LogAddLine(LogLine(LineMark::Result, host_->Translate(QStringLiteral("Coil self-resonance frequency")),
                              DisplayNumber(Fsr, 1), host_->Translate(QStringLiteral("MHz")), u": Fsr = "));

    const QString warning = QStringLiteral("\r=>") + host_->Translate(QStringLiteral("Working frequency")) + QStringLiteral("> 0.7 * ")
        + host_->Translate(QStringLiteral("Coil self-resonance frequency")) + QLatin1Char('!');
    const bool tooHigh = d.Frequency > 700.0L * Fsr;
    if (!coilTab && tooHigh) {
        host_->LogAddLine(warning);
        return;
    }
    if (!view_.materialSelected)
        throw EReportError("no wire material selected");
    host_->LogAddLine(LogLine(LineMark::Result, host_->Translate(QStringLiteral("Coil constructive q-factor")),
                              QString::number(Q) + QStringLiteral(" (") + view_.materialCaption + QStringLiteral(": ")
                                  + view_.materialItem + QLatin1Char(')'),
                              std::nullopt, u": Q = "));
    d.Capacity = ResonanceCapacity(d.Induct, d.Frequency);
    const long double ESR = div(CharacteristicImpedance(d.Induct, d.Capacity), Q);
    host_->LogAddLine(LogLine(LineMark::Result, host_->Translate(QStringLiteral("Loss resistance")), DisplayNumber(Physical(ESR), 1),
                              host_->Translate(QStringLiteral("Ohm")),
                              QString(QStringLiteral(": ") + host_->Translate(QStringLiteral("ESR")) + QLatin1Char('='))));
    if (coilTab && view_.addResultDown) {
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
    host_->LogAddLine(LogLine(LineMark::CircuitResult, host_->Translate(QStringLiteral("Circuit capacitance:")),
                              DisplayNumber(Ck, InitMeasure.dwCapacityMultiplier), host_->Translate(InitMeasure.ssCapacityMeasureUnit),
                              u": Ck = "));
    const long double rho = CharacteristicImpedance(d.Induct, d.Capacity);
    host_->LogAddLine(LogLine(LineMark::CircuitResult, host_->Translate(QStringLiteral("Characteristic impedance")),
                              GeneralFormat(RoundTo(Physical(rho), 0)), host_->Translate(QStringLiteral("Ohm")), u": \u03C1 = "));
    const long double Qt = div(1.0L, div(1.0L, Q) + 0.001L);
    const long double Re = rho * Qt;
    host_->LogAddLine(LogLine(LineMark::CircuitResult, host_->Translate(QStringLiteral("Equivalent resistance")),
                              DisplayNumber(Physical(Re), 1000), host_->Translate(QStringLiteral("kOhm")), u" Re = "));
    const long double df = div(d.Frequency, Qt);
    host_->LogAddLine(LogLine(LineMark::CircuitResult, host_->Translate(QStringLiteral("Bandwidth")), DisplayNumber(Physical(df), 1),
                              host_->Translate(QStringLiteral("kHz")), u": 3dB\u0394f = "));
}
