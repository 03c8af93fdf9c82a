// Tab "Coil": the edits keep d in step with what is typed, and the wire controls help with wire
// sizes: standard diameters, AWG gauges, insulation types from the wire table.
#include "app/_main.h"
#include "app/_main_forms.h"

#include "engine/Mathematics.h"
#include "platform/TIniFile.h"
#include "platform/TRadioGroup.h"
#include "shared/NumEditX.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

using namespace forms;

// The fields of d a suggestion links, per coil form: entering the suggested field's edit offers a
// value derived from the source field. Forms that share fields share what was suggested.
const forms::SuggestionPair* forms::SuggestionPairOf(int form)
{
    static constexpr SuggestionPair pairs[] = {
        {coilform::CloseWound, &TIData::Dw1, &TIData::k1},
        {coilform::Pitched, &TIData::Dw1, &TIData::k1},
        {coilform::Polygon, &TIData::Dw1, &TIData::k1},
        {coilform::Multilayer, &TIData::Dm_w, &TIData::k},
        {coilform::SquareSpiral, &TIData::D8_1, &TIData::D8_2},
        {coilform::PcbSpiral, &TIData::D9_1, &TIData::D9_2},
    };
    for (const SuggestionPair& p : pairs)
        if (p.form == form)
            return &p;
    return nullptr;
}

namespace {
long double Mm(const TNumEditX* e) { return e->Value() * InitMeasure.dwLengthMultiplier; }

// A length shown in another unit than it was set in comes back within rounding.
bool SameLength(long double a, long double b) { return std::fabs(a - b) <= 1e-12L * std::max(std::fabs(a), std::fabs(b)); }
} // namespace

// Stores an edit of the tab "Coil" into its field for the current coil form and variant.
void T_Spirex::StoreRow(T_Spirex& w, int row) { w.StoreShown(Edit(w, row)); }

// The edit under a pick list: the first row edit whose top is the list's top.
TNumEditX* T_Spirex::EditUnder(const T_Spirex& w, const QComboBox* list)
{
    for (int row = 1; row <= 7; ++row)
        if (Edit(w, row)->y() == list->y())
            return Edit(w, row);
    return nullptr;
}

// The wire table's outer diameter, for the insulation type that sComboBox2 shows, of the row
// whose bare diameter reads as the list's text. The target keeps its value when nothing matches.
void T_Spirex::WireTableWalk(T_Spirex& w, TNumEditX* target, const QString& diameterText)
{
    // Column 0 is the bare diameter, 1 to 4 the insulation types in the list's order.
    const int column = std::min(w.OfferedInsulation(), 4);
    for (int r = 0; r < WireTableRows; ++r) {
        if (!SameText(GeneralFormat(WireTable[r][0]), diameterText))
            continue;
        w.ShowValue(target, WireTable[r][column] / InitMeasure.dwLengthMultiplier);
        if (column > 0) // an insulation's diameter, not the bare one copied
            w.SuggestionSetFor(WireTable[r][0]);
    }
}

int T_Spirex::CoilVariant(const T_Spirex& w)
{
    return Describe(w.FormCoil).coil.variant.captionId == 0 ? 0 : w.sRadioGroup1->ItemIndex();
}

// The diameter list stays shown over the bare-diameter edit while an insulation type is chosen,
// where the form and variant have a bare-diameter edit.
bool T_Spirex::HasBareDiameterRow(const T_Spirex& w)
{
    return Describe(w.FormCoil).coil.bareRow != 0 && CoilVariant(w) == 0;
}

void T_Spirex::InsulationListVisibility(T_Spirex& w) { w.sComboBox1->setVisible(w.OfferedInsulation() > 0); }

// ---------------------------------------------------------------------------------------------
// Leaving and entering the edits

void T_Spirex::NumEditX1Exit() { StoreRow(*this, 1); }

void T_Spirex::NumEditX2Exit()
{
    // The insulated diameter is never below the bare one: the other edit follows, and what it
    // now shows is stored too.
    if (FormCoil == coilform::Pitched && NumEditX3->Value() < NumEditX2->Value())
        ShowValue(NumEditX3, NumEditX2->Value());
    if (FormCoil == coilform::SquareSpiral || FormCoil == coilform::PcbSpiral)
        SuggestionSetFor(Mm(NumEditX1));
    StoreRow(*this, 2);
}

void T_Spirex::NumEditX3Exit()
{
    const bool lowered = (FormCoil == coilform::Pitched || FormCoil == coilform::Polygon)
        && NumEditX3->Value() < NumEditX2->Value();
    if (lowered) {
        ShowValue(NumEditX2, NumEditX3->Value());
        SetListToBareDiameter();
    }
    // Without a bare-diameter row (by winding length) the value belongs to the one d holds.
    if (coilform::IsSingleLayer(FormCoil))
        SuggestionSetFor(HasBareDiameterRow(*this) ? Mm(NumEditX2) : static_cast<long double>(d.Dw1));
    StoreRow(*this, 3);
}

