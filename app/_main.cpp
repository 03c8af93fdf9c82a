#include "app/_main.h"
#include "app/_main_units.h"
#include "engine/_coil_form.h"

#include "app/_AboutWnd.h"
#include "app/_Options.h"
#include "platform/ResourceModule.h"
#include "platform/TLanguageLoader.h"
#include "platform/TMessages.h"
#include "platform/TIniFile.h"
#include "platform/TRadioGroup.h"
#include "platform/TRichEdit.h"
#include "platform/TXPBar.h"
#include "shared/AppIcon.h"
#include "shared/GettingFileVersion.h"
#include "shared/NumEditX.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <stdexcept>

QString ApplicationTitle;

const char* const T_Spirex::CoilFormKeys[11] = {
    "One turn loop coil",
    "One-layer coil a turn to a turn",
    "One-layer coil with step",
    "One-layer with step not the cyrcular",
    "Multilayer coil",
    "Toroidal-shaped one-layer coil",
    "Coil on a ferrite ring",
    "Coil in the pot core",
    "Flat coil on PCB with square turns",
    "Flat coil on PCB with spiral turns",
    "Single straight conductor  on PCB",
};
T_Spirex* _Spirex = nullptr;

void ApplicationShowException(const QString& message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, text, QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}

namespace {


constexpr int DefaultAccuracy = 3;
constexpr int MaxAccuracy = 8; // the options window offers 0 to 8 decimals



// Left column and tab panel widths, as designed.
constexpr int LeftColumnWidth = 258;
constexpr int TabPanelWidth = 420;
constexpr int PictureSize = 256;
constexpr int NamePanelHeight = 128;
constexpr int ScrollBarWidth = 18;
constexpr int ScrolledBarNarrowing = 17;
constexpr int FittedBarTop = 5;
constexpr double ScrollStepPixels = 2.4;

QFrame* NewPanel(QWidget* parent, const char* name, QFrame::Shape shape = QFrame::NoFrame)
{
    auto* p = new QFrame(parent);
    p->setObjectName(QLatin1String(name));
    p->setFrameShape(shape);
    return p;
}

QToolButton* NewUnitButton(QWidget* parent, const char* name, const QString& caption, bool flat)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setAutoRaise(flat);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setArrowType(Qt::NoArrow);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QComboBox* NewUnitCombo(QWidget* parent, const char* name, const QRect& over)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(over);
    c->hide();
    return c;
}

TNumEditX* NewNumEdit(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* e = new TNumEditX(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(geometry);
    return e;
}

// Small glyphs for the log toolbar, drawn rather than shipped.
enum class Glyph { CopySelected, CopyAll, Save, Clear, Print, Help, Image, AddResult };

QIcon GlyphIcon(Glyph g, const QColor& ink)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.4));
    p.setBrush(Qt::NoBrush);
    switch (g) {
    case Glyph::CopySelected:
    case Glyph::CopyAll:
        p.drawRect(QRectF(3.5, 2.5, 9, 11));
        // The front sheet hides the back one; its lines need the opposite lightness to the ink.
        p.setBrush(ink.lightness() > 128 ? ink.darker(400) : QColor(255, 255, 255));
        p.drawRect(QRectF(7.5, 6.5, 9, 11));
        if (g == Glyph::CopyAll)
            for (int y = 9; y <= 15; y += 3)
                p.drawLine(QPointF(9.5, y), QPointF(14.5, y));
        else
            p.drawLine(QPointF(9.5, 12), QPointF(14.5, 12));
        break;
    case Glyph::Save:
        p.drawRect(QRectF(3.5, 3.5, 13, 13));
        p.drawRect(QRectF(6.5, 3.5, 7, 5));
        p.drawRect(QRectF(6.5, 11.5, 7, 5));
        break;
    case Glyph::Clear:
        p.setPen(QPen(QColor(190, 30, 30), 2));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
        break;
    case Glyph::Print:
        p.drawRect(QRectF(6.5, 2.5, 7, 5));
        p.drawRect(QRectF(2.5, 7.5, 15, 7));
        p.drawRect(QRectF(6.5, 12.5, 7, 5));
        break;
    case Glyph::Help: {
        p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
        QFont f;
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(2.5, 2.5, 15, 15), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Glyph::Image: {
        p.drawRect(QRectF(2.5, 4.5, 15, 11));
        QPainterPath hills;
        hills.moveTo(3, 15);
        hills.lineTo(8, 9);
        hills.lineTo(11, 12);
        hills.lineTo(13, 10);
        hills.lineTo(17, 15);
        p.drawPath(hills);
        p.drawEllipse(QRectF(12, 6, 2.5, 2.5));
        break;
    }
    case Glyph::AddResult:
        p.drawRect(QRectF(3.5, 2.5, 11, 15));
        p.setPen(QPen(QColor(30, 130, 30), 2));
        p.drawLine(QPointF(13, 9), QPointF(13, 17));
        p.drawLine(QPointF(9, 13), QPointF(17, 13));
        break;
    }
    return QIcon(pm);
}

// A log-toolbar button whose glyph is drawn in the button's text colour, and drawn again when a
// skin changes that colour: black glyphs would vanish on a dark skin.
class TGlyphButton : public QToolButton {
public:
    TGlyphButton(Glyph glyph, QWidget* parent)
        : QToolButton(parent), FGlyph(glyph)
    {
        Ink();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
            Ink();
        QToolButton::changeEvent(event);
    }

private:
    void Ink() { setIcon(GlyphIcon(FGlyph, palette().color(QPalette::ButtonText))); }

