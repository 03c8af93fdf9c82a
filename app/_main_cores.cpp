// The standard pot-core sets of the tab "Coil": picking a core fills and locks the pot-core
// edits from the core's numbered string of the resource module.
#include "app/_main.h"

#include "engine/EMathError.h"
#include "platform/TIniFile.h"
#include "platform/TRadioGroup.h"
#include "shared/NumEditX.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Core captions and the resource string that holds each core's dimensions.
struct CoreItem {
    const char* caption;
    int stringId;
};

const CoreItem FerriteCores[] = {
    {"\u04116", 2049}, {"\u04119", 2050}, {"\u041111", 2051}, {"\u041114", 2052},
    {"\u041118", 2053}, {"\u041122", 2054}, {"\u041126", 2055}, {"\u041130", 2056},
    {"\u041136", 2110}, {"\u041142", 2111}, {"\u041148", 2112},
};

const CoreItem CarbonylCores[] = {
    {"\u0421\u0411-6\u0430", 2057}, {"\u0421\u0411-9\u0430", 2058},
    {"\u0421\u0411-12\u0430", 2059}, {"\u0421\u0411-18\u0430", 2060},
    {"\u0421\u041123-11\u0430", 2061}, {"\u0421\u041123-17\u0430", 2062},
    {"\u0421\u0411-28\u0430", 2063}, {"\u0421\u0411-34\u0430", 2064},
};

constexpr int CoreValueCount = 7; // six lengths in mm, then the permeability
const char* const TagProperty = "Tag";

template <size_t N>
QStringList Captions(const CoreItem (&items)[N])
{
    QStringList list;
    for (const CoreItem& item : items)
        list << QString::fromUtf8(item.caption);
    return list;
}

TNumEditX* CoreEdit(const T_Spirex& w, int row)
{
    return w.findChild<TNumEditX*>(QStringLiteral("NumEditX%1").arg(row));
}

// One item of a core string, read as a number in the locale's format. The locale only checks the
// text; the value itself is read at full precision from the same digits.
bool ReadCoreNumber(const QLocale& locale, const QString& item, long double& value)
{
    bool ok = false;
    const double rough = locale.toDouble(item, &ok);
    if (!ok || !std::isfinite(rough))
        return false;
    const std::string plain = item.trimmed().replace(locale.decimalPoint(), QStringLiteral(".")).toStdString();
    long double exact = 0;
    const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), exact);
    value = r.ec == std::errc() && r.ptr == plain.data() + plain.size() && std::isfinite(exact)
        ? exact
        : static_cast<long double>(rough);
    return true;
}

} // namespace

// The panel's visibility drives the button's tag: a panel hidden by any other code (the page
// refresh, the panel builder) must be shown again by the next click, not hidden a second time.
// It knows only the panel and the button, never the window: the window's own destructor has run
// when closing it hides the panel.
class T_Spirex::CorePanelWatch : public QObject {
public:
    CorePanelWatch(QWidget* panel, QToolButton* button)
        : QObject(panel), FButton(button)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the panel only.
        if (event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden() && FButton) {
            FButton->setProperty(TagProperty, 0);
            FButton->setArrowType(Qt::LeftArrow);
        }
        return false;
    }

private:
    QPointer<QToolButton> FButton;
};

// A core picked in one group: its dimensions, the other group cleared, the edits locked up to
// `lockedRows`, the choice stored. A core whose string cannot be read leaves the edits as they
// were and returns the panel to own values.
template <class Item, size_t N>
void T_Spirex::ChooseCore(T_Spirex& w, TRadioGroup* chosen, const Item (&items)[N], TRadioGroup* other, int lockedRows)
{
    const int index = chosen->ItemIndex();
    if (index >= 0 && index < static_cast<int>(N) && !w.LoadCoreData(items[index].stringId)) {
        {
            const QSignalBlocker quiet(w.sRadioButton1);
            w.sRadioButton1->setChecked(true);
        }
        w.sRadioButton1Click();
        ApplicationShowException(w.TranslateText(QStringLiteral("Unable to read the dimensions of the standard core"))
            + QLatin1Char(' ') + QString::fromUtf8(items[index].caption));
        return;
    }
    other->SetItemIndex(-1);
    for (int row = 1; row <= CoreValueCount; ++row)
        if (TNumEditX* edit = CoreEdit(w, row))
            edit->setEnabled(row > lockedRows);
    w.sRadioButton1->setChecked(false);

    const QString save = QStringLiteral("SaveData");
    w.SettingsIni->WriteInteger(save, QStringLiteral("Initial Data3.1"), w.sRadioGroup2->ItemIndex());
    w.SettingsIni->WriteInteger(save, QStringLiteral("Initial Data3.2"), w.sRadioGroup3->ItemIndex());
    w.SettingsIni->WriteBool(save, QStringLiteral("Initial Data3.3"), w.sRadioButton1->isChecked());

    // A standard core has one construction: the variant is fixed at the first item.
    if (w.sRadioGroup1) {
        w.sRadioGroup1->SetItemIndex(0);
        w.sRadioGroup1->setEnabled(false);
    }
    // The core's values were stored as they came in (LoadCoreData); a core the page builder
    // restores from the settings stores nothing, so that a permeability typed after the pick stays.
}

