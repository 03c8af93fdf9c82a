// A seeded random walk over the main window, as a user drives it: typing, focus moves, drops,
// picks, tabs and forms, calculations, options, languages, clearing and restarts. After every
// step each value the page shows is the one d holds; at the end two calculations around a tab
// round trip read the same inputs, and a start from the saved settings shows the same page.
// A failure names its seed and the steps taken, which replay the path.
#include "AppFixture.h"

#include "app/_Options.h"
#include "app/_main_forms.h"
#include "app/_main_units.h"
#include "engine/_coil_form.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The values a quantity is typed with, in a base unit, and how the shown unit relates to it.
enum class Unit { None, Length, Frequency, Inductance, Capacity };
// A walk types one of these values after ValueFor has divided it by the shown unit's multiplier.
// The base units are those of d, except for frequency: the table is in MHz while d counts in kHz,
// so ValueFor multiplies by 1000 first.
struct Quantity {
    Unit unit;
    // Must hold at least one value, since ValueFor draws an index modulo the size.
    std::vector<long double> values; // mm, MHz, µH, pF or as typed
};
const Quantity Diameter{Unit::Length, {5, 8, 10, 12.5L, 20, 30}};
const Quantity Wire{Unit::Length, {0.1L, 0.2L, 0.35L, 0.5L, 0.8L, 1}};
const Quantity Pitch{Unit::Length, {0.3L, 0.6L, 1, 1.5L, 2}};
const Quantity Length{Unit::Length, {5, 10, 15, 20, 30}};
const Quantity Thickness{Unit::Length, {1, 2, 3, 5}};
const Quantity Frequency{Unit::Frequency, {1, 3.5L, 7, 14, 30}};
const Quantity Inductance{Unit::Inductance, {1, 4.7L, 10, 33, 100}};
const Quantity Capacity{Unit::Capacity, {10, 47, 100, 470, 1000}};
const Quantity Turns{Unit::None, {5, 10, 20, 35, 50}};
const Quantity Permeability{Unit::None, {10, 100, 600, 2000}};
const Quantity Resistance{Unit::None, {0.1L, 0.5L, 1, 2.5L, 5}};
const Quantity Sides{Unit::None, {3, 4, 6, 8}};

// The fields of d by name, for the messages, with the quantity they are typed with.
struct NamedField {
    // A pointer to member serves both as the key Named searches by and as the way BindMeasured
    // reads the field from a TIData.
    Extended TIData::*field;
    const char* name;
    const Quantity* quantity;
};
// Searched from the front by Named. A field that is absent here still gets checked through Bind,
// but is reported as "?" and typed with the values of Turns. Induct, Capacity and Frequency have
// to stay in the table, because BindMeasured uses the entry it finds without a test.
const NamedField Fields[] = {
    {&TIData::Induct, "Induct", &Inductance}, {&TIData::Capacity, "Capacity", &Capacity},
    {&TIData::Frequency, "Frequency", &Frequency}, {&TIData::D0, "D0", &Wire}, {&TIData::k1, "k1", &Wire},
    {&TIData::D1, "D1", &Diameter}, {&TIData::Dw1, "Dw1", &Wire}, {&TIData::L1, "L1", &Length},
    {&TIData::h1, "h1", &Pitch}, {&TIData::w, "w", &Turns}, {&TIData::D2_outer, "D2_outer", &Diameter},
    {&TIData::D2_inner, "D2_inner", &Diameter}, {&TIData::h2, "h2", &Length}, {&TIData::m2, "m2", &Permeability},
    {&TIData::Dm, "Dm", &Diameter}, {&TIData::Dm_w, "Dm_w", &Wire}, {&TIData::Dm_l, "Dm_l", &Length},
    {&TIData::Dm_c, "Dm_c", &Thickness}, {&TIData::Rm, "Rm", &Resistance}, {&TIData::k, "k", &Wire},
    {&TIData::D7_1, "D7_1", &Diameter}, {&TIData::D7_2, "D7_2", &Diameter}, {&TIData::d7_3, "d7_3", &Diameter},
    {&TIData::d7_4, "d7_4", &Diameter}, {&TIData::h7_1, "h7_1", &Length}, {&TIData::h7_2, "h7_2", &Length},
    {&TIData::m7, "m7", &Permeability}, {&TIData::D8_1, "D8_1", &Diameter}, {&TIData::D8_2, "D8_2", &Diameter},
    {&TIData::D8_W, "D8_W", &Wire}, {&TIData::D8_s, "D8_s", &Wire}, {&TIData::D9_1, "D9_1", &Diameter},
    {&TIData::D9_2, "D9_2", &Diameter}, {&TIData::b, "b", &Wire}, {&TIData::L10, "L10", &Length},
    {&TIData::D_loop, "D_loop", &Diameter},
};

// Gives nullptr for a field that is not in the table; Bind provides for that, BindMeasured expects
// an entry.
const NamedField* Named(Extended TIData::*field)
{
    for (const NamedField& f : Fields)
        if (f.field == field)
            return &f;
    return nullptr;
}

// What an edit of the page holds: its field of d in the edit's unit.
struct Binding {
    // It appears in failure messages; when empty, Mismatches reports the edit for being shown and
    // enabled at all.
    QString field;                // empty: the edit belongs to no field
    long double stored = 0;       // the field as the edit should show it
    // Mismatches then compares with ==, both the edit's value and its text, so a rounded fraction
    // does not pass.
    bool whole = false;           // a count of sides, shown exactly
    const Quantity* quantity = nullptr;
    // Shown value times multiplier gives the record's value. PageShown uses it to make pages
    // comparable across a change of units: 2.5 shown with a multiplier of 10 is 25 in the record.
    long double multiplier = 1;   // the edit's unit in the record's
};

// Ties a form's field description to d. The stored value comes from forms::FieldShown, already in
// the edit's unit, so Mismatches can compare it with the edit directly.
Binding Bind(const TIData& d, const forms::Field& f)
{
    // The default Binding has an empty field name, which marks the edit as one that should not be
    // on the page.
    if (!f.present)
        return {};
    // A present field without an Extended member is the count of sides, _n1; it has no unit, so
    // its multiplier stays 1.
    if (!f.ext)
        return {QStringLiteral("_n1"), forms::FieldShown(d, f), true, &Sides};
    const NamedField* n = Named(f.ext);
    return {QLatin1String(n ? n->name : "?"), forms::FieldShown(d, f), false, n ? n->quantity : &Turns, forms::Multiplier(f.conv)};
}

// For edits whose unit comes from InitMeasure instead of a form's description. The record's value
// is divided by the multiplier: 25 in d with a multiplier of 10 should be shown as 2.5. The field
// must be listed in Fields.
Binding BindMeasured(const TIData& d, Extended TIData::*field, long double multiplier)
{
    const NamedField* n = Named(field);
    return {QLatin1String(n->name), d.*field / multiplier, false, n->quantity, multiplier};
}

