// Tab "Inductance": the inductance of a given winding. Its rows, the panel builder, the edits'
// handlers and the Calculate request. The tab "Contur" and the unit drop-downs have files of their
// own (_main_contur.cpp, _main_units.cpp); CreateInductanceTab wires them too.
#include "app/_main.h"

#include "engine/Mathematics.h"
#include "platform/TIniFile.h"
#include "platform/TRadioGroup.h"
#include "platform/TRichEdit.h"
#include "platform/TXPBar.h"
#include "shared/InsertBitmapToRichEdit.h"
#include "shared/NumEditX.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// How a row's edit maps onto its field of d: lengths and the frequency are scaled by their unit
// multiplier; turns and permeabilities are stored as typed; the number of sides is rounded to a
// whole number; the winding resistance is stored as typed but written with its unit.
enum class Conv { Length, Frequency, AsEntered, Whole, Resistance };

struct RowDef {
    int row;                           // 1 to 8
    int textId;                        // caption: numbered text of the resource module
    Extended TIData::*field;           // nullptr: the number of sides, d._n1
    Conv conv;
    const char* from = nullptr;        // caption: every "from" replaced by "to"
    const char* to = nullptr;
};

// Row 4 of the multilayer coil follows the variant: the wire or the winding's resistance.
RowDef MultilayerRow4(int variant)
{
    return variant == 0 ? RowDef{4, 2010, &TIData::Dm_w, Conv::Length}
                        : RowDef{4, 2080, &TIData::Rm, Conv::Resistance};
}

// The rows of each coil form, in row order; forms with no inductance calculation have none.
std::vector<RowDef> FormRows(int form, int variant)
{
    using C = Conv;
    switch (form) {
    case 0:
        return {{1, 2093, &TIData::D_loop, C::Length}, {2, 2010, &TIData::D0, C::Length},
                {3, 2079, &TIData::Frequency, C::Frequency}};
    case 1:
        return {{1, 2005, &TIData::D1, C::Length}, {2, 2010, &TIData::Dw1, C::Length},
                {3, 2107, &TIData::k1, C::Length}, {5, 2006, &TIData::L1, C::Length},
                {6, 2079, &TIData::Frequency, C::Frequency}};
    case 2:
        return {{1, 2005, &TIData::D1, C::Length}, {2, 2010, &TIData::Dw1, C::Length},
                {3, 2107, &TIData::k1, C::Length}, {5, 2011, &TIData::h1, C::Length},
                {6, 2069, &TIData::w, C::AsEntered}, {7, 2079, &TIData::Frequency, C::Frequency}};
    case 3:
        return {{1, 2005, &TIData::D1, C::Length}, {2, 2010, &TIData::Dw1, C::Length},
                {3, 2107, &TIData::k1, C::Length}, {5, 2011, &TIData::h1, C::Length},
                {6, 2069, &TIData::w, C::AsEntered}, {7, 2014, nullptr, C::Whole},
                {8, 2079, &TIData::Frequency, C::Frequency}};
    case 4:
        return {{1, 2005, &TIData::Dm, C::Length}, {2, 2006, &TIData::Dm_l, C::Length},
                {3, 2013, &TIData::Dm_c, C::Length}, MultilayerRow4(variant), {5, 2107, &TIData::k, C::Length}};
    case 5:
        return {{1, 2015, &TIData::D2_outer, C::Length}, {2, 2016, &TIData::D2_inner, C::Length},
                {3, 2017, &TIData::h2, C::Length}, {4, 2069, &TIData::w, C::AsEntered}};
    case 6:
        return {{1, 2015, &TIData::D2_outer, C::Length}, {2, 2016, &TIData::D2_inner, C::Length},
                {3, 2017, &TIData::h2, C::Length}, {4, 2069, &TIData::w, C::AsEntered},
                {5, 2020, &TIData::m2, C::AsEntered}};
    case 8:
        return {{1, 2113, &TIData::D8_1, C::Length}, {2, 2114, &TIData::D8_2, C::Length},
                {3, 2047, &TIData::D8_s, C::Length, "t:", "s:"}, {4, 2067, &TIData::D8_W, C::Length, "b:", "W:"},
                {5, 2069, &TIData::w, C::AsEntered}};
    case 9:
        return {{1, 2113, &TIData::D9_1, C::Length}, {2, 2114, &TIData::D9_2, C::Length},
                {3, 2069, &TIData::w, C::AsEntered}};
    case 10: return {{1, 2068, &TIData::L10, C::Length}, {2, 2067, &TIData::b, C::Length}};
    default: return {}; // the pot core, and anything outside the bar
    }
}

