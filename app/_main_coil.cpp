// Tab "Coil": the input panel, rebuilt from d for the current coil form, and its variant group.
#include "app/_main.h"
#include "platform/TEventHook.h"
#include "app/_main_coil_fields.h"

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

using namespace coiltab;

namespace {

const char* const WireGaugeHint = "Click right button to select wire gauge";

constexpr int CaptionLeft = 6;
constexpr int CaptionWidth = 248;
constexpr int CaptionHeight = 33;
constexpr int EditLeft = 258;
constexpr int EditWidth = 71;
constexpr int EditHeight = 24;
constexpr int UnitLeft = 335;
constexpr int UnitWidth = 70;
constexpr int UnitHeight = 16;
constexpr int BevelLeft = 6;
constexpr int BevelWidth = 350;
constexpr int GroupGap = 10;


bool LeavesWithinWindow(QEvent* e)
{
    // While a list is dropped down the focus is in the list, not gone from the drop-down.
    if (e->type() != QEvent::FocusOut || QApplication::activePopupWidget())
        return false;
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason && r != Qt::MenuBarFocusReason;
}

enum class RowUnit { None, Length, Frequency };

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
        auto* caption = new QLabel(panel);
        caption->setObjectName(QLatin1String(captionNames[i]));
        caption->setGeometry(CaptionLeft, CaptionTop(row), CaptionWidth, CaptionHeight);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->hide();
        *captions[i] = caption;

        auto* edit = new TNumEditX(panel);
        edit->setObjectName(QStringLiteral("NumEditX%1").arg(row));
        edit->setGeometry(EditLeft, EditTop(row), EditWidth, EditHeight);
        *edits[i] = edit;

        auto* unit = new QLabel(panel);
        unit->setObjectName(QLatin1String(unitNames[i]));
        unit->setGeometry(UnitLeft, UnitTop(row), UnitWidth, UnitHeight);
        unit->hide();
        *units[i] = unit;

        auto* bevel = new QFrame(panel);
        bevel->setObjectName(QStringLiteral("sBevel%1").arg(row));
        bevel->setFrameShape(QFrame::HLine);
        bevel->setFrameShadow(QFrame::Sunken);
        bevel->setGeometry(BevelLeft, BevelTop(row), BevelWidth, 2);
        bevel->hide();
        *bevels[i] = bevel;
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
    connect(NumEditX8, &TNumEditX::Exit, this, [this] { Guarded([this] { NumEditX8Exit(); }); });
    connect(NumEditX8, &TNumEditX::KeyUp, this, [this] { NumEditX8KeyUp(); });
    connect(NumEditX2, &TNumEditX::Enter, this, [this] { Guarded([this] { NumEditX2Enter(); }); });
    connect(NumEditX3, &TNumEditX::Enter, this, [this] { Guarded([this] { NumEditX3Enter(); }); });
    connect(NumEditX4, &TNumEditX::Enter, this, [this] { Guarded([this] { NumEditX4Enter(); }); });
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

    connect(sRadioGroup1, &TRadioGroup::Click, this, [this] { Guarded([this] { sRadioGroup1Click(); }); });
    connect(sRadioGroup6, &TRadioGroup::Click, this, [this] { sRadioGroup6Click(sRadioGroup6); });
    connect(sTrackBar1, &QSlider::valueChanged, this, [this] { sTrackBar1Change(); });
    connect(sButton1, &QPushButton::clicked, this, [this] { sButton1Click(); });

    connect(sComboBox1, &QComboBox::activated, this, [this] { Guarded([this] { sComboBox1Change(); }); });
    connect(sComboBox2, &QComboBox::activated, this, [this] { Guarded([this] { sComboBox2Change(); }); });
    connect(sComboBox3, &QComboBox::activated, this, [this] { Guarded([this] { sComboBox3Change(); }); });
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

    connect(onullinitialdata1, &QAction::triggered, this, [this] { Guarded([this] { onullinitialdata1Click(); }); });
}

// ---------------------------------------------------------------------------------------------
// Panel builder

