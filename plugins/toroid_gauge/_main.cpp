/*
 * Runs the window that finds the permeability of an unknown ring core from a test winding. The
 * user enters the measured inductance, the number of turns, both diameters and the height. The
 * constructor builds and binds the edits and places the window through FormCreate, and FormShow
 * sets the texts and loads the inputs. sBitBtn2Click calls CalcRingPermeability, in the current
 * build also RingInductanceFactor, and writes the block or shows one error dialog for any failure
 * it catches.
 */
#include "plugins/toroid_gauge/_main.h"

#include "plugins/frame/PluginControls.h"
#include "plugins/toroid_gauge/_calculate.h"
#include "shared/NumEditX.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TRingP::TRingP()
    : TPluginForm(QStringLiteral("ring"), QSize(567, 407))
{
    setObjectName(QStringLiteral("RingP"));
    setWindowTitle(QStringLiteral("Magnetic permeability of the ring"));

    // Empty until FormShow loads its text. It wraps and starts at the top, filling the 64 pixels
    // above the picture and the groups.
    sLabel8 = NewLabel(this, "sLabel8", QString(), QRect(8, 6, 551, 64));
    sLabel8->setWordWrap(true);
    sLabel8->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Image1->setGeometry(8, 76, 281, 281);

    sGroupBox1 = NewGroup(this, "sGroupBox1", QRect(300, 76, 259, 56));
    // Controls inside a group are placed relative to it: x = 12 here is x = 312 in the window.
    // Moving a group moves its contents along.
    NumEditX1 = NewEdit(sGroupBox1, "NumEditX1", QRect(12, 24, 150, 22));
    sLabel1 = NewLabel(sGroupBox1, "sLabel1", QStringLiteral("µH"), QRect(170, 26, 80, 18));

    sGroupBox2 = NewGroup(this, "sGroupBox2", QRect(300, 140, 259, 56));
    NumEditX2 = NewEdit(sGroupBox2, "NumEditX2", QRect(12, 24, 150, 22));

    sGroupBox3 = NewGroup(this, "sGroupBox3", QRect(300, 204, 259, 112));
    sLabel4 = NewLabel(sGroupBox3, "sLabel4", QStringLiteral("D1"), QRect(12, 14, 28, 18));
    NumEditX5 = NewEdit(sGroupBox3, "NumEditX5", QRect(44, 12, 118, 22));
    sLabel7 = NewLabel(sGroupBox3, "sLabel7", QStringLiteral("mm"), QRect(170, 14, 80, 18));
    sLabel3 = NewLabel(sGroupBox3, "sLabel3", QStringLiteral("D2"), QRect(12, 46, 28, 18));
    NumEditX4 = NewEdit(sGroupBox3, "NumEditX4", QRect(44, 44, 118, 22));
    sLabel6 = NewLabel(sGroupBox3, "sLabel6", QStringLiteral("mm"), QRect(170, 46, 80, 18));
    sLabel2 = NewLabel(sGroupBox3, "sLabel2", QStringLiteral("h"), QRect(12, 78, 28, 18));
    NumEditX3 = NewEdit(sGroupBox3, "NumEditX3", QRect(44, 76, 118, 22));
    sLabel5 = NewLabel(sGroupBox3, "sLabel5", QStringLiteral("mm"), QRect(170, 78, 80, 18));

    // The designed captions: the older build translates them from the language file, the
    // current one replaces them from its string table when shown.
    sGroupBox1->setTitle(QStringLiteral("Inductance:"));
    sGroupBox2->setTitle(QStringLiteral("Number of turns of the coil:"));

    sSpeedButton1 = NewSpeedButton(this, "sSpeedButton1", QStringLiteral("Help"), QRect(300, 326, 28, 28));

    sLabelFX1->setGeometry(8, 378, 300, 20);
    sBitBtn2->setGeometry(340, 368, 104, 30);
    sBitBtn1->setGeometry(455, 368, 104, 30);

    connect(sSpeedButton1, &QToolButton::clicked, this, [this] { sSpeedButton1Click(); });

    // The numbers of the edits do not follow their order on the screen. From top to bottom they
    // are NumEditX1 for L, NumEditX2 for N, NumEditX5 for D1, NumEditX4 for D2 and NumEditX3 for
    // h.
    BindInput(NumEditX1, QStringLiteral("L"));
    BindInput(NumEditX3, QStringLiteral("h"));
    BindInput(NumEditX2, QStringLiteral("N"));
    BindInput(NumEditX4, QStringLiteral("D2"));
    BindInput(NumEditX5, QStringLiteral("D1"));

    FormCreate();
}

