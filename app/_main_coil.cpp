// Tab "Coil": the input panel, rebuilt from d for the current coil form, and its variant group.
#include "app/_main.h"
#include "platform/TEventHook.h"
#include "app/_main_forms.h"

#include "platform/TIniFile.h"
#include "platform/TRadioGroup.h"
#include "platform/TXPBar.h"
#include "shared/NumEditX.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <functional>

using namespace forms;
using namespace forms::geometry;

namespace {

const char* const WireGaugeHint = "Click right button to select wire gauge";

bool LeavesWithinWindow(QEvent* e)
{
    // While a list is dropped down the focus is in the list, not gone from the drop-down.
    if (e->type() != QEvent::FocusOut || QApplication::activePopupWidget())
        return false;
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason && r != Qt::MenuBarFocusReason;
}

} // namespace

void T_Spirex::CreateCoilTab()
{
    QWidget* panel = sPanel4;
    QLabel** captions[] = {&sLabel2, &sLabel4, &sLabel6, &sLabel8, &sLabel10, &sLabel12, &sLabel14};
    TNumEditX** edits[] = {&NumEditX1, &NumEditX2, &NumEditX3, &NumEditX4, &NumEditX5, &NumEditX6, &NumEditX7};
    QLabel** units[] = {&sLabel3, &sLabel5, &sLabel7, &sLabel9, &sLabel11, &sLabel13, &sLabel33};
    QFrame** bevels[] = {&sBevel1, &sBevel2, &sBevel3, &sBevel4, &sBevel5, &sBevel6, &sBevel7};
    const char* const captionNames[] = {"sLabel2", "sLabel4", "sLabel6", "sLabel8", "sLabel10", "sLabel12", "sLabel14"};
    const char* const unitNames[] = {"sLabel3", "sLabel5", "sLabel7", "sLabel9", "sLabel11", "sLabel13", "sLabel33"};
    for (int i = 0; i < 7; ++i) {
        const int row = i + 1;
        const RowTops tops = RowPlace(row);
        *captions[i] = NewRowLabel(panel, QLatin1String(captionNames[i]),
                                   QRect(CaptionLeft, tops.caption, CaptionWidth, tops.captionHeight), true);

        auto* edit = new TNumEditX(panel);
        edit->setObjectName(QStringLiteral("NumEditX%1").arg(row));
        edit->setGeometry(EditLeft, tops.edit, EditWidth, EditHeight);
        *edits[i] = edit;

        *units[i] = NewRowLabel(panel, QLatin1String(unitNames[i]), QRect(UnitLeft, tops.unit, UnitWidth, UnitHeight), false);
        *bevels[i] = NewRowBevel(panel, QStringLiteral("sBevel%1").arg(row), tops.bevel);
    }

    sRadioGroup1 = new TRadioGroup(panel);
    sRadioGroup1->setObjectName(QStringLiteral("sRadioGroup1"));
    sRadioGroup1->setGeometry(33, 0, 322, 75);
    // Two items from the start, so that the forms without variants find item 0 selectable
    // before a form with variants has filled the group.
    sRadioGroup1->SetItems({QStringLiteral("Wire diameter"), QStringLiteral("Winding length")});
    sRadioGroup1->SetItemIndex(0);
    // Two items in the design height under the caption.
    if (QLayout* items = sRadioGroup1->layout()) {
        items->setContentsMargins(9, 0, 9, 0);
        items->setSpacing(0);
    }
    sRadioGroup1->hide();

    sRadioGroup6 = new TRadioGroup(panel);
    sRadioGroup6->setObjectName(QStringLiteral("sRadioGroup6"));
    sRadioGroup6->setTitle(TranslateText(QStringLiteral("Material of wire")));
    sRadioGroup6->SetItems({TranslateText(QStringLiteral("Copper")), TranslateText(QStringLiteral("Silver")),
        TranslateText(QStringLiteral("Aluminium"))});
    sRadioGroup6->setGeometry(33, 0, 322, 105);
    sRadioGroup6->hide();

    sGroupBox6 = new QGroupBox(QStringLiteral("W / s"), panel);
    sGroupBox6->setObjectName(QStringLiteral("sGroupBox6"));
    sGroupBox6->setGeometry(88, 0, 233, 105);
    sTrackBar1 = new QSlider(Qt::Horizontal, sGroupBox6);
    sTrackBar1->setObjectName(QStringLiteral("sTrackBar1"));
    sTrackBar1->setRange(3, 9);
    sTrackBar1->setValue(6);
    sTrackBar1->setPageStep(1);
    sTrackBar1->setTickPosition(QSlider::TicksBelow);
    sTrackBar1->setTickInterval(1);
    sTrackBar1->setGeometry(16, 30, 201, 32);
    const struct { const char* text; int x; } marks[] = {{"0.3", 10}, {"0.6", 100}, {"0.9", 190}};
    for (const auto& m : marks) {
        auto* mark = new QLabel(QLatin1String(m.text), sGroupBox6);
        mark->setGeometry(m.x, 66, 36, 16);
    }
    sGroupBox6->hide();

    sButton1 = new QPushButton(TranslateText(QStringLiteral("Calculate")), panel);
    sButton1->setObjectName(QStringLiteral("sButton1"));
    sButton1->setGeometry(75, 0, 214, 43);
    sButton1->setEnabled(false);
    sButton1->hide();

    auto pickList = [panel](const char* name) {
        auto* c = new QComboBox(panel);
        c->setObjectName(QLatin1String(name));
        c->setEditable(false);
        c->setMaxVisibleItems(15);
        // Styles that open a list over its current item (Fusion among them) ignore the 15 rows
        // and cover the input column: a plain drop-down list keeps to them.
        c->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        c->resize(EditWidth, EditHeight);
        c->hide();
        return c;
    };
    sComboBox1 = pickList("sComboBox1");
    sComboBox3 = pickList("sComboBox3");
    // The insulation list lies over a row's edit; the core panel over everything.
    sComboBox2->raise();
    sPanel9->raise();

    // Edits: storing on leaving, the estimates on entering, the pick lists on a right-click.
    const std::function<void()> exits[] = {
        [this] { NumEditX1Exit(); }, [this] { NumEditX2Exit(); }, [this] { NumEditX3Exit(); },
        [this] { NumEditX4Exit(); }, [this] { NumEditX5Exit(); }, [this] { NumEditX6Exit(); },
        [this] { NumEditX7Exit(); }};
    for (int i = 0; i < 7; ++i)
        connect(*edits[i], &TNumEditX::Exit, this, [this, f = exits[i]] { Guarded(f); });
    connect(NumEditX8, &TNumEditX::Exit, this, GuardedSlot(&T_Spirex::NumEditX8Exit));
    // Any change of the text counts, not only a key: leaving an emptied box writes its value back.
    connect(NumEditX8, &QLineEdit::textChanged, this, [this] { NumEditX8Change(); });
    connect(NumEditX2, &TNumEditX::Enter, this, GuardedSlot(&T_Spirex::NumEditX2Enter));
    connect(NumEditX3, &TNumEditX::Enter, this, GuardedSlot(&T_Spirex::NumEditX3Enter));
    connect(NumEditX4, &TNumEditX::Enter, this, GuardedSlot(&T_Spirex::NumEditX4Enter));
    const std::function<void(Qt::MouseButton)> presses[] = {
        [this](Qt::MouseButton b) { NumEditX1MouseDown(b); }, [this](Qt::MouseButton b) { NumEditX2MouseDown(b); },
        [this](Qt::MouseButton b) { NumEditX3MouseDown(b); }, [this](Qt::MouseButton b) { NumEditX4MouseDown(b); },
        [this](Qt::MouseButton b) { NumEditX5MouseDown(b); }};
    for (int i = 0; i < 5; ++i) {
        connect(*edits[i], &TNumEditX::MouseDown, this,
            [this, f = presses[i]](Qt::MouseButton b, Qt::KeyboardModifiers) { Guarded([&] { f(b); }); });
        // The right-click that opened a pick list does not also open the edit's menu.
        new TEventHook(*edits[i], [this](QEvent* e) {
            if (e->type() != QEvent::ContextMenu || !FEatContextMenu)
                return false;
            FEatContextMenu = false;
            return true;
        });
    }

    connect(sRadioGroup1, &TRadioGroup::Click, this, GuardedSlot(&T_Spirex::sRadioGroup1Click));
    connect(sRadioGroup6, &TRadioGroup::Click, this, [this] { sRadioGroup6Click(sRadioGroup6); });
    connect(sTrackBar1, &QSlider::valueChanged, this, [this] { sTrackBar1Change(); });
    connect(sButton1, &QPushButton::clicked, this, [this] { sButton1Click(); });

    connect(sComboBox1, &QComboBox::activated, this, GuardedSlot(&T_Spirex::sComboBox1Change));
    connect(sComboBox2, &QComboBox::activated, this, GuardedSlot(&T_Spirex::sComboBox2Change));
    connect(sComboBox3, &QComboBox::activated, this, GuardedSlot(&T_Spirex::sComboBox3Change));
    new TEventHook(sComboBox1, [this](QEvent* e) {
        if (LeavesWithinWindow(e))
            Guarded([this] { sComboBox1Exit(); });
        return false;
    });
    new TEventHook(sComboBox2, [this](QEvent* e) {
        if (LeavesWithinWindow(e))
            sComboBox2Exit();
        return false;
    });
    new TEventHook(sComboBox3, [this](QEvent* e) {
        if (LeavesWithinWindow(e))
            Guarded([this] { sComboBox3Exit(); });
        return false;
    });

    // A list laid over an edit, or taken away, moves that edit out of the focus chain or back.
    for (QComboBox* list : {sComboBox1, sComboBox2, sComboBox3})
        new TEventHook(list, [this](QEvent* e) {
            const QEvent::Type t = e->type();
            if (t == QEvent::ShowToParent || t == QEvent::HideToParent || t == QEvent::Move)
                KeepCoveredEditsOutOfFocus();
            return false;
        });

    connect(onullinitialdata1, &QAction::triggered, this, GuardedSlot(&T_Spirex::onullinitialdata1Click));
}

