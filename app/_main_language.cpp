// Languages, skins and fonts of the main window: the language and skin menus, the choice of
// both at start and at run time, the translation of the window's fixed texts, and the window
// messages through which the options window has the fonts and the skin switch applied.
#include "app/_main.h"

#include "app/GetSystemLanguage.h"
#include "platform/FileNames.h"
#include "platform/TAtomTable.h"
#include "platform/TIniFile.h"
#include "platform/TLanguageLoader.h"
#include "platform/TMessages.h"
#include "platform/TRadioGroup.h"
#include "platform/TRichEdit.h"
#include "platform/TSkinManager.h"
#include "platform/TXPBar.h"
#include "shared/NumEditX.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

// Holds the text put into the global atom table, which may be shorter than Lang because it is cut
// to MaxAtomName. It is kept apart from Lang so that the old atom can still be found after Lang
// has taken the new language.
QString AtomName;

// A function object rather than a plain method, so it can be replaced at run time. The program is
// started detached because WMSkinChanged ends this process right after the call, and the new one
// must outlive it.
std::function<bool(const QString&)> T_Spirex::StartProgram = [](const QString& program) {
    return QProcess::startDetached(program, {});
};

namespace {

// The files of a folder matching a pattern (letter case aside), by name.
QStringList FilesOf(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// A menu caption without the accelerator sign the menu may have put in.
QString WithoutAmpersand(QString caption)
{
    // Only the first sign is taken out, wherever it stands: "&ENGLISH" and "EN&GLISH" both give
    // "ENGLISH". A caption without one comes back unchanged.
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        caption.remove(amp, 1);
    return caption;
}

// Positions of the language pictures in the main menu's image list.
struct LanguagePicture {
    const char* name;
    int index;
};
// The names are compared with language file names without their extension, letter case aside. The
// positions have gaps (0 to 7, 11 to 14, 17 and 19), which stay empty icons in ImageList1.
const LanguagePicture LanguagePictures[] = {
    {"ENGLISH", 8}, {"RUSSIAN", 9}, {"SERBIAN", 10}, {"FRENCH", 15}, {"SPANISH", 16},
    {"BULGARIAN", 18}, {"POLISH", 20}, {"CROATIAN", 21}, {"HUNGARIAN", 22}, {"MACEDONIAN", 23},
    {"FARSI", 24}, {"CHINESE", 25}, {"TURKISH", 26},
};
// One more than the highest position above, 26. A new picture with a higher position needs this
// raised too, since CreateLanguageMenu writes into a list of exactly this length.
constexpr int ImageListSize = 27;

// Splits the rectangle into equal bands, left to right when vertical, else top to bottom. For
// three colours in a flag 11 high from 2.5, each band is about 3.67 high and they start at 2.5,
// 6.17 and 9.83. A colour given twice in a row makes a band of double size.
void Stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colors, bool vertical)
{
    const int n = static_cast<int>(colors.size());
    int i = 0;
    for (const QColor& c : colors) {
        // The floating-point size is multiplied by i before the division by n. Written as i / n
        // first, the division would be between integers and put every band at the start.
        const QRectF part = vertical ? QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height())
                                     : QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n);
        p.fillRect(part, c);
        ++i;
    }
}

// Ten corners, 36 degrees apart, lie in turn on the outer radius and on 0.42 of it, which gives
// five points. The first angle is -90 degrees, which is straight up because y grows downwards: for
// centre (4, 6) and radius 2.6 the top point is (4, 3.4).
QPolygonF Star(const QPointF& c, qreal outer)
{
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const qreal radius = k % 2 == 0 ? outer : outer * 0.42;
        const qreal angle = -M_PI / 2 + k * M_PI / 5;
        star << QPointF(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
    }
    return star;
}