    Glyph FGlyph;
};

// A window placed for a larger screen (the first start's minimum size on a small screen, a
// layout saved on another screen) is moved, and shrunk where it must be, into the work area of
// the screen it stands on, so that none of it is out of reach.
void KeepOnScreen(QWidget* window)
{
    const QRect placed(window->pos(), window->size());
    const QScreen* screen = QGuiApplication::screenAt(placed.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect work = screen->availableGeometry();
    const QSize size = placed.size().boundedTo(work.size());
    window->setMinimumSize(window->minimumSize().boundedTo(size));
    window->resize(size);
    window->move(std::clamp(placed.x(), work.left(), work.right() + 1 - size.width()),
        std::clamp(placed.y(), work.top(), work.bottom() + 1 - size.height()));
}

} // namespace

T_Spirex::T_Spirex(QWidget* parent)
    : QMainWindow(parent)
{
    _Spirex = this;
    setObjectName(QStringLiteral("_Spirex"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    setFont(f);
    setMinimumSize(995, 560);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    CreateMenu();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
    client->installEventFilter(this);
    CreateLeftColumn();
    CreateTabs();
    CreateLog();
    CreateCoilTab();
    CreateInductanceTab();
    CreateCorePanel();
    CreateLogCommands();
    CreateUpdateHelpCommands(); // [update checks, help pages, saved logs]

    Guarded([this] { FormCreate(); });
}

T_Spirex::~T_Spirex()
{
    AbandonCalculation();
    WaitForUpdateCheck(); // [update checks] the settings object outlives a running check
    FormDestroy();
    if (_Spirex == this)
        _Spirex = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Construction of the window's controls

void T_Spirex::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    auto item = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setParent(this);
        return a;
    };
    auto separator = [this](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QLatin1String(name));
        a->setParent(this);
        return a;
    };
    auto submenu = [this](QWidget* owner, const char* name, const QString& caption) {
        auto* m = new QMenu(caption, this);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Item"));
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            bar->addMenu(m);
        else
            static_cast<QMenu*>(owner)->addMenu(m);
        return m;
    };

    File1 = submenu(MainMenu1, "File1", QStringLiteral("File"));
    Open1 = item(File1, "Open1", QStringLiteral("Open"));
    Save1 = item(File1, "Save1", QStringLiteral("Save"));
    onullinitialdata1 = item(File1, "onullinitialdata1", QStringLiteral("To null initial data"));
    N1 = separator(File1, "N1");
    Exit1 = item(File1, "Exit1", QStringLiteral("Exit"));

    Customize1 = submenu(MainMenu1, "Customize1", QStringLiteral("Customize"));
    Language1 = submenu(Customize1, "Language1", QStringLiteral("Language"));
    Skins1 = submenu(Customize1, "Skins1", QStringLiteral("Skins"));
    N2 = separator(Customize1, "N2");
    Options1 = item(Customize1, "Options1", QStringLiteral("Options"));

    Help1 = submenu(MainMenu1, "Help1", QStringLiteral("Help"));
    Content1 = item(Help1, "Content1", QStringLiteral("Content"));
    Help2 = item(Help1, "Help2", QStringLiteral("Help"));
    Help2->setShortcut(QKeySequence(Qt::Key_F1));
    About1 = item(Help1, "About1", QStringLiteral("About"));
    N4 = separator(Help1, "N4");
    Checkforupdate2 = item(Help1, "Checkforupdate2", QStringLiteral("Check for update"));

    Plugins1 = submenu(MainMenu1, "Plugins1", QStringLiteral("Plugins"));
    CheckforPluginUpdate = item(Plugins1, "CheckforPluginUpdate", QStringLiteral("Check for update"));
    N5 = separator(Plugins1, "N5");

    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
    connect(Options1, &QAction::triggered, this, [this] { Options1Click(); });
    connect(About1, &QAction::triggered, this, [this] { About1Click(); });
}