void T_Spirex::StoreCoreRows(T_Spirex& w)
{
    if (!w.sRadioGroup1 || w.FormCoil != coilform::PotCore)
        return; // no rows built yet (they come with the variant group), or not the pot core's
    for (int row = 1; row <= CoreValueCount; ++row)
        StoreRow(w, row);
}

void T_Spirex::CreateCorePanel()
{
    // The button stands at the right of the seven rows; the panel covers the row captions and
    // leaves the edits in sight, so that a picked core's values can be seen as they come in.
    sSpeedButton1 = new QToolButton(sPanel4);
    sSpeedButton1->setObjectName(QStringLiteral("sSpeedButton1"));
    sSpeedButton1->setGeometry(386, 0, 24, 274);
    sSpeedButton1->setToolTip(QStringLiteral("\u041F\u043E\u043A\u0430\u0437\u0430\u0442\u044C "
                                             "\u0441\u0442\u0430\u043D\u0434\u0430\u0440\u0442\u043D\u044B\u0435 "
                                             "\u0441\u0435\u0440\u0434\u0435\u0447\u043D\u0438\u043A\u0438"));
    sSpeedButton1->setAutoRaise(true);
    sSpeedButton1->setIconSize(QSize(16, 16));
    sSpeedButton1->setArrowType(Qt::LeftArrow);
    sSpeedButton1->setProperty(TagProperty, 0);
    sSpeedButton1->hide();

    sPanel9->setGeometry(0, 0, 252, 282);
    sPanel9->setAutoFillBackground(true);
    sPanel9->raise();

    sGroupBox1 = new QGroupBox(QStringLiteral("\u0412\u044B\u0431\u0440\u0430\u0442\u044C "
                                              "\u0441\u0435\u0440\u0434\u0435\u0447\u043D\u0438\u043A"),
        sPanel9);
    sGroupBox1->setObjectName(QStringLiteral("sGroupBox1"));
    sGroupBox1->setGeometry(3, 2, 246, 278);

    sRadioGroup2 = new TRadioGroup(sGroupBox1);
    sRadioGroup2->setObjectName(QStringLiteral("sRadioGroup2"));
    sRadioGroup2->setTitle(QStringLiteral("\u0424\u0435\u0440\u0440\u0438\u0442\u043E\u0432\u044B\u0439"));
    sRadioGroup2->SetColumns(3);
    sRadioGroup2->SetItems(Captions(FerriteCores));
    sRadioGroup2->setGeometry(6, 20, 234, 112);

    sRadioGroup3 = new TRadioGroup(sGroupBox1);
    sRadioGroup3->setObjectName(QStringLiteral("sRadioGroup3"));
    sRadioGroup3->setTitle(QStringLiteral("\u041A\u0430\u0440\u0431\u043E\u043D\u0438\u043B\u044C\u043D\u043E\u0435 "
                                          "\u0436\u0435\u043B\u0435\u0437\u043E"));
    sRadioGroup3->SetColumns(2);
    sRadioGroup3->SetItems(Captions(CarbonylCores));
    sRadioGroup3->setGeometry(6, 134, 234, 112);

    // Not auto-exclusive: the core groups uncheck it from code. A click on it while it is
    // checked keeps it checked, as a radio button does.
    sRadioButton1 = new QRadioButton(QStringLiteral("\u041F\u0430\u0440\u0430\u043C\u0435\u0442\u0440 "
                                                    "\u043F\u043E\u043B\u044C\u0437\u043E\u0432\u0430\u0442\u0435\u043B\u044F"),
        sGroupBox1);
    sRadioButton1->setObjectName(QStringLiteral("sRadioButton1"));
    sRadioButton1->setAutoExclusive(false);
    sRadioButton1->setChecked(true);
    sRadioButton1->setGeometry(12, 250, 228, 22);

    sPanel9->installEventFilter(new CorePanelWatch(sPanel9, sSpeedButton1));

    connect(sSpeedButton1, &QToolButton::clicked, this, GuardedSlot(&T_Spirex::sSpeedButton1Click));
    connect(sRadioGroup2, &TRadioGroup::Click, this, GuardedSlot(&T_Spirex::sRadioGroup2Click));
    connect(sRadioGroup3, &TRadioGroup::Click, this, GuardedSlot(&T_Spirex::sRadioGroup3Click));
    connect(sRadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            Guarded([this] { sRadioButton1Click(); });
    });
    connect(sRadioButton1, &QRadioButton::clicked, this, [this](bool checked) {
        if (!checked) {
            const QSignalBlocker quiet(sRadioButton1);
            sRadioButton1->setChecked(true);
        }
    });
}

