#include "plugins/zigzag_board/_main.h"

#include "plugins/frame/PluginControls.h"
#include "plugins/PluginMath.h"
#include "plugins/zigzag_board/_calculate.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr TInputColumns Columns{304, 24, 332, 140, 478, 60};

const char* const ThanksEn = "Thanks to the radio amateurs who measured meander coils and shared the data "
                             "this formula was fitted to.";
const char* const ThanksRu = "Спасибо радиолюбителям, которые измерили катушки-меандры и поделились данными, "
                             "по которым подобрана эта формула.";

} // namespace

TmeandrP::TmeandrP()
    : TPluginForm(QStringLiteral("meandr"), QSize(689, 379))
{
    setObjectName(QStringLiteral("meandrP"));

    Image1->setGeometry(8, 8, 281, 281);

    sLabel1 = NewLabel(this, "sLabel1", QString(), QRect(304, 8, 377, 44));
    sLabel1->setWordWrap(true);
    sLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

#ifdef SPIREX_PLUGIN_OLDER
    // The older build: elements N, winding length l, element height h, conductor width b.
    Columns.Row(this, 64, sLabel2, "sLabel2", QStringLiteral("N"), NumEditX2, "NumEditX2");
    Columns.Row(this, 98, sLabel4, "sLabel4", QStringLiteral("l"), NumEditX3, "NumEditX3", &sLabel5, "sLabel5");
    Columns.Row(this, 132, sLabel6, "sLabel6", QStringLiteral("h"), NumEditX4, "NumEditX4", &sLabel7, "sLabel7");
    Columns.Row(this, 166, sLabel8, "sLabel8", QStringLiteral("b"), NumEditX5, "NumEditX5", &sLabel9, "sLabel9");
    for (QLabel* unit : {sLabel5, sLabel7, sLabel9})
        unit->setText(QStringLiteral("mm"));
    sSpeedButton1 = NewSpeedButton(this, "sSpeedButton1", QString(), QRect(338, 246, 28, 28));
    connect(sSpeedButton1, &QToolButton::clicked, this, [this] { sSpeedButton1Click(); });
#else
    Columns.Row(this, 64, sLabel2, "sLabel2", QStringLiteral("N"), NumEditX2, "NumEditX2");
    Columns.Row(this, 98, sLabel4, "sLabel4", QStringLiteral("a"), NumEditX3, "NumEditX3", &sLabel5, "sLabel5");
    Columns.Row(this, 132, sLabel6, "sLabel6", QStringLiteral("d"), NumEditX4, "NumEditX4", &sLabel7, "sLabel7");
    Columns.Row(this, 166, sLabel8, "sLabel8", QStringLiteral("h"), NumEditX5, "NumEditX5", &sLabel9, "sLabel9");
    Columns.Row(this, 200, sLabel3, "sLabel3", QStringLiteral("W"), NumEditX6, "NumEditX6", &sLabel10, "sLabel10");
#endif

    sSpeedButton2 = NewSpeedButton(this, "sSpeedButton2", QStringLiteral("Help"), QRect(304, 246, 28, 28));

    sLabelFX1->setGeometry(8, 352, 300, 20);
    sBitBtn2->setGeometry(462, 340, 104, 30);
    sBitBtn1->setGeometry(577, 340, 104, 30);
    SetCancelButton(sBitBtn1);

    connect(sSpeedButton2, &QToolButton::clicked, this, [this] { sSpeedButton2Click(); });

#ifdef SPIREX_PLUGIN_OLDER
    // The older build's keys are crossed: "N" holds the winding length, "l" the number of
    // elements. Saved files rely on it, and values come back into the same edits.
    BindInput(NumEditX3, QStringLiteral("N"));
    BindInput(NumEditX2, QStringLiteral("l"));
    BindInput(NumEditX4, QStringLiteral("h"));
    BindInput(NumEditX5, QStringLiteral("b"));
#else
    BindInput(NumEditX2, QStringLiteral("N"));
    BindInput(NumEditX3, QStringLiteral("a"));
    BindInput(NumEditX4, QStringLiteral("d"));
    BindInput(NumEditX5, QStringLiteral("h"));
    BindInput(NumEditX6, QStringLiteral("W"));
#endif

    FormCreate();
}