// The groups below the rows: the wire material for the single-layer forms and the loop, the
// variant for the multilayer coil.
enum class Group { None, Material, Variant };

Group FormGroup(int form)
{
    if (form >= 0 && form <= 3)
        return Group::Material;
    return form == 4 ? Group::Variant : Group::None;
}

// Design geometry of the rows (relative to the tab's panel).
constexpr int CaptionLeft = 6;
constexpr int CaptionWidth = 248;
constexpr int EditLeft = 258;
constexpr int EditWidth = 71;
constexpr int EditHeight = 24;
constexpr int UnitLeft = 335;
constexpr int UnitWidth = 75;
constexpr int UnitHeight = 16;
constexpr int BevelWidth = 350;
constexpr int GroupGap = 10;

struct RowGeometry {
    int captionTop, captionHeight, editTop, unitTop, bevelTop;
};

RowGeometry RowPlace(int row)
{
    switch (row) {
    case 6: return {199, 33, 203, 212, 234};
    case 7: return {236, 30, 243, 251, 274};
    case 8: return {278, 30, 283, 291, 314};
    default: {
        const int y = 40 * (row - 1);
        return {y - 1, 33, y + 4, y + 12, y + 34};
    }
    }
}

struct RowWidgets {
    QLabel* caption;
    TNumEditX* edit;
    QLabel* unit;
    QFrame* bevel;
};

constexpr int RowCount = 8;

RowWidgets RowOf(const T_Spirex& w, int row)
{
    switch (row) {
    case 1: return {w.sLabel17, w.NumEditX9, w.sLabel18, w.sBevel8};
    case 2: return {w.sLabel19, w.NumEditX10, w.sLabel20, w.sBevel9};
    case 3: return {w.sLabel21, w.NumEditX11, w.sLabel22, w.sBevel10};
    case 4: return {w.sLabel23, w.NumEditX12, w.sLabel24, w.sBevel11};
    case 5: return {w.sLabel25, w.NumEditX13, w.sLabel26, w.sBevel12};
    case 6: return {w.sLabel27, w.NumEditX14, w.sLabel28, w.sBevel13};
    case 7: return {w.sLabel34, w.NumEditX17, w.sLabel35, w.sBevel14};
    default: return {w.sLabel36, w.NumEditX18, w.sLabel37, w.sBevel15};
    }
}

long double Multiplier(Conv c)
{
    switch (c) {
    case Conv::Length: return InitMeasure.dwLengthMultiplier;
    case Conv::Frequency: return InitMeasure.dwFrequencyMultiplier;
    default: return 1.0L;
    }
}

// The field's value as stored in d.
long double FieldValue(const TIData& d, const RowDef& r)
{
    return r.field ? static_cast<long double>(d.*(r.field)) : static_cast<long double>(d._n1);
}

// Shown value of a field: divided by its unit multiplier, not rounded.
long double ShownValue(const TIData& d, const RowDef& r)
{
    const long double m = Multiplier(r.conv);
    const long double v = FieldValue(d, r);
    return m != 0.0L ? v / m : v;
}

