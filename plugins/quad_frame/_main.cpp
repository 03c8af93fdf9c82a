/*
 * Runs the window that computes the inductance of a rectangular wire loop from the sides a and b,
 * the wire diameter d and the permeability µ. The constructor lays out the rows and binds the
 * edits, and FormShow sets the texts and loads the inputs. sBitBtn2Click passes the four values
 * through RectangularLoopInductance and RoundUpToThousandths, then writes the block. One further
 * button shows a hint joined from string resources, the other opens a help page.
 */
#include "plugins/quad_frame/_main.h"

#include "plugins/frame/PluginControls.h"
#include "plugins/quad_frame/_calculate.h"

#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>

namespace {

// In milliseconds, so 10 seconds. Only the current build uses it; the older one gives its balloon
// 20000.
constexpr int InfoHintMs = 10000;

constexpr TInputColumns Columns{304, 20, 328, 130, 464, 60};

} // namespace

TsqloopP::TsqloopP()
    : TPluginForm(QStringLiteral("rect"), QSize(556, 320))
{
    setObjectName(QStringLiteral("sqloopP"));

    Image1->setGeometry(8, 8, 281, 281);

    Columns.Row(this, 24, sLabel1, "sLabel1", QStringLiteral("a"), NumEditX1, "NumEditX1", &sLabel4, "sLabel4");
    Columns.Row(this, 60, sLabel2, "sLabel2", QStringLiteral("b"), NumEditX2, "NumEditX2", &sLabel5, "sLabel5");
    Columns.Row(this, 96, sLabel3, "sLabel3", QStringLiteral("d"), NumEditX3, "NumEditX3", &sLabel6, "sLabel6");
    // µ is a relative permeability and has no unit, so this row passes no unit label and the loops
    // over the units cover three labels only.
    Columns.Row(this, 132, sLabel7, "sLabel7", QStringLiteral("µ"), NumEditX4, "NumEditX4");
    // 1 suits a non-magnetic wire such as copper. LoadInputs runs later, so the value finally
    // shown depends on the saved settings or the default given to BindInput below.
    NumEditX4->SetValue(1);

    // The information button shows its own hint on a click, none on hovering.
    sSpeedButton1 = NewSpeedButton(this, "sSpeedButton1", QString(), QRect(304, 180, 28, 28));
    // The button was created without a hint text, so this is what gives screen readers a name for
    // it.
    sSpeedButton1->setAccessibleName(QStringLiteral("Help"));
    sSpeedButton2 = NewSpeedButton(this, "sSpeedButton2", QStringLiteral("Help"), QRect(338, 180, 28, 28));

    sLabelFX1->setGeometry(8, 296, 300, 20);
    sBitBtn2->setGeometry(330, 282, 104, 30);
    sBitBtn1->setGeometry(444, 282, 104, 30);
    SetCancelButton(sBitBtn1);

    connect(sSpeedButton1, &QToolButton::clicked, this, [this] { sSpeedButton1Click(); });
    connect(sSpeedButton2, &QToolButton::clicked, this, [this] { sSpeedButton2Click(); });

    BindInput(NumEditX1, QStringLiteral("a"));
    BindInput(NumEditX2, QStringLiteral("b"));
    BindInput(NumEditX3, QStringLiteral("d"));
#ifdef SPIREX_PLUGIN_OLDER
    // The older build reads µ with default 0: without saved settings the edit shows 0.
    BindInput(NumEditX4, QStringLiteral("m"), 0);
    for (QLabel* unit : {sLabel4, sLabel5, sLabel6})
        unit->setText(QStringLiteral("mm"));
#else
    BindInput(NumEditX4, QStringLiteral("m"), 1);
#endif

    FormCreate();
}