// ---------------------------------------------------------------------------------------------
// Panel builder

namespace {

int Bottom(const QWidget* c) { return c->y() + c->height(); }

void PlaceAt(QWidget* c, int top) { c->move(c->x(), top); }

void FillWireTableList(QComboBox* list)
{
    list->clear();
    for (int r = 0; r < WireTableRows; ++r)
        list->addItem(GeneralFormat(WireTable[r][0]));
}

void PlaceOver(QWidget* c, const QWidget* edit) { c->move(edit->x(), edit->y()); }

// The insulation list's row has no unit label, so the list may grow to the right until its
// longest item fits the font and skin.
void PlaceInsulationList(QComboBox* list, const QWidget* edit)
{
    PlaceOver(list, edit);
    const QSize needed = list->sizeHint();
    list->resize(qMax(edit->width(), needed.width()), qMax(edit->height(), needed.height()));
}

} // namespace

void T_Spirex::FitInsulationList()
{
    if (const TNumEditX* edit = EditUnder(*this, sComboBox2))
        PlaceInsulationList(sComboBox2, edit);
}

// Shows a row: its caption with the numbered text, its edit, and its unit label when it has one.
void T_Spirex::ShowRow(T_Spirex& w, int row, int captionId, Conv unit)
{
    w.SetLocalizedCaption(Caption(w, row), captionId);
    Caption(w, row)->show();
    Edit(w, row)->show();
    if (!HasUnit(unit))
        return;
    UnitLabel(w, row)->setText(UnitText(w, unit));
    UnitLabel(w, row)->show();
}

