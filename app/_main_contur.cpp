// Tab "Contur": a parallel LC circuit at resonance. One of frequency, inductance and capacitance
// is computed from the other two, at once in the interface thread.
#include "app/_main.h"
#include "app/_main_units.h"

#include "engine/EMathError.h"
#include "engine/_coil_form.h"
#include "engine/_log_line.h"
#include "engine/Mathematics.h"
#include "platform/TIniFile.h"
#include "platform/TRadioGroup.h"
#include "platform/TRichEdit.h"
#include "platform/TXPBar.h"
#include "shared/NumEditX.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// The numbered texts that name the three quantities.
constexpr int FrequencyText = textid::CircuitFrequency;
constexpr int CapacityText = textid::CircuitCapacitance;
constexpr int InductanceText = textid::CircuitInductance;

const QString SaveData = QStringLiteral("SaveData");
const QString CircuitInit = QStringLiteral("Circuit_init");

// A quantity of the circuit: its units, where d keeps it, the text naming it and how it follows
// from the other two at resonance.
struct CircuitQuantity {
    const units::UnitQuantity* unit;
    Extended TIData::*field;
    int textId;
    long double (*solve)(const TIData& d);
};

// The quantity of an edit (pair 0 upper, 1 lower) or of the result (pair 2) in an arrangement;
// null outside the three arrangements.
const CircuitQuantity* CircuitOf(int arrangement, int pair)
{
    static const CircuitQuantity quantities[] = {
        {&units::Inductance, &TIData::Induct, InductanceText,
         [](const TIData& d) { return ResonanceInductance(d.Capacity, d.Frequency); }},
        {&units::Capacity, &TIData::Capacity, CapacityText,
         [](const TIData& d) { return ResonanceCapacity(d.Induct, d.Frequency); }},
        {&units::Frequency, &TIData::Frequency, FrequencyText,
         [](const TIData& d) { return ResonanceFrequency(d.Induct, d.Capacity); }},
    };
    const units::UnitQuantity* unit = units::LcQuantity(arrangement, pair);
    for (const CircuitQuantity& q : quantities)
        if (q.unit == unit)
            return &q;
    return nullptr;
}

long double UnitMultiplier(const CircuitQuantity& q) { return InitMeasure.*(q.unit->multiplier); }

} // namespace

void T_Spirex::CreateConturHandlers()
{
    sBitBtn1->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    connect(sRadioGroup5, &TRadioGroup::Click, this, GuardedSlot(&T_Spirex::sRadioGroup5Click));
    connect(sBitBtn1, &QPushButton::clicked, this, GuardedSlot(&T_Spirex::sBitBtn1Click));
    connect(NumEditX15, &TNumEditX::Exit, this, [this] { NumEditX15Exit(); });
    connect(NumEditX16, &TNumEditX::Exit, this, [this] { NumEditX16Exit(); });
}

void T_Spirex::BuildCircuitPanel()
{
    JvXPBar1->hide();
    sGroupBox2->hide();
    sLabelFX4->hide();
    sComboBox4->hide();
    sComboBox5->hide();
    sComboBox6->hide();
    if (auto* trackGroup = findChild<QWidget*>(QStringLiteral("sGroupBox6")))
        trackGroup->hide();
    tbAddResult->hide();
    bSetImage->hide();

    SetLocalizedCaption(sRadioGroup5, textid::WhatToCalculate);
    // Emptied, the group has no selection, so selecting the stored arrangement always runs its
    // click handler, which refills the edits and the units.
    sRadioGroup5->SetItemIndex(-1);
    sRadioGroup5->SetItems({});
    sRadioGroup5->SetItems({TranslateText(LoadLanguageString(textid::FindFrequency)),
        TranslateText(LoadLanguageString(textid::FindInductance)), TranslateText(LoadLanguageString(textid::FindCapacitance))});
    // Only three arrangements exist; anything else in the file is taken as the first.
    int index = SettingsIni->ReadInteger(SaveData, CircuitInit, 0);
    if (index < 0 || index > 2)
        index = 0;
    sRadioGroup5->SetItemIndex(index);
}