void TsqloopP::FormShow()
{
    LoadImage1();
    SetGlyph(sSpeedButton1, PluginPicture(QStringLiteral("info"), QSize(16, 16)));
    SetGlyph(sSpeedButton2, PluginPicture(QStringLiteral("help"), QSize(16, 16)));
    SetPluginTitle(2001);
#ifndef SPIREX_PLUGIN_OLDER
    sBitBtn2->setText(GetLangText(4001));
    sBitBtn1->setText(GetLangText(4002));
    for (QLabel* unit : {sLabel4, sLabel5, sLabel6})
        unit->setText(GetLangText(4005));
#endif
    // The inputs are loaded before the selection is made, so selectAll covers the loaded value and
    // typing replaces it.
    PlaceWindow();
    LoadInputs();
    NumEditX1->setFocus();
    NumEditX1->selectAll();
}

void TsqloopP::sBitBtn2Click()
{
    const long double a = NumEditX1->Value();
    const long double b = NumEditX2->Value();
    const long double d = NumEditX3->Value();
    const long double mu = NumEditX4->Value();
    try {
        // The result is rounded up, not to the nearest value: 1.2341 µH becomes 1.235, while 1.234
        // stays. A negative inductance, from a wire too thick for the loop, throws before the
        // rounding.
        const long double L = RoundUpToThousandths(RectangularLoopInductance(a, b, d, mu));
        const QString tab = QStringLiteral("\t"), blank = QStringLiteral(" "), equals = QStringLiteral(" = ");
        QStringList lines;
#ifdef SPIREX_PLUGIN_OLDER
        lines << windowTitle();
#endif
        lines << tab + GetLangText(2002) + blank + sLabel1->text() + equals + FloatText(a) + blank + sLabel4->text()
              << tab + GetLangText(2003) + blank + sLabel2->text() + equals + FloatText(b) + blank + sLabel5->text()
              << tab + GetLangText(2004) + blank + sLabel3->text() + equals + FloatText(d) + blank + sLabel6->text()
              << tab + GetLangText(2005) + blank + sLabel7->text() + equals + FloatText(mu);
#ifdef SPIREX_PLUGIN_OLDER
        lines << QStringLiteral("=>") + Translated("Inductance:") + blank + FloatText(L) + blank + Translated("µH");
#else
        lines << QStringLiteral("=>") + GetLangText(4003) + blank + FloatText(L) + blank + GetLangText(4004);
#endif
        // Assigned only after the calculation and all the lines have succeeded; on an error the
        // list keeps what it held before the click.
        ResultList = lines;
        WriteBlock();
    } catch (const std::exception&) {
#ifdef SPIREX_PLUGIN_OLDER
        ShowSpirexBox(Translated("Wrong data was entered"), QMessageBox::Critical);
#else
        ShowSpirexBox(GetLangText(4006), QMessageBox::Critical);
#endif
    }
}

// Joins five consecutive string resources, 3000 to 3004 or 5000 to 5004, each followed by a line
// break, the last one included. The ids of a language must therefore stay contiguous.
QString TsqloopP::InfoText()
{
#ifdef SPIREX_PLUGIN_OLDER
    const int first = 3000; // the older build has only the Russian lines
#else
    const int first = IsRussian() ? 3000 : 5000;
#endif
    QString text;
    for (int id = first; id <= first + 4; ++id)
        text += GetResString(id) + QLatin1Char('\n');
    return text;
}

void TsqloopP::sSpeedButton1Click()
{
#ifdef SPIREX_PLUGIN_OLDER
    ShowBalloonHint(sSpeedButton1, QStringLiteral("Help"), InfoText(), 20000);
#else
    // showText expects screen coordinates, hence mapToGlobal. The point is the middle of the
    // button's lower edge, (14, 28) for a button of 28 by 28, so the hint opens below it.
    const QPoint at = sSpeedButton1->mapToGlobal(QPoint(sSpeedButton1->width() / 2, sSpeedButton1->height()));
    QToolTip::showText(at, InfoText(), sSpeedButton1, QRect(), InfoHintMs);
#endif
}

void TsqloopP::sSpeedButton2Click()
{
    OpenHelpPage(QStringLiteral("/man/square.html"), QStringLiteral("/rectangular-frame-inductor.html"));
}

void ShowPluginForm(TPluginLog* log)
{
    // A window that is already open stays as it is; no second form is created.
    if (PluginForm)
        return;
    RunPluginForm(new TsqloopP, log);
}
