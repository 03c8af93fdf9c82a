/*
 * Runs the window that shows how far a screen lowers the inductance of a coil. The constructor
 * builds five input rows and the choice of shape, and FormShow fills in the texts, the first
 * picture and the inputs. A click in sRadioGroup1 only changes the picture in Image2; the shape
 * itself is read when sBitBtn2Click runs. That method checks that the coil fits, converts the
 * screen size to an equivalent diameter, computes the shielded inductance and its reduction, and
 * writes the block.
 */
#include "plugins/screen/_main.h"

#include "plugins/frame/PluginControls.h"
#include "plugins/PluginMath.h"
#include "plugins/screen/_calculate.h"
#include "platform/TRadioGroup.h"

#include <QPushButton>

namespace {

// The message of this plug-in is not in its string table: it stays English in every language.
const QString WrongData = QStringLiteral("Wrong data was entered");

constexpr TInputColumns Columns{300, 160, 462, 64, 531, 32};

} // namespace

TscreenP::TscreenP()
    : TPluginForm(QStringLiteral("screen"), QSize(567, 361))
{
    setObjectName(QStringLiteral("screenP"));

    Image1->setGeometry(8, 8, 281, 281);

    const QString mm = QStringLiteral("mm");
    // The captions start empty and the units are set at once, because FormShow replaces the units
    // in the current build only and the older one keeps these.
    Columns.Row(this, 12, sLabel9, "sLabel9", {}, NumEditX5, "NumEditX5", &sLabel10, "sLabel10", QStringLiteral("µH"));
#ifdef SPIREX_PLUGIN_OLDER
    sLabel9->setText(QStringLiteral("Inductance:")); // designed; the older build translates it
#endif
    Columns.Row(this, 42, sLabel1, "sLabel1", {}, NumEditX1, "NumEditX1", &sLabel2, "sLabel2", mm);
    Columns.Row(this, 72, sLabel3, "sLabel3", {}, NumEditX2, "NumEditX2", &sLabel4, "sLabel4", mm);
    Columns.Row(this, 102, sLabel5, "sLabel5", {}, NumEditX3, "NumEditX3", &sLabel6, "sLabel6", mm);
    Columns.Row(this, 132, sLabel7, "sLabel7", {}, NumEditX4, "NumEditX4", &sLabel8, "sLabel8", mm);

    sRadioGroup1 = new TRadioGroup(this);
    sRadioGroup1->setObjectName(QStringLiteral("sRadioGroup1"));
    sRadioGroup1->setGeometry(300, 170, 160, 91);
    // The order must match TScreenShape, with rectangular at index 1: both handlers work with the
    // index, not the text. The translated items set in FormShow have to keep the same order.
    sRadioGroup1->SetItems({QStringLiteral("Cylindrical"), QStringLiteral("Rectangular")});
    sRadioGroup1->SetItemIndex(0);
    Image2 = NewLabel(this, "Image2", QString(), QRect(468, 170, 91, 91));

    sSpeedButton1 = NewSpeedButton(this, "sSpeedButton1", QStringLiteral("Help"), QRect(300, 270, 28, 28));

    sLabelFX1->setGeometry(8, 334, 300, 20);
    sBitBtn2->setGeometry(340, 322, 104, 30);
    sBitBtn1->setGeometry(455, 322, 104, 30);

    connect(sSpeedButton1, &QToolButton::clicked, this, [this] { sSpeedButton1Click(); });
    // Connected after SetItemIndex(0), so the initial selection cannot reach sRadioGroup1Click
    // during construction.
    connect(sRadioGroup1, &TRadioGroup::Click, this, [this] { sRadioGroup1Click(); });

    BindInput(NumEditX5, QStringLiteral("Ind"));
    BindInput(NumEditX1, QStringLiteral("D"));
    BindInput(NumEditX2, QStringLiteral("l"));
    BindInput(NumEditX3, QStringLiteral("Ds"));
    BindInput(NumEditX4, QStringLiteral("H"));

    FormCreate();
}

