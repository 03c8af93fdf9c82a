// Tab "Inductance": the inductance of a given winding. Its rows, the panel builder, the edits'
// handlers and the Calculate request. The tab "Contur" and the unit drop-downs have files of their
// own (_main_contur.cpp, _main_units.cpp); CreateInductanceTab wires them too.
#include "app/_main.h"
#include "app/_main_forms.h"

#include "engine/_log_line.h"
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

using namespace forms;
using namespace forms::geometry;

namespace {

// The reference points into the table that Describe returns, so nothing is copied. A form number
// outside the bar gives an empty vector rather than an error, and callers test for empty.
// VariantSlot sends any index other than 0 to the second list, including -1 for no selection.
const std::vector<InductanceRow>& FormRows(int form, int variant)
{
    return Describe(form).inductance.rows[VariantSlot(variant)];
}

// The row of the tab's description, or null when the form has none there.
const InductanceRow* FindRow(int form, int variant, int row)
{
    // The list holds just the rows the form uses, so its position is not the row number and the
    // number has to be searched for. The returned pointer refers to the description's own entry;
    // the caller must not free it.
    for (const InductanceRow& def : FormRows(form, variant))
        if (def.row == row)
            return &def;
    return nullptr;
}

void WarningBox(QWidget* parent, const QString& text)
{
    // exec() runs its own event loop and returns once the box is closed, so the caller goes on
    // after the user has answered.
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Controls

void T_Spirex::CreateInductanceTab()
{
    QWidget* panel = sPanel11;
    constexpr int RowCount = InductanceRowCount;
    // The arrays run in parallel: index i is row i + 1 in each of them. The control numbers jump
    // between rows 6 and 7 (NumEditX14 to NumEditX17, sLabel28 to sLabel34), so a row's controls
    // can't be computed from its number. A change in one array needs the same change at the same
    // index in the others.
    QLabel** captions[RowCount] = {&sLabel17, &sLabel19, &sLabel21, &sLabel23, &sLabel25, &sLabel27, &sLabel34, &sLabel36};
    TNumEditX** edits[RowCount] = {&NumEditX9, &NumEditX10, &NumEditX11, &NumEditX12, &NumEditX13, &NumEditX14, &NumEditX17, &NumEditX18};
    QLabel** units[RowCount] = {&sLabel18, &sLabel20, &sLabel22, &sLabel24, &sLabel26, &sLabel28, &sLabel35, &sLabel37};
    QFrame** bevels[RowCount] = {&sBevel8, &sBevel9, &sBevel10, &sBevel11, &sBevel12, &sBevel13, &sBevel14, &sBevel15};
    const char* captionNames[RowCount] = {"sLabel17", "sLabel19", "sLabel21", "sLabel23", "sLabel25", "sLabel27", "sLabel34", "sLabel36"};
    const char* editNames[RowCount] = {"NumEditX9", "NumEditX10", "NumEditX11", "NumEditX12", "NumEditX13", "NumEditX14", "NumEditX17", "NumEditX18"};
    const char* unitNames[RowCount] = {"sLabel18", "sLabel20", "sLabel22", "sLabel24", "sLabel26", "sLabel28", "sLabel35", "sLabel37"};
    const char* bevelNames[RowCount] = {"sBevel8", "sBevel9", "sBevel10", "sBevel11", "sBevel12", "sBevel13", "sBevel14", "sBevel15"};

    for (int i = 0; i < RowCount; ++i) {
        const RowTops g = InductanceRowPlace(i + 1);
        *captions[i] = NewRowLabel(panel, QLatin1String(captionNames[i]),
                                   QRect(CaptionLeft, g.caption, CaptionWidth, g.captionHeight), true);
        auto* e = new TNumEditX(panel);
        e->setObjectName(QLatin1String(editNames[i]));
        e->setGeometry(EditLeft, g.edit, EditWidth, EditHeight);
        // Controls start hidden; BuildInductancePanel shows those the chosen form uses.
        e->hide();
        *edits[i] = e;
        *units[i] = NewRowLabel(panel, QLatin1String(unitNames[i]), QRect(UnitLeft, g.unit, UnitWidth, UnitHeight), false);
        *bevels[i] = NewRowBevel(panel, QLatin1String(bevelNames[i]), g.bevel);
    }

    sRadioGroup4 = new TRadioGroup(panel);
    sRadioGroup4->setObjectName(QStringLiteral("sRadioGroup4"));
    // The top of 0 is provisional. BuildInductancePanel keeps the x given here and moves the group
    // below the last bevel; sRadioGroup7 and sButton2 are placed the same way.
    sRadioGroup4->setGeometry(55, 0, 274, 80);
    sRadioGroup4->hide();

    sRadioGroup7 = new TRadioGroup(panel);
    sRadioGroup7->setObjectName(QStringLiteral("sRadioGroup7"));
    sRadioGroup7->setTitle(QStringLiteral("Material of wire"));
    // The order of the items matters: d.w_material is used directly as the item index, and
    // MaterialOfIndex turns the position back into a material for the request.
    sRadioGroup7->SetItems({QStringLiteral("Copper"), QStringLiteral("Silver"), QStringLiteral("Aluminium")});
    sRadioGroup7->setGeometry(37, 0, 322, 105);
    sRadioGroup7->hide();

    sButton2 = new QPushButton(QStringLiteral("Calculate"), panel);
    sButton2->setObjectName(QStringLiteral("sButton2"));
    sButton2->setGeometry(85, 0, 215, 44);
    sButton2->hide();

    connect(sRadioGroup4, &TRadioGroup::Click, this, GuardedSlot(&T_Spirex::sRadioGroup4Click));
    // The handler receives the group that was clicked, so it can read the choice from this tab's
    // own group.
    connect(sRadioGroup7, &TRadioGroup::Click, this, [this] { sRadioGroup6Click(sRadioGroup7); });
    connect(sButton2, &QPushButton::clicked, this, GuardedSlot(&T_Spirex::sButton2Click));
    // The Exit connections are plain lambdas without GuardedSlot; InductanceRowExit puts its
    // showing and storing steps through Guarded itself.
    connect(NumEditX9, &TNumEditX::Exit, this, [this] { NumEditX9Exit(); });
    connect(NumEditX10, &TNumEditX::Exit, this, [this] { NumEditX10Exit(); });
    connect(NumEditX11, &TNumEditX::Exit, this, [this] { NumEditX11Exit(); });
    connect(NumEditX12, &TNumEditX::Exit, this, [this] { NumEditX12Exit(); });
    connect(NumEditX13, &TNumEditX::Exit, this, [this] { NumEditX13Exit(); });
    connect(NumEditX14, &TNumEditX::Exit, this, [this] { NumEditX14Exit(); });
    connect(NumEditX17, &TNumEditX::Exit, this, [this] { NumEditX17Exit(); });
    connect(NumEditX18, &TNumEditX::Exit, this, [this] { NumEditX18Exit(); });
    // Rows 3 and 5 alone react to Enter, because those are where an insulated diameter can be
    // suggested: row 3 for single-layer forms, row 5 for the multilayer coil.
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
    // The destructor clears the flag however the build ends, also by an exception. A flag left set
    // would make InductanceRowExit ignore later edits.
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FBuildingInductance};

    // Common start.
    JvXPBar1->show();
    JvXPBar1->SetItemVisible(7, false);
    sLabelFX4->show();
    sGroupBox2->hide();
    // Everything is hidden first, so rows of the previously chosen form that the new one lacks do
    // not stay on the panel.
    for (int row = 1; row <= InductanceRowCount; ++row) {
        const InductanceRowWidgets r = InductanceRowOf(*this, row);
        r.caption->hide();
        r.unit->hide();
        r.edit->hide();
        r.bevel->hide();
    }
    sButton2->hide();
    sRadioGroup4->hide();
    sRadioGroup7->hide();
    // The group is looked up by object name, and findChild gives null when there is no such child,
    // hence the test.
    if (auto* trackGroup = findChild<QWidget*>(QStringLiteral("sGroupBox6")))
        trackGroup->hide();
    tbAddResult->hide();
    bSetImage->show();
    sRadioGroup7->SetItemIndex(d.w_material);

    // The form's own rows.
    const int form = FormCoil;
    const InductanceTab& tab = Describe(form).inductance;
    int variant = 0;
    if (tab.variant) {
        SetLocalizedCaption(sRadioGroup4, textid::InitialData);
        sRadioGroup4->SetItemIndex(-1);
        sRadioGroup4->SetItems({TranslateText(LoadLanguageString(textid::WireDiameter)),
            TranslateText(LoadLanguageString(textid::WindingResistance))});
        // Only the two variants exist; anything else in the file is taken as the first.
        variant = SettingsIni->ReadInteger(QStringLiteral("SaveData"), QStringLiteral("Initial Data4"), 0);
        // sRadioGroup4Click saves the index as it finds it, so a stored -1 is possible; it becomes
        // 0 here.
        if (variant != 0 && variant != 1)
            variant = 0;
        sRadioGroup4->SetItemIndex(variant);
    }
    const std::vector<InductanceRow>& rows = FormRows(form, variant);
    for (const InductanceRow& def : rows) {
        const InductanceRowWidgets r = InductanceRowOf(*this, def.row);
        SetLocalizedCaption(r.caption, def.captionId);
        // The replacement works on the caption already set in the current language, so it has to
        // follow SetLocalizedCaption.
        if (def.from)
            r.caption->setText(r.caption->text().replace(QLatin1String(def.from), QLatin1String(def.to)));
        r.caption->show();
        r.edit->show();
        if (HasUnit(def.field.conv)) {
            r.unit->setText(UnitText(*this, def.field.conv));
            r.unit->show();
        }
    }
    // Bevels run from the first row to the last one shown, also under a row left out.
    const int lastRow = rows.empty() ? 0 : rows.back().row;
    // rows.back() counts as the last row, so a description must list its rows in ascending order.
    // With rows 1, 2, 3 and 5, bevels 1 to 5 are shown.
    for (int row = 1; row <= lastRow; ++row)
        InductanceRowOf(*this, row).bevel->show();

    if (!rows.empty()) {
        // The group and the button stack downwards from the last bevel. With that bevel at y 114,
        // the material group goes to 124; being 105 high, it puts the button at 124 + 105 + 10 =
        // 239. Without a group the button itself takes 124.
        int top = InductanceRowOf(*this, lastRow).bevel->y() + GroupGap;
        // One group at most is placed; the material group wins if a description sets both flags.
        QWidget* group = tab.material ? static_cast<QWidget*>(sRadioGroup7)
                       : tab.variant  ? static_cast<QWidget*>(sRadioGroup4)
                                      : nullptr;
        if (group) {
            group->move(group->x(), top);
            group->show();
            top = group->y() + group->height() + GroupGap;
        }
        sButton2->move(sButton2->x(), top);
        sButton2->show();
    }

    // d holds values in its own units, so FieldShown converts them to the display unit before they
    // reach the edits.
    for (const InductanceRow& def : rows)
        ShowValue(InductanceRowOf(*this, def.row).edit, FieldShown(d, def.field));
    if (tab.variant)
        sRadioGroup4Click();

    // Common end.
    tbAddResult->setEnabled(coilform::IsSingleLayer(form));
    if (coilform::IsSingleLayer(form)) {
        // Blocks the drop-down's signals until the end of this scope, so selecting the stored wire
        // type is not handled as a choice by the user.
        const QSignalBlocker quiet(sComboBox2);
        sComboBox2->setCurrentIndex(d.w_type);
    }
}

void T_Spirex::sRadioGroup4Click()
{
    const int index = sRadioGroup4->ItemIndex();
    // The multilayer coil's row 4 follows the variant: the wire or the winding's resistance.
    const InductanceRow* def = FindRow(coilform::Multilayer, index, 4);
    // The index needs its own test: -1 falls into the second slot in FormRows, so def can be
    // non-null although no item is selected.
    if ((index == 0 || index == 1) && def) {
        const InductanceRowWidgets r = InductanceRowOf(*this, 4);
        ShowValue(r.edit, FieldShown(d, def->field));
        SetLocalizedCaption(r.caption, def->captionId);
        r.unit->setText(UnitText(*this, def->field.conv)); // the length unit, or "Ohm"
    }
    SettingsIni->WriteInteger(QStringLiteral("SaveData"), QStringLiteral("Initial Data4"), index);
}

// ---------------------------------------------------------------------------------------------
// Edits

void T_Spirex::InductanceRowExit(int row)
{
    if (FBuildingInductance)
        return;
    // The insulated diameter is never below the bare one: the other edit follows.
    if (FormCoil == coilform::Pitched && NumEditX11->Value() < NumEditX10->Value()) {
        // The edit just left wins. Bare 0.6 typed over an insulated 0.5 raises row 3 to 0.6;
        // insulated 0.4 typed under a bare 0.5 lowers row 2 to 0.4. Both edits use the same
        // display unit, so they compare directly.
        if (row == 2)
            Guarded([this] { ShowValue(NumEditX11, NumEditX10->Value()); });
        else if (row == 3)
            Guarded([this] { ShowValue(NumEditX10, NumEditX11->Value()); });
    }
    const int variant = InductanceVariant();
    const InductanceRow* def = FindRow(FormCoil, variant, row);
    // A suggested field left as typed belongs to its source's value: the source's edit, or what
    // d holds where the variant has none (the multilayer coil by resistance).
    const SuggestionPair* pair = SuggestionPairOf(FormCoil);
    // Fields are matched by their pointer to member in d, so the test holds whichever row shows
    // the suggested field.
    if (def && pair && def->field.ext == pair->suggested) {
        long double sourceMm = d.*pair->source;
        // If the source has a row, its edit replaces the value from d, converted from the display
        // unit: with a multiplier of 25.4, a shown 0.02 becomes 0.508.
        for (const InductanceRow& r : FormRows(FormCoil, variant))
            if (r.field.ext == pair->source)
                sourceMm = InductanceRowOf(*this, r.row).edit->Value() * InitMeasure.dwLengthMultiplier;
        SuggestionSetFor(sourceMm);
    }
    Guarded([&] { StoreShown(InductanceRowOf(*this, row).edit); });
}

// The handlers differ just in the row number they pass. Edits 17 and 18 are rows 7 and 8, as in
// the arrays of CreateInductanceTab.
void T_Spirex::NumEditX9Exit() { InductanceRowExit(1); }
void T_Spirex::NumEditX10Exit() { InductanceRowExit(2); }
void T_Spirex::NumEditX11Exit() { InductanceRowExit(3); }
void T_Spirex::NumEditX12Exit() { InductanceRowExit(4); }
void T_Spirex::NumEditX13Exit() { InductanceRowExit(5); }
void T_Spirex::NumEditX14Exit() { InductanceRowExit(6); }
void T_Spirex::NumEditX17Exit() { InductanceRowExit(7); }
void T_Spirex::NumEditX18Exit() { InductanceRowExit(8); }

// With Russian the insulation list gives the insulated diameter instead.
void T_Spirex::NumEditX11Enter()
{
    if (IsRussian(*this) || !coilform::IsSingleLayer(FormCoil))
        return;
    // The edit to be offered the suggestion comes first, the bare diameter it is estimated from
    // second.
    SuggestInsulated(NumEditX11, NumEditX10);
}

void T_Spirex::NumEditX13Enter()
{
    // Only the wire variant has a bare diameter in row 4 to estimate from.
    if (IsRussian(*this) || FormCoil != coilform::Multilayer || InductanceVariant() != 0)
        return;
    SuggestInsulated(NumEditX13, NumEditX12);
}

// ---------------------------------------------------------------------------------------------
// Request

bool T_Spirex::InductanceInputStep(material& mt)
{
    // The result tells sButton2Click whether to start the calculation: false after a warning box,
    // true otherwise. Values are stored first, then the tab's checks run, then the rows are
    // logged.
    const InductanceTab& tab = Describe(FormCoil).inductance;
    const std::vector<InductanceRow>& rows = FormRows(FormCoil, InductanceVariant());
    if (rows.empty())
        return true;
    // All rows are stored before any check, because the checks read d and may compare several
    // fields. This also takes in an edit whose text was changed by InductanceRowExit rather than
    // typed.
    for (const InductanceRow& def : rows)
        StoreShown(InductanceRowOf(*this, def.row).edit);

    const auto stops = [this](const Check& c) {
        // A default Check has no function and passes, so rows without a condition need no special
        // case.
        if (!c.failed || !c.failed(d))
            return false;
        WarningBox(this, QLatin1String(c.text));
        return true;
    };
    for (const Check& c : tab.checks)
        if (stops(c))
            return false;

    for (const InductanceRow& def : rows) {
        // A failure here leaves the lines of the rows before it in the log: if the check of the
        // third listed row fails, the first two are already written. The tab's checks above stop
        // before any input line.
        if (stops(def.before))
            return false;
        const InductanceRowWidgets r = InductanceRowOf(*this, def.row);
        const QString caption = r.caption->text();
        // The logged number comes from d, not from the edit's text, so the log shows the value the
        // checks saw.
        const long double value = FieldValue(d, def.field);
        const long double m = Multiplier(def.field.conv);
        switch (def.field.conv) {
        case Conv::Length:
        case Conv::Resistance:
            RichEdit1->AppendLine(LogLine(LineMark::Input, caption, InputNumber(value, m), r.unit->text()));
            break;
        case Conv::Frequency:
            RichEdit1->AppendLine(LogLine(LineMark::Input, caption, InputNumber(value, m), r.unit->text(), u": "));
            break;
        case Conv::AsEntered:
        case Conv::Whole: RichEdit1->AppendLine(LogLine(LineMark::Input, caption, InputNumber(value, 1))); break;
        }
    }

    // Forms without the material group leave mt as the caller set it.
    if (tab.material)
        mt = MaterialOfIndex(sRadioGroup7->ItemIndex());
    return true;
}

void T_Spirex::sButton2Click()
{
    if (FCalculating)
        return; // the running calculation's report still belongs to the last block
    TakeTypedValue(); // a click that takes no focus still reads what is being typed
    material mt = Al;
    bool go = false;
    try {
        // Opening the block is inside the try as well, so a failure there also ends in the error
        // box with go still false.
        OpenResultBlock(true);
        go = InductanceInputStep(mt);
    } catch (const std::exception&) {
        // Wrong data starts nothing: the lines written so far stay as the record of it.
        ShowErrorBox(TranslateText(QStringLiteral("Wrong data was entered")));
    }
    if (go) {
        StartCalculation(mt, 0, InductanceVariant());
        LogScrollToEnd();
    }
    // Reached after a started calculation, a warning and an error alike, so the window's cursor is
    // reset in each case.
    unsetCursor();
}
