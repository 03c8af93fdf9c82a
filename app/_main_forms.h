#pragma once
// What the input tabs know about each coil form, in one place: its rows on the tab "Coil" and on
// the tab "Inductance" (caption text, field of d, quantity), the Calculate request's input steps
// and checks, the variant group and its settings key. The panel builders, the edits' handlers and
// the requests of both tabs read this description; the machinery they share lives here too: unit
// conversion between an edit and d, the material mapping, the insulated-diameter estimate, the
// panel geometry and the rows' controls by number.
#include "app/_main.h"
#include "engine/_coil_form.h"

#include <QString>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;

namespace forms {

// ---------------------------------------------------------------------------------------------
// Unit conversion: display unit of an edit <-> the record d

enum class Conv {
    Length,     // times the length multiplier
    Frequency,  // times the frequency multiplier
    AsEntered,  // unchanged (turns, permeability)
    Whole,      // rounded to an integer, halves to even (the sides of the former, _n1)
    Resistance, // unchanged, shown with the unit "Ohm"
};

struct Field {
    bool present = false;
    Conv conv = Conv::AsEntered;
    Extended TIData::*ext = nullptr; // null for _n1
};

constexpr Field F(Conv c, Extended TIData::*e) { return Field{true, c, e}; }
constexpr Field Sides() { return Field{true, Conv::Whole, nullptr}; }
constexpr Field None() { return Field{}; }

long double Multiplier(Conv conv);
// The field's value as d holds it.
long double FieldValue(const TIData& d, const Field& f);
// The field's value as its edit shows it.
long double FieldShown(const TIData& d, const Field& f);
// Stores an edit's value into the field; returns the stored value. A number of sides that does
// not fit an integer raises an error with the text "Invalid floating point operation".
long double FieldStore(TIData& d, const Field& f, long double shown);

// Whether a row of the conversion has a unit label, and its text: the length or frequency unit in
// effect, or "Ohm"; counts have none.
bool HasUnit(Conv conv);
QString UnitText(const T_Spirex& w, Conv conv);

// ---------------------------------------------------------------------------------------------
// Suggestions: the fields of d a suggestion links

struct SuggestionPair {
    int form;
    Extended TIData::*source;    // the value the suggestion is made from
    Extended TIData::*suggested; // the field whose edit is offered the suggestion
};

// The form's pair, or null where it suggests nothing (app/_main_coil_edits.cpp).
const SuggestionPair* SuggestionPairOf(int form);

// ---------------------------------------------------------------------------------------------
// Material, insulation estimate

// Position in a wire-material group -> material; anything else is aluminium.
material MaterialOfIndex(int index);

// The insulated diameter estimated from the bare one, both in the display unit. No bare diameter
// yet (or one the estimate cannot take): none.
std::optional<long double> EstimatedInsulated(const TNumEditX* bare);

// ---------------------------------------------------------------------------------------------
// Panel geometry, both tabs (relative to the tab's panel)

namespace geometry {
constexpr int CaptionLeft = 6;
constexpr int CaptionWidth = 248;
constexpr int CaptionHeight = 33;
constexpr int EditLeft = 258;
constexpr int EditWidth = 71;
constexpr int EditHeight = 24;
constexpr int UnitLeft = 335;
constexpr int UnitWidth = 75;
constexpr int UnitHeight = 16;
constexpr int BevelLeft = 6;
constexpr int BevelWidth = 350;
constexpr int GroupGap = 10; // between the last bevel, the groups and the Calculate button
constexpr int RowPitch = 40;

// The tops of a row's parts; rows 6 to 8 of the tab "Inductance" sit closer (InductanceRowTops).
struct RowTops {
    int caption, captionHeight, edit, unit, bevel;
};
constexpr RowTops RowPlace(int row)
{
    const int y = RowPitch * (row - 1);
    return {y - 1, CaptionHeight, y + 4, y + 12, y + 34};
}
RowTops InductanceRowPlace(int row);
} // namespace geometry

// ---------------------------------------------------------------------------------------------
// The tab "Coil"

// How a row appears when the builder lays out the panel: not at all (a caption id is still set:
// the insulation caption that the wire lists show), with its caption, blank (caption, edit and
// unit shown; the variant handler writes them), or left to the variant handler.
enum class Shown { No, Always, Blank, ByVariant };

struct CoilRow {
    Shown shown = Shown::No;
    int captionId = 0;         // numbered text (Shown::Always)
    Field field[2] = {};       // by variant (0 also for forms without variants); gives the unit label
};

// The groups under the rows, top to bottom.
enum class Group { Variant, Material, Ratio };

struct VariantGroup {
    int captionId = 0; // 0: the form has no variant group
    int item0 = 0, item1 = 0;
    const char* key = nullptr; // [SaveData] key of the chosen variant
    bool clickOnBuild = false; // the builder runs the variant handler (rows follow the variant)
};

// One step of the Calculate request of the tab "Coil".
enum class Op {
    Store,          // row's edit into its field
    InputLine,      // input line: caption, value, unit label
    WireLine,       // input line of a wire size: as InputLine, with the AWG number when it is the picked gauge
    CountLine,      // input line without unit
    Warn,           // a warning box with the text; the request ends without a worker
    Fail,           // an error with the text; the request ends with the error box
    Material,       // the material of the calculation from sRadioGroup6
    InsulationLine, // Russian only: the insulation caption (row 4) and the list's text
    InsulationChoice, // where the list is shown: the insulation caption (row 5) and the list's text
    WireTypeFromList, // the wire type the worker gets: the list's position of its text
    SaveVariant,    // the chosen variant into its settings key
    VariantChoice,  // the variant group's caption and chosen item, then the standard core chosen
    SetRatio,       // d.pcb_ratio from the W / s slider
    RatioLine,      // input line: the slider group's caption and the ratio
};

struct Step {
    Op op;
    int row = 0;
    bool (*failed)(const TIData&) = nullptr; // Warn, Fail
    const char* text = nullptr;              // Warn, Fail
};

struct CoilTab {
    CoilRow rows[7];
    int bevels = 0;        // bevels under rows 1 to bevels
    int groupsBelow = 0;   // the groups start under this row's bevel
    std::vector<Group> groups;
    VariantGroup variant;
    bool selectFirstVariant = false; // the builder selects the first item of the hidden variant group
    int hintRow[2] = {};   // row whose edit carries the wire-gauge hint, by variant; 0: none
    int pickRow = 0;       // row whose right-click opens a wire list
    bool pickFirstVariant = false; // ... only while the variant group shows its first item
    int bareRow = 0;       // the bare wire diameter under the diameter list; 0: no wire lists
    int insulationRow = 0; // caption of the insulation list
    std::vector<Step> request[2]; // by variant
};

// ---------------------------------------------------------------------------------------------
// The tab "Inductance"

struct Check {
    bool (*failed)(const TIData&) = nullptr;
    const char* text = nullptr; // shown in a warning box; the request ends without a worker
};

struct InductanceRow {
    int row;                       // 1 to 8
    int captionId;
    Field field;
    const char* from = nullptr;    // caption: every "from" replaced by "to"
    const char* to = nullptr;
    Check before = {};             // checked when the input lines reach the row
};

struct InductanceTab {
    std::vector<InductanceRow> rows[2]; // by variant; none: the form has no inductance calculation
    bool material = false;              // the wire-material group under the rows
    bool variant = false;               // the variant group (wire diameter / winding resistance)
    std::vector<Check> checks;          // after all rows are stored, before the input lines
};

struct CoilFormDescription {
    CoilTab coil;
    InductanceTab inductance;
};

// The description of a coil form; a number outside the bar gets an empty one.
const CoilFormDescription& Describe(int form);

// A variant index as the description's tables take it: the first variant, or the second.
inline int VariantSlot(int variant) { return variant == 0 ? 0 : 1; }

// The field of d that edit NumEditX<row> (1 to 7) holds for the coil form and variant.
Field CoilField(int form, int row, int variant);

// ---------------------------------------------------------------------------------------------
// Controls by row number: the window's T_Spirex::Edit, Caption, UnitLabel, Bevel and
// InductanceRowOf (defined in app/_main_forms.cpp)

// A row's caption (word-wrapped) or unit label, and its bevel line under the row; made hidden,
// the panel builders show what a form uses.
QLabel* NewRowLabel(QWidget* panel, const QString& name, const QRect& place, bool caption);
QFrame* NewRowBevel(QWidget* panel, const QString& name, int top);

// Rows of the tab "Inductance", 1 to 8.
struct InductanceRowWidgets {
    QLabel* caption;
    TNumEditX* edit;
    QLabel* unit;
    QFrame* bevel;
};
constexpr int InductanceRowCount = 8;

// ---------------------------------------------------------------------------------------------
// Small helpers of the input tabs

// The drop-downs accept no typed text; a text that is not one of the items (the current wire
// diameter, "mm", "AWG") is shown as the drop-down's placeholder with no item selected.
QString ComboText(const QComboBox* c);
void SetComboText(QComboBox* c, const QString& text);

bool SameText(const QString& a, const QString& b); // ignoring letter case
bool IsRussian(const T_Spirex& w);

// A list text read as a number in the locale's format; false when it is not one.
bool ReadLocaleNumber(const QString& text, long double& value);

} // namespace forms