void StoreValue(TIData& d, const RowDef& r, long double value)
{
    if (r.conv == Conv::Whole) {
        // Halves go to the even number; a count beyond the field's range is wrong data.
        const long double n = std::nearbyintl(value);
        if (!(n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()))
            throw std::range_error("number of sides out of range");
        d._n1 = static_cast<int32_t>(n);
        return;
    }
    d.*(r.field) = value * Multiplier(r.conv);
}

material MaterialOfIndex(int index)
{
    switch (index) {
    case 0: return Cu;
    case 1: return Ag;
    default: return Al;
    }
}

void WarningBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

QLabel* NewRowLabel(QWidget* parent, const QString& name, const QRect& place, bool caption)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    if (caption) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    l->hide();
    return l;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Controls

void T_Spirex::CreateInductanceTab()
{
    QWidget* panel = sPanel11;
    QLabel** captions[RowCount] = {&sLabel17, &sLabel19, &sLabel21, &sLabel23, &sLabel25, &sLabel27, &sLabel34, &sLabel36};
    TNumEditX** edits[RowCount] = {&NumEditX9, &NumEditX10, &NumEditX11, &NumEditX12, &NumEditX13, &NumEditX14, &NumEditX17, &NumEditX18};
    QLabel** units[RowCount] = {&sLabel18, &sLabel20, &sLabel22, &sLabel24, &sLabel26, &sLabel28, &sLabel35, &sLabel37};
    QFrame** bevels[RowCount] = {&sBevel8, &sBevel9, &sBevel10, &sBevel11, &sBevel12, &sBevel13, &sBevel14, &sBevel15};
    const char* captionNames[RowCount] = {"sLabel17", "sLabel19", "sLabel21", "sLabel23", "sLabel25", "sLabel27", "sLabel34", "sLabel36"};
    const char* editNames[RowCount] = {"NumEditX9", "NumEditX10", "NumEditX11", "NumEditX12", "NumEditX13", "NumEditX14", "NumEditX17", "NumEditX18"};
    const char* unitNames[RowCount] = {"sLabel18", "sLabel20", "sLabel22", "sLabel24", "sLabel26", "sLabel28", "sLabel35", "sLabel37"};
    const char* bevelNames[RowCount] = {"sBevel8", "sBevel9", "sBevel10", "sBevel11", "sBevel12", "sBevel13", "sBevel14", "sBevel15"};

    for (int i = 0; i < RowCount; ++i) {
        const RowGeometry g = RowPlace(i + 1);
        *captions[i] = NewRowLabel(panel, QLatin1String(captionNames[i]),
                                   QRect(CaptionLeft, g.captionTop, CaptionWidth, g.captionHeight), true);
        auto* e = new TNumEditX(panel);
        e->setObjectName(QLatin1String(editNames[i]));
        e->setGeometry(EditLeft, g.editTop, EditWidth, EditHeight);
        e->hide();
        *edits[i] = e;
        *units[i] = NewRowLabel(panel, QLatin1String(unitNames[i]), QRect(UnitLeft, g.unitTop, UnitWidth, UnitHeight), false);
        auto* b = new QFrame(panel);
        b->setObjectName(QLatin1String(bevelNames[i]));
        b->setFrameShape(QFrame::HLine);
        b->setFrameShadow(QFrame::Sunken);
        b->setGeometry(CaptionLeft, g.bevelTop, BevelWidth, 2);
        b->hide();
        *bevels[i] = b;
    }

    sRadioGroup4 = new TRadioGroup(panel);
    sRadioGroup4->setObjectName(QStringLiteral("sRadioGroup4"));
    sRadioGroup4->setGeometry(55, 0, 274, 80);
    sRadioGroup4->hide();

    sRadioGroup7 = new TRadioGroup(panel);
    sRadioGroup7->setObjectName(QStringLiteral("sRadioGroup7"));
    sRadioGroup7->setTitle(QStringLiteral("Material of wire"));
    sRadioGroup7->SetItems({QStringLiteral("Copper"), QStringLiteral("Silver"), QStringLiteral("Aluminium")});
    sRadioGroup7->setGeometry(37, 0, 322, 105);
    sRadioGroup7->hide();

    sButton2 = new QPushButton(QStringLiteral("Calculate"), panel);
    sButton2->setObjectName(QStringLiteral("sButton2"));
    sButton2->setGeometry(85, 0, 215, 44);
    sButton2->hide();

    connect(sRadioGroup4, &TRadioGroup::Click, this, [this] { Guarded([this] { sRadioGroup4Click(); }); });
    connect(sRadioGroup7, &TRadioGroup::Click, this, [this] { sRadioGroup6Click(sRadioGroup7); });
    connect(sButton2, &QPushButton::clicked, this, [this] { Guarded([this] { sButton2Click(); }); });
    connect(NumEditX9, &TNumEditX::Exit, this, [this] { NumEditX9Exit(); });
    connect(NumEditX10, &TNumEditX::Exit, this, [this] { NumEditX10Exit(); });
    connect(NumEditX11, &TNumEditX::Exit, this, [this] { NumEditX11Exit(); });
    connect(NumEditX12, &TNumEditX::Exit, this, [this] { NumEditX12Exit(); });
    connect(NumEditX13, &TNumEditX::Exit, this, [this] { NumEditX13Exit(); });
    connect(NumEditX14, &TNumEditX::Exit, this, [this] { NumEditX14Exit(); });
    connect(NumEditX17, &TNumEditX::Exit, this, [this] { NumEditX17Exit(); });
    connect(NumEditX18, &TNumEditX::Exit, this, [this] { NumEditX18Exit(); });
    connect(NumEditX11, &TNumEditX::Enter, this, [this] { NumEditX11Enter(); });
    connect(NumEditX13, &TNumEditX::Enter, this, [this] { NumEditX13Enter(); });

    CreateConturHandlers();
    CreateUnitDropDowns();
}