// Relative comparison, so the tolerance grows with the values: around 1000 it is 1e-9. Next to
// zero it allows nothing, so 0 matches just 0. The a == b test also lets equal infinities pass,
// whose difference is NaN. A NaN on either side makes the result false, which is how an unreadable
// text counts as a mismatch.
bool Near(long double a, long double b) { return a == b || std::fabs(a - b) <= 1e-12L * std::max(std::fabs(a), std::fabs(b)); }

// An edit's text read as a number as the edit reads it: digits and the locale's decimal separator.
long double TextNumber(const QString& text)
{
    // Group separators, spaces and unit letters are dropped, and the locale's separator becomes
    // the dot that from_chars expects whatever the locale. With a decimal comma "1 234,5" is read
    // as 1234.5.
    const QChar dec = QLocale().decimalPoint().at(0);
    std::string kept;
    for (const QChar c : text)
        if (c.isDigit())
            kept += static_cast<char>(c.unicode());
        else if (c == dec)
            kept += '.';
    long double v = 0;
    const auto r = std::from_chars(kept.data(), kept.data() + kept.size(), v, std::chars_format::fixed);
    // The whole kept text has to be consumed: "1.2.3" stops after 1.2 and gives NaN, as does a
    // text without digits. NaN is near nothing, so such a text cannot match a stored number by
    // value.
    if (kept.empty() || r.ec != std::errc() || r.ptr != kept.data() + kept.size())
        return std::nanl("");
    // The sign was dropped with the other characters, so it is looked up in the original text.
    return text.contains(QLatin1Char('-')) ? -v : v;
}

QString Number(long double v)
{
    // Writes ten decimals with a dot, whatever the locale, then strips the tail: "12.5000000000"
    // becomes "12.5".
    QString s = QString::number(static_cast<double>(v), 'f', 10);
    // The dot is the stop mark. "10.0000000000" loses its zeros, then the dot, and the loop ends
    // there, so the zero of "10" itself is kept.
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s;
}

// Indexed by the form's row less one: row 1 is NumEditX1. NumEditX8 is left out because it is the
// wanted inductance on every form and is bound separately in PageEdits.
const char* const CoilEditNames[] = {"NumEditX1", "NumEditX2", "NumEditX3", "NumEditX4", "NumEditX5", "NumEditX6", "NumEditX7"};
// Rows 1 to 8 of the inductance tab, again indexed by row less one. The numbers jump from 14 to 17
// because NumEditX15 and NumEditX16 are the two inputs of tab 2.
const char* const InductanceEditNames[] = {"NumEditX9", "NumEditX10", "NumEditX11", "NumEditX12", "NumEditX13",
    "NumEditX14", "NumEditX17", "NumEditX18"};

// A coil of every form that calculates quickly, as a settings file keeps it (mm, kHz, µH, pF).
const char* const SavedCoils = "Induct=10\nFrequency=7000\nCapacity=100\nD0=1\nD1=10\nDw1=0.5\nL1=10\nk1=0.55\nh1=1\nn1=6\n"
                               "Dm=10\nDm_l=10\nDm_w=0.3\nDm_c=2\nRm=1\nk=0.35\nD2o=20\nD2i=10\nh2=8\nm2=100\n"
                               "D7_1=18\nD7_2=14.9\nd7_3=7.6\nd7_4=3\nh7_1=10.6\nh7_2=7.2\nm7=1000\nD8_1=20\nD8_2=8\n"
                               "D8_s=1\nD8_W=0.5\nD9_1=20\nD9_2=8\nL10=20\nb=1\nD_loop=30\nw=10\n";

// The test parameter. The seed alone determines the start settings and the draws of the walk; the
// name just labels the test.
struct WalkSeed {
    const char* name; // null: one of the fixed run of seeds
    unsigned seed;
};

// Walk writes a settings file, starts the window and runs random steps. A step kind acts through
// mouse, keys or actions, records itself with Note and returns true; Holds then compares the page
// with d through Mismatches. Typing, WireType and Used carry what the page alone does not tell
// from a step to the next check.
class WalkTest : public EnglishAppFixture, public ::testing::WithParamInterface<WalkSeed> {
protected:
    void SetUp() override
    {
        // The base fixture goes first. If the copying fails fatally, SetUp returns with that
        // failure and googletest skips the walk.
        EnglishAppFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(CopyLanguageFiles());
    }

    T_Spirex& W() const { return *Window; }
    template <class T>
    T* C(const char* name) const { return Control<T>(*Window, name); }
    QTabWidget* Tabs() const { return C<QTabWidget>("sPageControl1"); }
    int Tab() const { return Tabs()->currentIndex(); }
    // Gives 0 to n - 1; n must be positive. The raw output of mt19937 is fixed by the standard,
    // while that of the library distributions is not, so a seed means the same path with any
    // standard library. Adding, removing or reordering a Draw shifts all later ones and changes
    // what the seeds in FoundPaths replay.
    int Draw(int n) { return static_cast<int>(Rng() % static_cast<unsigned>(n)); }

    // Events run; a window that a box or dialog left inactive is active again, as the window
    // manager hands it back.
    void Settle()
    {
        // Several rounds, because handling one event may post another that the first round does
        // not reach.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        // While a modal window or a popup is open the main window is left as it is, since
        // activating it would disturb what the step has just opened.
        if (Window && Window->isVisible() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()
            && !Window->isActiveWindow()) {
            Window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        }
    }

    void Click(QWidget* c, Qt::MouseButton button = Qt::LeftButton)
    {
        // A radio button takes a click on its mark, at its left, not beyond its caption.
        const QPoint at = qobject_cast<QRadioButton*>(c) ? QPoint(8, c->height() / 2) : c->rect().center();
        QTest::mouseClick(c, button, Qt::NoModifier, at);
        Settle();
    }

    void KeyTab()
    {
        // The key goes to the focused widget, as from a keyboard, and to the window itself when
        // nothing has the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : Window.get(), Qt::Key_Tab);
        Settle();
    }

    // A step for the failure message; WALK_DEBUG=1 prints each with the page it leaves.
    void Note(const QString& step)
    {
        // Fail prints this list, so a step that can fail inside itself, such as a restart, must be
        // noted before it runs.
        Steps << step;
        if (Window && qEnvironmentVariableIsSet("WALK_DEBUG"))
            qDebug().noquote() << step << "=>" << PageShown().join("; ");
    }

    // --- The rule ------------------------------------------------------------------------------

