// The input pages are views of d: whatever the window puts into an input edit is stored as it is
// shown, what a language or form hides is read as the page offers it, and an edit a pick list
// covers takes no typing.
#include "app/_main.h"
#include "app/_main_forms.h"

#include "platform/TRadioGroup.h"
#include "shared/NumEditX.h"

#include <QComboBox>
#include <algorithm>

using namespace forms;

Field T_Spirex::FieldOf(const TNumEditX* edit) const
{
    for (int row = 1; row <= 7; ++row)
        if (Edit(*this, row) == edit)
            return CoilField(FormCoil, row, CoilVariant(*this));
    for (const InductanceRow& def : Describe(FormCoil).inductance.rows[VariantSlot(InductanceVariant())])
        if (InductanceRowOf(*this, def.row).edit == edit)
            return def.field;
    return Field{};
}

void T_Spirex::StoreShown(TNumEditX* edit)
{
    const Field f = FieldOf(edit);
    if (!f.present || FCoilBuilding || FBuildingInductance)
        return;
    const long double stored = FieldStore(d, f, edit->Value());
    if (f.conv == Conv::Whole)
        edit->SetValue(stored);
}

void T_Spirex::ShowValue(TNumEditX* edit, long double shown)
{
    edit->SetValue(shown);
    const Field f = FieldOf(edit);
    // A value d already holds keeps its bits: a length shown in inch does not come back from the
    // division exactly.
    if (f.present && FieldShown(d, f) != edit->Value())
        StoreShown(edit);
}

int T_Spirex::InductanceVariant() const
{
    return Describe(FormCoil).inductance.variant ? sRadioGroup4->ItemIndex() : 0;
}

// The insulation list is offered with the Russian interface, beside the wire of the forms with
// wire lists.
int T_Spirex::OfferedInsulation() const
{
    if (!IsRussian(*this) || Describe(FormCoil).coil.bareRow == 0)
        return 0;
    return std::max(0, sComboBox2->currentIndex());
}

// The standard cores are offered with the Russian interface, for the pot core.
QString T_Spirex::OfferedCore() const
{
    if (!IsRussian(*this) || FormCoil != coilform::PotCore)
        return QString();
    for (const TRadioGroup* group : {sRadioGroup2, sRadioGroup3})
        if (group && group->ItemIndex() >= 0 && group->ItemIndex() < group->Items().size())
            return group->Items().at(group->ItemIndex());
    return QString();
}

void T_Spirex::KeepCoveredEditsOutOfFocus()
{
    for (int row = 1; row <= 7; ++row) {
        TNumEditX* const edit = Edit(*this, row);
        bool covered = false;
        for (const QComboBox* list : {sComboBox1, sComboBox2, sComboBox3})
            covered = covered || (!list->isHidden() && list->geometry().intersects(edit->geometry()));
        edit->setFocusPolicy(covered ? Qt::NoFocus : Qt::StrongFocus);
    }
}