namespace {

QString UnitText(const T_Spirex& w, RowUnit unit)
{
    switch (unit) {
    case RowUnit::Length: return w.TranslateText(InitMeasure.ssLengthMeasureUnit);
    case RowUnit::Frequency: return w.TranslateText(InitMeasure.ssFrequencyMeasureUnit);
    default: return QString();
    }
}

// Shows a row: its caption with the numbered text, its edit, and its unit label when it has one.
void ShowRow(T_Spirex& w, int row, int captionId, RowUnit unit)
{
    w.SetLocalizedCaption(Caption(w, row), captionId);
    Caption(w, row)->show();
    Edit(w, row)->show();
    if (unit == RowUnit::None)
        return;
    UnitLabel(w, row)->setText(UnitText(w, unit));
    UnitLabel(w, row)->show();
}

void ShowBevels(T_Spirex& w, int last)
{
    for (int row = 1; row <= last; ++row)
        Bevel(w, row)->show();
}

int Bottom(const QWidget* c) { return c->y() + c->height(); }

void PlaceAt(QWidget* c, int top) { c->move(c->x(), top); }

void SetWireGaugeHint(T_Spirex& w, int row)
{
    for (int r = 1; r <= 5; ++r)
        Edit(w, r)->setToolTip(r == row ? QString::fromLatin1(WireGaugeHint) : QString());
}

// The bare-diameter row and the insulation row of the single-layer and multilayer forms.
int BareDiameterRow(int form) { return form == 4 ? 3 : 2; }
int InsulationRow(int form) { return form == 4 ? 5 : 4; }

void FillWireTableList(QComboBox* list)
{
    list->clear();
    for (int r = 0; r < WireTableRows; ++r)
        list->addItem(GeneralFormat(WireTable[r][0]));
}

void PlaceOver(QWidget* c, const QWidget* edit) { c->move(edit->x(), edit->y()); }

} // namespace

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
    switch (form) {
    case 0: SetWireGaugeHint(*this, 1); break;
    case 1:
    case 2:
    case 3: SetWireGaugeHint(*this, 2); break;
    case 4: SetWireGaugeHint(*this, sRadioGroup1->ItemIndex() == 0 ? 3 : 0); break;
    case 5: SetWireGaugeHint(*this, 4); break;
    case 6: SetWireGaugeHint(*this, 5); break;
    default: SetWireGaugeHint(*this, 0); break;
    }

    // The form's rows, captions and units, and the groups below them.
    const RowUnit len = RowUnit::Length;
    switch (form) {
    case 0:
        ShowRow(*this, 1, 2010, len);
        ShowRow(*this, 2, 2079, RowUnit::Frequency);
        ShowBevels(*this, 2);
        sRadioGroup6->show();
        PlaceAt(sRadioGroup6, BevelTop(2) + GroupGap);
        PlaceAt(sButton1, Bottom(sRadioGroup6) + GroupGap);
        break;
    case 1:
        // Rows 2 and 3 follow the variant (sRadioGroup1Click).
        ShowRow(*this, 1, 2005, len);
        Caption(*this, 2)->show();
        Edit(*this, 2)->show();
        UnitLabel(*this, 2)->show();
        ShowRow(*this, 5, 2079, RowUnit::Frequency);
        SetLocalizedCaption(sLabel8, 2108);
        ShowBevels(*this, 4);
        sRadioGroup1->show();
        sRadioGroup6->show();
        PlaceAt(sRadioGroup1, BevelTop(5) + GroupGap);
        PlaceAt(sRadioGroup6, Bottom(sRadioGroup1) + GroupGap);
        PlaceAt(sButton1, Bottom(sRadioGroup6) + GroupGap);
        break;
    case 2:
    case 3: {
        ShowRow(*this, 1, 2005, len);
        ShowRow(*this, 2, 2010, len);
        ShowRow(*this, 3, 2107, len);
        SetLocalizedCaption(sLabel8, 2108);
        ShowRow(*this, 5, 2011, len);
        const int last = form == 2 ? 6 : 7;
        if (form == 3)
            ShowRow(*this, 6, 2014, RowUnit::None);
        ShowRow(*this, last, 2079, RowUnit::Frequency);
        ShowBevels(*this, last);
        sRadioGroup6->show();
        PlaceAt(sRadioGroup6, BevelTop(last) + GroupGap);
        PlaceAt(sButton1, Bottom(sRadioGroup6) + GroupGap);
        break;
    }
    case 4:
        // Rows 3 to 5 follow the variant (sRadioGroup1Click).
        ShowRow(*this, 1, 2005, len);
        ShowRow(*this, 2, 2006, len);
        Caption(*this, 3)->show();
        Edit(*this, 3)->show();
        UnitLabel(*this, 3)->show();
        ShowBevels(*this, 3);
        sRadioGroup1->show();
        PlaceAt(sRadioGroup1, BevelTop(5) + GroupGap);
        PlaceAt(sButton1, Bottom(sRadioGroup1) + GroupGap);
        break;
    case 5:
    case 6: {
        ShowRow(*this, 1, 2015, len);
        ShowRow(*this, 2, 2016, len);
        ShowRow(*this, 3, 2017, len);
        const int last = form == 5 ? 4 : 5;
        if (form == 6)
            ShowRow(*this, 4, 2020, RowUnit::None);
        ShowRow(*this, last, 2010, len);
        ShowBevels(*this, last);
        PlaceAt(sButton1, BevelTop(last) + GroupGap);
        break;
    }
    case 7: {
        const int ids[] = {2015, 2016, 2018, 2019, 2021, 2022};
        for (int row = 1; row <= 6; ++row)
            ShowRow(*this, row, ids[row - 1], len);
        ShowRow(*this, 7, 2020, RowUnit::None);
        ShowBevels(*this, 7);
        sRadioGroup1->show();
        PlaceAt(sRadioGroup1, BevelTop(7) + GroupGap);
        PlaceAt(sButton1, Bottom(sRadioGroup1) + GroupGap);
        break;
    }
    case 8:
    case 9:
        ShowRow(*this, 1, 2113, len);
        ShowRow(*this, 2, 2114, len);
        ShowBevels(*this, 2);
        SetLocalizedCaption(sGroupBox6, 2115);
        sTrackBar1->setValue(d.ws_ratio);
        sGroupBox6->show();
        PlaceAt(sGroupBox6, BevelTop(2) + GroupGap);
        PlaceAt(sButton1, Bottom(sGroupBox6) + GroupGap);
        break;
    case 10:
        ShowRow(*this, 1, 2067, len);
        ShowBevels(*this, 1);
        PlaceAt(sButton1, BevelTop(1) + GroupGap);
        break;
    default: break;
    }
    if (form >= 0 && form <= 10)
        sButton1->show();

    // Wire lists of the single-layer and multilayer forms.
    if (form >= 1 && form <= 4) {
        FillWireTableList(sComboBox1);
        PlaceOver(sComboBox1, Edit(*this, BareDiameterRow(form)));
        PlaceOver(sComboBox2, Edit(*this, InsulationRow(form)));
        if (russian) {
            sComboBox2->show();
            sComboBox2->setCurrentIndex(d.w_type);
            sComboBox1->show();
            Caption(*this, InsulationRow(form))->show();
        } else {
            sComboBox2->hide();
            sComboBox1->hide();
            Caption(*this, InsulationRow(form))->hide();
            sComboBox2->setCurrentIndex(0);
        }
        SetComboText(sComboBox1, GeneralFormat(form == 4 ? d.Dm_w : d.Dw1));
    }

    // The variant group.
    const auto setUpVariants = [this](int captionId, int item0, int item1, const char* key) {
        SetLocalizedCaption(sRadioGroup1, captionId);
        sRadioGroup1->SetItems({TranslateText(LoadLanguageString(item0)), TranslateText(LoadLanguageString(item1))});
        int index = SettingsIni->ReadInteger(QStringLiteral("SaveData"), QLatin1String(key), 0);
        // Only an edited settings file holds another number: the first method then.
        if (index < 0 || index > 1)
            index = 0;
        sRadioGroup1->SetItemIndex(index);
    };
    switch (form) {
    case 1:
        setUpVariants(2041, 2042, 2043, "Initial Data1");
        sRadioGroup1Click();
        break;
    case 2: sRadioGroup1->SetItemIndex(0); break;
    case 4:
        setUpVariants(2041, 2010, 2080, "Initial Data2");
        sRadioGroup1Click();
        break;
    case 7: setUpVariants(2078, 2103, 2104, "Initial Data7"); break;
    default: break;
    }

    // The lists' choices into the edits and d.
    if (form >= 1 && form <= 3) {
        sComboBox1Change();
        sComboBox2Change();
    } else if (form == 4) {
        sComboBox2Change();
        sComboBox1Change();
    }

    // Standard pot cores, restored from the settings.
    if (form == 7 && russian) {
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
    // the pot-core dimensions that a restored standard core has just set and locked, which d
    // holds only after a calculation with that core.
    const int variant = sRadioGroup1->ItemIndex();
    for (int row = 1; row <= 7; ++row) {
        const Field f = CoilField(form, row, variant);
        if (f.present && !(form == 7 && !Edit(*this, row)->isEnabled()))
            Edit(*this, row)->SetValue(FieldShown(d, f));
    }
    if (form == 7 && russian && sSpeedButton1)
        sSpeedButton1->show();

    // Common end.
    NumEditX8->SetValue(RoundTo(d.Induct / InitMeasure.dwInductanceMultiplier, static_cast<int>(InitMeasure.dwAccuracy)));
    tbAddResult->setEnabled(form >= 1 && form <= 3);
    if (form >= 1 && form <= 3)
        sComboBox2->setCurrentIndex(d.w_type);
    if (NumEditX8->Value() > 0)
        sButton1->setEnabled(true);
}