void T_Spirex::sRadioGroup5Click()
{
    const int index = sRadioGroup5->ItemIndex();
    if (const CircuitQuantity* result = CircuitOf(index, 2)) {
        const CircuitQuantity& upper = *CircuitOf(index, 0);
        const CircuitQuantity& lower = *CircuitOf(index, 1);
        SetLocalizedCaption(sGroupBox4, upper.textId);
        SetLocalizedCaption(sGroupBox5, lower.textId);
        SetLocalizedCaption(sBitBtn1, result->textId);
        NumEditX15->SetValue(d.*upper.field / UnitMultiplier(upper));
        NumEditX16->SetValue(d.*lower.field / UnitMultiplier(lower));
    }
    SettingsIni->WriteInteger(SaveData, CircuitInit, index);
    ShowMeasureUnits();
}

void T_Spirex::NumEditX15Exit()
{
    if (const CircuitQuantity* q = CircuitOf(sRadioGroup5->ItemIndex(), 0))
        d.*q->field = NumEditX15->Value() * UnitMultiplier(*q);
}

void T_Spirex::NumEditX16Exit()
{
    if (const CircuitQuantity* q = CircuitOf(sRadioGroup5->ItemIndex(), 1))
        d.*q->field = NumEditX16->Value() * UnitMultiplier(*q);
}

void T_Spirex::sBitBtn1Click()
{
    if (FCalculating)
        return; // a coil's report is still to come into the last block
    TakeTypedValue(); // a click that takes no focus still reads what is being typed
    OpenResultBlock(false);

    // One guarded block from the inputs to the impedance: a circuit that cannot be solved, or
    // whose impedance cannot be formed, ends with the message and no further line.
    try {
        auto inputLine = [](const QGroupBox* box, const TNumEditX* edit, const QToolButton* unit) {
            return LogLine(LineMark::Input, box->title(), InputNumber(edit->Value(), 1), unit->text());
        };
        auto resultLine = [this](long double v, long double multiplier, const QString& unit) {
            RichEdit1->AppendLine(LogLine(LineMark::Result, sBitBtn1->text(), DisplayNumber(v, multiplier), TranslateText(unit)));
        };
        RichEdit1->AppendLine(inputLine(sGroupBox4, NumEditX15, sLabel29));
        RichEdit1->AppendLine(inputLine(sGroupBox5, NumEditX16, sLabel30));

        const int index = sRadioGroup5->ItemIndex();
        if (const CircuitQuantity* result = CircuitOf(index, 2)) {
            const CircuitQuantity& upper = *CircuitOf(index, 0);
            const CircuitQuantity& lower = *CircuitOf(index, 1);
            d.*upper.field = NumEditX15->Value() * UnitMultiplier(upper);
            d.*lower.field = NumEditX16->Value() * UnitMultiplier(lower);
            // The formulas square or multiply their inputs, so two wrong signs could still give
            // a plausible answer: no quantity of the circuit may be negative, given or found.
            mathchk::physical(d.*upper.field);
            mathchk::physical(d.*lower.field);
            d.*result->field = mathchk::physical(result->solve(d));
            resultLine(d.*result->field, UnitMultiplier(*result), InitMeasure.*(result->unit->name));
        }

        const long double rho = CharacteristicImpedance(d.Induct, d.Capacity);
        RichEdit1->AppendLine(LogLine(LineMark::Result, TranslateText(QStringLiteral("Characteristic impedance")),
                                      DisplayNumber(rho, 1), TranslateText(QStringLiteral("Ohm")), u": \u03C1 = "));
    } catch (const std::exception&) {
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, TranslateText(QStringLiteral("Wrong data was entered")),
                        QMessageBox::Ok, this);
        box.exec();
    }
    LogScrollToEnd();
}
