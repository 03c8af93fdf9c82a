#pragma once
// What the tab "Coil" shares between its panel builder, its edit handlers and its Calculate
// request: which field of d each row's edit holds for a coil form and variant, how a value moves
// between the edit's display unit and the record, and the rows' controls by number.
#include "app/_main.h"

#include <QString>

class QComboBox;
class QFrame;
class QLabel;

namespace coiltab {

// How a value moves between an edit and d.
enum class Conv {
    Length,    // times the length multiplier
    Frequency, // times the frequency multiplier
    AsEntered, // unchanged (turns, permeability, resistance)
    Whole,     // rounded to an integer, halves to even (the sides of the former, _n1)
};

struct Field {
    bool present = false;
    Conv conv = Conv::AsEntered;
    Extended TIData::*ext = nullptr; // null for _n1
};

// The field of d that edit NumEditX<row> (1 to 7) holds for the coil form and variant;
// not present when the row has no field for that form.
Field CoilField(int form, int row, int variant);

long double Multiplier(Conv conv);
// The field's value as its edit shows it.
long double FieldShown(const TIData& d, const Field& f);
// Stores an edit's value into the field; returns the stored value. A number of sides that does
// not fit an integer raises an error with the text "Invalid floating point operation".
long double FieldStore(TIData& d, const Field& f, long double shown);

TNumEditX* Edit(const T_Spirex& w, int row);
QLabel* Caption(const T_Spirex& w, int row);
QLabel* UnitLabel(const T_Spirex& w, int row);
QFrame* Bevel(const T_Spirex& w, int row);

// Row geometry on the panel: the tops of the row's parts.
inline int CaptionTop(int row) { return 40 * (row - 1) - 1; }
inline int EditTop(int row) { return 40 * (row - 1) + 4; }
inline int UnitTop(int row) { return 40 * (row - 1) + 12; }
inline int BevelTop(int row) { return 40 * (row - 1) + 34; }

// The drop-downs accept no typed text; a text that is not one of the items (the current wire
// diameter, "mm", "AWG") is shown as the drop-down's placeholder with no item selected.
QString ComboText(const QComboBox* c);
void SetComboText(QComboBox* c, const QString& text);

bool SameText(const QString& a, const QString& b); // ignoring letter case
bool IsRussian(const T_Spirex& w);

// A list text read as a number in the locale's format; false when it is not one.
bool ReadLocaleNumber(const QString& text, long double& value);

} // namespace coiltab
