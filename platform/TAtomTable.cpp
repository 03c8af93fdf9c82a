/*
 * Keeps one process-wide table of counted names under 16-bit numbers. Two hashes, atom to entry
 * and folded name to atom, change together under the table's lock and must stay in step.
 */
#include "platform/TAtomTable.h"

#include <QHash>
#include <QMutex>

namespace {

// Atoms of names are numbered from 0xC000 upward, as the system numbers string atoms.
constexpr ATOM FirstAtom = 0xC000;

struct Entry {
    // Spelled as first added; later additions in another case only raise the count.
    QString name;
    int count = 0;
};

struct Table {
    QMutex lock;
    QHash<ATOM, Entry> entries;
    QHash<QString, ATOM> byName; // folded name -> atom
};

Table& Atoms()
{
    static Table table;
    return table;
}

} // namespace

ATOM GlobalAddAtom(const QString& name)
{
    const QString kept = name.left(MaxAtomName);
    if (kept.isEmpty())
        return 0;
    Table& t = Atoms();
    QMutexLocker hold(&t.lock);
    const QString folded = kept.toCaseFolded();
    if (const auto it = t.byName.constFind(folded); it != t.byName.constEnd()) {
        ++t.entries[*it].count;
        return *it;
    }
    // The counter is wider than ATOM because a 16-bit one would wrap after 0xFFFF and never end
    // the loop. The lowest free number is taken, so a removed atom's number can return for another
    // name.
    for (quint32 a = FirstAtom; a <= 0xFFFF; ++a) {
        const ATOM atom = static_cast<ATOM>(a);
        if (!t.entries.contains(atom)) {
            t.entries.insert(atom, Entry{kept, 1});
            t.byName.insert(folded, atom);
            return atom;
        }
    }
    return 0;
}

ATOM GlobalFindAtom(const QString& name)
{
    const QString kept = name.left(MaxAtomName);
    Table& t = Atoms();
    QMutexLocker hold(&t.lock);
    return t.byName.value(kept.toCaseFolded(), 0);
}

ATOM GlobalDeleteAtom(ATOM atom)
{
    Table& t = Atoms();
    QMutexLocker hold(&t.lock);
    const auto it = t.entries.find(atom);
    if (it == t.entries.end())
        return atom;
    if (--it->count <= 0) {
        // The name goes first, while the entry still holds it.
        t.byName.remove(it->name.toCaseFolded());
        t.entries.erase(it);
    }
    return 0;
}

QString GlobalGetAtomName(ATOM atom)
{
    Table& t = Atoms();
    QMutexLocker hold(&t.lock);
    return t.entries.value(atom).name;
}
