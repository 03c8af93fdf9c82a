/*
 * Carries one plug-in window through a run inside the host. The window is constructed first, and
 * FrameCreate opens PluginIni at that point, so that the language, skin, position and saved inputs
 * can be read from it. RunPluginForm then publishes the window and the host's log in globals,
 * shows the window modally, deletes it and empties the shared state. Result lines gather in
 * ResultList until WritePluginBlock copies them to the log. Closing goes through done, which
 * commits the edit being typed in and lets FormClose save inputs and position before the settings
 * are released.
 */
#include "plugins/frame/PluginFrame.h"

#include "engine/FloatToStr.h"
#include "engine/TextTable.h"
#include "platform/FileNames.h"
#include "platform/TSkinManager.h"
#include "shared/GettingFileVersion.h"
#include "shared/HelpPage.h"
#include "shared/NumEditX.h"
#include "shared/PluginResources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QUrl>

#include <cmath>
#include <dlfcn.h>

#ifndef SPIREX_HELP_SITE_EN
#define SPIREX_HELP_SITE_EN ""
#endif
#ifndef SPIREX_HELP_SITE_RU
#define SPIREX_HELP_SITE_RU ""
#endif
#ifndef SPIREX_HELP_SITE_OLDER
#define SPIREX_HELP_SITE_OLDER ""
#endif

QPointer<TPluginForm> PluginForm;
TPluginLog* HostRichEdit = nullptr;
std::unique_ptr<TIniFile> PluginIni;
QString PluginLanguage;
QStringList ResultList;

namespace {

// An object of this library: its address names the library among the loaded modules.
const char kAnchor = 0;

std::unique_ptr<TResourceBlock> Resources;
QHash<int, QString> StringTable;
bool StringTableRead = false;

constexpr int kMaxStringLength = 255;

// The string table "strings", in the text-table format.
void ReadStringTable()
{
    if (StringTableRead)
        return;
    // Set before the parsing, so a library without a usable table is read once and every later
    // lookup simply finds nothing. RunPluginForm clears the flag together with the table.
    StringTableRead = true;
    const QString text = QString::fromUtf8(PluginResources().Data(QStringLiteral("strings")));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without "=" and lines that start with it, since neither has an id. With
        // "12=Length" eq is 2, the id is 12 and the value begins at position 3.
        if (eq <= 0)
            continue;
        bool ok = false;
        const int id = line.left(eq).trimmed().toInt(&ok);
        if (!ok)
            continue;
        QStringView value = QStringView(line).mid(eq + 1);
        if (value.endsWith(QLatin1Char('\r')))
            value.chop(1);
        // The text is unescaped before it is cut, so an escape sequence counts towards the 255 by
        // the characters it yields. When an id occurs twice, the later line replaces the earlier.
        StringTable.insert(id, UnescapeTableText(value).left(kMaxStringLength));
    }
}

// A text of the frame's own, through the window's translator (the host's language file).
QString FrameText(const QString& english)
{
    // PluginForm is set only by RunPluginForm, after the window has been constructed; until then,
    // and after the window is gone, the English text comes back unchanged.
    return PluginForm ? PluginForm->JvgLanguageLoader1.Translate(english) : english;
}

// Neither branch puts a separator before path, so the caller's path has to bring its own. In the
// local case "/opt/spirex/", "Help/en" and "/rod.html" join to "/opt/spirex/Help/en/rod.html",
// which becomes a file URL.
QString HelpUrlText(const char* site, const QString& offlineFolder, const QString& path)
{
    const QString s = QString::fromUtf8(site);
    if (!s.isEmpty())
        return s + path;
    return QUrl::fromLocalFile(HostFolder() + offlineFolder + path).toString();
}

// A skin is a style sheet file "Skins/<name>.asz" of the host; it styles the plug-in window only
// (the host styles its own application when its skins are on).
void ApplySkin(QWidget* window, bool on)
{
    // Stays empty when skins are off, and setting an empty sheet leaves the window with no styling
    // of its own. With skins on, PluginIni must already be open, because the skin's name is read
    // from it without a check.
    QString sheet;
    if (on) {
        TSkinManager skin(false);
        skin.SetSkinDirectory(HostFolder() + QStringLiteral("Skins"));
        skin.SetSkinName(PluginIni->ReadString(QStringLiteral("Skin"), QStringLiteral("Default"), QStringLiteral("Default")));
        sheet = skin.StyleSheet();
    }
    window->setStyleSheet(sheet);
}

} // namespace