// ---------------------------------------------------------------------------------------------
// Panel

void T_Spirex::BuildInductancePanel()
{
    // Hiding a focused edit passes the focus along the rows; those exits belong to no form.
    FBuildingInductance = true;
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FBuildingInductance};

    // Common start.
    JvXPBar1->show();
    JvXPBar1->SetItemVisible(7, false);
    sLabelFX4->show();
    sGroupBox2->hide();
    for (int row = 1; row <= RowCount; ++row) {
        const RowWidgets r = RowOf(*this, row);
        r.caption->hide();
        r.unit->hide();
        r.edit->hide();
        r.bevel->hide();
    }
    sButton2->hide();
    sRadioGroup4->hide();
    sRadioGroup7->hide();
    if (auto* trackGroup = findChild<QWidget*>(QStringLiteral("sGroupBox6")))
        trackGroup->hide();
    tbAddResult->hide();
    bSetImage->show();
    sRadioGroup7->SetItemIndex(d.w_material);

    // The form's own rows.
    const int form = FormCoil;
    const bool multilayer = form == 4;
    int variant = 0;
    if (multilayer) {
        SetLocalizedCaption(sRadioGroup4, 2041);
        sRadioGroup4->SetItemIndex(-1);
        sRadioGroup4->SetItems({TranslateText(LoadLanguageString(2010)), TranslateText(LoadLanguageString(2080))});
        // Only the two variants exist; anything else in the file is taken as the first.
        variant = SettingsIni->ReadInteger(QStringLiteral("SaveData"), QStringLiteral("Initial Data4"), 0);
        if (variant != 0 && variant != 1)
            variant = 0;
        sRadioGroup4->SetItemIndex(variant);
    }
    const std::vector<RowDef> rows = FormRows(form, variant);
    for (const RowDef& def : rows) {
        const RowWidgets r = RowOf(*this, def.row);
        SetLocalizedCaption(r.caption, def.textId);
        if (def.from)
            r.caption->setText(r.caption->text().replace(QLatin1String(def.from), QLatin1String(def.to)));
        r.caption->show();
        r.edit->show();
        switch (def.conv) {
        case Conv::Length: r.unit->setText(TranslateText(InitMeasure.ssLengthMeasureUnit)); r.unit->show(); break;
        case Conv::Frequency: r.unit->setText(TranslateText(InitMeasure.ssFrequencyMeasureUnit)); r.unit->show(); break;
        case Conv::Resistance: SetLocalizedCaption(r.unit, 2081); r.unit->show(); break;
        default: break;
        }
    }
    // Bevels run from the first row to the last one shown, also under a row left out.
    const int lastRow = rows.empty() ? 0 : rows.back().row;
    for (int row = 1; row <= lastRow; ++row)
        RowOf(*this, row).bevel->show();

    if (!rows.empty()) {
        int top = RowOf(*this, lastRow).bevel->y() + GroupGap;
        QWidget* group = nullptr;
        switch (FormGroup(form)) {
        case Group::Material: group = sRadioGroup7; break;
        case Group::Variant: group = sRadioGroup4; break;
        case Group::None: break;
        }
        if (group) {
            group->move(group->x(), top);
            group->show();
            top = group->y() + group->height() + GroupGap;
        }
        sButton2->move(sButton2->x(), top);
        sButton2->show();
    }

    for (const RowDef& def : rows)
        RowOf(*this, def.row).edit->SetValue(ShownValue(d, def));
    if (multilayer)
        sRadioGroup4Click();

    // Common end.
    tbAddResult->setEnabled(form >= 1 && form <= 3);
    if (form >= 1 && form <= 3) {
        const QSignalBlocker quiet(sComboBox2);
        sComboBox2->setCurrentIndex(d.w_type);
    }
}