void T_Spirex::ShowBevels(T_Spirex& w, int last)
{
    for (int row = 1; row <= last; ++row)
        Bevel(w, row)->show();
}

void T_Spirex::SetWireGaugeHint(T_Spirex& w, int row)
{
    const QString hint = w.TranslateText(QString::fromLatin1(WireGaugeHint));
    for (int r = 1; r <= 5; ++r)
        Edit(w, r)->setToolTip(r == row ? hint : QString());
}

void T_Spirex::BuildCoilPanel()
{
    struct BuildingFlag {
        bool& flag;
        explicit BuildingFlag(bool& f) : flag(f) { flag = true; }
        ~BuildingFlag() { flag = false; }
    } building(FCoilBuilding);

    const int form = FormCoil;
    const bool russian = IsRussian(*this);

    // Common start.
    JvXPBar1->show();
    JvXPBar1->SetItemVisible(7, true);
    sLabelFX4->show();
    sGroupBox2->show();
    for (int row = 1; row <= 7; ++row) {
        Caption(*this, row)->hide();
        UnitLabel(*this, row)->hide();
        Bevel(*this, row)->hide();
        if (row > 1)
            Edit(*this, row)->hide();
    }
    sButton1->hide();
    sRadioGroup1->hide();
    if (sSpeedButton1)
        sSpeedButton1->hide();
    sPanel9->hide();
    sRadioGroup6->hide();
    sGroupBox6->hide();
    sComboBox1->hide();
    sComboBox2->hide();
    for (int row = 1; row <= 7; ++row)
        Edit(*this, row)->setEnabled(true);
    sRadioGroup1->setEnabled(true);
    tbAddResult->show();
    bSetImage->show();
    sRadioGroup6->SetItemIndex(d.w_material);
    const CoilTab& tab = Describe(form).coil;
    SetWireGaugeHint(*this, tab.hintRow[VariantSlot(CoilVariant(*this))]);

    // The form's rows, captions and units, and the groups below them.
    for (int row = 1; row <= 7; ++row) {
        const CoilRow& r = tab.rows[row - 1];
        switch (r.shown) {
        case Shown::Always: ShowRow(*this, row, r.captionId, r.field[0].conv); break;
        case Shown::Blank:
            Caption(*this, row)->show();
            Edit(*this, row)->show();
            UnitLabel(*this, row)->show();
            break;
        case Shown::No:
            if (r.captionId != 0)
                SetLocalizedCaption(Caption(*this, row), r.captionId);
            break;
        case Shown::ByVariant: break;
        }
    }
    ShowBevels(*this, tab.bevels);
    if (coilform::IsForm(form)) {
        int top = RowPlace(tab.groupsBelow).bevel + GroupGap;
        for (const Group g : tab.groups) {
            QWidget* group = g == Group::Variant ? static_cast<QWidget*>(sRadioGroup1)
                           : g == Group::Material ? static_cast<QWidget*>(sRadioGroup6)
                                                  : static_cast<QWidget*>(sGroupBox6);
            if (g == Group::Ratio) {
                SetLocalizedCaption(sGroupBox6, textid::RatioWs);
                sTrackBar1->setValue(d.ws_ratio);
            }
            group->show();
            PlaceAt(group, top);
            top = Bottom(group) + GroupGap;
        }
        PlaceAt(sButton1, top);
        sButton1->show();
    }

    // Wire lists of the single-layer and multilayer forms.
    if (tab.bareRow != 0) {
        FillWireTableList(sComboBox1);
        PlaceOver(sComboBox1, Edit(*this, tab.bareRow));
        PlaceInsulationList(sComboBox2, Edit(*this, tab.insulationRow));
        if (russian) {
            sComboBox2->show();
            sComboBox2->setCurrentIndex(d.w_type);
            sComboBox1->show();
            Caption(*this, tab.insulationRow)->show();
        } else {
            sComboBox2->hide();
            sComboBox1->hide();
            Caption(*this, tab.insulationRow)->hide();
            sComboBox2->setCurrentIndex(0);
        }
        SetComboText(sComboBox1, GeneralFormat(FieldValue(d, tab.rows[tab.bareRow - 1].field[0])));
    }

    // The variant group.
    if (tab.variant.captionId != 0) {
        SetLocalizedCaption(sRadioGroup1, tab.variant.captionId);
        sRadioGroup1->SetItems({TranslateText(LoadLanguageString(tab.variant.item0)),
            TranslateText(LoadLanguageString(tab.variant.item1))});
        int index = SettingsIni->ReadInteger(QStringLiteral("SaveData"), QLatin1String(tab.variant.key), 0);
        // Only an edited settings file holds another number: the first method then.
        if (index < 0 || index > 1)
            index = 0;
        sRadioGroup1->SetItemIndex(index);
        if (tab.variant.clickOnBuild)
            sRadioGroup1Click();
    } else if (tab.selectFirstVariant) {
        sRadioGroup1->SetItemIndex(0);
    }

    // The lists as the stored insulation type has them; the values come from d below.
    if (tab.bareRow != 0)
        ShowWireChoice();

    // Standard pot cores, restored from the settings.
    if (form == coilform::PotCore && russian) {
        const QString save = QStringLiteral("SaveData");
        const auto restore = [&](TRadioGroup* group, const char* key, void (T_Spirex::*click)()) {
            const int item = SettingsIni->ReadInteger(save, QLatin1String(key), -1);
            if (item < 0 || !group)
                return;
            group->SetItemIndex(item);
            sRadioGroup1->setEnabled(false);
            (this->*click)();
            if (sSpeedButton1) {
                sSpeedButton1->setProperty("Tag", SettingsIni->ReadInteger(save, QStringLiteral("BronePanel"), 1));
                sSpeedButton1Click();
            }
        };
        restore(sRadioGroup2, "Initial Data3.1", &T_Spirex::sRadioGroup2Click);
        restore(sRadioGroup3, "Initial Data3.2", &T_Spirex::sRadioGroup3Click);
        if (sRadioButton1)
            sRadioButton1->setChecked(SettingsIni->ReadBool(save, QStringLiteral("Initial Data3.3"), true));
    }

    // The values last, so that they, not what a handler put into the edits, are shown; except
    // the pot-core dimensions that a restored standard core has just set and locked: d holds
    // them from the pick, unless older settings restored a core that was never picked here.
    const int variant = CoilVariant(*this);
    for (int row = 1; row <= 7; ++row) {
        const Field f = CoilField(form, row, variant);
        if (f.present && !(form == coilform::PotCore && !Edit(*this, row)->isEnabled()))
            ShowValue(Edit(*this, row), FieldShown(d, f));
    }
    if (form == coilform::PotCore && russian && sSpeedButton1)
        sSpeedButton1->show();

    // Common end. The inductance as stored, never rounded: the next Calculate reads the edit.
    NumEditX8->SetValue(d.Induct / InitMeasure.dwInductanceMultiplier);
    tbAddResult->setEnabled(coilform::IsSingleLayer(form));
    if (coilform::IsSingleLayer(form))
        sComboBox2->setCurrentIndex(d.w_type);
    if (NumEditX8->Value() > 0)
        sButton1->setEnabled(true);
}

