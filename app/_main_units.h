#pragma once
// The units of measure the window offers: for each quantity its list of unit names (a numbered
// text of the resource module), its [Measurement] key, its default unit and the multiplier of each
// list position. LoadMeasureUnits, the unit drop-downs and the LC tab read this one table.
#include "engine/_const.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace units {

struct UnitQuantity {
    int listId;
    const char* key;
    const char* defaultUnit;
    int defaultPos;
    std::vector<long double> multipliers;
    QString TMeasure::*name;
    long double TMeasure::*multiplier;

    // The multiplier at a position of the list; none beyond the table (a longer list in a
    // replaced module).
    std::optional<long double> MultiplierAt(qsizetype position) const
    {
        if (position < 0 || position >= static_cast<qsizetype>(multipliers.size()))
            return std::nullopt;
        return multipliers[static_cast<std::size_t>(position)];
    }
};

extern const UnitQuantity Inductance;
extern const UnitQuantity Capacity;
extern const UnitQuantity Frequency;
extern const UnitQuantity Length;

// The four quantities, in the order the settings are read.
const std::vector<const UnitQuantity*>& AllQuantities();

// The quantity of an LC pair (0 upper, 1 lower, 2 result) in an arrangement of the LC tab; null
// outside the three arrangements.
const UnitQuantity* LcQuantity(int arrangement, int pair);

// The unit names of a list, as the resource module holds them.
QStringList UnitList(int listId);

} // namespace units