void T_Spirex::CreateLeftColumn()
{
    sPanel1 = NewPanel(centralWidget(), "sPanel1");

    sPanel3 = NewPanel(sPanel1, "sPanel3");
    Image1 = new QLabel(sPanel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    Image1->setGeometry(0, 0, PictureSize, PictureSize);

    sPanel7 = NewPanel(sPanel1, "sPanel7");
    sLabelFX4 = new QLabel(sPanel7);
    sLabelFX4->setObjectName(QStringLiteral("sLabelFX4"));
    sLabelFX4->setAlignment(Qt::AlignCenter);
    sLabelFX4->setWordWrap(true);
    QFont nameFont = sLabelFX4->font();
    nameFont.setBold(true);
    sLabelFX4->setFont(nameFont);
    sLabelFX4->setGeometry(0, 0, PictureSize, 41);

    sGroupBox2 = new QGroupBox(QStringLiteral("Inductance"), sPanel7);
    sGroupBox2->setObjectName(QStringLiteral("sGroupBox2"));
    sGroupBox2->setGeometry(0, 45, PictureSize, 75);
    NumEditX8 = NewNumEdit(sGroupBox2, "NumEditX8", QRect(16, 32, 129, 24));
    const QRect unitPlace(152, 32, 70, 24);
    sLabel16 = NewUnitButton(sGroupBox2, "sLabel16", QStringLiteral("\u00B5H"), false);
    sLabel16->setGeometry(unitPlace);
    sComboBox7 = NewUnitCombo(sGroupBox2, "sComboBox7", unitPlace);

    sPanel8 = NewPanel(sPanel1, "sPanel8");
    sPanel8->installEventFilter(this);
    JvXPBar1 = new TXPBar(sPanel8);
    JvXPBar1->setObjectName(QStringLiteral("JvXPBar1"));
    JvXPBar1->SetCaption(QStringLiteral("Select the coil form"));
    for (const char* caption : CoilFormKeys)
        JvXPBar1->AddItem(QString::fromUtf8(caption));
    JvXPBar1->SetCollapsed(true);
    JvXPBar1->setGeometry(0, FittedBarTop, PictureSize, JvXPBar1->ContentHeight());

    sScrollBar1 = new QScrollBar(Qt::Vertical, sPanel8);
    sScrollBar1->setObjectName(QStringLiteral("sScrollBar1"));
    sScrollBar1->setRange(0, 100);
    sScrollBar1->setSingleStep(1);
    sScrollBar1->setPageStep(10);
    sScrollBar1->hide();

    connect(JvXPBar1, &TXPBar::ItemClick, this, [this](int index) { JvXPBar1ItemClick(index); });
    connect(JvXPBar1, &TXPBar::MouseDown, this, [this] { JvXPBar1MouseDown(); });
    connect(JvXPBar1, &TXPBar::MouseEnter, this, [this] { JvXPBar1MouseEnter(); });
    connect(JvXPBar1, &TXPBar::MouseLeave, this, [this] { JvXPBar1MouseLeave(); });
    connect(JvXPBar1, &TXPBar::AfterCollapsedChange, this, [this] { JvXPBar1AfterCollapsedChange(); });
    connect(sScrollBar1, &QScrollBar::valueChanged, this, [this] { sScrollBar1Change(); });
}

void T_Spirex::CreateTabs()
{
    sPanel2 = NewPanel(centralWidget(), "sPanel2");
    sPageControl1 = new QTabWidget(sPanel2);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));

    auto page = [this](const char* sheet, const char* panel, const QString& caption, QFrame*& body) {
        auto* tab = new QWidget;
        tab->setObjectName(QLatin1String(sheet));
        auto* box = new QHBoxLayout(tab);
        box->setContentsMargins(0, 0, 0, 0);
        body = NewPanel(tab, panel);
        box->addWidget(body);
        sPageControl1->addTab(tab, caption);
        return tab;
    };
    sTabSheet1 = page("sTabSheet1", "sPanel4", QStringLiteral("Coil"), sPanel4);
    sTabSheet2 = page("sTabSheet2", "sPanel11", QStringLiteral("Inductance"), sPanel11);
    sTabSheet3 = page("sTabSheet3", "sPanel12", QStringLiteral("Contur"), sPanel12);
    connect(sPageControl1, &QTabWidget::currentChanged, this, [this] { sPageControl1Change(); });

    // Tab "Coil": the insulation list and the standard-core panel, which the page refresh and the
    // settings use before the panel builder shows them.
    sComboBox2 = new QComboBox(sPanel4);
    sComboBox2->setObjectName(QStringLiteral("sComboBox2"));
    sComboBox2->addItems({QStringLiteral("Manual"), QStringLiteral("\u041F\u042D\u0412-1"),
        QStringLiteral("\u041F\u042D\u0412-2"), QStringLiteral("\u041F\u042D\u041B"),
        QStringLiteral("\u041F\u042D\u0422\u0412")});
    sComboBox2->setGeometry(258, 124, 71, 24);
    // Its size follows the items: a new language renames them ("Manual").
    sComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sComboBox2->hide();
    sPanel9 = NewPanel(sPanel4, "sPanel9", QFrame::StyledPanel);
    sPanel9->setGeometry(0, 0, 380, 300);
    sPanel9->hide();

    // Tab "Contur": the arrangement group and the three unit pairs.
    sRadioGroup5 = new TRadioGroup(sPanel12);
    sRadioGroup5->setObjectName(QStringLiteral("sRadioGroup5"));
    sRadioGroup5->setGeometry(52, 9, 301, 118);
    sGroupBox3 = new QGroupBox(sPanel12);
    sGroupBox3->setObjectName(QStringLiteral("sGroupBox3"));
    sGroupBox3->setGeometry(52, 133, 301, 164);
    sGroupBox4 = new QGroupBox(QStringLiteral("Inductance:"), sGroupBox3);
    sGroupBox4->setObjectName(QStringLiteral("sGroupBox4"));
    sGroupBox4->setGeometry(14, 18, 273, 63);
    sGroupBox5 = new QGroupBox(QStringLiteral("Capacity:"), sGroupBox3);
    sGroupBox5->setObjectName(QStringLiteral("sGroupBox5"));
    sGroupBox5->setGeometry(14, 90, 273, 62);
    NumEditX15 = NewNumEdit(sGroupBox4, "NumEditX15", QRect(12, 26, 129, 24));
    NumEditX16 = NewNumEdit(sGroupBox5, "NumEditX16", QRect(12, 26, 129, 24));
    const QRect lcUnit(152, 26, 80, 24);
    sLabel29 = NewUnitButton(sGroupBox4, "sLabel29", QStringLiteral("\u00B5H"), true);
    sLabel29->setGeometry(lcUnit);
    sComboBox4 = NewUnitCombo(sGroupBox4, "sComboBox4", lcUnit);
    sLabel30 = NewUnitButton(sGroupBox5, "sLabel30", QStringLiteral("pF"), true);
    sLabel30->setGeometry(lcUnit);
    sComboBox5 = NewUnitCombo(sGroupBox5, "sComboBox5", lcUnit);
    sBitBtn1 = new QPushButton(sPanel12);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setGeometry(52, 311, 191, 39);
    sBitBtn1->setLayoutDirection(Qt::RightToLeft); // picture at the right of the caption
    const QRect resultUnit(249, 318, 80, 24);
    sLabel31 = NewUnitButton(sPanel12, "sLabel31", QStringLiteral("pF"), true);
    sLabel31->setGeometry(resultUnit);
    sComboBox6 = NewUnitCombo(sPanel12, "sComboBox6", resultUnit);
    for (QToolButton* b : {sLabel29, sLabel30, sLabel31})
        b->setToolTip(QStringLiteral("Click for change"));
}