    // Every shown edit of the active tab with its field; hidden and disabled ones are exempt.
    std::vector<std::pair<TNumEditX*, Binding>> PageEdits() const
    {
        const T_Spirex& w = W();
        const TIData& d = w.d;
        std::vector<std::pair<TNumEditX*, Binding>> edits;
        const auto add = [&](const char* name, const Binding& b) {
            auto* e = C<TNumEditX>(name);
            // As the window shows it, also once it has closed (a restart reads the page then).
            if (e->isVisibleTo(&w) && e->isEnabled())
                edits.push_back({e, b});
        };
        const int form = w.FormCoil;
        switch (Tab()) {
        case 0: {
            // Without a variant caption the form has a single layout. Variant 0 is then used and
            // the group's selection ignored, as it says nothing about such a form.
            const bool variants = forms::Describe(form).coil.variant.captionId != 0;
            const int variant = variants ? C<TRadioGroup>("sRadioGroup1")->ItemIndex() : 0;
            for (int row = 1; row <= 7; ++row)
                add(CoilEditNames[row - 1], Bind(d, forms::CoilField(form, row, variant)));
            // Bound on every form: the wanted inductance does not come from the form's rows.
            add("NumEditX8", BindMeasured(d, &TIData::Induct, InitMeasure.dwInductanceMultiplier));
            break;
        }
        case 1: {
            // The variant of the inductance tab has a group of its own, and it selects which list
            // of rows applies.
            const auto& rows = forms::Describe(form).inductance.rows[forms::VariantSlot(C<TRadioGroup>("sRadioGroup4")->ItemIndex())];
            for (int row = 1; row <= 8; ++row) {
                // Starts empty for each row. If the form has no entry for the row, the edit is
                // still added and, being shown and enabled, becomes a mismatch.
                Binding b;
                for (const forms::InductanceRow& r : rows)
                    if (r.row == row)
                        b = Bind(d, r.field);
                add(InductanceEditNames[row - 1], b);
            }
            break;
        }
        case 2: {
            // The arrangement decides which two of inductance, capacity and frequency are inputs,
            // so the same edit stands for different fields of d as it changes.
            const int arrangement = C<TRadioGroup>("sRadioGroup5")->ItemIndex();
            const std::pair<const units::UnitQuantity*, Extended TIData::*> quantities[] = {
                {&units::Inductance, &TIData::Induct}, {&units::Capacity, &TIData::Capacity}, {&units::Frequency, &TIData::Frequency}};
            for (int pair = 0; pair < 2; ++pair) {
                Binding b;
                // The quantities are matched by address, so the pointers listed above have to be
                // those of the objects LcQuantity returns.
                for (const auto& [q, field] : quantities)
                    if (q == units::LcQuantity(arrangement, pair))
                        b = BindMeasured(d, field, InitMeasure.*(q->multiplier));
                add(pair == 0 ? "NumEditX15" : "NumEditX16", b);
            }
            break;
        }
        }
        return edits;
    }

    // What the page shows against what d holds; empty when they agree.
    QStringList Mismatches()
    {
        const T_Spirex& w = W();
        const TIData& d = w.d;
        // Takes what PressCalculate noted and empties it in one go, so a deviation is reported by
        // the next check and not again after it.
        QStringList found = std::exchange(Used, {});
        // The exemption ends once the edit has lost the focus, and it ends before the loop, so the
        // edit just left is compared in this same call.
        if (Typing && !Typing->hasFocus())
            Typing = nullptr;
        for (const auto& [edit, b] : PageEdits()) {
            // Once Typing is null no edit equals it, and all of them are compared.
            if (edit == Typing)
                continue; // typed and not yet left
            const QString name = edit->objectName();
            if (b.field.isEmpty()) {
                found << name + QStringLiteral(" shows \"") + edit->text() + QStringLiteral("\" and belongs to no field");
                continue;
            }
            // The text as the edit writes the stored value, or that value read back from it.
            TNumEditX probe;
            // A display may round. The text of a stored 1/3 is not near 1/3 when read back, but a
            // fresh edit given the same value writes the same text. The edit's own Value() must be
            // near the stored one in either case, so rounding in the text cannot hide a wrong
            // value.
            probe.SetValue(b.stored);
            const long double text = TextNumber(edit->text());
            const bool same = b.whole ? edit->Value() == b.stored && text == b.stored
                                      : Near(edit->Value(), b.stored) && (Near(text, b.stored) || edit->text() == probe.text());
            if (!same)
                found << QStringLiteral("%1 shows \"%2\" (its value %3); d.%4 holds %5 in the edit's unit")
                             .arg(name, edit->text(), QString::number(static_cast<double>(edit->Value()), 'g', 17), b.field,
                                 QString::number(static_cast<double>(b.stored), 'g', 17));
        }

        const int tab = Tab();
        auto* insulation = C<QComboBox>("sComboBox2");
        if (tab == 0) {
            auto* wires = C<QComboBox>("sComboBox1");
            const forms::CoilTab& coil = forms::Describe(w.FormCoil).coil;
            const QString text = forms::ComboText(wires);
            // The bare unit as text means that the list offers sizes and claims no value, so there
            // is nothing to compare.
            if (wires->isVisible() && !forms::SameText(text, w.TranslateText(QStringLiteral("mm")))) {
                long double shown = 0;
                // A text that is no number leaves read false and counts as a mismatch below.
                const bool read = forms::ReadLocaleNumber(text, shown);
                // bareRow counts from 1 and 0 means none, so this test must come before the row is
                // used as an index. The comparison takes FieldValue, not FieldShown, because the
                // list is in mm whatever unit the edits show.
                if (coil.bareRow == 0)
                    found << QStringLiteral("sComboBox1 shows \"%1\" on a form without a bare wire row").arg(text);
                else if (const Binding b = Bind(d, coil.rows[coil.bareRow - 1].field[0]);
                         !read || !Near(shown, forms::FieldValue(d, coil.rows[coil.bareRow - 1].field[0])))
                    found << QStringLiteral("sComboBox1 shows \"%1\" mm, d.%2 holds %3 mm")
                                 .arg(text, b.field, Number(forms::FieldValue(d, coil.rows[coil.bareRow - 1].field[0])));
            }
            // The item index is itself the stored material, with no table between them; tab 1
            // shows the same field through sRadioGroup7.
            if (auto* material = C<TRadioGroup>("sRadioGroup6"); material->isVisible() && material->ItemIndex() != d.w_material)
                found << QStringLiteral("sRadioGroup6 shows material %1, d.w_material holds %2").arg(material->ItemIndex()).arg(d.w_material);
        }
        if (tab == 1)
            if (auto* material = C<TRadioGroup>("sRadioGroup7"); material->isVisible() && material->ItemIndex() != d.w_material)
                found << QStringLiteral("sRadioGroup7 shows material %1, d.w_material holds %2").arg(material->ItemIndex()).arg(d.w_material);
        // The insulation type: as the list shows it, or, while the list is hidden, as last shown
        // or saved.
        if (insulation->isVisible()) {
            if (insulation->currentIndex() != d.w_type)
                found << QStringLiteral("sComboBox2 shows insulation %1 \"%2\", d.w_type holds %3")
                             .arg(insulation->currentIndex()).arg(insulation->currentText()).arg(d.w_type);
            // Remembered after a mismatch too, so the next check of a hidden list starts from what
            // d really holds.
            WireType = d.w_type;
        } else if (d.w_type != WireType) {
            // With the list hidden the user has no way to see or choose a type, so a change of
            // d.w_type is a fault even though no control contradicts it.
            found << QStringLiteral("the hidden insulation list last showed (or the settings held) %1, d.w_type holds %2")
                         .arg(WireType).arg(d.w_type);
            WireType = d.w_type;
        }
        return found;
    }