void TscreenP::FormShow()
{
    LoadImage1();
    SetGlyph(sSpeedButton1, PluginPicture(QStringLiteral("help"), QSize(16, 16)));
    SetPluginTitle(2001, QStringLiteral(" v "));
    sLabel1->setText(GetLangText(2002));
    sLabel3->setText(GetLangText(2003));
    sLabel5->setText(GetLangText(2004));
    sLabel7->setText(GetLangText(2005));
    sRadioGroup1->setTitle(GetLangText(2008));
    sRadioGroup1->SetItems({GetLangText(2009), GetLangText(2010)});
#ifndef SPIREX_PLUGIN_OLDER
    sBitBtn2->setText(GetLangText(2011));
    sBitBtn1->setText(GetLangText(2012));
    sLabel9->setText(GetLangText(2013));
    sLabel10->setText(GetLangText(2014));
    for (QLabel* unit : {sLabel2, sLabel4, sLabel6, sLabel8})
        unit->setText(GetLangText(2015));
#endif
    // The constructor selected item 0, so the first picture is the cylinder; later ones come from
    // sRadioGroup1Click.
    Image2->setPixmap(QPixmap::fromImage(PluginPicture(QStringLiteral("cyl"), Image2->size())));
    PlaceWindow();
    // Loading comes before selectAll, so the selection covers the loaded inductance.
    LoadInputs();
    NumEditX5->setFocus();
    NumEditX5->selectAll();
}

void TscreenP::sRadioGroup1Click()
{
    // Any index other than 1 counts as cylindrical, the same rule as in sBitBtn2Click, so picture
    // and calculation agree.
    const QString picture = sRadioGroup1->ItemIndex() == 1 ? QStringLiteral("rect") : QStringLiteral("cyl");
    Image2->setPixmap(QPixmap::fromImage(PluginPicture(picture, Image2->size())));
}

void TscreenP::sBitBtn2Click()
{
    const long double Ind = NumEditX5->Value();
    const long double D = NumEditX1->Value();
    const long double l = NumEditX2->Value();
    const long double Ds = NumEditX3->Value();
    const long double H = NumEditX4->Value();
    // Emptied first, so that after an error no lines of an earlier result remain.
    ResultList.clear();
    try {
        // The check uses Ds as entered, not the equivalent diameter: a coil of D = 22 is refused
        // by a rectangular screen of side 20, although that screen acts as a cylinder of about
        // 24.14. Equal sizes still fit.
        if (!ScreenFitsCoil(D, l, Ds, H))
            throw EMathError("the coil does not fit the screen");
        const QString tab = QStringLiteral("\t"), blank = QStringLiteral(" ");
        QStringList lines;
        lines << tab + sLabel9->text() + blank + FloatText(Ind) + blank + sLabel10->text()
              << tab + sLabel1->text() + blank + FloatText(D) + blank + sLabel2->text()
              << tab + sLabel3->text() + blank + FloatText(l) + blank + sLabel4->text()
              << tab + sLabel5->text() + blank + FloatText(Ds) + blank + sLabel6->text()
              << tab + sLabel7->text() + blank + FloatText(H) + blank + sLabel8->text();
        // Serves both as the enum value for the calculation and as the index of the item text
        // printed below.
        const int shape = sRadioGroup1->ItemIndex() == 1 ? ssRectangular : ssCylindrical;
        const long double De = EffectiveScreenDiameter(Ds, static_cast<TScreenShape>(shape));
        lines << tab + sRadioGroup1->title() + QStringLiteral(" -> ") + sRadioGroup1->Items().value(shape);
        // Lp stays unrounded for the reduction, and only the printed values are rounded. Ind = 100
        // with D = 10, Ds = 20, l = 10, H = 20 and a cylindrical screen gives 82.03125, shown as
        // 82.031, and a reduction of 17.96875, shown as 18 %. Ind = 0 ends in the error dialog,
        // since the reduction divides by it.
        const long double Lp = CalcShieldedInductance(H, l, De, D, Ind);
        lines << QStringLiteral("=> ") + GetLangText(2006) + blank + FloatText(pluginmath::RoundTo(Lp, 3)) + blank
                + sLabel10->text()
              << QStringLiteral("=> ") + GetLangText(2007) + blank
                + IntText(pluginmath::RoundInt(InductanceReduction(Lp, Ind))) + QStringLiteral(" %");
        ResultList = lines;
        WriteBlock();
    } catch (const std::exception&) {
#ifdef SPIREX_PLUGIN_OLDER
        ShowErrorDialog(JvgLanguageLoader1.Translate(WrongData));
#else
        ShowErrorDialog(WrongData);
#endif
    }
}

void TscreenP::sSpeedButton1Click()
{
#ifdef SPIREX_PLUGIN_OLDER
    OpenOlderHelpPage(QStringLiteral("/man/screen.html"), false);
#else
    OpenHelpPage(QStringLiteral("/man/screen.html"), QStringLiteral("/shield-inductance.html"));
#endif
}

void ShowPluginForm(TPluginLog* log, const TPluginIData& record, int coilForm)
{
    // While a window is open a further call is ignored, and the open form keeps the record it was
    // given.
    if (PluginForm)
        return;
    auto* form = new TscreenP;
    // Stored before RunPluginForm, which receives only the form and the log.
    form->da = record;
    form->formCoil = coilForm;
    RunPluginForm(form, log);
}