// A small flag-like picture, 16 x 16 with the flag 16 x 11 in its middle.
QIcon FlagPicture(const QString& language)
{
    // A name that matches no branch below leaves the inside transparent, so the result is just the
    // grey frame.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QRectF r(0, 2.5, 16, 11);
    const QColor white(255, 255, 255);
    if (language == QLatin1String("ENGLISH")) {
        p.fillRect(r, QColor(1, 33, 105));
        p.setRenderHint(QPainter::Antialiasing);
        // The wide diagonal lines reach past the corners they are drawn between; the clip keeps
        // them inside the flag.
        p.setClipRect(r);
        p.setPen(QPen(white, 3));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.setPen(QPen(QColor(200, 16, 46), 1));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        // The upright cross is painted over the diagonals, white first and then a narrower red, so
        // the order of these calls decides what stays visible. Smoothing is off to keep its edges
        // hard.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(6, r.top(), 4, r.height()), white);
        p.fillRect(QRectF(0, 6, 16, 4), white);
        p.fillRect(QRectF(7, r.top(), 2, r.height()), QColor(200, 16, 46));
        p.fillRect(QRectF(0, 7, 16, 2), QColor(200, 16, 46));
    } else if (language == QLatin1String("RUSSIAN")) {
        Stripes(p, r, {white, QColor(0, 57, 166), QColor(213, 43, 30)}, false);
    } else if (language == QLatin1String("SERBIAN")) {
        Stripes(p, r, {QColor(198, 54, 60), QColor(12, 64, 118), white}, false);
    } else if (language == QLatin1String("FRENCH")) {
        Stripes(p, r, {QColor(0, 85, 164), white, QColor(239, 65, 53)}, true);
    } else if (language == QLatin1String("SPANISH")) {
        // The middle colour is given twice: four bands of 2.75 make the centre 5.5 high, half the
        // flag.
        Stripes(p, r, {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)}, false);
    } else if (language == QLatin1String("BULGARIAN")) {
        Stripes(p, r, {white, QColor(0, 150, 110), QColor(214, 38, 18)}, false);
    } else if (language == QLatin1String("POLISH")) {
        Stripes(p, r, {white, QColor(220, 20, 60)}, false);
    } else if (language == QLatin1String("CROATIAN")) {
        Stripes(p, r, {QColor(255, 0, 0), white, QColor(23, 23, 150)}, false);
        // A 3 x 3 chequerboard of one-unit squares; where x + y is even the square is red, so the
        // corners and the centre are red.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                p.fillRect(QRectF(6.5 + x, 5.5 + y, 1, 1), (x + y) % 2 == 0 ? QColor(255, 0, 0) : white);
    } else if (language == QLatin1String("HUNGARIAN")) {
        Stripes(p, r, {QColor(206, 41, 57), white, QColor(71, 112, 80)}, false);
    } else if (language == QLatin1String("MACEDONIAN")) {
        p.fillRect(r, QColor(210, 0, 0));
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c = r.center();
        p.setPen(QPen(QColor(255, 230, 0), 1.2));
        for (int k = 0; k < 8; ++k) {
            const qreal a = k * M_PI / 4;
            p.drawLine(c, QPointF(c.x() + 9 * std::cos(a), c.y() + 9 * std::sin(a)));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 0));
        p.drawEllipse(c, 2.2, 2.2);
    } else if (language == QLatin1String("FARSI")) {
        Stripes(p, r, {QColor(35, 159, 64), white, QColor(218, 0, 0)}, false);
        p.fillRect(QRectF(7, 7, 2, 2), QColor(218, 0, 0));
    } else if (language == QLatin1String("CHINESE")) {
        p.fillRect(r, QColor(222, 41, 16));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 222, 0));
        p.drawPolygon(Star(QPointF(4, 6), 2.6));
    } else if (language == QLatin1String("TURKISH")) {
        p.fillRect(r, QColor(227, 10, 23));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(6, 8), 3.2, 3.2);
        p.setBrush(QColor(227, 10, 23));
        // The crescent is a white disc partly covered by a smaller disc in the background colour,
        // shifted 0.9 to the right. On the left 1.5 of white remains (2.8 to 4.3), while on the
        // right the cover reaches 9.5, past the white edge at 9.2, and opens the shape.
        p.drawEllipse(QPointF(6.9, 8), 2.6, 2.6);
        p.setBrush(white);
        p.drawPolygon(Star(QPointF(10.6, 8), 1.7));
    }
    // The branches leave different pens, brushes and smoothing behind, so all three are set again
    // before the common frame. A one-pixel pen adds a pixel to the size of a drawn rectangle,
    // hence 15 for a picture 16 wide.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 2, 15, 11));
    return QIcon(pm);
}