void TmeandrP::FormShow()
{
    LoadImage1();
    SetGlyph(sSpeedButton2, PluginPicture(QStringLiteral("help"), QSize(16, 16)));
    sLabel1->setText(QString::fromUtf8(IsRussian() ? ThanksRu : ThanksEn));
    SetPluginTitle(2001);
    PlaceWindow();
#ifdef SPIREX_PLUGIN_OLDER
    SetGlyph(sSpeedButton1, PluginPicture(QStringLiteral("info"), QSize(16, 16)));
    sSpeedButton1->setVisible(IsRussian());
#else
    sBitBtn2->setText(GetLangText(3005));
    sBitBtn1->setText(GetLangText(3006));
    for (QLabel* unit : {sLabel5, sLabel7, sLabel9, sLabel10})
        unit->setText(GetLangText(3007));
#endif
    LoadInputs();
}

#ifdef SPIREX_PLUGIN_OLDER

void TmeandrP::sBitBtn2Click()
{
    const long double count = NumEditX2->Value();
    const long double l = NumEditX3->Value();
    const long double h = NumEditX4->Value();
    const long double b = NumEditX5->Value();
    try {
        TMeanderOldResult R;
        if (!CalcMeanderOld(R, count, l, h, b, ParseMeanderCoefficients(GetResString(2000).toStdString()))) {
            ShowSpirexBox(Translated("Coil can not be realized"), QMessageBox::Warning);
            return;
        }
        const QString tab = QStringLiteral("\t"), blank = QStringLiteral(" ");
        QStringList lines;
        lines << windowTitle()
              << tab + GetLangText(2003) + blank + sLabel2->text() + QStringLiteral(" = ") + IntText(R.N)
              << tab + Translated("Length of winding l:") + blank + FloatText(l) + blank + sLabel5->text()
              << tab + GetLangText(2002) + blank + sLabel6->text() + QStringLiteral(": ") + FloatText(h) + blank + sLabel7->text()
              << tab + Translated("Width of a printing conductor b:") + blank + FloatText(b) + blank + sLabel9->text()
              << QStringLiteral("=>S = ") + FloatText(R.S) + blank + sLabel5->text()
              << QStringLiteral("=>") + Translated("Inductance:") + blank + FloatText(R.L) + blank + Translated("nH");
        ResultList = lines;
        WriteBlock();
    } catch (const std::exception&) {
        ShowSpirexBox(Translated("Wrong data was entered"), QMessageBox::Critical);
    }
}

void TmeandrP::sSpeedButton1Click()
{
    QString hint;
    for (int id = 3000; id <= 3004; ++id)
        hint += GetResString(id) + QLatin1Char('\r');
    ShowBalloonHint(sSpeedButton1, QStringLiteral("Help"), hint, 20000);
}

#else

void TmeandrP::sBitBtn2Click()
{
    const long double typedN = NumEditX2->Value();
    const long double a = NumEditX3->Value();
    const long double d = NumEditX4->Value();
    const long double h = NumEditX5->Value();
    const long double W = NumEditX6->Value();
    try {
        // The block names the whole number of turns computed with, not a fraction typed.
        const int N = pluginmath::CeilInt(typedN);
        TMeanderResult R;
        CalcMeanderInductance(N, R, W, h, d, a);
        if (!(R.L > 0)) {
            ShowSpirexBox(GetLangText(3012), QMessageBox::Warning);
            return;
        }
        const QString tab = QStringLiteral("\t"), blank = QStringLiteral(" "), unit = blank + GetLangText(3007);
        QStringList lines;
        lines << tab + GetLangText(2003) + blank + sLabel2->text() + QStringLiteral(" = ") + IntText(N)
              << tab + GetLangText(3008) + blank + FloatText(a) + unit
              << tab + GetLangText(2004) + blank + FloatText(d) + unit
              << tab + GetLangText(2002) + blank + FloatText(h) + unit
              << tab + GetLangText(3009) + blank + FloatText(W) + unit
              << QStringLiteral("=>") + GetLangText(3010) + blank + FloatText(R.L) + blank + GetLangText(3011)
              << QStringLiteral("=>") + GetLangText(2005) + blank + FloatText(R.s) + unit;
        ResultList = lines;
        WriteBlock();
    } catch (const std::exception&) {
        ShowSpirexBox(GetLangText(3013), QMessageBox::Critical);
    }
}

#endif

void TmeandrP::sSpeedButton2Click()
{
#ifdef SPIREX_PLUGIN_OLDER
    OpenOlderHelpPage(QStringLiteral("/man/meandr.html"), false);
#else
    OpenHelpPage(QStringLiteral("/man/meandr.html"), QStringLiteral("/zigzag-board-coil.html"));
#endif
}

void ShowPluginForm(TPluginLog* log)
{
    if (PluginForm)
        return;
    RunPluginForm(new TmeandrP, log);
}