QString HostFolder()
{
    QString folder = qEnvironmentVariable("SPIREX_HOST_FOLDER");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Asks the dynamic loader which module contains kAnchor. As the frame is linked statically into
// the plug-in, that is the plug-in's library and not the host program. An empty string means the
// loader could not tell.
QString PluginFileName()
{
    Dl_info info{};
    if (dladdr(&kAnchor, &info) == 0 || info.dli_fname == nullptr)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

// The block is created on first use and kept for the run. RunPluginForm destroys it at the end, so
// the returned reference must not be held beyond that.
const TResourceBlock& PluginResources()
{
    if (!Resources)
        Resources = std::make_unique<TResourceBlock>(ModuleResourceBlock(&kAnchor));
    return *Resources;
}

QImage PluginPicture(const QString& name, const QSize& size)
{
    return PluginResources().Picture(name, size);
}

QString GetResString(int id)
{
    ReadStringTable();
    return StringTable.value(id);
}

// Quote characters only switch the splitting off and on; they stay in the parts. Thus a;"b;c"
// gives the two parts a and "b;c", and an unclosed quote keeps the rest of the text in one part.
// The last part is added even when empty, so the list has at least one element, which GetLangText
// relies on when it takes part 0.
QStringList SplitLangText(const QString& text)
{
    QStringList parts;
    QString part;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char(';') && !quoted) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    parts << part;
    return parts;
}

bool IsRussian()
{
    return PluginLanguage.compare(QLatin1String("RUSSIAN"), Qt::CaseInsensitive) == 0;
}

QString GetLangText(int id)
{
    const QStringList parts = SplitLangText(GetResString(id));
    if (IsRussian() && parts.size() > 1)
        return parts.at(1);
    return parts.at(0);
}

QString FloatText(long double v)
{
    return FloatToStr(v);
}

QString IntText(long long v)
{
    return QString::number(v);
}

void ShowErrorDialog(const QString& text)
{
    QCoreApplication::processEvents();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, PluginForm.data());
    box.exec();
}

void ShowSpirexBox(const QString& text, int icon)
{
    QCoreApplication::processEvents();
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), QStringLiteral("Spirex"), text, QMessageBox::Ok, PluginForm.data());
    box.exec();
}

void OpenHelpPage(const QString& ruPath, const QString& enPath)
{
#ifdef SPIREX_PLUGIN_OLDER
    Q_UNUSED(enPath);
    OpenOlderHelpPage(ruPath, true);
#else
    const bool russian = IsRussian();
    const QString& path = russian ? ruPath : enPath;
    if (path.isEmpty())
        return;
    const QString url = russian ? HelpUrlText(SPIREX_HELP_SITE_RU, QStringLiteral("Help/ru"), path)
                                : HelpUrlText(SPIREX_HELP_SITE_EN, QStringLiteral("Help/en"), path);
    OpenPluginHelp(QUrl(url));
#endif
}

void OpenPluginHelp(const QUrl& page)
{
    OpenHelpUrl(page, PluginForm.data(), QStringLiteral("Spirex"), FrameText(QString::fromLatin1(HelpPageFailedKey)));
}

#ifdef SPIREX_PLUGIN_OLDER
void OpenOlderHelpPage(const QString& path, bool russianOnly)
{
    if (path.isEmpty() || (russianOnly && !IsRussian()))
        return;
    // Shipped beside the program, the older site's pages have a folder of their own: two of
    // them describe the older methods under the same names as the current pages.
    OpenPluginHelp(QUrl(HelpUrlText(SPIREX_HELP_SITE_OLDER, QStringLiteral("Help/older"), path)));
}

void ShowBalloonHint(QWidget* at, const QString& header, const QString& text, int msecs)
{
    // A hint already on screen is left alone, so repeated calls do not restart its time or replace
    // its text.
    if (at == nullptr || QToolTip::isVisible())
        return;
    QString body = text;
    // Line breaks in the text may be carriage returns, while the tool tip breaks lines at line
    // feeds.
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QPoint pos = at->mapToGlobal(QPoint(at->width() / 2, at->height()));
    QToolTip::showText(pos, header + QLatin1Char('\n') + body.trimmed(), at, QRect(), msecs);
}
#endif

QString PluginSeparator()
{
#ifdef SPIREX_PLUGIN_OLDER
    // The older builds wrote the word untranslated, whatever the language.
    const QString word = QStringLiteral("plugin");
#else
    const QString word = FrameText(QStringLiteral("plugin"));
#endif
    return word + QLatin1Char(' ') + QString(71, QLatin1Char('-')) + QLatin1Char('\r');
}