void T_Spirex::CreateLog()
{
    sPanel5 = NewPanel(centralWidget(), "sPanel5");
    sLabelFX1 = new QLabel(QStringLiteral("Results"), sPanel5);
    sLabelFX1->setObjectName(QStringLiteral("sLabelFX1"));
    sLabelFX1->setAlignment(Qt::AlignCenter);
    QFont titleFont = sLabelFX1->font();
    titleFont.setBold(true);
    sLabelFX1->setFont(titleFont);

    ToolBar1 = NewPanel(sPanel5, "ToolBar1");
    auto* row = new QHBoxLayout(ToolBar1);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    auto tool = [&](const char* name, const QString& hint, Glyph glyph, bool enabled, bool checkable) {
        QToolButton* b = new TGlyphButton(glyph, ToolBar1);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        b->setCheckable(checkable);
        b->setEnabled(enabled);
        row->addWidget(b);
        return b;
    };
    ToolButton1 = tool("ToolButton1", QStringLiteral("Copy selected to clipboard"), Glyph::CopySelected, false, false);
    ToolButton2 = tool("ToolButton2", QStringLiteral("Copy all to clipboard"), Glyph::CopyAll, false, false);
    ToolButton3 = tool("ToolButton3", QStringLiteral("Save all to file"), Glyph::Save, false, false);
    ToolButton4 = tool("ToolButton4", QStringLiteral("Clear all"), Glyph::Clear, false, false);
    ToolButton5 = tool("ToolButton5", QStringLiteral("Print all"), Glyph::Print, false, false);
    ToolButton6 = tool("ToolButton6", QStringLiteral("Help"), Glyph::Help, true, false);
    auto* gap = new QFrame(ToolBar1);
    gap->setFrameShape(QFrame::VLine);
    gap->setFrameShadow(QFrame::Sunken);
    row->addWidget(gap);
    bSetImage = tool("bSetImage", QStringLiteral("Show images in result"), Glyph::Image, true, true);
    tbAddResult = tool("tbAddResult", QStringLiteral("Show additional results for singlelayer coils"),
        Glyph::AddResult, false, true);
    row->addStretch(1);

    RichEdit1 = new TRichEdit(sPanel5);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
}