// A menu item of the language or skin menu: its caption is a file name and is not translated.
// The handler gets the item as it was before the click; the handler ticks it itself.
template <class Handler>
QAction* FileItem(QWidget* owner, QMenu* menu, const QString& name, const QString& caption, Handler handler)
{
    // The owner is the parent because adding an action to a menu does not hand the menu its
    // ownership.
    auto* item = new QAction(caption, owner);
    item->setObjectName(name);
    item->setCheckable(true);
    item->setProperty("noTranslate", true);
    menu->addAction(item);
    QObject::connect(item, &QAction::triggered, owner, [item, handler] {
        // Qt has already flipped the tick of a checkable action when triggered arrives, so this
        // flips it back. Otherwise a newly clicked item would count as ticked, and a handler that
        // stops at the first ticked item could leave the old one ticked as well.
        item->setChecked(!item->isChecked());
        handler(item);
    });
    return item;
}

// Qt's own texts (standard buttons, file dialogs, questions) in the interface language, from the
// translations installed with Qt; a language Qt has none for leaves them English.
void LoadPlatformTranslation(const QString& language)
{
    // The translator belongs to the application object. The guarded pointer turns null when that
    // object deletes it, so a later call makes a new one instead of using a dangling pointer.
    static QPointer<QTranslator> translator;
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    // Taken out before anything else, so that switching to English, or to a language whose file
    // fails to load, does not leave the previous language's texts in place.
    QCoreApplication::removeTranslator(translator);
    const QLocale::Language l = LanguageOfName(language);
    if (l != QLocale::AnyLanguage && l != QLocale::English
        && translator->load(QLocale(l), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

// Font sizes a hand-edited settings file may give are held to sizes a window can use.
int UsableFontSize(int points) { return qBound(6, points, 48); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Skins

void T_Spirex::CreateSkinMenu()
{
    // The first manager carries the chosen skin and is the one switched on and off. The second
    // serves as the name ShowSkin gives the scroll bar while skins are off.
    sSkinManager1 = new TSkinManager(true, this);
    sSkinManager1->setObjectName(QStringLiteral("sSkinManager1"));
    sSkinManager2 = new TSkinManager(false, this);
    sSkinManager2->setObjectName(QStringLiteral("sSkinManager2"));

    // 1, 2. The folder and the saved skin, which must have its file there.
    const QString folder = ProgramFolder + QStringLiteral("Skins");
    sSkinManager1->SetSkinDirectory(folder);
    QString name = SettingsIni->ReadString(QStringLiteral("Skin"), QStringLiteral("Default"), QStringLiteral("Default"));
    // The name is checked before the file test is reached, so a saved text that is not a file name
    // is never joined to the folder. Either failure clears it, which makes the choice below fall
    // to the first skin found.
    if (!ValidFileName(name)
        || !QFileInfo::exists(ExistingFileName(folder + QLatin1Char('/') + name + QStringLiteral(".asz"))))
        name.clear();

    // 3. One item per skin file.
    const QStringList files = FilesOf(folder, QStringLiteral("*.asz"));
    // Object names count from 1 in file name order (Skin1, Skin2 and so on), so the number of a
    // given skin can shift when files are added or removed. Settings therefore store the caption,
    // not the number.
    for (const QString& file : files)
        SkinItems << FileItem(this, Skins1, QStringLiteral("Skin%1").arg(SkinItems.size() + 1),
            QFileInfo(file).completeBaseName(), [this](QAction* item) { SkinItemClick(item); });

    // 4, 5. Without a saved skin the first one; its item ticked.
    if (name.isEmpty() && !SkinItems.isEmpty())
        name = SkinItems.first()->text();
    for (QAction* item : std::as_const(SkinItems))
        if (item->text().compare(name, Qt::CaseInsensitive) == 0) {
            item->setChecked(true);
            break;
        }
    // With no skin file in the folder the name is still empty here. Whether skins are shown at all
    // is decided later, in ShowSkin.
    sSkinManager1->SetSkinName(name);
}

// The bar does not follow the skin manager by itself here: its colours are set again after each
// change of skin or of the active state, so a new place that changes either must call this
// afterwards, not before.
void T_Spirex::SetBarColors()
{
    // The plain look keeps the bar plain too: the skin's colours are made for the skin's text.
    if (sSkinManager1 && sSkinManager1->Active()) {
        JvXPBar1->SetBodyColor(sSkinManager1->ActiveEditColor());
        // The skin supplies one colour for both ends of the gradient, whereas the plain look uses
        // two from the bar's own palette.
        JvXPBar1->SetGradientColors(sSkinManager1->GlobalColor(), sSkinManager1->GlobalColor());
    } else {
        const QPalette plain = JvXPBar1->palette();
        JvXPBar1->SetBodyColor(plain.color(QPalette::Base));
        JvXPBar1->SetGradientColors(plain.color(QPalette::Button), plain.color(QPalette::Midlight));
    }
}

// Needs CreateSkinMenu to have run, since both managers are used without a null test. A missing
// setting counts as off, and the skin menu is then disabled as well.
void T_Spirex::ShowSkin()
{
    const bool on = SettingsIni->ReadBool(QStringLiteral("SaveData"), QStringLiteral("SkinEnable"), false);
    sSkinManager1->SetActive(on);
    // The scroll bar is given the manager's object name, not a pointer, so the names set in
    // CreateSkinMenu must stay as they are.
    sScrollBar1->setProperty("SkinManager", on ? sSkinManager1->objectName() : sSkinManager2->objectName());
    Skins1->menuAction()->setEnabled(on);
    sSkinManager1->BeginUpdate();
    sSkinManager1->UpdateSkin();
    sSkinManager1->EndUpdate();
    SetBarColors();
}

bool T_Spirex::SkinsOn() const { return sSkinManager1 && sSkinManager1->Active(); }

void T_Spirex::SkinItemClick(QAction* Sender)
{
    Guarded([this, Sender] {
        // The old tick goes before the new one is set, so clicking the skin already in use ends
        // with it ticked. Stopping at the first ticked item relies on at most one being ticked.
        for (QAction* item : std::as_const(SkinItems))
            if (item->isChecked()) {
                item->setChecked(false);
                break;
            }
        Sender->setChecked(true);
        const QString name = WithoutAmpersand(Sender->text());
        sSkinManager1->BeginUpdate();
        sSkinManager1->SetSkinName(name);
        sSkinManager1->UpdateSkin();
        sSkinManager1->EndUpdate();
        SetBarColors();
        // Saved after the skin has been applied: if the write is refused, the new skin still stays
        // in use for this run.
        SettingsIni->WriteString(QStringLiteral("Skin"), QStringLiteral("Default"), name);
    });
}

// ---------------------------------------------------------------------------------------------
// Languages

void T_Spirex::SetLanguageImage(QAction* item, const QString& /*name*/)
{
    // The item's caption decides the picture; a language that is not in the table keeps no icon.
    for (const LanguagePicture& picture : LanguagePictures)
        if (item->text().compare(QLatin1String(picture.name), Qt::CaseInsensitive) == 0) {
            item->setIcon(ImageList1.value(picture.index));
            return;
        }
}

void T_Spirex::CreateLanguageMenu()
{
    JvgLanguageLoader1 = std::make_shared<TLanguageLoader>();
    // The log control holds results, not fixed texts of the window, so it is named to the loader
    // as one to leave alone.
    JvgLanguageLoader1->IgnoreList << QStringLiteral("RichEdit1");
    // The list is first filled with empty icons so that pictures can be assigned by position, in
    // any order. A list that already has entries is left as it is.
    if (ImageList1.isEmpty()) {
        for (int i = 0; i < ImageListSize; ++i)
            ImageList1 << QIcon();
        for (const LanguagePicture& picture : LanguagePictures)
            ImageList1[picture.index] = FlagPicture(QLatin1String(picture.name));
    }

    // 1, 2. The folder and one item per language file.
    FLanguageDir = ProgramFolder + QStringLiteral("Language/");
    for (const QString& file : FilesOf(FLanguageDir, QStringLiteral("*.lng"))) {
        QAction* item = FileItem(this, Language1, QStringLiteral("Language%1").arg(LanguageItems.size() + 1),
            QFileInfo(file).completeBaseName(), [this](QAction* clicked) { LanguageItemClick(clicked); });
        SetLanguageImage(item, item->text());
        LanguageItems << item;
    }

    // 3, 4. The saved language, whether or not its file exists. A saved name that is no file
    //       name (one that would lead out of the folder) counts as none.
    Lang = SettingsIni->ReadString(QStringLiteral("Language"), QStringLiteral("Default"), QString());
    if (!ValidFileName(Lang))
        Lang.clear();
    // From here on an empty FLanguageFile means that no language has been settled yet; the later
    // steps test this rather than Lang.
    FLanguageFile.clear();
    if (!Lang.isEmpty())
        FLanguageFile = FLanguageDir + Lang + QStringLiteral(".lng");

    // 5. Else the system's language, when a file has its name.
    if (Lang.isEmpty()) {
        // Lang takes the system's name even when no file matches it. With "GERMAN" and no such
        // item, FLanguageFile stays empty and the next step replaces both with English.
        Lang = GetSystemLanguageName();
        if (!Lang.isEmpty())
            for (QAction* item : std::as_const(LanguageItems))
                if (item->text().compare(Lang, Qt::CaseInsensitive) == 0) {
                    FLanguageFile = FLanguageDir + Lang + QStringLiteral(".lng");
                    break;
                }
    }

    // 6. Else English.
    if (FLanguageFile.isEmpty()) {
        Lang = QStringLiteral("ENGLISH");
        FLanguageFile = FLanguageDir + QStringLiteral("ENGLISH.lng");
    }

    // 7, 8. The atom and the ticked item.
    AtomName = Lang.left(MaxAtomName);
    // Adds the reference that FreeLanguageAtom later gives back; each added name needs one such
    // release.
    GlobalAddAtom(AtomName);
    // A saved language whose file is gone matches no item, so nothing is ticked although Lang
    // keeps the name.
    for (QAction* item : std::as_const(LanguageItems))
        if (item->text().compare(Lang, Qt::CaseInsensitive) == 0) {
            item->setChecked(true);
            break;
        }

    // 9. The choice is kept. A refused write is shown; the creation goes on.
    Guarded([this] { SettingsIni->WriteString(QStringLiteral("Language"), QStringLiteral("Default"), Lang); });
}

void T_Spirex::TranslateWindow()
{
    // The dictionary is read whole when it is set: its strings are loaded with it.
    JvgLanguageLoader1->SetDictionaryFile(ExistingFileName(FLanguageFile));
    // The general pass over the form comes first and TranslateInterface after it, so the texts set
    // there by key have the last word.
    JvgLanguageLoader1->TranslateForm(this);
    TranslateInterface();
    // Qt's texts join only a language whose file is there: a missing file leaves all English.
    LoadPlatformTranslation(JvgLanguageLoader1->Count() > 0 ? Lang : QString());
}

// Looks the atom up by AtomName, so it must be called before that variable takes a new name. If
// the name is not in the table the lookup gives 0 and nothing is deleted.
void T_Spirex::FreeLanguageAtom()
{
    if (const ATOM atom = GlobalFindAtom(AtomName))
        GlobalDeleteAtom(atom);
}

void T_Spirex::LanguageItemClick(QAction* Sender)
{
    TakeTypedValue();
    Guarded([this, Sender] {
        // 1, 2. The log's texts were in the old language: another language clears it.
        for (QAction* item : std::as_const(LanguageItems))
            if (item->isChecked()) {
                item->setChecked(false);
                // Clicking the current language keeps the log and its count, yet the rest still
                // runs, so its dictionary is read again.
                if (item != Sender) {
                    RichEdit1->ClearAll();
                    CalculateCount = 0;
                }
                break;
            }
        Sender->setChecked(true);

        // 3, 4. The name and its atom.
        Lang = WithoutAmpersand(Sender->text());
        // At this point Lang is already the new name while AtomName is still the old one; swapping
        // this with the next line would release the wrong atom.
        FreeLanguageAtom();
        AtomName = Lang.left(MaxAtomName);
        GlobalAddAtom(AtomName);

        // 5, 6. The window in the new language.
        FLanguageFile = FLanguageDir + Lang + QStringLiteral(".lng");
        TranslateWindow();

        // 7. The skin again, repainted.
        sSkinManager1->BeginUpdate();
        sSkinManager1->ReloadPackedSkin();
        sSkinManager1->UpdateSkin(true);
        sSkinManager1->EndUpdate(true);

        // 8, 9.
        ShowActivePage();
        SettingsIni->WriteString(QStringLiteral("Language"), QStringLiteral("Default"), Lang);
    });
}

void T_Spirex::TranslateInterface()
{
    const TLanguageLoader& loader = *JvgLanguageLoader1;
    // Texts are looked up by their English key, not by the caption now shown. This is what lets
    // the window go straight from one language to another, when its captions no longer hold the
    // English words.
    auto T = [&loader](const char* key) { return loader.Translate(QString::fromUtf8(key)); };

    File1->setTitle(T("File"));
    Open1->setText(T("Open"));
    Save1->setText(T("Save"));
    onullinitialdata1->setText(T("To null initial data"));
    Exit1->setText(T("Exit"));
    Customize1->setTitle(T("Customize"));
    Language1->setTitle(T("Language"));
    Skins1->setTitle(T("Skins"));
    Options1->setText(T("Options"));
    Help1->setTitle(T("Help"));
    Content1->setText(T("Content"));
    Help2->setText(T("Help"));
    CheckforPluginUpdate->setText(T("Check for update"));
    About1->setText(T("About"));
    Checkforupdate2->setText(T("Check for update"));

    // Paired with the menu's actions by position. The null entry keeps the later captions in step
    // and leaves the second action untouched, so a change in the menu's order must be made here
    // too.
    const char* const popup[] = {"Copy selected to clipboard", nullptr, "Copy all to clipboard", "Save all to file", "Clear all"};
    const QList<QAction*> popupItems = PopupMenu1 ? PopupMenu1->actions() : QList<QAction*>();
    for (int i = 0; i < 5 && i < popupItems.size(); ++i)
        if (popup[i])
            popupItems[i]->setText(T(popup[i]));

    sPageControl1->setTabText(0, T("Coil"));
    sPageControl1->setTabText(1, T("Inductance"));
    sPageControl1->setTabText(2, T("Contour"));

    JvXPBar1->SetCaption(T("Select the coil form"));
    for (int i = 0; i < 11 && i < JvXPBar1->ItemCount(); ++i)
        JvXPBar1->SetItemCaption(i, T(CoilFormKeys[i]));
    // Takes the caption from the bar, so it must follow the loop that translates the bar's items.
    // An index outside the bar leaves the label as it was.
    if (FormCoil >= 0 && FormCoil < JvXPBar1->ItemCount())
        sLabelFX4->setText(JvXPBar1->ItemCaption(FormCoil));
    sLabelFX1->setText(T("Results"));
    for (QPushButton* b : {sButton1, sButton2})
        if (b)
            b->setText(T("Calculate"));
    sGroupBox2->setTitle(T("Inductance"));

    // The current unit is translated once and given to both labels and the combo box, so that all
    // three show the same text.
    const QString inductance = loader.Translate(InitMeasure.ssInductanceMeasureUnit);
    sLabel16->setText(inductance);
    sLabel29->setText(inductance);
    sComboBox4->setEditText(inductance);
    sLabel30->setText(loader.Translate(InitMeasure.ssCapacityMeasureUnit));

    const char* const hints[] = {"Copy selected to clipboard", "Copy all to clipboard", "Save all to file", "Clear all",
        "Print all", "Help"};
    // Goes with the hints above by position. These buttons are used without a null test, so all
    // six must exist before the first translation.
    QToolButton* const tools[] = {ToolButton1, ToolButton2, ToolButton3, ToolButton4, ToolButton5, ToolButton6};
    for (int i = 0; i < 6; ++i)
        tools[i]->setToolTip(T(hints[i]));
    bSetImage->setToolTip(T("Show images in result"));
    tbAddResult->setToolTip(T("Show additional results for singlelayer coils"));

    for (TRadioGroup* group : {sRadioGroup6, sRadioGroup7})
        if (group) {
            group->setTitle(T("Material of wire"));
            group->SetItems({T("Copper"), T("Silver"), T("Aluminium")});
        }
    for (TNumEditX* edit : {NumEditX1, NumEditX2, NumEditX3, NumEditX4, NumEditX5})
        if (edit)
            edit->setToolTip(T("Click right button to select wire gauge"));
    sLabel29->setToolTip(T("Click for change"));
    sLabel30->setToolTip(T("Click for change"));

    // The keys are read as UTF-8 by T, so the micro sign, U+00B5, must be compiled to UTF-8 bytes
    // to match.
    const char* const inductanceUnits[] = {"nH", "\u00B5H", "mH", "H"};
    // The items are renamed in place instead of being filled in anew, which keeps the selected
    // unit.
    for (int i = 0; i < 4 && i < sComboBox7->count(); ++i)
        sComboBox7->setItemText(i, T(inductanceUnits[i]));
}

// ---------------------------------------------------------------------------------------------
// Fonts and the skin switch

void T_Spirex::WMApplyInterfaceFont(TMessage& /*Message*/)
{
    // The window comes first: its font spreads to the children, and the widgets named below then
    // get theirs explicitly. In the opposite order the window's change would come after theirs.
    QList<QWidget*> targets{this};
    auto add = [&](const QString& name) {
        // A name with no widget is skipped, so gaps in the numbering do no harm.
        if (auto* w = findChild<QWidget*>(name))
            targets << w;
    };
    for (int i = 2; i <= 14; ++i)
        add(QStringLiteral("sLabel%1").arg(i));
    for (int i = 17; i <= 28; ++i)
        add(QStringLiteral("sLabel%1").arg(i));
    add(QStringLiteral("sComboBox1"));
    add(QStringLiteral("sComboBox2"));

    // Size and name together: a font set on the window spreads to all its children, so each
    // widget gets its font once.
    const int size = UsableFontSize(fntSize);
    // Starts from each widget's own font and changes just size and family, so bold or italic stays
    // as it was.
    auto applied = [&](QFont f) {
        f.setPointSize(size);
        f.setFamily(fntFamily);
        return f;
    };
    for (QWidget* w : std::as_const(targets))
        w->setFont(applied(w->font()));
    // The bar keeps separate fonts for its items and its header, which setting widget fonts does
    // not cover.
    JvXPBar1->SetItemFont(applied(JvXPBar1->ItemFont()));
    JvXPBar1->SetHeaderFont(applied(JvXPBar1->HeaderFont()));
    FitInsulationList();
}

void T_Spirex::WMApplyEditFont(TMessage& /*Message*/)
{
    QFont f = RichEdit1->font();
    f.setPointSize(UsableFontSize(fntEditSize));
    f.setFamily(fntEditFamily);
    RichEdit1->setFont(f);
}

void T_Spirex::WMSkinChanged(TMessage& Message)
{
    // Zero means skins off, which takes effect at once and needs no restart. Any other value means
    // on.
    if (Message.WParam == 0) {
        sSkinManager1->BeginUpdate();
        sSkinManager1->SetActive(false);
        sSkinManager1->UpdateSkin();
        sSkinManager1->EndUpdate();
        SetBarColors();
        return;
    }
    // If skins are already on there is nothing to switch, and the restart question is not asked
    // again.
    if (sSkinManager1->Active())
        return;
    sSkinManager1->BeginUpdate();
    sSkinManager1->SetActive(true);
    sSkinManager1->UpdateSkin(true);
    sSkinManager1->EndUpdate(true);
    SetBarColors();
    // Lets the window repaint with the new skin before the question blocks it. Cancelling the
    // question leaves the skin on for this run.
    QCoreApplication::processEvents();
    QMessageBox box(QMessageBox::Question, ApplicationTitle,
        TranslateText(QStringLiteral("Restart required!")) + QStringLiteral("\n\r") + TranslateText(QStringLiteral("Restart now?")),
        QMessageBox::Ok | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Ok)
        return;
    // Closed first: the new program reads what the closing writes.
    if (!close())
        return;
    // Reached only when the window agreed to close; a refused close leaves this program running
    // and starts no second one. The exit call after it just ends the event loop, so control still
    // returns from here.
    StartProgram(QCoreApplication::applicationFilePath());
    QCoreApplication::exit(0);
}

// Takes the three messages WM_USER + 201 to 203 and answers false for the rest, so that the caller
// can handle them. True means the message was one of these, not that its work succeeded.
bool T_Spirex::LanguageMessage(QEvent* event)
{
    const int type = static_cast<int>(event->type());
    if (type < WM_USER + 201 || type > WM_USER + 203)
        return false;
    // The type number alone does not prove the class: another kind of event with the same number
    // gives null here and is passed on.
    auto* message = dynamic_cast<TMessage*>(event);
    if (!message)
        return false;
    Guarded([this, message, type] {
        if (type == WM_USER + 201)
            WMApplyInterfaceFont(*message);
        else if (type == WM_USER + 202)
            WMApplyEditFont(*message);
        else
            WMSkinChanged(*message);
    });
    return true;
}
