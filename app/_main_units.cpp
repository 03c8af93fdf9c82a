// Unit drop-downs: each unit label opens a list of its quantity's units in its place; a pick is
// applied when the list loses the focus, and the values on screen are shown again in the new unit
// so that every quantity keeps its value.
#include "app/_main.h"
#include "app/_main_units.h"
#include "platform/TEventHook.h"

#include "platform/TIniFile.h"
#include "platform/TRadioGroup.h"
#include "shared/NumEditX.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <functional>

namespace units {

const UnitQuantity Inductance{2095, "Default_inductance", "\u00B5H", 1, {0.001L, 1.0L, 1000.0L, 1e6L},
    &TMeasure::ssInductanceMeasureUnit, &TMeasure::dwInductanceMultiplier};
const UnitQuantity Capacity{2094, "Default_capacity", "pF", 0, {1.0L, 1e3L, 1e6L, 1e9L, 1e12L},
    &TMeasure::ssCapacityMeasureUnit, &TMeasure::dwCapacityMultiplier};
const UnitQuantity Frequency{2096, "Default_frequency", "MHz", 2, {0.001L, 1.0L, 1000.0L, 1e6L},
    &TMeasure::ssFrequencyMeasureUnit, &TMeasure::dwFrequencyMultiplier};
const UnitQuantity Length{2105, "Default_length", "mm", 0, {1.0L, 10.0L, 25.4L},
    &TMeasure::ssLengthMeasureUnit, &TMeasure::dwLengthMultiplier};

const std::vector<const UnitQuantity*>& AllQuantities()
{
    static const std::vector<const UnitQuantity*> all = {&Inductance, &Capacity, &Frequency, &Length};
    return all;
}

const UnitQuantity* LcQuantity(int arrangement, int pair)
{
    static const UnitQuantity* const table[3][3] = {
        {&Inductance, &Capacity, &Frequency},
        {&Capacity, &Frequency, &Inductance},
        {&Inductance, &Frequency, &Capacity},
    };
    if (arrangement < 0 || arrangement > 2 || pair < 0 || pair > 2)
        return nullptr;
    return table[arrangement][pair];
}

QStringList UnitList(int listId) { return LoadLanguageString(listId).left(2050).split(QLatin1Char(';'), Qt::SkipEmptyParts); }

} // namespace units

using namespace units;

namespace {

// Focus that goes to a popup (the drop-down's own list), another window or the menu bar is no
// leaving of the drop-down.
bool LeavesWindow(Qt::FocusReason r)
{
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason;
}

// The focus went into the drop-down's own open list: the drop-down is not left.
bool IntoOwnList(const QComboBox* combo)
{
    const QWidget* f = QApplication::focusWidget();
    return f && f->window() == combo->view()->window() && f->window() != combo->window();
}

// The unit the user chose in the drop-down: the item picked from the list or found by typing its
// first letters. None when the list was left without a pick.
bool SelectedUnit(const QComboBox* combo, QString& item)
{
    if (combo->currentIndex() < 0)
        return false;
    item = combo->itemText(combo->currentIndex());
    return true;
}

// Applies the unit chosen in the drop-down to the quantity: the setting, the name and the
// multiplier. The setting takes the untranslated item of the resource module.
void ApplyUnit(TIniFile& ini, const QComboBox* combo, const UnitQuantity* q)
{
    if (!q)
        return;
    QString selected;
    if (!SelectedUnit(combo, selected))
        return;
    const UnitQuantity& info = *q;
    const QStringList items = UnitList(info.listId);
    for (int i = 0; i < combo->count(); ++i) {
        if (!SameTextAscii(combo->itemText(i), selected))
            continue;
        // A position without a unit of the model (a longer list in a replaced module) changes
        // nothing: a name without its multiplier would misstate every value.
        const std::optional<long double> multiplier = info.MultiplierAt(i);
        if (i < items.size() && multiplier) {
            ini.WriteString(QStringLiteral("Measurement"), QLatin1String(info.key), items[i]);
            InitMeasure.*(info.name) = ShortUnitName(items[i]);
            InitMeasure.*(info.multiplier) = *multiplier;
        }
        return;
    }
}

// Opens a unit drop-down in its label's place.
void OpenUnitList(QToolButton* label, QComboBox* combo)
{
    combo->show();
    combo->raise();
    {
        // Nothing is picked yet: the list shows the unit in effect as its text.
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(-1);
        combo->setPlaceholderText(label->text());
    }
    // The focus first: leaving the paired edit stores its value in the unit still in effect.
    combo->setFocus(Qt::MouseFocusReason);
    combo->showPopup();
}

} // namespace