void T_Spirex::sRadioGroup4Click()
{
    const int index = sRadioGroup4->ItemIndex();
    if (index == 0 || index == 1) {
        const RowDef def = MultilayerRow4(index);
        const RowWidgets r = RowOf(*this, 4);
        r.edit->SetValue(ShownValue(d, def));
        SetLocalizedCaption(r.caption, def.textId);
        if (index == 0)
            r.unit->setText(TranslateText(InitMeasure.ssLengthMeasureUnit));
        else
            SetLocalizedCaption(r.unit, 2081);
    }
    SettingsIni->WriteInteger(QStringLiteral("SaveData"), QStringLiteral("Initial Data4"), index);
}

// ---------------------------------------------------------------------------------------------
// Edits

void T_Spirex::InductanceRowExit(int row)
{
    if (FBuildingInductance)
        return;
    if (FormCoil == 2) {
        // The insulated diameter is never below the bare one: the other edit follows.
        if (row == 2 && NumEditX11->Value() < NumEditX10->Value())
            NumEditX11->SetValue(NumEditX10->Value());
        else if (row == 3 && NumEditX11->Value() < NumEditX10->Value())
            NumEditX10->SetValue(NumEditX11->Value());
    }
    for (const RowDef& def : FormRows(FormCoil, sRadioGroup4->ItemIndex()))
        if (def.row == row) {
            Guarded([&] { StoreValue(d, def, RowOf(*this, row).edit->Value()); });
            return;
        }
}

void T_Spirex::NumEditX9Exit() { InductanceRowExit(1); }
void T_Spirex::NumEditX10Exit() { InductanceRowExit(2); }
void T_Spirex::NumEditX11Exit() { InductanceRowExit(3); }
void T_Spirex::NumEditX12Exit() { InductanceRowExit(4); }
void T_Spirex::NumEditX13Exit() { InductanceRowExit(5); }
void T_Spirex::NumEditX14Exit() { InductanceRowExit(6); }
void T_Spirex::NumEditX17Exit() { InductanceRowExit(7); }
void T_Spirex::NumEditX18Exit() { InductanceRowExit(8); }