// Places the window during construction, right after FrameCreate, which is why FormShow makes no
// PlaceWindow call of its own.
void TRingP::FormCreate()
{
    FrameCreate();
    PlaceWindow();
}

void TRingP::FormShow()
{
    NumEditX1->setFocus();
    NumEditX1->selectAll();
    LoadImage1();
    SetGlyph(sSpeedButton1, PluginPicture(QStringLiteral("help"), QSize(16, 16)));
    // GetResString takes a plain id, so the language is chosen here: 2001 for Russian, 2002 for
    // every other language.
    sLabel8->setText(GetResString(IsRussian() ? 2001 : 2002));
#ifdef SPIREX_PLUGIN_OLDER
    SetPluginTitleText(Translated("Magnetic permeability of the ring"));
#else
    sGroupBox1->setTitle(GetLangText(2008));
    sGroupBox2->setTitle(GetLangText(2009));
    sBitBtn2->setText(GetLangText(2010));
    sBitBtn1->setText(GetLangText(2011));
    sLabel1->setText(GetLangText(2012));
    sLabel7->setText(GetLangText(2013));
    sLabel6->setText(GetLangText(2013));
    sLabel5->setText(GetLangText(2013));
#endif
    LoadInputs();
}

void TRingP::sBitBtn2Click()
{
    // All values are read once, so the calculation and the printed lines use the same numbers.
    const long double L = NumEditX1->Value();
    const long double N = NumEditX2->Value();
    const long double h = NumEditX3->Value();
    const long double D2 = NumEditX4->Value();
    const long double D1 = NumEditX5->Value();
    const QString tab = QStringLiteral("\t");
    const QString blank = QStringLiteral(" ");
#ifdef SPIREX_PLUGIN_OLDER
    // The older build's string table holds only the result's text: the rest comes from the
    // language file.
    const QString d1Text = Translated("Outside diameter D1:");
    const QString d2Text = Translated("Internal diameter D2:");
    const QString hText = Translated("Core height h:");
    const QString wrongData = Translated("Wrong data was entered");
#else
    const QString d1Text = GetLangText(2004);
    const QString d2Text = GetLangText(2005);
    const QString hText = GetLangText(2006);
    const QString wrongData = GetLangText(2007);
#endif
    // The texts are fetched before the try because the handler needs wrongData, which would be out
    // of scope if it were declared inside.
    try {
        // The inner diameter D2 goes before the outer D1. L = 10, N = 10, h = 10, D2 = 10 and D1 =
        // 20 give a ratio of 2, so the logarithm is used: 100000 / 1386.3 is about 72.1, rounded
        // up to 73. With the diameters swapped the other formula yields -75, which raises
        // EMathError.
        const int32_t mu = CalcRingPermeability(L, N, h, D2, D1);
        QStringList lines;
#ifdef SPIREX_PLUGIN_OLDER
        // The older block repeats the separator (without its carriage return) and the caption.
        lines << PluginSeparator().chopped(1) << windowTitle();
#endif
        // The group titles double as captions for L and N. The form labels the other three only
        // with their symbols, so their full names come from the texts fetched above.
        lines << tab + sGroupBox1->title() + blank + FloatText(L) + blank + sLabel1->text()
              << tab + sGroupBox2->title() + blank + FloatText(N)
              << tab + d1Text + blank + FloatText(D1) + blank + sLabel7->text()
              << tab + d2Text + blank + FloatText(D2) + blank + sLabel6->text()
              << tab + hText + blank + FloatText(h) + blank + sLabel5->text()
              << QStringLiteral("=>") + GetLangText(2003) + blank + IntText(mu);
#ifndef SPIREX_PLUGIN_OLDER
        // In nH per turn squared: 10 µH on 10 turns gives 10000 / 100 = 100. A failure here still
        // comes before WriteBlock, so no partial block is written.
        lines << QStringLiteral("=>") + GetLangText(2014) + blank + FloatText(RingInductanceFactor(L, N));
#endif
        // Replaced only when every line is ready; after an error the list keeps its earlier
        // content.
        ResultList = lines;
        WriteBlock();
    } catch (const std::exception&) {
        ShowErrorDialog(wrongData);
    }
}

void TRingP::sSpeedButton1Click()
{
    OpenHelpPage(QStringLiteral("/man/ferrite.html"), QStringLiteral("/ferrite-toroid-core.html"));
}

void ShowPluginForm(TPluginLog* log, const TPluginIData& record, int coilForm)
{
    // This window takes its data from its own edits, so the record and the coil form are accepted
    // but not used.
    Q_UNUSED(record);
    Q_UNUSED(coilForm);
    // Only one window may be open; otherwise the call ends without creating a form.
    if (PluginForm)
        return;
    RunPluginForm(new TRingP, log);
}