// Places the three columns and the parts of the left column; the builders of the tab panels
// place their own controls.
void T_Spirex::LayoutPanels()
{
    const QSize client = centralWidget()->size();
    const int h = client.height();
    sPanel1->setGeometry(0, 0, LeftColumnWidth, h);
    sPanel3->setGeometry(1, 1, PictureSize, PictureSize);
    sPanel7->setGeometry(1, 1 + PictureSize, PictureSize, NamePanelHeight);
    const int barPanelTop = 1 + PictureSize + NamePanelHeight;
    sPanel8->setGeometry(1, barPanelTop, PictureSize, qMax(0, h - barPanelTop - 1));

    sPanel2->setGeometry(LeftColumnWidth, 0, TabPanelWidth, h);
    sPageControl1->setGeometry(2, 2, TabPanelWidth - 4, qMax(0, h - 4));

    const int logLeft = LeftColumnWidth + TabPanelWidth;
    const int logWidth = qMax(0, client.width() - logLeft);
    sPanel5->setGeometry(logLeft, 0, logWidth, h);
    sLabelFX1->setGeometry(0, 2, logWidth, 22);
    ToolBar1->setGeometry(0, 24, logWidth, 30);
    RichEdit1->setGeometry(2, 56, qMax(0, logWidth - 4), qMax(0, h - 58));
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void T_Spirex::FormCreate()
{
    // 1. The settings file, open until the window is closed.
    SettingsIni = std::make_unique<TIniFile>(ProgramFolder + QStringLiteral("Spirex.ini"));
    // The creation's writes reach the file together, once: a large file is not rewritten for each.
    TIniFile::Batch creation(*SettingsIni);

    // 2. Title from the program file's version: "Spirex v" + major + "." + minor. A version with
    //    fewer parts shows what it has.
    const QStringList version = GetFileVersionString(QCoreApplication::applicationFilePath())
                                    .split(QLatin1Char('.'), Qt::SkipEmptyParts);
    ApplicationTitle = QStringLiteral("Spirex");
    if (!version.isEmpty())
        ApplicationTitle += QStringLiteral(" v") + version.mid(0, 2).join(QLatin1Char('.'));
    setWindowTitle(ApplicationTitle);
    // The application's icon is the coil; every window without its own (the wait, options and
    // about windows, the plug-ins' windows) shows it too.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(SpirexIcon());
    setWindowIcon(QApplication::windowIcon());

    // 3. The resource module.
    hDLL = LoadResourceModule(ProgramFolder + QStringLiteral("Spirex.rcc"));

    // 4. Skins: folder, saved skin, skin menu, ticked item. [languages, skins and fonts]
    CreateSkinMenu();

    // 5. Languages: language menu, system language, atom, ticked item, saved choice.
    CreateLanguageMenu();

    // 6. Units of measure.
    LoadMeasureUnits();

    // 7. Translation of the window and TranslateInterface. [languages, skins and fonts]
    TranslateWindow();

    // 8. First start.
    if (!SettingsIni->ReadDate(QStringLiteral("FirstStart"), QStringLiteral("LastUpdated"), QDate()).isValid())
        Guarded([this] {
            SettingsIni->WriteDate(QStringLiteral("FirstStart"), QStringLiteral("FirstStart"), QDate::currentDate());
        });

    // 9. The plug-in folder, then the plug-in scan.
    QDir().mkpath(ProgramFolder + QStringLiteral("Plugins"));
    ScanPlugins(); // plug-in host
    // The window was translated before the plug-ins were listed: their names follow now.
    JvgLanguageLoader1->TranslateForm(Plugins1);

    // 10. Wire sizes as gauges.
    IsAWG = SettingsIni->ReadInteger(QStringLiteral("SaveData"), QStringLiteral("AWG"), 0);

    // 11. The coil-form bar opens and takes its colours from the skin.
    JvXPBar1->SetCollapsed(false);
    SetBarColors();
    creation.Commit();
}

void T_Spirex::setVisible(bool visible)
{
    if (visible && !FShown && !isVisible()) {
        FShown = true;
        Guarded([this] { FormShow(); });
    }
    QMainWindow::setVisible(visible);
}

void T_Spirex::FormShow()
{
    TIniFile::Batch showing(*SettingsIni);
    // 1. Placement.
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const int right = work.x() + work.width();
    const int bottom = work.y() + work.height();
    const QString layout = QStringLiteral("layout");
    if (!SettingsIni->SectionExists(layout) || SettingsIni->ReadSection(layout).isEmpty()) {
        const int left = right / 10 + work.left();
        const int top = bottom / 10 + work.top();
        move(left, top);
        resize(right - 2 * left, bottom - 2 * top);
    } else if (SettingsIni->ReadBool(layout, QStringLiteral("wState"), false)) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        move(SettingsIni->ReadInteger(layout, QStringLiteral("x"), 10),
            SettingsIni->ReadInteger(layout, QStringLiteral("y"), 10));
        resize(SettingsIni->ReadInteger(layout, QStringLiteral("width"), 500),
            SettingsIni->ReadInteger(layout, QStringLiteral("height"), 200));
    }
    if (!isMaximized())
        KeepOnScreen(this);

    // 2. Additional results only for the single-layer forms.
    tbAddResult->setEnabled(coilform::IsSingleLayer(FormCoil));

    // 3. The log toggles. A missing key is written as its toggle shows it: the plug-ins read it
    // with another default.
    const QString save = QStringLiteral("SaveData");
    bSetImage->setChecked(SettingsIni->ReadBool(save, QStringLiteral("Print_Image"), true));
    tbAddResult->setChecked(SettingsIni->ReadBool(save, QStringLiteral("Add_Result"), true));
    for (const QString& key : {QStringLiteral("Print_Image"), QStringLiteral("Add_Result")})
        if (!SettingsIni->ValueExists(save, key))
            SettingsIni->WriteBool(save, key, true);

    // 4.
    Content1->setVisible(false);

    // 5. Fonts, applied by the window's own messages. [languages, skins and fonts]
    fntSize = SettingsIni->ReadInteger(save, QStringLiteral("Font"), 8);
    fntFamily = SettingsIni->ReadString(save, QStringLiteral("FontName"), QStringLiteral("Tahoma"));
    fntEditSize = SettingsIni->ReadInteger(save, QStringLiteral("FontEdit"), 8);
    fntEditFamily = SettingsIni->ReadString(save, QStringLiteral("FontEditName"), QStringLiteral("Tahoma"));
    SendMessage(this, WM_USER + 201, 0, 0);
    SendMessage(this, WM_USER + 202, 0, 0);

    // 6. Skins on or off by [SaveData] SkinEnable, then the skin refresh.
    ShowSkin();

    // 7. The saved inputs, the insulation type among them, and the active page.
    LoadInputData();
    sComboBox2->setCurrentIndex(d.w_type);
    RememberSavedSuggestions();
    ShowActivePage();
    showing.Commit();
}

bool T_Spirex::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    if (LanguageMessage(event)) // WM_USER+201..203 [languages, skins and fonts]
        return true;
    return QMainWindow::event(event);
}

void T_Spirex::FormActivate()
{
    StartAutomaticUpdateCheck(); // [update checks]
}

void T_Spirex::closeEvent(QCloseEvent* event)
{
    // Before the closing writes: a report would come after the resource module is released.
    AbandonCalculation();
    TakeTypedValue();
    FormClose();
    QMainWindow::closeEvent(event);
}