namespace {
// The insulated diameter estimated from the bare one, in the display unit. A bare diameter that
// is not yet entered (or not positive) gives no estimate: the edit keeps what it holds.
void EstimateInsulated(TNumEditX* target, const TNumEditX* source)
{
    const long double len = InitMeasure.dwLengthMultiplier;
    const long double bare = source->Value() * len;
    if (!(bare > 0.0L) || len == 0.0L)
        return;
    try {
        target->SetValue(InsulatedDiameter(bare) / len);
    } catch (const std::exception&) {
        // an estimate that cannot be formed is simply not offered
    }
}
} // namespace

void T_Spirex::NumEditX11Enter()
{
    if (Lang.compare(QStringLiteral("RUSSIAN"), Qt::CaseInsensitive) != 0 && FormCoil >= 1 && FormCoil <= 3)
        EstimateInsulated(NumEditX11, NumEditX10);
}

void T_Spirex::NumEditX13Enter()
{
    // Only the wire variant has a bare diameter in row 4 to estimate from.
    if (Lang.compare(QStringLiteral("RUSSIAN"), Qt::CaseInsensitive) != 0 && FormCoil == 4
        && sRadioGroup4->ItemIndex() == 0)
        EstimateInsulated(NumEditX13, NumEditX12);
}

// ---------------------------------------------------------------------------------------------
// Request

bool T_Spirex::InductanceInputStep(material& mt)
{
    const int form = FormCoil;
    const int variant = sRadioGroup4->ItemIndex();
    const std::vector<RowDef> rows = FormRows(form, variant);
    if (rows.empty())
        return true;
    for (const RowDef& def : rows)
        StoreValue(d, def, RowOf(*this, def.row).edit->Value());

    auto less = [](long double a, long double b) { return a < b; };
    if (form >= 1 && form <= 3) {
        if (less(d.k1, d.Dw1)) {
            WarningBox(this, QStringLiteral("k < d"));
            return false;
        }
        if (form != 1 && less(d.h1, d.k1)) {
            WarningBox(this, QStringLiteral("p < k"));
            return false;
        }
    }

    for (const RowDef& def : rows) {
        if (form == 4 && def.row == 4 && variant == 0 && less(d.k, d.Dm_w)) {
            WarningBox(this, QStringLiteral("k < d"));
            return false;
        }
        const RowWidgets r = RowOf(*this, def.row);
        const QString tab = QStringLiteral("\t") + r.caption->text();
        const long double value = FieldValue(d, def);
        switch (def.conv) {
        case Conv::Length:
        case Conv::Resistance:
            RichEdit1->AppendLine(tab + QLatin1Char(' ') + DisplayNumber(value, Multiplier(def.conv)) + QLatin1Char(' ')
                                  + r.unit->text());
            break;
        case Conv::Frequency:
            RichEdit1->AppendLine(tab + QStringLiteral(": ") + DisplayNumber(value, Multiplier(def.conv)) + QLatin1Char(' ')
                                  + r.unit->text());
            break;
        case Conv::AsEntered:
        case Conv::Whole: RichEdit1->AppendLine(tab + QLatin1Char(' ') + DisplayNumber(value, 1)); break;
        }
    }

    if (FormGroup(form) == Group::Material)
        mt = MaterialOfIndex(sRadioGroup7->ItemIndex());
    return true;
}

void T_Spirex::sButton2Click()
{
    material mt = Al;
    bool go = false;
    try {
        OpenResultBlock(true);
        go = InductanceInputStep(mt);
    } catch (const std::exception&) {
        // Wrong data starts nothing: the lines written so far stay as the record of it.
        ShowErrorBox(TranslateText(QStringLiteral("Wrong data was entered")));
    }
    if (go) {
        StartCalculation(mt, 0, sRadioGroup4->ItemIndex());
        LogScrollToEnd();
    }
    unsetCursor();
}
