/*
 * Lets the user edit units, decimals, fonts, skins, log toggles and update checks, and carries the
 * choices to the settings, InitMeasure and the main window. The controls are built once; fonts and
 * skins are filled at construction, the rest again at each showing by FormShow. While code fills
 * the controls, FFilling keeps the change handlers from writing back. The wire system and the
 * fonts go to the main window's fields as soon as they are changed; other choices wait for OK,
 * where sBitBtn1Click lets a running calculation finish, stores everything and closes the window
 * if no write fails.
 */
#include "app/_Options.h"

#include "app/_main.h"
#include "app/_main_units.h"
#include "engine/_const.h"
#include "platform/TIniFile.h"
#include "platform/TMessages.h"
#include "platform/TRadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

TfmOptions* fmOptions = nullptr;

namespace {

// One unit combo: its quantity and the item shown when the setting is missing.
struct UnitCombo {
    const units::UnitQuantity* quantity;
    int defaultItem;
};

// In the order of sComboBox1 to sComboBox4: the methods below pair these rows with an array of the
// combos by index, so both must change together. Item numbers count from 0.
const UnitCombo UnitCombos[4] = {
    {&units::Inductance, 1}, {&units::Capacity, 2}, {&units::Frequency, 2}, {&units::Length, 0}};

// Days, in the order of the radio group's items: item 1 is 60.
const int Intervals[3] = {30, 60, 120};

QString Tr(const QString& key) { return _Spirex ? _Spirex->TranslateText(key) : key; }

// Position of a unit name in a list: the untranslated item equal to it (ignoring letter case).
int UnitIndex(const QStringList& items, const QString& name)
{
    for (int i = 0; i < items.size(); ++i)
        if (items[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QGroupBox* NewGroup(QWidget* parent, const char* name)
{
    auto* g = new QGroupBox(parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

template <class T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TfmOptions::TfmOptions(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    // TranslateCaptions and FormCreate write to the controls, so these come first.
    CreateControls();
    TranslateCaptions();
    FormCreate();
}

void TfmOptions::CreateControls()
{
    auto* root = new QVBoxLayout(this);
    sPageControl1 = Named(new QTabWidget(this), "sPageControl1");
    root->addWidget(sPageControl1);

    // Tab 1: units of measure and the log toggles.
    sTabSheet1 = Named(new QWidget, "sTabSheet1");
    auto* units = new QVBoxLayout(sTabSheet1);
    sCheckBox3 = Named(new QCheckBox(sTabSheet1), "sCheckBox3");
    sCheckBox2 = Named(new QCheckBox(sTabSheet1), "sCheckBox2");
    units->addWidget(sCheckBox3);
    units->addWidget(sCheckBox2);
    sGroupBox10 = NewGroup(sTabSheet1, "sGroupBox10");
    auto* grid = new QGridLayout(sGroupBox10);
    auto* decimals = new QHBoxLayout;
    sLabel1 = Named(new QLabel(sGroupBox10), "sLabel1");
    sDecimalSpinEdit1 = Named(new QDoubleSpinBox(sGroupBox10), "sDecimalSpinEdit1");
    sDecimalSpinEdit1->setDecimals(0);
    // Values outside the range are clipped by the spin box, so an accuracy of 9 would be shown,
    // and on OK stored, as 8.
    sDecimalSpinEdit1->setRange(0, 8);
    sDecimalSpinEdit1->setSingleStep(1);
    sLabel1->setBuddy(sDecimalSpinEdit1);
    decimals->addWidget(sLabel1);
    decimals->addWidget(sDecimalSpinEdit1);
    decimals->addStretch(1);
    grid->addLayout(decimals, 0, 0, 1, 2);
    auto unitBox = [&](const char* boxName, const char* comboName, QGroupBox*& box, QComboBox*& combo, int row, int column) {
        box = NewGroup(sGroupBox10, boxName);
        auto* inner = new QVBoxLayout(box);
        combo = Named(new QComboBox(box), comboName);
        combo->setMinimumContentsLength(10);
        inner->addWidget(combo);
        grid->addWidget(box, row, column);
    };
    unitBox("sGroupBox1", "sComboBox1", sGroupBox1, sComboBox1, 1, 0);
    unitBox("sGroupBox2", "sComboBox2", sGroupBox2, sComboBox2, 1, 1);
    unitBox("sGroupBox3", "sComboBox3", sGroupBox3, sComboBox3, 2, 0);
    unitBox("sGroupBox4", "sComboBox4", sGroupBox4, sComboBox4, 2, 1);
    unitBox("sGroupBox5", "sComboBox5", sGroupBox5, sComboBox5, 3, 0);
    units->addWidget(sGroupBox10);
    units->addStretch(1);
    // The tab widget takes ownership of the page, which was made without a parent.
    // TranslateCaptions sets the titles by index 0 to 2, so the order of the addTab calls must
    // stay in step with it.
    sPageControl1->addTab(sTabSheet1, QString());

    // Tab 2: skins and fonts.
    sTabSheet2 = Named(new QWidget, "sTabSheet2");
    auto* look = new QVBoxLayout(sTabSheet2);
    sCheckBox4 = Named(new QCheckBox(sTabSheet2), "sCheckBox4");
    look->addWidget(sCheckBox4);
    auto fontBox = [&](const char* boxName, const char* comboName, const char* spinName, QGroupBox*& box,
                       QFontComboBox*& combo, QSpinBox*& spin) {
        box = NewGroup(sTabSheet2, boxName);
        auto* row = new QHBoxLayout(box);
        combo = Named(new QFontComboBox(box), comboName);
        // Editable, so that setCurrentText can show a family missing from the list; a fixed list
        // would ignore it.
        combo->setEditable(true);
        spin = Named(new QSpinBox(box), spinName);
        spin->setRange(8, 12);
        row->addWidget(combo, 1);
        row->addWidget(spin);
        look->addWidget(box);
    };
    fontBox("sGroupBox8", "sFontComboBox1", "sSpinEdit1", sGroupBox8, sFontComboBox1, sSpinEdit1);
    fontBox("sGroupBox9", "sFontComboBox2", "sSpinEdit2", sGroupBox9, sFontComboBox2, sSpinEdit2);
    look->addStretch(1);
    sPageControl1->addTab(sTabSheet2, QString());

    // Tab 3: update checks.
    sTabSheet3 = Named(new QWidget, "sTabSheet3");
    auto* updates = new QVBoxLayout(sTabSheet3);
    sCheckBox1 = Named(new QCheckBox(sTabSheet3), "sCheckBox1");
    updates->addWidget(sCheckBox1);
    sRadioGroup1 = Named(new TRadioGroup(sTabSheet3), "sRadioGroup1");
    sRadioGroup1->SetItems({QStringLiteral("Once for 30 days"), QStringLiteral("Once for 60 days"),
        QStringLiteral("Once for 120 days")});
    updates->addWidget(sRadioGroup1);
    auto checkBox = [&](const char* boxName, const char* buttonName, QGroupBox*& box, QPushButton*& button) {
        box = NewGroup(sTabSheet3, boxName);
        auto* row = new QHBoxLayout(box);
        button = Named(new QPushButton(box), buttonName);
        row->addWidget(button);
        row->addStretch(1);
        updates->addWidget(box);
    };
    checkBox("sGroupBox7", "sButton1", sGroupBox7, sButton1);
    checkBox("sGroupBox6", "sButton2", sGroupBox6, sButton2);
    updates->addStretch(1);
    sPageControl1->addTab(sTabSheet3, QString());

    // OK and Cancel.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    sBitBtn1 = Named(new QPushButton(this), "sBitBtn1");
    sBitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    sBitBtn1->setDefault(true);
    sBitBtn2 = Named(new QPushButton(this), "sBitBtn2");
    sBitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    buttons->addWidget(sBitBtn1);
    buttons->addWidget(sBitBtn2);
    root->addLayout(buttons);
    setMinimumWidth(480);

    // Connected after all controls exist, because the handlers read them. From here on, code that
    // fills a control with a handler needs FFilling or blocked signals, or the main window takes
    // the value for the user's choice.
    connect(sComboBox5, &QComboBox::currentIndexChanged, this, [this] { sComboBox5Change(); });
    connect(sSpinEdit1, &QSpinBox::valueChanged, this, [this] { sSpinEdit1Change(); });
    connect(sSpinEdit2, &QSpinBox::valueChanged, this, [this] { sSpinEdit2Change(); });
    connect(sFontComboBox1, &QComboBox::currentTextChanged, this, [this] { sFontComboBox1Change(); });
    connect(sFontComboBox2, &QComboBox::currentTextChanged, this, [this] { sFontComboBox2Change(); });
    connect(sCheckBox1, &QCheckBox::toggled, this, [this] { sCheckBox1Click(); });
    connect(sButton1, &QPushButton::clicked, this, [this] { sButton1Click(); });
    connect(sButton2, &QPushButton::clicked, this, [this] { sButton2Click(); });
    // OK closes the window itself, through accept at the end of sBitBtn1Click, so that a failed
    // write can keep it open.
    connect(sBitBtn1, &QPushButton::clicked, this, [this] { sBitBtn1Click(); });
    connect(sBitBtn2, &QPushButton::clicked, this, [this] { reject(); });
}

void TfmOptions::TranslateCaptions()
{
    setWindowTitle(Tr(QStringLiteral("Options")));
    sPageControl1->setTabText(0, Tr(QStringLiteral("Measurement units")));
    sPageControl1->setTabText(1, Tr(QStringLiteral("Interface")));
    sPageControl1->setTabText(2, Tr(QStringLiteral("Check for update")));
    sCheckBox3->setText(Tr(QStringLiteral("Show additional results for singlelayer coils")));
    sCheckBox2->setText(Tr(QStringLiteral("Show images in result")));
    sGroupBox10->setTitle(Tr(QStringLiteral("Measurement units")));
    sLabel1->setText(Tr(QStringLiteral("Number of sign after point:")));
    sGroupBox1->setTitle(Tr(QStringLiteral("Inductance:")));
    sGroupBox2->setTitle(Tr(QStringLiteral("Capacity:")));
    sGroupBox3->setTitle(Tr(QStringLiteral("Frequency:")));
    sGroupBox4->setTitle(Tr(QStringLiteral("Sizes")));
    sGroupBox5->setTitle(Tr(QStringLiteral("Wire")));
    {
        // clear sets the index to -1 and adding items to an empty combo selects the first, so the
        // selection is saved and put back. Unblocked, the passing 0 would reach sComboBox5Change
        // and could set IsAWG to metric.
        const QSignalBlocker quiet(sComboBox5);
        const int wire = sComboBox5->currentIndex();
        sComboBox5->clear();
        sComboBox5->addItems({Tr(QStringLiteral("Metric")), Tr(QStringLiteral("AWG"))});
        sComboBox5->setCurrentIndex(wire);
    }
    sCheckBox4->setText(Tr(QStringLiteral("Enable skins")));
    sGroupBox8->setTitle(Tr(QStringLiteral("Interface font")));
    sGroupBox9->setTitle(Tr(QStringLiteral("Output field font")));
    sCheckBox1->setText(Tr(QStringLiteral("Automatically check for update")));
    sRadioGroup1->setTitle(Tr(QStringLiteral("Checking interval")));
    sRadioGroup1->SetItems({Tr(QStringLiteral("Once for 30 days")), Tr(QStringLiteral("Once for 60 days")),
        Tr(QStringLiteral("Once for 120 days"))});
    sGroupBox7->setTitle(Tr(QStringLiteral("Check for new version")));
    sGroupBox6->setTitle(Tr(QStringLiteral("Check for new plugins")));
    sButton1->setText(Tr(QStringLiteral("Check now")));
    sButton2->setText(Tr(QStringLiteral("Check now")));
    sBitBtn1->setText(Tr(QStringLiteral("OK")));
    sBitBtn2->setText(Tr(QStringLiteral("Cancel")));
}

void TfmOptions::FormCreate()
{
    if (!_Spirex)
        return;
    // Without the flag the handlers would write these values straight back, and a size the spin
    // box clips, such as 14 to 12, would replace the main window's own.
    FFilling = true;
    sSpinEdit1->setValue(_Spirex->fntSize);
    sFontComboBox1->setCurrentText(_Spirex->fntFamily);
    sSpinEdit2->setValue(_Spirex->fntEditSize);
    sFontComboBox2->setCurrentText(_Spirex->fntEditFamily);
    // Skins as the window shows them: the settings may have been erased since it read them.
    sCheckBox4->setChecked(_Spirex->SkinsOn());
    FFilling = false;
}

void TfmOptions::showEvent(QShowEvent* event)
{
    // Restoring a minimized window is a spontaneous show and must not discard choices the user has
    // not yet confirmed.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfmOptions::FormShow()
{
    // Held to the end of the method: the handler of sComboBox5 must take the selections made here
    // for filling and leave IsAWG alone.
    FFilling = true;
    // 1. The first tab.
    sPageControl1->setCurrentIndex(0);
    // 2. The translated unit lists.
    QComboBox* combos[4] = {sComboBox1, sComboBox2, sComboBox3, sComboBox4};
    // Items go in list order, so an index into the unit list is also an index into the combo. The
    // lists are made anew because the language may have changed.
    for (int q = 0; q < 4; ++q) {
        combos[q]->clear();
        for (const QString& item : units::UnitList(UnitCombos[q].quantity->listId))
            combos[q]->addItem(Tr(item));
    }
    // 3. Decimals.
    sDecimalSpinEdit1->setValue(InitMeasure.dwAccuracy);

    TIniFile* ini = _Spirex ? _Spirex->SettingsIni.get() : nullptr;
    const QString save = QStringLiteral("SaveData");
    // 4, 5. The automatic check and its interval; an interval of another length selects nothing.
    if (ini) {
        sCheckBox1->setChecked(ini->ReadBool(save, QStringLiteral("Check"), true));
        // A missing value reads as 30 and selects item 0.
        const int interval = ini->ReadInteger(save, QStringLiteral("CheckInterval"), 30);
        for (int i = 0; i < 3; ++i)
            if (interval == Intervals[i])
                sRadioGroup1->SetItemIndex(i);
    }
    // Called directly because toggled is emitted on a change of state, not when the box already
    // holds the value.
    sCheckBox1Click();

    // 6. Captions, and the units the settings hold.
    TranslateCaptions();
    // Length is left out here and set in step 8 from InitMeasure.
    for (int q = 0; q < 3 && ini; ++q) {
        const QStringList items = units::UnitList(UnitCombos[q].quantity->listId);
        const QString fallback = UnitCombos[q].defaultItem < items.size() ? items[UnitCombos[q].defaultItem] : QString();
        const QString unit = ini->ReadString(QStringLiteral("Measurement"), QLatin1String(UnitCombos[q].quantity->key), fallback);
        const int index = UnitIndex(items, unit);
        // A name not in the untranslated list is looked up among the translated items, without
        // regard to case; if that fails too, -1 clears the selection.
        combos[q]->setCurrentIndex(index >= 0 ? index : combos[q]->findText(unit, Qt::MatchFixedString));
    }

    // 7. The log toggles as the toolbar holds them, whatever the settings hold now.
    if (_Spirex) {
        sCheckBox2->setChecked(_Spirex->bSetImage->isChecked());
        sCheckBox3->setChecked(_Spirex->tbAddResult->isChecked());
    }

    // 8. The wire system and the length unit in use.
    if (_Spirex)
        sComboBox5->setCurrentIndex(_Spirex->IsAWG == 0 ? 0 : 1);
    const QStringList lengths = units::UnitList(UnitCombos[3].quantity->listId);
    const int length = UnitIndex(lengths, InitMeasure.ssLengthMeasureUnit);
    sComboBox4->setCurrentIndex(length >= 0 ? length : sComboBox4->findText(InitMeasure.ssLengthMeasureUnit, Qt::MatchFixedString));

    // Comes last so that the units in use override what the settings gave.
    ShowUnitsInUse();
    FFilling = false;
}

void TfmOptions::ShowUnitsInUse()
{
    // The combos show the units in use, whatever the settings hold. Only at showing: the window
    // becomes active again after each message box of its own (the update checks), and the
    // user's choices must outlive that.
    QComboBox* combos[4] = {sComboBox1, sComboBox2, sComboBox3, sComboBox4};
    for (int q = 0; q < 4; ++q) {
        // The quantity's name member points at a field of InitMeasure, which lets one loop read
        // four different fields. A name that equals no list item leaves the combo as it was set
        // before.
        const int index = UnitIndex(units::UnitList(UnitCombos[q].quantity->listId), InitMeasure.*(UnitCombos[q].quantity->name));
        if (index >= 0 && index < combos[q]->count())
            combos[q]->setCurrentIndex(index);
    }
}

// Takes effect in the main window's field at once; OK later stores that field. An index of -1 is
// no choice and changes nothing.
void TfmOptions::sComboBox5Change()
{
    // The first item is the metric system, whatever language it is shown in.
    if (_Spirex && !FFilling && sComboBox5->currentIndex() >= 0)
        _Spirex->IsAWG = sComboBox5->currentIndex() == 0 ? 0 : 1;
}

// The four font handlers copy the choice into the main window's fields; the messages sent on OK
// make it apply them.
void TfmOptions::sSpinEdit1Change()
{
    if (_Spirex && !FFilling)
        _Spirex->fntSize = sSpinEdit1->value();
}

void TfmOptions::sSpinEdit2Change()
{
    if (_Spirex && !FFilling)
        _Spirex->fntEditSize = sSpinEdit2->value();
}

void TfmOptions::sFontComboBox1Change()
{
    if (_Spirex && !FFilling)
        _Spirex->fntFamily = sFontComboBox1->currentText();
}

void TfmOptions::sFontComboBox2Change()
{
    if (_Spirex && !FFilling)
        _Spirex->fntEditFamily = sFontComboBox2->currentText();
}

void TfmOptions::sCheckBox1Click() { sRadioGroup1->setEnabled(sCheckBox1->isChecked()); }

// The main window's update commands, run as its menu runs them.
void TfmOptions::sButton1Click()
{
    if (_Spirex)
        _Spirex->Checkforupdate2->trigger();
}

void TfmOptions::sButton2Click()
{
    if (_Spirex)
        _Spirex->CheckforPluginUpdate->trigger();
}

void TfmOptions::sBitBtn1Click()
{
    // Nothing to save to: the window stays open and no choice is stored.
    if (!_Spirex || !_Spirex->SettingsIni)
        return;
    T_Spirex& w = *_Spirex;
    // A running calculation keeps the units and decimals it started with: the new ones take
    // effect once it has written its report.
    if (w.Calculating()) {
        // The nested event loop below keeps the program running, so this window is disabled to
        // stop a second OK from entering the method again. The timer looks every 20 ms and also
        // ends the wait when the main window is gone.
        setEnabled(false);
        QEventLoop wait;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &wait, [&] {
            if (!_Spirex || !_Spirex->Calculating())
                wait.quit();
        });
        poll.start(20);
        wait.exec();
        setEnabled(true);
        // The program may have ended meanwhile: the main window's close has saved what it had.
        if (!_Spirex || !_Spirex->SettingsIni)
            return;
    }
    // Taken after the wait, during which the settings object may have been released.
    TIniFile& ini = *w.SettingsIni;
    const QString save = QStringLiteral("SaveData");
    try {
        // 1. The units: the item whose translation the combo shows.
        QComboBox* combos[4] = {sComboBox1, sComboBox2, sComboBox3, sComboBox4};
        for (int q = 0; q < 4; ++q) {
            const units::UnitQuantity& u = *UnitCombos[q].quantity;
            const QStringList items = units::UnitList(u.listId);
            const QString shown = combos[q]->currentText();
            for (int i = 0; i < items.size(); ++i) {
                // Compares with the shown translation, not the index. The first match is taken:
                // the settings get the untranslated item, InitMeasure the result of ShortUnitName.
                // Without a match, as with no selection, the quantity keeps its unit.
                if (Tr(items[i]).compare(shown, Qt::CaseInsensitive) != 0)
                    continue;
                ini.WriteString(QStringLiteral("Measurement"), QLatin1String(u.key), items[i]);
                InitMeasure.*(u.name) = ShortUnitName(items[i]);
                if (const std::optional<long double> multiplier = u.MultiplierAt(i))
                    InitMeasure.*(u.multiplier) = *multiplier;
                break;
            }
        }

        // 2. The unit buttons of the main window: the LC tab's two inputs in its arrangement.
        w.sLabel16->setText(Tr(InitMeasure.ssInductanceMeasureUnit));
        // Runs after step 1, since the captions come from the names it has just set. When the
        // arrangement has no upper quantity, both labels stay as they are.
        const int arrangement = w.sRadioGroup5->ItemIndex();
        if (const units::UnitQuantity* upper = units::LcQuantity(arrangement, 0)) {
            w.sLabel29->setText(Tr(InitMeasure.*(upper->name)));
            w.sLabel30->setText(Tr(InitMeasure.*(units::LcQuantity(arrangement, 1)->name)));
        }

        // 3. Decimals.
        InitMeasure.dwAccuracy = static_cast<uint32_t>(std::lround(sDecimalSpinEdit1->value()));
        ini.WriteInteger(QStringLiteral("Measurement"), QStringLiteral("Default_accuracy"), static_cast<int>(InitMeasure.dwAccuracy));

        // 4. The automatic check; no interval is written when none is selected.
        ini.WriteBool(save, QStringLiteral("Check"), sCheckBox1->isChecked());
        const int interval = sRadioGroup1->ItemIndex();
        if (interval >= 0 && interval < 3)
            ini.WriteInteger(save, QStringLiteral("CheckInterval"), Intervals[interval]);

        // 5. The page in the new units.
        w.ShowActivePage();

        // 6. The log toggles.
        ini.WriteBool(save, QStringLiteral("Print_Image"), sCheckBox2->isChecked());
        ini.WriteBool(save, QStringLiteral("Add_Result"), sCheckBox3->isChecked());
        // FormShow reads these two states back at the next showing, so the toolbar and the
        // settings are set together.
        w.bSetImage->setChecked(sCheckBox2->isChecked());
        w.tbAddResult->setChecked(sCheckBox3->isChecked());

        // 7. The wire system.
        ini.WriteInteger(save, QStringLiteral("AWG"), w.IsAWG);

        // 8, 9. The fonts, applied by the main window.
        w.fntSize = sSpinEdit1->value();
        w.fntFamily = sFontComboBox1->currentText();
        w.fntEditSize = sSpinEdit2->value();
        w.fntEditFamily = sFontComboBox2->currentText();
        SendMessage(&w, WM_USER + 201, 0, 0);
        SendMessage(&w, WM_USER + 202, 0, 0);

        // 10. Skins.
        const bool skins = sCheckBox4->isChecked();
        // The setting is written first, so a refused write leaves the skins as they are.
        ini.WriteBool(save, QStringLiteral("SkinEnable"), skins);
        w.Skins1->menuAction()->setEnabled(skins);
        SendMessage(&w, WM_USER + 203, skins ? 1 : 0, 0);
    } catch (const std::exception& e) {
        // A refused write is shown and the window stays open: nothing is lost.
        ApplicationShowException(QString::fromUtf8(e.what()));
        // Steps before the failed write keep their effect; another OK runs them all again from the
        // first.
        return;
    }
    accept();
}