void T_Spirex::NumEditX4Exit()
{
    if (FormCoil == coilform::Multilayer)
        SuggestionSetFor(HasBareDiameterRow(*this) ? Mm(NumEditX3) : static_cast<long double>(d.Dm_w));
    StoreRow(*this, 4);
}
void T_Spirex::NumEditX5Exit() { StoreRow(*this, 5); }
void T_Spirex::NumEditX6Exit() { StoreRow(*this, 6); }
void T_Spirex::NumEditX7Exit() { StoreRow(*this, 7); }

void T_Spirex::NumEditX8Exit()
{
    if (NumEditX8->Value() == 0)
        sButton1->setEnabled(false);
    d.Induct = NumEditX8->Value() * InitMeasure.dwInductanceMultiplier;
}

void T_Spirex::NumEditX8Change() { sButton1->setEnabled(!NumEditX8->text().isEmpty()); }

void T_Spirex::NumEditX2Enter()
{
    // The inner size suggested from the outer one.
    if (FormCoil != coilform::SquareSpiral && FormCoil != coilform::PcbSpiral)
        return;
    const long double outer = Mm(NumEditX1);
    if (!MaySuggest(NumEditX2, outer))
        return;
    ShowValue(NumEditX2, NumEditX1->Value() * (FormCoil == coilform::SquareSpiral ? 0.362L : 0.4L));
    SuggestionSetFor(outer);
}

// With Russian the insulation list and the wire table give the insulated diameter instead. Only
// a bare diameter is estimated from (not the winding length or resistance of second variants).
void T_Spirex::NumEditX3Enter()
{
    if (IsRussian(*this) || !coilform::IsSingleLayer(FormCoil) || !HasBareDiameterRow(*this))
        return;
    SuggestInsulated(NumEditX3, NumEditX2);
}

void T_Spirex::NumEditX4Enter()
{
    if (IsRussian(*this) || FormCoil != coilform::Multilayer || !HasBareDiameterRow(*this))
        return;
    SuggestInsulated(NumEditX4, NumEditX3);
}

void T_Spirex::RememberSavedSuggestions()
{
    FSuggestedFor.clear();
    for (int form = 0; form < coilform::Count; ++form)
        if (const SuggestionPair* pair = SuggestionPairOf(form))
            SuggestedFor(pair->suggested) = d.*pair->source;
}

long double& T_Spirex::SuggestedFor(Extended TIData::*suggested)
{
    for (auto& [field, sourceMm] : FSuggestedFor)
        if (field == suggested)
            return sourceMm;
    FSuggestedFor.push_back({suggested, 0.0L});
    return FSuggestedFor.back().second;
}

bool T_Spirex::MaySuggest(const TNumEditX* target, long double sourceMm)
{
    const SuggestionPair* pair = SuggestionPairOf(FormCoil);
    return pair && (target->Value() == 0 || !SameLength(SuggestedFor(pair->suggested), sourceMm));
}

void T_Spirex::SuggestInsulated(TNumEditX* insulated, const TNumEditX* bare)
{
    const long double bareMm = Mm(bare);
    if (!MaySuggest(insulated, bareMm))
        return;
    if (const std::optional<long double> estimate = EstimatedInsulated(bare))
        ShowValue(insulated, *estimate);
    SuggestionSetFor(bareMm);
}

void T_Spirex::SuggestionSetFor(long double sourceMm)
{
    const SuggestionPair* pair = SuggestionPairOf(FormCoil);
    // A rebuild fills the edits from d one by one: what it passes through belongs to no pair.
    if (pair && !FCoilBuilding && !FBuildingInductance)
        SuggestedFor(pair->suggested) = sourceMm;
}

// ---------------------------------------------------------------------------------------------
// Right-click on a wire-size edit

// A right-click opens a wire list over the row's edit where the form picks its wire there.
void T_Spirex::OpenWireList(T_Spirex& w, int row, Qt::MouseButton button)
{
    const CoilTab& tab = Describe(w.FormCoil).coil;
    const bool reacts = tab.pickRow == row && (!tab.pickFirstVariant || CoilVariant(w) == 0);
    if (button != Qt::RightButton || !reacts)
        return;
    TNumEditX* const edit = Edit(w, row);
    if (w.IsAWG != 0)
        w.PlaceAwgCombo(edit);
    else
        w.PlaceWireDiameterCombo(edit);
    // The right-click that opened a list does not also open the edit's own menu.
    w.FEatContextMenu = !w.sComboBox1->isHidden() || !w.sComboBox3->isHidden();
}