void T_Spirex::FormClose()
{
    if (SettingsIni) {
        // A refused write is shown, and the window still closes: the file keeps what it had.
        Guarded([this] {
            TIniFile::Batch closing(*SettingsIni);
            const QString save = QStringLiteral("SaveData");
            SettingsIni->WriteBool(QStringLiteral("layout"), QStringLiteral("wState"), isMaximized());
            SettingsIni->WriteInteger(save, QStringLiteral("Font"), fntSize);
            SettingsIni->WriteString(save, QStringLiteral("FontName"), fntFamily);
            SettingsIni->WriteInteger(save, QStringLiteral("FontEdit"), fntEditSize);
            SettingsIni->WriteString(save, QStringLiteral("FontEditName"), fntEditFamily);
            SaveInputData();
            closing.Commit();
        });
        WaitForUpdateCheck(); // [update checks]
        SettingsIni.reset();
    }
    FreePluginHandle(); // plug-in host: a library still held is released here
    if (hDLL != 0) {
        FreeResourceModule(hDLL);
        hDLL = 0;
    }
    PluginList.clear();
}

void T_Spirex::FormDestroy()
{
    FreeLanguageAtom(); // [languages, skins and fonts]
    if (hDLL != 0) {
        FreeResourceModule(hDLL);
        hDLL = 0;
    }
}

void T_Spirex::Exit1Click()
{
    // The close button's road, so the closing writes happen once. Closing the window alone may
    // not end the program (another top-level window may stay open), so the loop is told to end.
    if (close())
        QCoreApplication::exit(0);
}

void T_Spirex::About1Click()
{
    // [about window]
    auto* about = new TAboutWnd(this);
    AboutWnd = about;
    about->exec();
    delete about;
    AboutWnd = nullptr;
}

// A menu and the window's close take no focus: a value being typed is taken, as leaving its edit
// would, before anything reads the inputs.
void T_Spirex::TakeTypedValue() { TNumEditX::CommitFocusedIn(this); }

