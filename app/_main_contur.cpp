// Tab "Contur": a parallel LC circuit at resonance. One of frequency, inductance and capacitance
// is computed from the other two, at once in the interface thread.
#include "app/_main.h"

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

} // namespace

void T_Spirex::CreateConturHandlers()
{
    sBitBtn1->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    connect(sRadioGroup5, &TRadioGroup::Click, this, [this] { Guarded([this] { sRadioGroup5Click(); }); });
    connect(sBitBtn1, &QPushButton::clicked, this, [this] { Guarded([this] { sBitBtn1Click(); }); });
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
    const TMeasure& m = InitMeasure;
    switch (index) {
    case 0:
        SetLocalizedCaption(sGroupBox4, InductanceText);
        SetLocalizedCaption(sGroupBox5, CapacityText);
        SetLocalizedCaption(sBitBtn1, FrequencyText);
        NumEditX15->SetValue(d.Induct / m.dwInductanceMultiplier);
        NumEditX16->SetValue(d.Capacity / m.dwCapacityMultiplier);
        break;
    case 1:
        SetLocalizedCaption(sGroupBox4, CapacityText);
        SetLocalizedCaption(sGroupBox5, FrequencyText);
        SetLocalizedCaption(sBitBtn1, InductanceText);
        NumEditX15->SetValue(d.Capacity / m.dwCapacityMultiplier);
        NumEditX16->SetValue(d.Frequency / m.dwFrequencyMultiplier);
        break;
    case 2:
        SetLocalizedCaption(sGroupBox4, InductanceText);
        SetLocalizedCaption(sGroupBox5, FrequencyText);
        SetLocalizedCaption(sBitBtn1, CapacityText);
        NumEditX15->SetValue(d.Induct / m.dwInductanceMultiplier);
        NumEditX16->SetValue(d.Frequency / m.dwFrequencyMultiplier);
        break;
    default: break;
    }
    SettingsIni->WriteInteger(SaveData, CircuitInit, index);
    LoadMeasureUnits();
}

void T_Spirex::NumEditX15Exit()
{
    const long double v = NumEditX15->Value();
    switch (sRadioGroup5->ItemIndex()) {
    case 0:
    case 2: d.Induct = v * InitMeasure.dwInductanceMultiplier; break;
    case 1: d.Capacity = v * InitMeasure.dwCapacityMultiplier; break;
    default: break;
    }
}

void T_Spirex::NumEditX16Exit()
{
    const long double v = NumEditX16->Value();
    switch (sRadioGroup5->ItemIndex()) {
    case 0: d.Capacity = v * InitMeasure.dwCapacityMultiplier; break;
    case 1:
    case 2: d.Frequency = v * InitMeasure.dwFrequencyMultiplier; break;
    default: break;
    }
}

void T_Spirex::sBitBtn1Click()
{
    OpenResultBlock(false);

    // One guarded block from the inputs to the impedance: a circuit that cannot be solved, or
    // whose impedance cannot be formed, ends with the message and no further line.
    try {
        const TMeasure& m = InitMeasure;
        auto inputLine = [](const QGroupBox* box, const TNumEditX* edit, const QToolButton* unit) {
            return LogLine(LineMark::Input, box->title(), DisplayNumber(edit->Value(), 1), unit->text());
        };
        auto resultLine = [this](long double v, long double multiplier, const QString& unit) {
            RichEdit1->AppendLine(LogLine(LineMark::Result, sBitBtn1->text(), DisplayNumber(v, multiplier), TranslateText(unit)));
        };
        RichEdit1->AppendLine(inputLine(sGroupBox4, NumEditX15, sLabel29));
        RichEdit1->AppendLine(inputLine(sGroupBox5, NumEditX16, sLabel30));

        switch (sRadioGroup5->ItemIndex()) {
        case 0:
            d.Induct = NumEditX15->Value() * m.dwInductanceMultiplier;
            d.Capacity = NumEditX16->Value() * m.dwCapacityMultiplier;
            d.Frequency = ResonanceFrequency(d.Induct, d.Capacity);
            resultLine(d.Frequency, m.dwFrequencyMultiplier, m.ssFrequencyMeasureUnit);
            break;
        case 1:
            d.Capacity = NumEditX15->Value() * m.dwCapacityMultiplier;
            d.Frequency = NumEditX16->Value() * m.dwFrequencyMultiplier;
            d.Induct = ResonanceInductance(d.Capacity, d.Frequency);
            resultLine(d.Induct, m.dwInductanceMultiplier, m.ssInductanceMeasureUnit);
            break;
        case 2:
            d.Induct = NumEditX15->Value() * m.dwInductanceMultiplier;
            d.Frequency = NumEditX16->Value() * m.dwFrequencyMultiplier;
            d.Capacity = ResonanceCapacity(d.Induct, d.Frequency);
            resultLine(d.Capacity, m.dwCapacityMultiplier, m.ssCapacityMeasureUnit);
            break;
        default: break;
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