void T_Spirex::NumEditX1MouseDown(Qt::MouseButton Button) { OpenWireList(*this, 1, Button); }
void T_Spirex::NumEditX2MouseDown(Qt::MouseButton Button) { OpenWireList(*this, 2, Button); }
void T_Spirex::NumEditX3MouseDown(Qt::MouseButton Button) { OpenWireList(*this, 3, Button); }
void T_Spirex::NumEditX4MouseDown(Qt::MouseButton Button) { OpenWireList(*this, 4, Button); }
void T_Spirex::NumEditX5MouseDown(Qt::MouseButton Button) { OpenWireList(*this, 5, Button); }

void T_Spirex::PlaceAwgCombo(TNumEditX* edit)
{
    if (IsAWG != 1)
        return;
    sComboBox3->show();
    sComboBox3->raise();
    sComboBox3->move(edit->x(), edit->y());
    sComboBox3->clear();
    for (int gauge = 40; gauge >= 0; --gauge)
        sComboBox3->addItem(QString::number(gauge));
    SetComboText(sComboBox3, QStringLiteral("AWG"));
    sComboBox3->setFocus();
    sComboBox3->showPopup();
}

void T_Spirex::PlaceWireDiameterCombo(TNumEditX* edit)
{
    sComboBox1->show();
    sComboBox1->raise();
    sComboBox1->move(edit->x(), edit->y());
    QStringList items = LoadLanguageString(textid::WireDiameterList).left(512).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QString dec = QLocale().decimalPoint();
    for (QString& item : items)
        item.replace(QLatin1Char('.'), dec);
    sComboBox1->clear();
    sComboBox1->addItems(items);
    SetComboText(sComboBox1, TranslateText(QStringLiteral("mm")));
    sComboBox1->setFocus();
    sComboBox1->showPopup();
}

// ---------------------------------------------------------------------------------------------
// The wire lists

void T_Spirex::sComboBox1Change()
{
    if (sComboBox1->isHidden())
        return;
    const QString text = ComboText(sComboBox1);
    const long double mult = InitMeasure.dwLengthMultiplier;
    long double D = 0;
    // The lists' own items always read as numbers; any other text changes nothing.
    if (!ReadLocaleNumber(text, D)) {
        sComboBox1->hide();
        return;
    }
    if (TNumEditX* const under = EditUnder(*this, sComboBox1))
        ShowValue(under, D / mult);
    sComboBox1->hide();
    TNumEditX* const insulated = FormCoil == coilform::Multilayer ? NumEditX4
        : coilform::IsSingleLayer(FormCoil)                       ? NumEditX3
                                                                  : nullptr;
    if (insulated) {
        ShowValue(insulated, D / mult);
        WireTableWalk(*this, insulated, text);
        InsulationListVisibility(*this);
    }
}

// Only a pick (activated) sets a wire: a list left without one changes nothing; one opened by a
// right-click, still naming the unit, is hidden again.
void T_Spirex::sComboBox1Exit()
{
    if (SameText(ComboText(sComboBox1), TranslateText(QStringLiteral("mm"))))
        sComboBox1->hide();
}

void T_Spirex::SetListToBareDiameter()
{
    const int bareRow = Describe(FormCoil).coil.bareRow;
    if (bareRow != 0 && EditUnder(*this, sComboBox1) == Edit(*this, bareRow))
        SetComboText(sComboBox1, GeneralFormat(Mm(Edit(*this, bareRow))));
}

// A choice of the insulation type: stored, and where the variant shows the bare-diameter row, the
// insulated diameter from the wire table for the wire that row holds (not a wire the list named
// before a diameter was typed).
void T_Spirex::sComboBox2Change()
{
    if (!sComboBox2->isHidden()) {
        const int index = sComboBox2->currentIndex();
        d.w_type = index;
        if (index > 0 && HasBareDiameterRow(*this)) {
            TNumEditX* const insulated = FormCoil == coilform::Multilayer ? NumEditX4 : NumEditX3;
            SetListToBareDiameter();
            WireTableWalk(*this, insulated, ComboText(sComboBox1));
        }
    }
    ShowWireChoice();
}