    // The page as a person sees it, for a restart to show again: relative to the window, so that
    // it can be read after the window has closed. A number is taken in the record's unit: the
    // units erased with the initial data are in use only until the next start.
    QStringList PageShown() const
    {
        const T_Spirex& w = W();
        QStringList shown{QStringLiteral("tab %1").arg(Tab())};
        // Tab 2 works without a coil form, so the form is not part of what that page shows.
        if (Tab() != 2)
            shown << QStringLiteral("form %1").arg(w.FormCoil);
        const auto visible = [&w](const QWidget* c) { return c->isVisibleTo(&w); };
        // Locked edits are not among these, as PageEdits leaves disabled ones out; they go into
        // the list with their text as it stands.
        const auto edits = PageEdits();
        for (const TNumEditX* e : w.findChildren<TNumEditX*>()) {
            // An owned dialog is a child of the window too, and its controls are not part of the
            // page.
            if (!visible(e) || InOwnedDialog(e, w))
                continue;
            QString number = e->text();
            for (const auto& [bound, b] : edits)
                if (bound == e)
                    number = Number(e->Value() * b.multiplier);
            shown << e->objectName() + QLatin1Char('=') + number + (e->isEnabled() ? QString() : QStringLiteral(" (locked)"));
        }
        // A wire list opened for a pick shows the unit, no value: it goes with the focus.
        for (const char* name : {"sComboBox1", "sComboBox2"})
            if (const auto* c = C<QComboBox>(name); visible(c) && !forms::SameText(forms::ComboText(c), w.TranslateText(QStringLiteral("mm"))))
                shown << QLatin1String(name) + QLatin1Char('=') + forms::ComboText(c);
        for (const TRadioGroup* g : w.findChildren<TRadioGroup*>())
            if (visible(g) && !InOwnedDialog(g, w))
                shown << g->objectName() + QStringLiteral("=item %1").arg(g->ItemIndex());
        // SamePage compares by position, so the order must not depend on how findChildren walks
        // the widgets.
        shown.sort();
        return shown;
    }