void T_Spirex::sSpeedButton1Click()
{
    const int tag = sSpeedButton1->property(TagProperty).toInt();
    SettingsIni->WriteInteger(QStringLiteral("SaveData"), QStringLiteral("BronePanel"), tag);
    if (tag != 0) {
        sPanel9->hide();
        sSpeedButton1->setProperty(TagProperty, 0);
        sSpeedButton1->setArrowType(Qt::LeftArrow);
    } else {
        sPanel9->raise();
        sPanel9->show();
        sSpeedButton1->setProperty(TagProperty, 1);
        sSpeedButton1->setArrowType(Qt::RightArrow);
    }
}

bool T_Spirex::ReadCoreString(const QString& text, long double (&values)[CoreValueCount])
{
    // The numbered strings hold at most 1024 characters; the items are split at ";" only and
    // not trimmed.
    QStringList items = text.left(1024).split(QLatin1Char(';'));
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    if (QString::compare(locale.decimalPoint(), QStringLiteral(","), Qt::CaseInsensitive) == 0)
        for (QString& item : items)
            item.replace(QLatin1Char('.'), QLatin1Char(','));
    if (items.size() < CoreValueCount)
        return false;
    for (int i = 0; i < CoreValueCount; ++i)
        if (!ReadCoreNumber(locale, items.at(i), values[i]))
            return false;
    return true;
}

bool T_Spirex::LoadCoreData(int id)
{
    // All seven are read before any edit changes: a bad item leaves the edits as they were.
    long double values[CoreValueCount];
    if (!ReadCoreString(LoadLanguageString(id), values))
        return false;

    // Lengths in the display unit; the permeability as it stands.
    for (int i = 0; i < CoreValueCount - 1; ++i)
        values[i] = mathchk::div(values[i], InitMeasure.dwLengthMultiplier);
    for (int i = 0; i < CoreValueCount; ++i)
        if (TNumEditX* edit = CoreEdit(*this, i + 1))
            ShowValue(edit, values[i]);
    return true;
}

void T_Spirex::sRadioGroup2Click()
{
    // The permeability of a ferrite core depends on its material: it stays the user's.
    ChooseCore(*this, sRadioGroup2, FerriteCores, sRadioGroup3, 6);
}

void T_Spirex::sRadioGroup3Click() { ChooseCore(*this, sRadioGroup3, CarbonylCores, sRadioGroup2, 7); }

void T_Spirex::sRadioButton1Click()
{
    sRadioGroup2->SetItemIndex(-1);
    sRadioGroup3->SetItemIndex(-1);
    for (int row = 1; row <= CoreValueCount; ++row)
        if (TNumEditX* edit = CoreEdit(*this, row))
            edit->setEnabled(true);
    if (sRadioGroup1)
        sRadioGroup1->setEnabled(true);
    // The core's values, now the user's, are what the rows show.
    StoreCoreRows(*this);

    const QString save = QStringLiteral("SaveData");
    SettingsIni->WriteInteger(save, QStringLiteral("Initial Data3.1"), -1);
    SettingsIni->WriteInteger(save, QStringLiteral("Initial Data3.2"), -1);
    SettingsIni->WriteBool(save, QStringLiteral("Initial Data3.3"), sRadioButton1->isChecked());
}
