/*
 * Runs the window that turns a wanted inductance, an inner diameter and a wire diameter into a
 * number of turns and a bundle thickness. The constructor builds the controls and binds each edit
 * to a key, and FormShow then fills in the texts and loads the inputs. sBitBtn2Click reads the
 * edits, calls CalcMultiwindingLoopTurns and hands the input and result lines over through
 * ResultList and WriteBlock. ShowPluginForm creates the form, but does nothing while PluginForm is
 * set.
 */
#include "plugins/manyturn/_main.h"

#include "engine/EMathError.h"
#include "plugins/frame/PluginControls.h"
#include "plugins/manyturn/_calculate.h"

#include <QPushButton>

namespace {

// Caption above, edit and unit below: the captions are long in both languages.
void Row(QWidget* form, int y, QLabel*& label, const char* labelName, TNumEditX*& edit, const char* editName,
         QLabel*& unit, const char* unitName)
{
    // A row is 44 pixels high, from the caption's top to the edit's bottom. The constructor steps
    // by 56, which leaves a gap of 12 between rows.
    label = NewLabel(form, labelName, QString(), QRect(300, y, 259, 20));
    edit = NewEdit(form, editName, QRect(300, y + 22, 150, 22));
    unit = NewLabel(form, unitName, QString(), QRect(456, y + 24, 100, 20));
}

} // namespace

TmloopP::TmloopP()
    : TPluginForm(QStringLiteral("manyturn"), QSize(567, 361))
{
    setObjectName(QStringLiteral("mloopP"));

    Image1->setGeometry(8, 8, 281, 281);

    Row(this, 16, sLabel9, "sLabel9", NumEditX5, "NumEditX5", sLabel10, "sLabel10");
    Row(this, 72, sLabel1, "sLabel1", NumEditX1, "NumEditX1", sLabel2, "sLabel2");
    Row(this, 128, sLabel3, "sLabel3", NumEditX2, "NumEditX2", sLabel4, "sLabel4");
#ifdef SPIREX_PLUGIN_OLDER
    // The designed captions the older build translates from the language file.
    sLabel9->setText(QStringLiteral("Inductance:"));
    sLabel10->setText(QStringLiteral("µH"));
    sLabel2->setText(QStringLiteral("mm"));
    sLabel4->setText(QStringLiteral("mm"));
    sLabel3->setText(QStringLiteral("Diameter of a wire d:"));
#endif

    sSpeedButton1 = NewSpeedButton(this, "sSpeedButton1", QStringLiteral("Help"), QRect(300, 196, 28, 28));

    sLabelFX1->setGeometry(8, 334, 300, 20);
    sBitBtn2->setGeometry(340, 322, 104, 30);
    sBitBtn1->setGeometry(455, 322, 104, 30);

    connect(sSpeedButton1, &QToolButton::clicked, this, [this] { sSpeedButton1Click(); });

    // The keys follow the symbols of the calculation, not the numbers of the edits: NumEditX5 is
    // L, NumEditX1 is D and NumEditX2 is dw. sBitBtn2Click must read them in the same way.
    BindInput(NumEditX5, QStringLiteral("L"));
    BindInput(NumEditX1, QStringLiteral("D"));
    BindInput(NumEditX2, QStringLiteral("dw"));

    FormCreate();
}

// In the older build only sLabel1 takes its text from the string table, because the constructor
// has already filled the other labels. In the current build all the row labels are empty until
// this runs.
void TmloopP::FormShow()
{
    LoadImage1();
    SetGlyph(sSpeedButton1, PluginPicture(QStringLiteral("help"), QSize(16, 16)));
    SetPluginTitle(2002);
#ifdef SPIREX_PLUGIN_OLDER
    sLabel1->setText(GetLangText(2001));
#else
    sBitBtn2->setText(GetLangText(2005));
    sBitBtn1->setText(GetLangText(2006));
    sLabel9->setText(GetLangText(2007));
    sLabel10->setText(GetLangText(2008));
    sLabel2->setText(GetLangText(2009));
    sLabel4->setText(GetLangText(2009));
    sLabel1->setText(GetLangText(2001));
    sLabel3->setText(GetLangText(2011));
#endif
    NumEditX5->setFocus();
    NumEditX5->selectAll();
    PlaceWindow();
    LoadInputs();
}

void TmloopP::sBitBtn2Click()
{
    const long double L = NumEditX5->Value();
    const long double D = NumEditX1->Value();
    const long double dw = NumEditX2->Value();
    // Emptied before the calculation, so a failed run leaves no lines of an earlier result behind.
    ResultList.clear();
    try {
        TMultiLoopResult R;
        // L = 0 does not throw in here but leaves R.N at 0; the test below turns that into the
        // same error dialog as an arithmetic fault.
        CalcMultiwindingLoopTurns(R, dw, D, L);
        // No wanted inductance, or a bundle as thick as the loop's inner diameter or thicker,
        // where the formula stops: nothing to show.
        if (!(R.N > 0))
            throw EMathError("no loop");
        const QString tab = QStringLiteral("\t"), blank = QStringLiteral(" ");
        QStringList lines;
        // The unit after the #endif completes the last line of whichever branch is compiled: T is
        // shown with the unit label of the wire diameter.
        lines << tab + sLabel9->text() + blank + FloatText(L) + blank + sLabel10->text()
              << tab + sLabel1->text() + blank + FloatText(D) + blank + sLabel2->text()
              << tab + sLabel3->text() + blank + FloatText(dw) + blank + sLabel4->text()
#ifdef SPIREX_PLUGIN_OLDER
              << QStringLiteral("=> ") + Translated("Number of turns of the coil:") + blank + QStringLiteral("w = ") + blank + FloatText(R.N)
              << QStringLiteral("=> ") + GetLangText(2003) + blank + QStringLiteral("T = ") + blank + FloatText(R.T)
#else
              << QStringLiteral("=> ") + GetLangText(2004) + blank + QStringLiteral(" N = ") + blank + FloatText(R.N)
              << QStringLiteral("=> ") + GetLangText(2003) + blank + QStringLiteral(" T = ") + blank + FloatText(R.T)
#endif
                    + blank + sLabel4->text();
        ResultList = lines;
        WriteBlock();
    } catch (const std::exception&) {
#ifdef SPIREX_PLUGIN_OLDER
        ShowErrorDialog(Translated("Wrong data was entered"));
#else
        ShowErrorDialog(GetLangText(2010));
#endif
    }
}

void TmloopP::sSpeedButton1Click()
{
    OpenHelpPage(QStringLiteral("/man/manyturn.html"), QStringLiteral("/multi-winding-round-loop.html"));
}

void ShowPluginForm(TPluginLog* log, const TPluginIData& record, int coilForm)
{
    // One window at a time: a second call returns before it creates a form, and its arguments go
    // unused.
    if (PluginForm)
        return;
    auto* form = new TmloopP;
    form->da = record;
    form->formCoil = coilForm;
    RunPluginForm(form, log);
}