    // The same entries, the edits' numbers within the digits the settings file keeps.
    static bool SamePage(const QStringList& a, const QStringList& b)
    {
        // A control that has appeared or vanished changes the count, which settles the matter
        // before any index is used on both lists.
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QString name = a[i].section(QLatin1Char('='), 0, 0);
            if (a[i] == b[i])
                continue;
            // Entries that differ as strings pass just for edits, and then with the same name, the
            // same locked state and near numbers. Tabs, forms, lists and radio groups have to
            // match exactly. TextNumber drops the letters of "(locked)".
            if (!name.startsWith(QLatin1String("NumEditX")) || name != b[i].section(QLatin1Char('='), 0, 0)
                || a[i].endsWith(QLatin1String("(locked)")) != b[i].endsWith(QLatin1String("(locked)"))
                || !Near(TextNumber(a[i].section(QLatin1Char('='), 1)), TextNumber(b[i].section(QLatin1Char('='), 1))))
                return false;
        }
        return true;
    }

    // --- Driving the window --------------------------------------------------------------------

    void StartWindow()
    {
        InitMeasure = TMeasure{}; // a new program reads its units anew
        Start();
        // Focus and key steps need an active window, so the start waits for it before any step
        // runs.
        Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        Settle();
    }

    // File > Exit, then a new window from what it saved: the same page, else a failure.
    bool Restart()
    {
        // Queued so that Exit runs inside exec(): a request to quit made before the loop starts
        // has no effect, and exec() would then wait on.
        QTimer::singleShot(0, C<QAction>("Exit1"), &QAction::trigger);
        QCoreApplication::exec();
        // Read after the window has closed and before it is destroyed, so it includes whatever
        // leaving the last edit or closing changed.
        const QStringList before = PageShown();
        // The old window goes before the new one is made, so the new one can know the old page
        // just through the saved settings.
        Window.reset();
        StartWindow();
        const QStringList after = PageShown();
        if (SamePage(before, after))
            return true;
        Fail(QStringList{QStringLiteral("the next start shows another page"), QStringLiteral("before: ") + before.join(QStringLiteral("; ")),
            QStringLiteral("after:  ") + after.join(QStringLiteral("; "))});
        return false;
    }

    void WaitForReport()
    {
        QElapsedTimer clock;
        clock.start();
        // Pumps events in slices of 20 ms, since the report needs the event loop to arrive. After
        // 60 s it gives up with a failure that does not set Failed, so the walk itself goes on.
        while (Window->Calculating() && clock.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        Settle();
        EXPECT_FALSE(Window->Calculating()) << "a calculation did not end";
    }

    // Presses Calculate and waits for the report. What the calculation takes from the page beside
    // d is what d holds (the material) or what the page offers (the insulation type: "Manual"
    // where the language hides the list).
    void PressCalculate()
    {
        QPushButton* b = CalculateButton();
        // The page's state is taken before the click, so the comparison below is with what the
        // user saw when pressing.
        const int tab = Tab(), form = W().FormCoil, variant = C<TRadioGroup>("sRadioGroup1")->ItemIndex();
        const int offeredInsulation = C<QComboBox>("sComboBox2")->isVisible() ? static_cast<int>(W().d.w_type) : 0;
        // Not through Click, which settles: its events could deliver the report before the
        // worker's inputs are read below.
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        // Before any event runs, the worker has not reported.
        if (const TThreadCalculate* worker = W().Worker(); worker && tab == 0) {
            const TIData& d = W().d;
            // The form's request lists what is taken from the page. A form whose request does not
            // use the insulation or the material is not checked for it.
            for (const forms::Step& s : forms::Describe(form).coil.request[forms::VariantSlot(variant)]) {
                // Kept in Used instead of failing here, so the next Mismatches reports it together
                // with the page and the noted step.
                if (s.op == forms::Op::WireTypeFromList && worker->WireType != offeredInsulation)
                    Used << QStringLiteral("the calculation takes insulation %1, the page offers %2").arg(worker->WireType).arg(offeredInsulation);
                if (s.op == forms::Op::Material && worker->mt != forms::MaterialOfIndex(d.w_material))
                    Used << QStringLiteral("the calculation takes material %1, d.w_material holds %2").arg(worker->mt).arg(d.w_material);
            }
        }
        WaitForReport();
    }

    QPushButton* CalculateButton() const
    {
        // Indexed by the tab: each of the three has its own button.
        const char* const names[] = {"sButton1", "sButton2", "sBitBtn1"};
        return C<QPushButton>(names[Tab()]);
    }

    // The value typed into an edit: from its quantity's table in the shown unit, now and then an
    // odd one.
    QString ValueFor(const Quantity* q)
    {
        // One time in eight the table is passed over for "0" or "6.5", typed as they are without a
        // unit conversion. They try the zero case and a fraction where a count is expected.
        if (Draw(8) == 0)
            return Draw(2) == 0 ? QStringLiteral("0") : QStringLiteral("6.5");
        // An edit outside PageEdits has no quantity and gets plain numbers.
        if (!q)
            q = &Turns;
        const long double v = q->values[static_cast<size_t>(Draw(static_cast<int>(q->values.size())))];
        switch (q->unit) {
        // 12.5 mm with a multiplier of 10 is typed as "1.25".
        case Unit::Length: return Number(v / InitMeasure.dwLengthMultiplier);
        // From MHz to the record's kHz, then to the shown unit: 3.5 becomes 3500, typed as "3500"
        // with a multiplier of 1 and as "3.5" with 1000.
        case Unit::Frequency: return Number(v * 1000 / InitMeasure.dwFrequencyMultiplier);
        case Unit::Inductance: return Number(v / InitMeasure.dwInductanceMultiplier);
        case Unit::Capacity: return Number(v / InitMeasure.dwCapacityMultiplier);
        case Unit::None: break;
        }
        return Number(v);
    }

    const Quantity* QuantityOf(const TNumEditX* edit) const
    {
        for (const auto& [e, b] : PageEdits())
            if (e == edit)
                return b.quantity;
        return nullptr;
    }

    // A list lies over the edit: a click or a drop there reaches the list.
    bool Covered(const TNumEditX* e) const
    {
        for (const char* name : {"sComboBox1", "sComboBox2", "sComboBox3"}) {
            const auto* c = C<QComboBox>(name);
            // Geometries are relative to the parent, so they can be compared just between
            // siblings.
            if (c->isVisible() && c->parentWidget() == e->parentWidget() && c->geometry().intersects(e->geometry()))
                return true;
        }
        return false;
    }

    TNumEditX* AnEdit(bool reachable)
    {
        // With reachable set, edits under a visible list are left out. The result is null when
        // none remains, and then no number is drawn.
        std::vector<TNumEditX*> edits;
        for (const auto& [e, b] : PageEdits())
            if (!reachable || !Covered(e))
                edits.push_back(e);
        return edits.empty() ? nullptr : edits[static_cast<size_t>(Draw(static_cast<int>(edits.size())))];
    }

    static QString Name(const QWidget* c)
    {
        return !c ? QStringLiteral("nothing") : c->objectName().isEmpty() ? QLatin1String(c->metaObject()->className()) : c->objectName();
    }

    // --- The step kinds: each returns false, having done nothing, where it does not apply ---------

    bool TypeInto(bool leave)
    {
        TNumEditX* e = AnEdit(true);
        if (!e)
            return false;
        const QString text = ValueFor(QuantityOf(e));
        Click(e);
        // Selects the old text, so the typed one replaces it however the click placed the cursor.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, text);
        Settle();
        QString how = QStringLiteral(", stays");
        if (!leave) {
            // Until the focus leaves, d may still hold the old value; Mismatches skips the edit
            // that long.
            Typing = e;
        } else if (Draw(2) == 0) {
            KeyTab();
            how = QStringLiteral(", Tab to ") + Name(QApplication::focusWidget());
        } else {
            Click(C<QWidget>("RichEdit1"));
            how = QStringLiteral(", click on the log");
        }
        Note(QStringLiteral("click %1, type %2%3").arg(e->objectName(), text, how));
        return true;
    }
    // The table of kinds holds pointers to functions without parameters, hence one wrapper for
    // each way of typing.
    bool TypeAndLeave() { return TypeInto(true); }
    bool TypeAndStay() { return TypeInto(false); }

    bool EnterAndStay()
    {
        TNumEditX* e = AnEdit(true);
        if (!e)
            return false;
        // Typing stays unset on purpose: entering an edit without typing must not make it show
        // anything but the stored value, so this one is checked while it has the focus.
        Click(e);
        Note(QStringLiteral("click %1 (shows \"%2\"), stays").arg(e->objectName(), e->text()));
        return true;
    }

    bool TabAndType()
    {
        KeyTab();
        QWidget* focus = QApplication::focusWidget();
        QString step = QStringLiteral("Tab to ") + Name(focus);
        // Types two times in three. Draw stands first in the condition, so it uses up a number
        // with or without a focused widget. The focus may be on something other than an edit, such
        // as a list or a button, which then gets the digits as keys.
        if (Draw(3) != 0 && focus) {
            auto* e = qobject_cast<TNumEditX*>(focus);
            const QString text = ValueFor(e ? QuantityOf(e) : &Turns);
            // Without Ctrl+A, unlike TypeInto: the result depends on the selection that Tab itself
            // leaves in the edit.
            QTest::keyClicks(focus, text);
            Settle();
            if (e)
                Typing = e;
            step += QStringLiteral(", type ") + text;
        }
        Note(step);
        return true;
    }

    bool Drop()
    {
        TNumEditX* e = AnEdit(true);
        // An edit with the focus is passed over. The target therefore is not being typed in, and
        // the next check expects d to hold the dropped number at once.
        if (!e || e->hasFocus())
            return false;
        // One of 5, 10, 15, 20, 25 and 30.
        const QString text = QString::number(5 * (1 + Draw(6)));
        QMimeData mime;
        mime.setText(text);
        const QPoint at(2, e->height() / 2);
        // Enter, move and drop in the order Qt delivers them for a real drag. They are sent
        // straight to the edit, so AnEdit has to exclude the covered ones beforehand.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &move);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &drop);
        Settle();
        Note(QStringLiteral("drop \"%1\" onto %2 (now \"%3\")").arg(text, e->objectName(), e->text()));
        return true;
    }

    // A pick from a list, as a click on its item makes it.
    void Pick(QComboBox* c, int item)
    {
        c->hidePopup();
        // Setting the index in code does not emit activated, which Qt keeps for a user's choice,
        // so the signal is emitted by hand once the index is in place.
        c->setCurrentIndex(item);
        emit c->activated(item);
        Settle();
    }

    // The right-click on the form's wire-size edit that opens a wire list, when the page has one.
    QComboBox* OpenWireList()
    {
        if (Tab() != 0)
            return nullptr;
        const forms::CoilTab& coil = forms::Describe(W().FormCoil).coil;
        // pickRow counts from 1 and 0 means that the form offers no pick; with pickFirstVariant
        // the list belongs to variant 0 alone.
        if (coil.pickRow == 0 || (coil.pickFirstVariant && C<TRadioGroup>("sRadioGroup1")->ItemIndex() != 0))
            return nullptr;
        auto* e = C<TNumEditX>(CoilEditNames[coil.pickRow - 1]);
        if (!e->isVisible() || !e->isEnabled() || Covered(e))
            return nullptr;
        Click(e, Qt::RightButton);
        // Either list may answer, depending on the page. It must have its popup open, as one that
        // was merely visible before is not an answer to the click.
        for (const char* name : {"sComboBox1", "sComboBox3"})
            if (auto* c = C<QComboBox>(name); c->isVisible() && c->view()->isVisible())
                return c;
        ADD_FAILURE() << "a right-click on " << e->objectName().toStdString() << " opened no wire list";
        return nullptr;
    }

    bool PickWire()
    {
        auto* shown = C<QComboBox>("sComboBox1");
        QComboBox* list = nullptr;
        QString how;
        if (Tab() == 0 && shown->isVisible()) {
            // Pick works without the mouse, so the focus a click on the list would bring is set
            // here.
            shown->setFocus(Qt::MouseFocusReason);
            list = shown;
            how = QStringLiteral("from the shown wire list");
        } else if ((list = OpenWireList())) {
            how = QStringLiteral("right-click, from ") + list->objectName();
        }
        if (!list)
            return false;
        const int item = Draw(list->count());
        // Read before the pick, so that the note names the chosen item whatever the pick does to
        // the list.
        const QString text = list->itemText(item);
        Pick(list, item);
        Note(QStringLiteral("pick wire %1 %2").arg(text, how));
        return true;
    }

    bool OpenAndCloseWireList()
    {
        QComboBox* list = OpenWireList();
        if (!list)
            return false;
        // Closing without a choice must leave page and d in agreement, which the check after the
        // step tests.
        list->hidePopup();
        Settle();
        Note(QStringLiteral("right-click opens %1, closed without a pick").arg(list->objectName()));
        return true;
    }

    bool PickInsulation()
    {
        auto* c = C<QComboBox>("sComboBox2");
        if (!c->isVisible() || c->count() < 2)
            return false;
        // Draws among the other items and steps over the current one: with 5 items and item 2
        // current, 0, 1, 2, 3 become 0, 1, 3, 4. At least two items are needed, which the test
        // above ensures.
        int item = Draw(c->count() - 1);
        if (item >= c->currentIndex())
            ++item;
        c->setFocus(Qt::MouseFocusReason);
        Pick(c, item);
        Note(QStringLiteral("pick insulation %1 \"%2\"").arg(item).arg(c->itemText(item)));
        return true;
    }

    // A click on another item of a group.
    bool ClickOther(TRadioGroup* g, const char* what)
    {
        if (!g->isVisible() || !g->isEnabled() || g->Items().size() < 2)
            return false;
        // The same skipping of the current item as in PickInsulation, so the click always asks for
        // a change.
        int item = Draw(static_cast<int>(g->Items().size()) - 1);
        if (item >= g->ItemIndex())
            ++item;
        Click(g->Button(item));
        EXPECT_EQ(g->ItemIndex(), item) << "the click missed " << g->objectName().toStdString();
        Note(QStringLiteral("%1 %2 (%3)").arg(QLatin1String(what)).arg(item).arg(g->objectName()));
        return true;
    }
    bool PickVariant() { return ClickOther(C<TRadioGroup>(Tab() == 1 ? "sRadioGroup4" : "sRadioGroup1"), "variant"); }
    bool PickMaterial() { return ClickOther(C<TRadioGroup>(Tab() == 1 ? "sRadioGroup7" : "sRadioGroup6"), "material"); }

    bool PickCore()
    {
        auto* panelButton = C<QToolButton>("sSpeedButton1");
        if (Tab() != 0 || !panelButton->isVisible())
            return false;
        if (!C<QWidget>("sPanel9")->isVisible())
            Click(panelButton);
        // 0 and 1 take a core from one of the two groups, 2 the button for own values.
        const int choice = Draw(3);
        if (choice == 2) {
            Click(C<QRadioButton>("sRadioButton1"));
            Note(QStringLiteral("core panel: own values"));
            return true;
        }
        auto* group = C<TRadioGroup>(choice == 0 ? "sRadioGroup2" : "sRadioGroup3");
        // Unlike in ClickOther, the item already selected may be drawn and clicked again.
        const int item = Draw(static_cast<int>(group->Items().size()));
        Click(group->Button(item));
        EXPECT_EQ(group->ItemIndex(), item) << "the click missed the core";
        Note(QStringLiteral("core %1 of %2").arg(group->Items().value(item), group->objectName()));
        return true;
    }

    void ClickTab(int tab)
    {
        QTabBar* bar = Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
        Settle();
        EXPECT_EQ(Tab(), tab) << "the click missed the tab";
    }

    bool ClickForm(int form)
    {
        auto* bar = C<TXPBar>("JvXPBar1");
        // The form's number is also its item's index in the bar. An empty rectangle means that the
        // item cannot be clicked now, and the step does not apply.
        const QRect r = bar->ItemRect(form);
        if (!bar->isVisible() || r.isEmpty())
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, r.center());
        Settle();
        EXPECT_EQ(W().FormCoil, form) << "the click missed the coil form";
        return true;
    }

    bool OtherTab()
    {
        // An offset of 1 or 2 modulo 3 never gives the same tab: from 2 it leads to 0 or 1.
        const int from = Tab(), to = (from + 1 + Draw(2)) % 3;
        ClickTab(to);
        const bool back = Draw(2) == 0;
        if (back)
            ClickTab(from);
        Note(QStringLiteral("tab %1%2").arg(to).arg(back ? QStringLiteral(" and back") : QString()));
        return true;
    }

    bool OtherForm()
    {
        // The same scheme with Count - 1 offsets, so the target always differs from the current
        // form.
        const int from = W().FormCoil, to = (from + 1 + Draw(coilform::Count - 1)) % coilform::Count;
        if (!ClickForm(to))
            return false;
        const bool back = Draw(2) == 0;
        if (back)
            ClickForm(from);
        Note(QStringLiteral("form %1%2").arg(to).arg(back ? QStringLiteral(" and back") : QString()));
        return true;
    }

    bool Calculate()
    {
        QPushButton* b = CalculateButton();
        if (!b->isVisible() || !b->isEnabled())
            return false;
        PressCalculate();
        Note(QStringLiteral("Calculate on tab %1").arg(Tab()));
        return true;
    }

    bool Options()
    {
        // All random choices are made before the window opens. The number of timer ticks then has
        // no influence on the sequence, and the seed stays reproducible.
        const bool ok = Draw(2) == 0;
        const int pick[] = {Draw(4), Draw(5), Draw(4), Draw(3), Draw(2)};
        QString chosen;
        bool done = false;
        QTimer poll;
        // The lambda refers to locals of this method. The timer is declared after them and so is
        // destroyed first.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Ticks until the window is up and active, then acts once; done keeps later ticks from
            // doing it again.
            if (done || !fmOptions || !fmOptions->isVisible() || !fmOptions->isActiveWindow())
                return;
            done = true;
            TfmOptions& o = *fmOptions;
            QComboBox* const combos[] = {o.sComboBox1, o.sComboBox2, o.sComboBox3, o.sComboBox4, o.sComboBox5};
            for (int i = 0; i < 5; ++i) {
                // The modulo keeps the drawn index valid in a list with fewer entries.
                combos[i]->setCurrentIndex(pick[i] % combos[i]->count());
                chosen += QLatin1Char(' ') + combos[i]->currentText();
            }
            (ok ? o.sBitBtn1 : o.sBitBtn2)->click();
        });
        // Started before the action, so that it can tick inside the event loop the options window
        // runs while it is open.
        poll.start(10);
        C<QAction>("Options1")->trigger();
        Settle();
        EXPECT_TRUE(done) << "the options window did not come up";
        Note(QStringLiteral("Options:%1, %2").arg(chosen, ok ? QStringLiteral("OK") : QStringLiteral("Cancel")));
        return true;
    }

    bool Language()
    {
        // Takes the first language that is not checked, without a draw.
        for (QAction* item : LanguageItems())
            if (!item->isChecked()) {
                item->trigger();
                Settle();
                Note(QStringLiteral("language ") + item->text());
                return true;
            }
        return false;
    }

    bool Null()
    {
        C<QAction>("onullinitialdata1")->trigger();
        Settle();
        // Erasing the initial data resets the insulation type too. While the list is hidden, the
        // next check expects 0 in d.w_type and not the type last shown.
        WireType = 0;
        Note(QStringLiteral("File > To null initial data"));
        return true;
    }

    bool CloseAndStart()
    {
        // Noted before the restart, so a failure reported from within it lists this step.
        Note(QStringLiteral("File > Exit, start again"));
        Restart();
        // True even if the pages differ: the step did apply, and Walk stops on Failed.
        return true;
    }

    struct StepKind {
        bool (WalkTest::*run)();
        int weight;
    };
    // The weights add up to 31, so typing and leaving has a chance of 4 in 31 per draw. Order and
    // weights are part of what a seed means: changing either gives the seeds in FoundPaths other
    // paths.
    static constexpr StepKind Kinds[] = {
        {&WalkTest::TypeAndLeave, 4},
        {&WalkTest::TypeAndStay, 2},
        {&WalkTest::EnterAndStay, 2},
        {&WalkTest::TabAndType, 3},
        {&WalkTest::Drop, 1},
        {&WalkTest::PickWire, 2},
        {&WalkTest::OpenAndCloseWireList, 1},
        {&WalkTest::PickInsulation, 2},
        {&WalkTest::PickVariant, 2},
        {&WalkTest::PickMaterial, 1},
        {&WalkTest::PickCore, 1},
        {&WalkTest::OtherTab, 2},
        {&WalkTest::OtherForm, 2},
        {&WalkTest::Calculate, 2},
        {&WalkTest::Options, 1},
        {&WalkTest::Language, 1},
        {&WalkTest::Null, 1},
        {&WalkTest::CloseAndStart, 1},
    };

    // One step of a kind drawn by weight; a kind that does not apply is drawn again.
    bool Step()
    {
        int total = 0;
        for (const StepKind& k : Kinds)
            total += k.weight;
        for (int attempt = 0; attempt < 100; ++attempt) {
            // Example: n = 5 is not below the 4 of TypeAndLeave and becomes 1, which is below the
            // 2 of TypeAndStay, so that one runs.
            int n = Draw(total);
            for (const StepKind& k : Kinds) {
                if (n < k.weight) {
                    const int before = static_cast<int>(Steps.size());
                    // Leaves the loop over the kinds, and the next attempt draws afresh.
                    if (!(this->*k.run)())
                        break;
                    // The boxes a step brought up belong to it.
                    if (!Boxes.Texts.isEmpty() && static_cast<int>(Steps.size()) > before)
                        Steps.last() += QStringLiteral(" [box: ") + Boxes.Texts.join(QStringLiteral(" | ")).simplified() + QLatin1Char(']');
                    // Emptied after each step, so that a box is not credited to the following one.
                    Boxes.Clear();
                    return true;
                }
                n -= k.weight;
            }
        }
        return false;
    }

    void Fail(const QStringList& what)
    {
        QString steps;
        for (int i = 0; i < Steps.size(); ++i)
            steps += QStringLiteral("\n  %1. %2").arg(i).arg(Steps[i]);
        // Tells Walk to end after a failure raised inside a step, such as that of a restart, which
        // the step's own result does not show.
        Failed = true;
        ADD_FAILURE() << "seed " << Seed << ", after the last step below:\n  " << what.join(QStringLiteral("\n  ")).toStdString()
                      << "\nsteps:" << steps.toStdString();
    }

    // The rule after a step; false (reported) when the page shows another value than d holds.
    bool Holds()
    {
        const QStringList found = Mismatches();
        if (found.isEmpty())
            return true;
        Fail(found);
        return false;
    }

    // The input lines of the log's last block, without its number.
    QStringList LastBlockInputs() const
    {
        QStringList inputs;
        // Input lines are those that begin with a tab. The heading with the block's number differs
        // between two calculations and must stay out of the comparison.
        for (const QString& line : LastBlock())
            if (line.startsWith(QLatin1Char('\t')))
                inputs << line;
        return inputs;
    }

    // From a tab that calculates nothing to one that does, and the wanted inductance Calculate needs.
    void ToACalculation()
    {
        // An empty first list of rows means that the form has nothing to calculate on the
        // inductance tab.
        const bool noInductanceTab = forms::Describe(W().FormCoil).inductance.rows[0].empty();
        if (Tab() == 2 || (Tab() == 1 && noInductanceTab)) {
            ClickTab(0);
            Note(QStringLiteral("end: tab 0"));
        }
        if (!CalculateButton()->isEnabled()) {
            auto* wanted = C<TNumEditX>("NumEditX8");
            Click(wanted);
            QTest::keyClick(wanted, Qt::Key_A, Qt::ControlModifier);
            // 10 µH in the shown unit, typed and then left by the click on the log so that it is
            // taken over.
            const QString text = Number(10 / InitMeasure.dwInductanceMultiplier);
            QTest::keyClicks(wanted, text);
            Click(C<QWidget>("RichEdit1"));
            Note(QStringLiteral("end: click NumEditX8, type %1, click on the log").arg(text));
        }
    }

    void Walk(unsigned seed)
    {
        Seed = seed;
        // Must precede the first Draw, as the start settings are drawn from the same sequence as
        // the steps.
        Rng.seed(seed);
        const char* const languages[] = {"ENGLISH", "RUSSIAN"};
        const char* const lengths[] = {"mm", "cm", "inch"};
        const char* const language = languages[Draw(2)];
        const char* const length = lengths[Draw(3)];
        // Written into the settings and kept as the type that d must hold until the insulation
        // list is first shown.
        WireType = Draw(5);
        // variants packs the three Initial Data values into 0 to 7: 6 gives 0 for the first, 1 for
        // the second and 1 for the fourth.
        const int form = Draw(coilform::Count), page = Draw(3), awg = Draw(4) == 0 ? 1 : 0, variants = Draw(8);
        const bool data = Draw(4) != 0;
        // The arguments fill the markers in ascending order, one call after another. The coil text
        // put in for %4 contains no percent sign, so later calls find just the markers meant for
        // them.
        const QString start = QStringLiteral("[Language]\nDefault=%1\n[Measurement]\nDefault_length=%2\n[Data]\nWireType=%3\n%4"
                                             "[SaveData]\nPrint_Image=0\nCheck=0\nFormCoil=%5\nActivePage=%6\nAWG=%7\n"
                                             "Initial Data1=%8\nInitial Data2=%9\nInitial Data4=%10\n")
                                  .arg(QLatin1String(language), QLatin1String(length)).arg(WireType)
                                  .arg(data ? QLatin1String(SavedCoils) : QLatin1String())
                                  .arg(form).arg(page).arg(awg).arg(variants & 1).arg((variants >> 1) & 1).arg(variants >> 2);
        WriteIniText(start.toUtf8());
        // Entry 0 of the steps: a failure message thus begins with the settings the walk started
        // from.
        Note(QStringLiteral("start: %1, %2, insulation %3, form %4, tab %5%6, Initial Data1/2/4 = %7/%8/%9%10")
                 .arg(QLatin1String(language), QLatin1String(length)).arg(WireType).arg(form).arg(page)
                 .arg(awg ? QStringLiteral(", AWG") : QString()).arg(variants & 1).arg((variants >> 1) & 1).arg(variants >> 2)
                 .arg(data ? QStringLiteral(", coils saved") : QString()));
        StartWindow();
        // The start is checked like a step, so a fault in loading is not blamed on the first
        // action.
        if (!Holds())
            return;

        const int steps = 1 + Draw(10);
        // Failed is tested before Holds, so a step that has already reported a failure does not
        // add a second report.
        for (int i = 0; i < steps; ++i)
            if (!Step() || Failed || !Holds())
                return;

        ToACalculation();
        if (!Holds())
            return;
        PressCalculate();
        Note(QStringLiteral("end: Calculate on tab %1").arg(Tab()));
        Boxes.Clear();
        // Taken before the tab round trip, since the second calculation starts a new last block.
        const QStringList first = LastBlockInputs();
        if (!Holds())
            return;
        const int from = Tab(), via = (from + 1 + Draw(2)) % 3;
        // Going through another tab and back changes no input, so the second calculation must read
        // the same lines as the first.
        ClickTab(via);
        ClickTab(from);
        Note(QStringLiteral("end: tab %1 and back").arg(via));
        if (!Holds())
            return;
        PressCalculate();
        Note(QStringLiteral("end: Calculate on tab %1").arg(Tab()));
        Boxes.Clear();
        const QStringList second = LastBlockInputs();
        if (first != second) {
            Fail({QStringLiteral("the two calculations read other inputs"), QStringLiteral("first:  ") + first.join(QStringLiteral(" | ")),
                QStringLiteral("second: ") + second.join(QStringLiteral(" | "))});
            return;
        }
        if (!Holds())
            return;
        Note(QStringLiteral("end: File > Exit, start again"));
        // The new page is compared with d just when it matches the old one; otherwise the failure
        // is already reported.
        if (Restart())
            Holds();
        Boxes.Clear();
    }

    std::mt19937 Rng;
    unsigned Seed = 0;
    QStringList Steps;
    QPointer<TNumEditX> Typing; // typed into and not left
    int WireType = 0;           // the insulation type last shown, or saved
    bool Failed = false;        // the walk found a fault and ends
    QStringList Used;           // what the last calculation took other than d holds
};