void WritePluginBlock(const QString& caption, const QImage& picture)
{
    // Without a log there is nowhere to write, and ResultList is left as it is.
    if (HostRichEdit == nullptr)
        return;
#ifdef SPIREX_PLUGIN_OLDER
    const bool withPicture = true;
#else
    const bool withPicture = PluginIni && PluginIni->ReadBool(QStringLiteral("SaveData"), QStringLiteral("Print_Image"), false);
#endif
    HostRichEdit->AppendLine(PluginSeparator());
    HostRichEdit->AppendLine(caption + QLatin1Char('\r'));
    if (withPicture)
        HostRichEdit->PasteBitmap(picture);
    HostRichEdit->AppendLines(ResultList);
    // The caret goes to the end before the scroll, because ScrollCaret brings the caret's place
    // into view; in the other order the new block could stay out of sight.
    HostRichEdit->SetSelStart(HostRichEdit->LineIndex(HostRichEdit->LineCount()));
    HostRichEdit->ScrollCaret();
}

// ---------------------------------------------------------------------------------------------

TPluginForm::TPluginForm(const QString& section, const QSize& clientSize)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , FSection(section)
{
    setFixedSize(clientSize);
    sLabelFX1 = new QLabel(this);
    sLabelFX1->setObjectName(QStringLiteral("sLabelFX1"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    sBitBtn1 = new QPushButton(this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setText(QStringLiteral("Exit"));
    sBitBtn2 = new QPushButton(this);
    sBitBtn2->setObjectName(QStringLiteral("sBitBtn2"));
    sBitBtn2->setText(QStringLiteral("Calculate"));
    // Enter in an edit presses no button: the edit's value is committed only when it is left.
    sBitBtn1->setAutoDefault(false);
    sBitBtn2->setAutoDefault(false);
    // The lambda makes a virtual call at the time of the click, so the plug-in's override runs
    // although the connection is made in the base constructor.
    connect(sBitBtn2, &QPushButton::clicked, this, [this] { sBitBtn2Click(); });
    connect(sBitBtn1, &QPushButton::clicked, this, [this] { sBitBtn1Click(); });
}

void TPluginForm::sBitBtn1Click()
{
    reject();
}

TPluginForm::~TPluginForm() = default;

// The order of the steps matters: the language and skin are read from PluginIni, and the
// dictionary must be set before any text is translated. The texts go through JvgLanguageLoader1
// directly, since PluginForm is not yet set while the window is being constructed.
void TPluginForm::FrameCreate()
{
    // 1. The icon, where the library carries one.
    const QImage icon = PluginPicture(QStringLiteral("appicon"));
    if (!icon.isNull())
        setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    // 2. The host's settings file, beside the host program.
    PluginIni = std::make_unique<TIniFile>(HostFolder() + QStringLiteral("Spirex.ini"));
    // 3. The language, and the host's language file for the frame's own texts.
    PluginLanguage = PluginIni->ReadString(QStringLiteral("Language"), QStringLiteral("Default"), QString());
    // The language becomes part of a path, so a value that is not a valid file name sets no
    // dictionary.
    if (ValidFileName(PluginLanguage))
        JvgLanguageLoader1.SetDictionaryFile(
            ExistingFileName(HostFolder() + QStringLiteral("Language/") + PluginLanguage + QStringLiteral(".lng")));
    // 4. The skin; the older builds apply it whatever SkinEnable says, then translate the
    // designed captions (the window's own among them) from the host's language file.
#ifdef SPIREX_PLUGIN_OLDER
    ApplySkin(this, true);
    JvgLanguageLoader1.TranslateForm(this);
    JvgLanguageLoader1.LoadStrings();
    if (!windowTitle().isEmpty())
        setWindowTitle(JvgLanguageLoader1.Translate(windowTitle()));
#else
    ApplySkin(this, PluginIni->ReadBool(QStringLiteral("SaveData"), QStringLiteral("SkinEnable"), false));
    // The captions come from the string table when the window is shown; the designed hints
    // ("Help") have their translations in the language file.
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->toolTip().isEmpty())
            w->setToolTip(JvgLanguageLoader1.Translate(w->toolTip()));
#endif
    // 5. The library's file name.
    sLabelFX1->setText(JvgLanguageLoader1.Translate(QStringLiteral("Plugin file:")) + QLatin1Char(' ')
        + QFileInfo(PluginFileName()).fileName());
    // 6. The result list.
    ResultList.clear();
}

void TPluginForm::PlaceWindow()
{
    QRect host;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The host's main window is found by its class name at run time, so the plug-in needs no
        // declaration of that class.
        if (qstrcmp(w->metaObject()->className(), "T_Spirex") == 0) {
            host = w->frameGeometry();
            break;
        }
    }
    if (host.isNull()) {
        // Run outside the host: the middle of the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        host = QRect(screen.center() - QPoint(width() / 2, height() / 2 + 30), size());
    }
    const QString layout = QStringLiteral("layout");
    const int top = PluginIni ? PluginIni->ReadInteger(layout, FSection + QStringLiteral("_y"), host.top() + 30) : host.top() + 30;
    const int left = PluginIni ? PluginIni->ReadInteger(layout, FSection + QStringLiteral("_x"), host.left()) : host.left();
    move(left, top);
}

void TPluginForm::SetPluginTitle(int textId, const QString& separator)
{
    SetPluginTitleText(GetLangText(textId), separator);
}

void TPluginForm::SetPluginTitleText(const QString& text, const QString& separator)
{
#ifdef SPIREX_PLUGIN_OLDER
    const QString version = GetFileVersionValue(PluginFileName(), QStringLiteral("ProductVersion"));
#else
    const QString version = GetFileVersionString(PluginFileName());
#endif
    setWindowTitle(text + separator + version);
}

void TPluginForm::LoadImage1()
{
    // The picture is requested at the label's present size, so the plug-in has to give Image1 its
    // geometry before this call.
    Image1->setPixmap(QPixmap::fromImage(PluginPicture(QStringLiteral("coil"), Image1->size())));
}

void TPluginForm::BindInput(TNumEditX* edit, const QString& key, long double defaultValue)
{
    // Only the pointer is stored and ownership stays with the edit's parent, so a bound edit must
    // exist for as long as inputs are loaded or saved. Binding the same key twice would make the
    // later edit's value the one that is kept.
    FInputs.push_back({edit, key, defaultValue});
}

void TPluginForm::LoadInputs()
{
    if (!PluginIni)
        return;
    for (const Binding& b : FInputs) {
        const long double v = PluginIni->ReadFloat(FSection, b.key, b.defaultValue);
        // A stored infinity or NaN is replaced by the binding's default, so it never reaches the
        // edit or a calculation through this path.
        b.edit->SetValue(std::isfinite(v) ? v : b.defaultValue);
    }
}

void TPluginForm::SaveInputs()
{
    // Unlike LoadInputs, this does not test PluginIni; FormClose calls it only while the file is
    // open, and another caller must ensure the same.
    for (const Binding& b : FInputs)
        PluginIni->WriteFloat(FSection, b.key, b.edit->Value());
}

void TPluginForm::TakeTypedValue() { TNumEditX::CommitFocusedIn(this); }

void TPluginForm::WriteBlock()
{
    const QPixmap picture = Image1->pixmap();
    WritePluginBlock(windowTitle(), picture.toImage());
}

void TPluginForm::FormClose()
{
    if (PluginIni) {
        try {
            // Groups the inputs and the position into one write that takes effect at Commit. An
            // exception on the way skips Commit, and the batch is already destroyed when the
            // handler shows its box.
            TIniFile::Batch closing(*PluginIni);
            SaveInputs();
            const QString layout = QStringLiteral("layout");
            PluginIni->WriteInteger(layout, FSection + QStringLiteral("_x"), x());
            PluginIni->WriteInteger(layout, FSection + QStringLiteral("_y"), y());
            closing.Commit();
        } catch (const EIniFileException& e) {
            // The window still closes; the file keeps what it had.
            ShowErrorDialog(e.Message());
        }
    }
    // Placed after the try block so that the settings are released even when saving failed. Code
    // that runs later in the closing must expect PluginIni to be null.
    PluginIni.reset();
    ResultList.clear();
}

void TPluginForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps FormShow from running again over what the user has typed.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TPluginForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (FCancelButton && FCancelButton->isVisible() && FCancelButton->isEnabled())
            FCancelButton->click();
        // The key is accepted even when no button was pressed, because QDialog would otherwise
        // take Escape as a reject and close the window.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPluginForm::done(int result)
{
    if (!FClosed) {
        // Set before the work starts, since FormClose may open an error box that processes events;
        // a second close arriving then must not save again with PluginIni in use or already
        // released.
        FClosed = true;
        // Has to come before FormClose, which saves the edits' committed values; text still being
        // typed would otherwise be lost.
        TakeTypedValue();
        FormClose();
    }
    QDialog::done(result);
}

// Takes ownership of form, which must be allocated with new and already constructed. The call
// returns only after the window has closed, and both form and log are then forgotten here.
void RunPluginForm(TPluginForm* form, TPluginLog* log)
{
    PluginForm = form;
    HostRichEdit = log;
    form->exec();
    delete form;
    PluginForm = nullptr;
    HostRichEdit = nullptr;
    // FormClose normally did this already, but it is virtual and an override need not call the
    // base, so the state is emptied here as well.
    PluginIni.reset();
    ResultList.clear();
    Resources.reset();
    StringTable.clear();
    // Without this reset a second run in the same loaded library would find the table empty, take
    // it as read and show no texts.
    StringTableRead = false;
}
