#pragma once
// The process's table of global atoms: names registered under a 16-bit number, counted per
// addition and removed when the count falls to zero. Names compare without regard to letter case
// and are kept to MaxAtomName characters; an empty name is no atom.
#include <QString>
#include <QtGlobal>

using ATOM = quint16;

// The longest name an atom keeps; longer names are cut to it.
constexpr int MaxAtomName = 31;

// Adds the name (or counts it once more); returns its atom, 0 for an empty name or a full table.
ATOM GlobalAddAtom(const QString& name);
// The atom of the name, 0 when it is not in the table.
ATOM GlobalFindAtom(const QString& name);
// Counts the atom down once and removes it at zero; returns 0 on success and the atom itself
// when it was not in the table, as the system's function does.
ATOM GlobalDeleteAtom(ATOM atom);
// The name of an atom, empty when it is not in the table.
QString GlobalGetAtomName(ATOM atom);