void T_Spirex::Options1Click()
{
    TakeTypedValue();
    auto* dialog = new TfmOptions(this);
    fmOptions = dialog;
    dialog->exec();
    delete dialog;
    fmOptions = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Settings

namespace {

// The [Data] section of the settings file: the inputs of d, in the file's order. LoadInputData and
// SaveInputData walk this one table.
struct DataKey {
    enum Kind { Integer, Number } kind;
    const char* key;
    PackedInt32 TIData::*integer = nullptr;
    Extended TIData::*number = nullptr;
    int integerDefault = 0;
    Extended TIData::*numberDefault = nullptr; // a missing number takes this field's value (read before)
};

constexpr DataKey Int(const char* key, PackedInt32 TIData::*f, int def = 0) { return {DataKey::Integer, key, f, nullptr, def, nullptr}; }
constexpr DataKey Num(const char* key, Extended TIData::*f) { return {DataKey::Number, key, nullptr, f, 0, nullptr}; }

const DataKey DataKeys[] = {
    Int("WireMaterial", &TIData::w_material),
    Int("WireType", &TIData::w_type),
    Num("Frequency", &TIData::Frequency),
    Num("Induct", &TIData::Induct),
    Num("Capacity", &TIData::Capacity),
    Num("D0", &TIData::D0),
    Num("D1", &TIData::D1),
    Num("Dw1", &TIData::Dw1),
    Num("L1", &TIData::L1),
    Num("k1", &TIData::k1),
    // A file without a pitch starts the pitch at the wire diameter, which is read just before.
    DataKey{DataKey::Number, "h1", nullptr, &TIData::h1, 0, &TIData::Dw1},
    Int("n1", &TIData::_n1),
    Num("Dm", &TIData::Dm),
    Num("Dm_l", &TIData::Dm_l),
    Num("Dm_w", &TIData::Dm_w),
    Num("Dm_c", &TIData::Dm_c),
    Num("Rm", &TIData::Rm),
    Num("k", &TIData::k),
    Num("D2o", &TIData::D2_outer),
    Num("D2i", &TIData::D2_inner),
    Num("h2", &TIData::h2),
    Num("m2", &TIData::m2),
    Num("D7_1", &TIData::D7_1),
    Num("D7_2", &TIData::D7_2),
    Num("d7_3", &TIData::d7_3),
    Num("d7_4", &TIData::d7_4),
    Num("h7_1", &TIData::h7_1),
    Num("h7_2", &TIData::h7_2),
    Num("m7", &TIData::m7),
    Num("D8_1", &TIData::D8_1),
    Num("D8_2", &TIData::D8_2),
    Num("D8_s", &TIData::D8_s),
    Num("D8_W", &TIData::D8_W),
    Num("D9_1", &TIData::D9_1),
    Num("D9_2", &TIData::D9_2),
    Num("L10", &TIData::L10),
    Num("b", &TIData::b),
    Num("D_loop", &TIData::D_loop),
    Num("w", &TIData::w),
    Int("w/s", &TIData::ws_ratio, 6),
};

} // namespace

void T_Spirex::LoadInputData()
{
    TIniFile& ini = *SettingsIni;
    const QString save = QStringLiteral("SaveData");
    const QString data = QStringLiteral("Data");

    const int page = ini.ReadInteger(save, QStringLiteral("ActivePage"), 0);
    if (page >= 0 && page <= 2) {
        const QSignalBlocker quiet(sPageControl1);
        sPageControl1->setCurrentIndex(page);
    }

    // A coil form outside the bar (a hand-edited file) is taken as the first one.
    FormCoil = ini.ReadInteger(save, QStringLiteral("FormCoil"), 0);
    if (!coilform::IsForm(FormCoil))
        FormCoil = coilform::Loop;

    for (const DataKey& k : DataKeys) {
        switch (k.kind) {
        case DataKey::Integer: d.*k.integer = ini.ReadInteger(data, QLatin1String(k.key), k.integerDefault); break;
        case DataKey::Number: {
            const long double def = k.numberDefault ? static_cast<long double>(d.*k.numberDefault) : 0.0L;
            // A hand-edited value beyond the number range reads as the default.
            const long double v = ini.ReadFloat(data, QLatin1String(k.key), def);
            d.*k.number = std::isfinite(v) ? v : def;
            break;
        }
        }
    }
}

void T_Spirex::SaveInputData()
{
    TIniFile& ini = *SettingsIni;
    const QString layout = QStringLiteral("layout");
    const QString data = QStringLiteral("Data");

    ini.WriteInteger(layout, QStringLiteral("x"), x());
    ini.WriteInteger(layout, QStringLiteral("y"), y());
    ini.WriteInteger(layout, QStringLiteral("width"), width());
    ini.WriteInteger(layout, QStringLiteral("height"), height());

    for (const DataKey& k : DataKeys) {
        switch (k.kind) {
        case DataKey::Integer:
            if (k.integer == &TIData::w_type) {
                // The insulation type as stored, whatever page (or language) hides the list; one
                // the list has no item for is "Manual". The page follows it, as it always has.
                const int type = d.w_type;
                ini.WriteInteger(data, QLatin1String(k.key), type >= 0 && type < sComboBox2->count() ? type : 0);
                ini.WriteInteger(QStringLiteral("SaveData"), QStringLiteral("ActivePage"), sPageControl1->currentIndex());
            } else {
                ini.WriteInteger(data, QLatin1String(k.key), d.*k.integer);
            }
            break;
        case DataKey::Number: ini.WriteFloat(data, QLatin1String(k.key), d.*k.number); break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Units of measure

void T_Spirex::LoadMeasureUnits()
{
    const QString measurement = QStringLiteral("Measurement");

    using namespace units;
    for (const UnitQuantity* q : AllQuantities()) {
        const QStringList items = UnitList(q->listId);
        const QString value = SettingsIni->ReadString(measurement, QLatin1String(q->key), QString::fromUtf8(q->defaultUnit));
        // The name stays as the settings and the lists spell it: each place that shows it
        // translates it into the language of that moment.
        InitMeasure.*(q->name) = ShortUnitName(value);
        qsizetype pos = -1;
        for (qsizetype i = 0; i < items.size() && pos < 0; ++i)
            if (SameTextAscii(items[i], value))
                pos = i;
        if (const std::optional<long double> multiplier = q->MultiplierAt(pos)) {
            InitMeasure.*(q->multiplier) = *multiplier;
        } else if (InitMeasure.*(q->multiplier) == 0.0L) {
            // No earlier unit to keep: the default unit, name and multiplier, so that no zero
            // multiplier ever reaches a calculation.
            InitMeasure.*(q->name) = ShortUnitName(QString::fromUtf8(q->defaultUnit));
            InitMeasure.*(q->multiplier) = q->multipliers[q->defaultPos];
        }
    }

    // A number of decimals beyond what the options window offers (a hand-edited file) is held
    // to 0 to 8.
    const int accuracy = SettingsIni->ReadInteger(measurement, QStringLiteral("Default_accuracy"), DefaultAccuracy);
    InitMeasure.dwAccuracy = static_cast<uint32_t>(qBound(0, accuracy, MaxAccuracy));
    ShowMeasureUnits();
}

void T_Spirex::ShowMeasureUnits()
{
    using namespace units;
    // Fills a unit drop-down with the translated list and selects the unit in use (the last
    // matching item wins).
    auto fill = [this](QComboBox* combo, const UnitQuantity& q) {
        const QSignalBlocker quiet(combo);
        combo->clear();
        const QStringList items = UnitList(q.listId);
        int selected = -1;
        for (int i = 0; i < items.size(); ++i) {
            combo->addItem(TranslateText(items[i]));
            if (SameTextAscii(items[i], InitMeasure.*(q.name)))
                selected = i;
        }
        if (selected >= 0)
            combo->setCurrentIndex(selected);
    };

    fill(sComboBox7, Inductance);
    sLabel16->setText(TranslateText(InitMeasure.ssInductanceMeasureUnit));

    const int arrangement = sRadioGroup5->ItemIndex();
    if (LcQuantity(arrangement, 0)) {
        const UnitQuantity* const row[3] = {LcQuantity(arrangement, 0), LcQuantity(arrangement, 1), LcQuantity(arrangement, 2)};
        fill(sComboBox4, *row[0]);
        fill(sComboBox5, *row[1]);
        fill(sComboBox6, *row[2]);
        sLabel29->setText(TranslateText(InitMeasure.*(row[0]->name)));
        sLabel30->setText(TranslateText(InitMeasure.*(row[1]->name)));
        sLabel31->setText(TranslateText(InitMeasure.*(row[2]->name)));
    }
}

// ---------------------------------------------------------------------------------------------
// Coil-form bar and pages

QString T_Spirex::CoilFormCaption(int n) const { return JvXPBar1->ItemCaption(n); }

QString T_Spirex::TranslateText(const QString& key) const
{
    return JvgLanguageLoader1 ? JvgLanguageLoader1->Translate(key) : key; // [languages]
}

void T_Spirex::LoadPicture(const QString& name)
{
    const QImage picture = LoadResourcePicture(name, QSize(PictureSize, PictureSize));
    if (picture.isNull())
        throw std::runtime_error(QStringLiteral("Resource %1 not found").arg(name).toStdString());
    Image1->setPixmap(QPixmap::fromImage(picture));
}

void T_Spirex::ShowActivePage()
{
    const int page = sPageControl1->currentIndex();
    if (page == 0 || page == 1) {
        sPanel8->show();
        const int n = coilform::IsForm(FormCoil) ? FormCoil : coilform::Loop;
        LoadPicture(QStringLiteral("COIL%1").arg(n));
        sLabelFX4->setText(CoilFormCaption(n));
        JvXPBar1->SetItemIndex(n);
        if (page == 0) {
            BuildCoilPanel();
            NumEditX8->setFocus();
        } else {
            sPanel9->hide();
            BuildInductancePanel();
        }
        setWindowTitle(ApplicationTitle + QStringLiteral(" \u2014 ") + sLabelFX4->text());
    } else if (page == 2) {
        LoadPicture(QStringLiteral("CONTUR"));
        sPanel9->hide();
        sPanel8->hide();
        BuildCircuitPanel();
        setWindowTitle(ApplicationTitle + QStringLiteral(" \u2014 ") + sPageControl1->tabText(2));
    }
}

void T_Spirex::JvXPBar1ItemClick(int index)
{
    Guarded([this, index] {
        const QString picture = QStringLiteral("COIL%1").arg(index);
        const int position = sScrollBar1->value();
        // The picture first: a form without one changes nothing.
        LoadPicture(picture);
        FormCoil = index;
        SettingsIni->WriteInteger(QStringLiteral("SaveData"), QStringLiteral("FormCoil"), index);
        sLabelFX4->setText(JvXPBar1->ItemCaption(index));
        sScrollBar1->setValue(position);
        ShowActivePage();
    });
}

void T_Spirex::JvXPBar1MouseDown()
{
    formScroll = true;
    if (!JvXPBar1->hasFocus())
        JvXPBar1->setFocus();
}

void T_Spirex::JvXPBar1MouseEnter()
{
    // The edit of the wanted inductance keeps its focus while the mouse passes over the bar.
    if (NumEditX8->hasFocus())
        return;
    formScroll = true;
    if (!JvXPBar1->hasFocus())
        JvXPBar1->setFocus();
}

void T_Spirex::JvXPBar1MouseLeave() { formScroll = false; }

void T_Spirex::sPanel8MouseEnter() { formScroll = true; }

void T_Spirex::sPanel8MouseLeave() { formScroll = false; }

// A bar that fits its panel has no scroll bar and does not move: the wheel would otherwise slide
// it out of sight with nothing on screen to bring it back.
void T_Spirex::FormMouseWheelDown()
{
    if (formScroll && sScrollBar1->isVisibleTo(sPanel8))
        sScrollBar1->setValue(qMin(sScrollBar1->value() + 1, sScrollBar1->maximum()));
}

void T_Spirex::FormMouseWheelUp()
{
    if (formScroll && sScrollBar1->isVisibleTo(sPanel8))
        sScrollBar1->setValue(qMax(sScrollBar1->value() - 1, sScrollBar1->minimum()));
}

void T_Spirex::wheelEvent(QWheelEvent* event)
{
    // The event goes on as it came: the handlers only move the bar.
    const int delta = event->angleDelta().y();
    if (delta < 0)
        FormMouseWheelDown();
    else if (delta > 0)
        FormMouseWheelUp();
    QMainWindow::wheelEvent(event);
}

void T_Spirex::sScrollBar1Change()
{
    const int p = sScrollBar1->value();
    const int top = p >= 1 ? -static_cast<int>(std::lround(p * ScrollStepPixels)) : 0;
    JvXPBar1->move(JvXPBar1->x(), top);
}

void T_Spirex::FormResize()
{
    const int panelWidth = sPanel8->width();
    const int panelHeight = sPanel8->height();
    if (!JvXPBar1->Collapsed() && panelHeight < JvXPBar1->height()) {
        sScrollBar1->setGeometry(panelWidth - ScrollBarWidth, 0, ScrollBarWidth, panelHeight);
        JvXPBar1->resize(panelWidth - ScrolledBarNarrowing, JvXPBar1->height());
        sScrollBar1->show();
    } else {
        JvXPBar1->resize(panelWidth, JvXPBar1->height());
        JvXPBar1->move(JvXPBar1->x(), FittedBarTop);
        sScrollBar1->setValue(0);
        sScrollBar1->hide();
    }
}

void T_Spirex::JvXPBar1AfterCollapsedChange()
{
    sPanel8->update();
    JvXPBar1->update();
    const int panelWidth = sPanel8->width();
    const int panelHeight = sPanel8->height();
    if (!JvXPBar1->Collapsed() && panelHeight <= JvXPBar1->height()) {
        sScrollBar1->setGeometry(panelWidth - ScrollBarWidth, 0, ScrollBarWidth, panelHeight);
        JvXPBar1->resize(panelWidth - ScrolledBarNarrowing, JvXPBar1->height());
        sScrollBar1->show();
    } else {
        JvXPBar1->resize(panelWidth, JvXPBar1->height());
        sScrollBar1->hide();
    }
}

void T_Spirex::sPageControl1Change()
{
    Guarded([this] { ShowActivePage(); });
}

bool T_Spirex::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        LayoutPanels();
        FormResize();
    } else if (watched == sPanel8) {
        if (event->type() == QEvent::Enter)
            sPanel8MouseEnter();
        else if (event->type() == QEvent::Leave)
            sPanel8MouseLeave();
    }
    return QMainWindow::eventFilter(watched, event);
}