void T_Spirex::CreateUnitDropDowns()
{
    struct Pair {
        QToolButton* label;
        QComboBox* combo;
        void (T_Spirex::*mouseDown)();
        void (T_Spirex::*change)();
        void (T_Spirex::*exit)();
    };
    const Pair pairs[] = {
        {sLabel16, sComboBox7, &T_Spirex::sLabel16MouseDown, &T_Spirex::sComboBox7Change, &T_Spirex::sComboBox7Exit},
        {sLabel29, sComboBox4, &T_Spirex::sLabel29MouseDown, &T_Spirex::sComboBox4Change, &T_Spirex::sComboBox4Exit},
        {sLabel30, sComboBox5, &T_Spirex::sLabel30MouseDown, &T_Spirex::sComboBox5Change, &T_Spirex::sComboBox5Exit},
        {sLabel31, sComboBox6, &T_Spirex::sLabel31MouseDown, &T_Spirex::sComboBox6Change, &T_Spirex::sComboBox6Exit},
    };
    for (const Pair& p : pairs) {
        // Any mouse button opens the list.
        QToolButton* label = p.label;
        new TEventHook(label, [this, label, f = p.mouseDown](QEvent* e) {
            if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
                return false;
            if (label->isEnabled())
                (this->*f)();
            return true;
        });
        QComboBox* combo = p.combo;
        new TEventHook(combo, [this, combo, f = p.exit](QEvent* e) {
            if (e->type() == QEvent::FocusOut && !LeavesWindow(static_cast<QFocusEvent*>(e)->reason())
                && !IntoOwnList(combo))
                (this->*f)();
            return false;
        });
        // Units are picked, not typed: typing a unit's first letters picks it, and leaving the
        // list cannot turn its shown text into a pick.
        p.combo->setEditable(false);
        connect(p.combo, &QComboBox::activated, this, [this, f = p.change] { (this->*f)(); });
    }
}

void T_Spirex::sLabel16MouseDown() { OpenUnitList(sLabel16, sComboBox7); }
void T_Spirex::sLabel29MouseDown() { OpenUnitList(sLabel29, sComboBox4); }
void T_Spirex::sLabel30MouseDown() { OpenUnitList(sLabel30, sComboBox5); }
void T_Spirex::sLabel31MouseDown() { OpenUnitList(sLabel31, sComboBox6); }

namespace {
// A pick moves the focus on, and the drop-down's exit applies it. When the focus cannot move
// (the window is not active), the exit runs here.
void MoveFocusOn(T_Spirex* w, QWidget* target, void (T_Spirex::*exit)())
{
    target->setFocus(Qt::OtherFocusReason);
    if (!target->hasFocus())
        (w->*exit)();
}
} // namespace

void T_Spirex::sComboBox7Change() { MoveFocusOn(this, NumEditX8, &T_Spirex::sComboBox7Exit); }
void T_Spirex::sComboBox4Change() { MoveFocusOn(this, NumEditX15, &T_Spirex::sComboBox4Exit); }
void T_Spirex::sComboBox5Change() { MoveFocusOn(this, NumEditX16, &T_Spirex::sComboBox5Exit); }
void T_Spirex::sComboBox6Change() { MoveFocusOn(this, sBitBtn1, &T_Spirex::sComboBox6Exit); }

void T_Spirex::sComboBox7Exit()
{
    if (FUnitExitRunning)
        return;
    FUnitExitRunning = true;
    Guarded([this] { ApplyUnit(*SettingsIni, sComboBox7, &Inductance); });
    sLabel16->setText(TranslateText(InitMeasure.ssInductanceMeasureUnit));
    sComboBox7->hide();
    NumEditX8->SetValue(d.Induct / InitMeasure.dwInductanceMultiplier);
    FUnitExitRunning = false;
}

void T_Spirex::LcUnitExit(QComboBox* combo, int pair)
{
    if (FUnitExitRunning)
        return;
    FUnitExitRunning = true;
    Guarded([&] { ApplyUnit(*SettingsIni, combo, LcQuantity(sRadioGroup5->ItemIndex(), pair)); });
    // The page refresh rebuilds the LC panel: lists hidden, values and labels in the new units.
    Guarded([this] { ShowActivePage(); });
    FUnitExitRunning = false;
}

void T_Spirex::sComboBox4Exit() { LcUnitExit(sComboBox4, 0); }
void T_Spirex::sComboBox5Exit() { LcUnitExit(sComboBox5, 1); }
void T_Spirex::sComboBox6Exit() { LcUnitExit(sComboBox6, 2); }