TEST_P(WalkTest, ShownIsStored) { Walk(GetParam().seed); }

// Found by googletest through the argument's namespace. Without it the parameter would be printed
// as raw bytes, including those of the name's pointer.
void PrintTo(const WalkSeed& s, std::ostream* os) { *os << "seed " << s.seed; }

// A fixed run of seeds, then the paths walks have found, by what they show.
constexpr unsigned SeedCount = 100;
// Each name becomes part of a test name, so it must be unique and made of letters, digits and
// underscores. The seeds lead to these paths just as long as the order and number of draws stay
// the same.
const WalkSeed FoundPaths[] = {
    {"dropped_text", 97},
    {"null_then_contur_resets_units", 1119},
    {"null_then_restart_in_the_default_units", 304},
    {"insulated_estimate_on_entering", 6574},
    {"multilayer_insulated_estimate_on_entering", 1995},
    {"inductance_tab_insulated_estimate", 743},
    {"spiral_inner_estimate_on_entering", 1509},
    {"fractional_sides_rounded", 7800},
    {"variant_after_carried_insulated_diameter", 2566},
    {"typing_under_the_wire_list", 7510},
    {"wire_list_left_shown_in_english", 8922},
    {"calculation_takes_the_hidden_insulation", 2707},
    {"insulation_list_exit_after_null", 135},
};

INSTANTIATE_TEST_SUITE_P(Seeds, WalkTest, ::testing::ValuesIn([] {
    std::vector<WalkSeed> seeds;
    // Seeds 0 to 99 without a name; the generator below names them by number, as "seed_42", and
    // does not touch the null pointer.
    for (unsigned s = 0; s < SeedCount; ++s)
        seeds.push_back({nullptr, s});
    return seeds;
}()),
    [](const ::testing::TestParamInfo<WalkSeed>& info) { return "seed_" + std::to_string(info.param.seed); });

// Uses the name directly, so entries of FoundPaths must have one.
INSTANTIATE_TEST_SUITE_P(Found, WalkTest, ::testing::ValuesIn(FoundPaths),
    [](const ::testing::TestParamInfo<WalkSeed>& info) { return std::string(info.param.name); });

} // namespace