void T_Spirex::sRadioGroup1Click()
{
    const int item = sRadioGroup1->ItemIndex();
    const bool russian = IsRussian(*this);
    const long double len = InitMeasure.dwLengthMultiplier;
    const QString save = QStringLiteral("SaveData");
    const auto showField = [this](int row, Extended TIData::*field, Conv conv) {
        Edit(*this, row)->SetValue(FieldShown(d, Field{true, conv, field}));
    };
    const auto caption = [this](int row, int id, RowUnit unit) {
        SetLocalizedCaption(Caption(*this, row), id);
        UnitLabel(*this, row)->setText(UnitText(*this, unit));
    };

    if (FormCoil == 1) {
        if (item == 0) {
            showField(1, &TIData::D1, Conv::Length);
            showField(2, &TIData::Dw1, Conv::Length);
            showField(3, &TIData::k1, Conv::Length);
            SetComboText(sComboBox1, GeneralFormat(NumEditX2->Value() * len));
            sComboBox1Change();
            caption(1, 2005, RowUnit::Length);
            caption(2, 2010, RowUnit::Length);
            SetLocalizedCaption(sLabel6, 2107);
            sLabel7->setText(UnitText(*this, RowUnit::Length));
            for (QWidget* c : {static_cast<QWidget*>(sLabel6), static_cast<QWidget*>(sLabel7),
                     static_cast<QWidget*>(sBevel3), static_cast<QWidget*>(NumEditX3)})
                c->show();
            SetWireGaugeHint(*this, 2);
        } else if (item == 1) {
            showField(1, &TIData::D1, Conv::Length);
            showField(2, &TIData::L1, Conv::Length);
            caption(1, 2005, RowUnit::Length);
            caption(2, 2006, RowUnit::Length);
            sLabel6->hide();
            sLabel7->hide();
            NumEditX3->hide();
            sComboBox1->hide();
            SetWireGaugeHint(*this, 0);
            if (!russian)
                sBevel3->hide();
        }
        SettingsIni->WriteInteger(save, QStringLiteral("Initial Data1"), item);
    } else if (FormCoil == 4) {
        if (item == 0) {
            showField(3, &TIData::Dm_w, Conv::Length);
            caption(1, 2005, RowUnit::Length);
            caption(2, 2006, RowUnit::Length);
            caption(3, 2010, RowUnit::Length);
            caption(4, 2107, RowUnit::Length);
            NumEditX4->show();
            sComboBox2->show();
            sComboBox1->show();
            sLabel10->show();
            PlaceOver(sComboBox1, NumEditX3);
            SetLocalizedCaption(sLabel10, 2108);
            FillWireTableList(sComboBox1);
            sComboBox2->setCurrentIndex(d.w_type);
            SetComboText(sComboBox1, GeneralFormat(NumEditX3->Value() * len));
            sLabel8->show();
            sLabel9->show();
            SetWireGaugeHint(*this, 3);
        } else if (item == 1) {
            showField(3, &TIData::Rm, Conv::AsEntered);
            caption(1, 2005, RowUnit::Length);
            caption(2, 2006, RowUnit::Length);
            SetLocalizedCaption(sLabel6, 2080);
            SetLocalizedCaption(sLabel7, 2081);
            NumEditX4->hide();
            sLabel8->hide();
            sLabel9->hide();
            sComboBox1->hide();
            sComboBox2->show();
            sLabel10->show();
            SetWireGaugeHint(*this, 0);
        }
        if (!russian) {
            sComboBox2->hide();
            sComboBox1->hide();
            sLabel10->hide();
        }
        SettingsIni->WriteInteger(save, QStringLiteral("Initial Data2"), item);
    }
    sComboBox2Change();
}