void T_Spirex::ShowWireChoice()
{
    if (!sComboBox2->isHidden()) {
        const int index = sComboBox2->currentIndex();
        // The diameter list covers only a bare-diameter edit (not the winding length of form 1
        // nor the resistance of form 4 in their second variants), and locks only a diameter.
        if (index == 0) {
            sComboBox1->hide();
            NumEditX3->setEnabled(true);
        } else if (HasBareDiameterRow(*this)) {
            sComboBox1->show();
            NumEditX3->setEnabled(false);
        }
    }
    // Only where NumEditX3 holds a wire diameter: on the pot core it is a core dimension, which
    // a standard core keeps locked.
    if (CoilVariant(*this) == 0 && FormCoil >= coilform::CloseWound && FormCoil <= coilform::Multilayer)
        NumEditX3->setEnabled(true);

    const QString mm = TranslateText(QStringLiteral("mm"));
    const QString unit = TranslateText(InitMeasure.ssLengthMeasureUnit);
    const bool listShown = !sComboBox1->isHidden();
    // The label beside a wire size names the unit of what it shows: the list's sizes are in mm,
    // the edit's in the chosen unit.
    const QString shown = listShown ? mm : unit;
    switch (FormCoil) {
    case coilform::Loop: sLabel3->setText(shown); break;
    case coilform::CloseWound:
    case coilform::Pitched:
    case coilform::Polygon: sLabel5->setText(shown); break;
    case coilform::Multilayer:
        sLabel7->setText(shown);
        sLabel9->setText(unit);
        break;
    case coilform::Toroid: sLabel9->setText(shown); break;
    case coilform::FerriteRing: sLabel11->setText(shown); break;
    default: break;
    }
    if (FormCoil == coilform::Multilayer && CoilVariant(*this) == 1)
        sLabel7->setText(TranslateText(QStringLiteral("Ohm")));
}

// Only a list in sight is left by the user: a rebuild that hides the focused list (the erase of
// the initial data) takes its focus, and must not write back the type it showed.
void T_Spirex::sComboBox2Exit()
{
    if (sComboBox2->isVisible())
        d.w_type = sComboBox2->currentIndex();
}

// GCC 12's array-bounds instrumentation (-fsanitize=bounds, part of undefined) miscompiles the
// call through the local array of member-function pointers below: a sanitized build jumps to a
// wrong address. Left out of that check alone; the index is row - 1 with row in 1..7.
__attribute__((no_sanitize("bounds"))) void T_Spirex::sComboBox3Change()
{
    if (sComboBox3->isHidden())
        return;
    const QString text = ComboText(sComboBox3);
    bool ok = false;
    const int gauge = text.toInt(&ok);
    if (!SameText(text, QStringLiteral("AWG")) && ok) {
        AWG = gauge;
        const long double diameter = AwgDiameter(AWG);
        if (TNumEditX* under = EditUnder(*this, sComboBox3)) {
            ShowValue(under, diameter / InitMeasure.dwLengthMultiplier);
            for (int row = 1; row <= 7; ++row)
                if (Edit(*this, row) == under) {
                    void (T_Spirex::*const exits[])() = {&T_Spirex::NumEditX1Exit, &T_Spirex::NumEditX2Exit,
                        &T_Spirex::NumEditX3Exit, &T_Spirex::NumEditX4Exit, &T_Spirex::NumEditX5Exit,
                        &T_Spirex::NumEditX6Exit, &T_Spirex::NumEditX7Exit};
                    (this->*exits[row - 1])();
                }
        }
    }
    sComboBox3->hide();
}

void T_Spirex::sComboBox3Exit() { sComboBox3Change(); }

// ---------------------------------------------------------------------------------------------
// Material, W / s, and clearing the inputs

void T_Spirex::sRadioGroup6Click(TRadioGroup* Sender)
{
    if (Sender)
        d.w_material = Sender->ItemIndex();
}

void T_Spirex::sTrackBar1Change() { d.ws_ratio = sTrackBar1->value(); }

void T_Spirex::onullinitialdata1Click()
{
    if (FCalculating)
        return;
    // D8_W, D8_s, ws_ratio and pcb_ratio are kept.
    d.Induct = 0;
    d.Capacity = 0;
    d.Frequency = 0;
    d._n1 = 0;
    for (Extended TIData::*f : {&TIData::D0, &TIData::k1, &TIData::D1, &TIData::Dw1, &TIData::L1, &TIData::h1, &TIData::w,
             &TIData::D2_outer, &TIData::D2_inner, &TIData::h2, &TIData::m2, &TIData::Dm, &TIData::Dm_w, &TIData::Dm_l,
             &TIData::Dm_c, &TIData::Rm, &TIData::k, &TIData::D7_1, &TIData::D7_2, &TIData::d7_3, &TIData::d7_4,
             &TIData::h7_1, &TIData::h7_2, &TIData::m7, &TIData::D8_1, &TIData::D8_2, &TIData::D9_1, &TIData::D9_2,
             &TIData::b, &TIData::L10, &TIData::D_loop})
        d.*f = 0.0L;
    d.w_type = 0;
    d.w_material = 0;

    SettingsIni->EraseSection(QStringLiteral("Data"));
    SettingsIni->EraseSection(QStringLiteral("SaveData"));
    SettingsIni->EraseSection(QStringLiteral("Measurement"));

    FormCoil = coilform::Loop;
    {
        const QSignalBlocker quiet(sPageControl1);
        sPageControl1->setCurrentIndex(0);
    }
    ShowActivePage();
}