void T_Spirex::sRadioGroup1Click()
{
    const int item = CoilVariant(*this);
    const bool russian = IsRussian(*this);
    const long double len = InitMeasure.dwLengthMultiplier;
    const QString save = QStringLiteral("SaveData");
    // Every row shows its field for the chosen variant, as d holds it: a result carried into one
    // variant's field is seen when the variant comes back.
    for (int row = 1; row <= 7; ++row) {
        const Field f = CoilField(FormCoil, row, item);
        if (f.present)
            ShowValue(Edit(*this, row), FieldShown(d, f));
    }
    const auto caption = [this](int row, int id, Conv unit) {
        SetLocalizedCaption(Caption(*this, row), id);
        UnitLabel(*this, row)->setText(UnitText(*this, unit));
    };

    if (FormCoil == coilform::CloseWound) {
        if (item == 0) {
            SetComboText(sComboBox1, GeneralFormat(NumEditX2->Value() * len));
            caption(1, textid::FormerDiameter, Conv::Length);
            caption(2, textid::WireDiameter, Conv::Length);
            SetLocalizedCaption(sLabel6, textid::InsulatedWireDiameter);
            sLabel7->setText(UnitText(*this, Conv::Length));
            for (QWidget* c : {static_cast<QWidget*>(sLabel6), static_cast<QWidget*>(sLabel7),
                     static_cast<QWidget*>(sBevel3), static_cast<QWidget*>(NumEditX3)})
                c->show();
            SetWireGaugeHint(*this, 2);
        } else if (item == 1) {
            caption(1, textid::FormerDiameter, Conv::Length);
            caption(2, textid::WindingLength, Conv::Length);
            sLabel6->hide();
            sLabel7->hide();
            NumEditX3->hide();
            sComboBox1->hide();
            SetWireGaugeHint(*this, 0);
            if (!russian)
                sBevel3->hide();
        }
    } else if (FormCoil == coilform::Multilayer) {
        if (item == 0) {
            caption(1, textid::FormerDiameter, Conv::Length);
            caption(2, textid::WindingLength, Conv::Length);
            caption(3, textid::WireDiameter, Conv::Length);
            caption(4, textid::InsulatedWireDiameter, Conv::Length);
            NumEditX4->show();
            sComboBox2->show();
            sComboBox1->show();
            sLabel10->show();
            PlaceOver(sComboBox1, NumEditX3);
            FillWireTableList(sComboBox1);
            sComboBox2->setCurrentIndex(d.w_type);
            SetComboText(sComboBox1, GeneralFormat(NumEditX3->Value() * len));
            sLabel8->show();
            sLabel9->show();
            SetWireGaugeHint(*this, 3);
        } else if (item == 1) {
            caption(1, textid::FormerDiameter, Conv::Length);
            caption(2, textid::WindingLength, Conv::Length);
            SetLocalizedCaption(sLabel6, textid::WindingResistance);
            SetLocalizedCaption(sLabel7, textid::Ohm);
            NumEditX4->hide();
            sLabel8->hide();
            sLabel9->hide();
            sComboBox1->hide();
            sComboBox2->show();
            sLabel10->show();
            SetWireGaugeHint(*this, 0);
        }
        // Both variants' insulation lists lie in row 5, whose label another form may have captioned.
        SetLocalizedCaption(sLabel10, textid::WireInsulation);
        if (!russian) {
            sComboBox2->hide();
            sComboBox1->hide();
            sLabel10->hide();
        }
    }
    // The choice is an input: stored when made, so that a rebuild of the page brings it back.
    if (const char* key = Describe(FormCoil).coil.variant.key)
        SettingsIni->WriteInteger(save, QLatin1String(key), item);
    // A variant shows what d holds: the wire and insulation stored are not applied again.
    ShowWireChoice();
}
