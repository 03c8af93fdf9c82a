#pragma once
// The frame every plug-in window is built on: the run routine that shows the window modally,
// the host's settings file, the two-language texts of the library's string table, the title
// with the library's version, the position beside the host window, the saved inputs, help,
// error boxes, the log block and the closing.
//
// The frame is a static library linked into each plug-in, so every library has its own copy of
// the globals below; they start empty at each load of the library.
//
// Built with SPIREX_PLUGIN_OLDER defined, the frame behaves as the older builds of the
// plug-ins: the window's captions translated from the host's language file, skin always
// applied, ProductVersion in the title, the picture in every block, the older help site.
#include "platform/TIniFile.h"
#include "platform/TLanguageLoader.h"
#include "shared/PluginInterface.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLabel;
class QUrl;
class QPushButton;
class TNumEditX;
class TResourceBlock;
class TPluginForm;

// --- Globals of the library -------------------------------------------------------------------
extern QPointer<TPluginForm> PluginForm;   // the one window of the run
extern TPluginLog* HostRichEdit;           // the log given to the run entry
extern std::unique_ptr<TIniFile> PluginIni; // the settings file, open from creation to closing
extern QString PluginLanguage;             // [Language] Default, read at creation
extern QStringList ResultList;             // the block's result lines, filled by each calculation

// --- Library helpers --------------------------------------------------------------------------

// Folder of the host program, with a trailing separator: the folder of the running program file.
// The environment variable SPIREX_HOST_FOLDER, when set, stands for it (tests run the plug-ins
// from a temporary program folder).
QString HostFolder();
// The library file this frame is linked into (full path).
QString PluginFileName();

// The library's own resources (registered on first use, released when the run ends).
const TResourceBlock& PluginResources();
// A picture of the library's resources ("coil", "help", ...); SVG drawn at `size`.
QImage PluginPicture(const QString& name, const QSize& size = QSize());

// String-table entry id, whole (at most 255 characters); empty when missing.
QString GetResString(int id);
// The entry's text in the current language: split at each ";" outside quote characters, the
// second part when PluginLanguage is "RUSSIAN" (any letter case), otherwise the first. A
// missing entry gives "", a missing Russian part the English one.
QString GetLangText(int id);
// The split used by GetLangText, for tests.
QStringList SplitLangText(const QString& text);
bool IsRussian();

// The number format of log lines (the platform's general float format) and whole numbers.
QString FloatText(long double v);
QString IntText(long long v);

// Error boxes, shown after the pending events have been processed. ShowErrorDialog: the
// message dialog of the error type with one OK button; ShowSpirexBox: the system message box
// with the caption "Spirex" and the given icon (QMessageBox::Critical or ::Warning).
void ShowErrorDialog(const QString& text);
void ShowSpirexBox(const QString& text, int icon);

// Opens a help page in the browser: ruPath on the Russian help site when the language is
// Russian, otherwise enPath on the English one. An empty path opens nothing.
// The older builds know only the older Russian site: ruPath opens there when the language is
// Russian, and nothing opens otherwise (OpenOlderHelpPage for the plug-ins that open it always).
void OpenHelpPage(const QString& ruPath, const QString& enPath);
// Hands a help page to the desktop; when it cannot show it, a box over the window names the page.
void OpenPluginHelp(const QUrl& page);
#ifdef SPIREX_PLUGIN_OLDER
// The page on the older help site; russianOnly: only when the language is Russian.
void OpenOlderHelpPage(const QString& path, bool russianOnly);
// A balloon hint at the control: the header over the text, for msecs; nothing while one shows.
void ShowBalloonHint(QWidget* at, const QString& header, const QString& text, int msecs);
#endif

// Writes one block into HostRichEdit: the separator, the caption, the picture when
// [SaveData] Print_Image is true, the lines of ResultList, the caret at the end.
void WritePluginBlock(const QString& caption, const QImage& picture);

// The separator line that opens every block: "plugin" in the window's language (the older
// builds: always "plugin"), a blank, 71 hyphens, a carriage return.
QString PluginSeparator();

// --- The window --------------------------------------------------------------------------------

// Base of every plug-in window. The plug-in's constructor builds its controls, binds its input
// edits, then calls FormCreate(), whose first step is the frame's creation (FrameCreate).
// showEvent runs FormShow() at each showing; closing (close box, Exit, Escape where the window
// has a cancel button) runs FormClose() once.
class TPluginForm : public QDialog {
    Q_OBJECT
public:
    // section: the plug-in's settings section, also the prefix of its layout keys
    // (section + "_x", section + "_y"); the window's client area is fixed at clientSize.
    TPluginForm(const QString& section, const QSize& clientSize);
    ~TPluginForm() override;

    QString Section() const { return FSection; }

    // Controls every window has; the plug-in places them.
    QLabel* sLabelFX1;    // "Plugin file: " + the library's file name
    QLabel* Image1;       // the picture "coil"
    QPushButton* sBitBtn1; // Exit
    QPushButton* sBitBtn2; // Calculate

    // The host's file Language/<PluginLanguage>.lng, set at creation. It translates the frame's
    // own texts (the file name's caption, the help message, the separator's word; the older
    // builds keep that word English); in the older builds also the designed captions then and
    // the English texts at their use. The current build's window texts come from the string
    // table.
    TLanguageLoader JvgLanguageLoader1;
#ifdef SPIREX_PLUGIN_OLDER
    // An English text of the older builds (UTF-8) through that translator.
    QString Translated(const char* english) const { return JvgLanguageLoader1.Translate(QString::fromUtf8(english)); }
#endif

    // Frame creation: icon "appicon", PluginIni, PluginLanguage, skin, (older: the captions
    // translated), sLabelFX1, ResultList.
    void FrameCreate();
    // Position: [layout] x/y keys, by default the host window's left edge and top edge + 30.
    void PlaceWindow();
    // Title: GetLangText(id) + separator + the library's FileVersion (older builds: its
    // ProductVersion). SetPluginTitleText takes the text itself.
    void SetPluginTitle(int textId, const QString& separator = QStringLiteral(" v"));
    void SetPluginTitleText(const QString& text, const QString& separator = QStringLiteral(" v"));
    // Image1 := the picture "coil" at Image1's size.
    void LoadImage1();

    // Saved inputs: each bound edit is read from the plug-in's section by LoadInputs and written
    // by SaveInputs (the default FormClose step), in binding order.
    void BindInput(TNumEditX* edit, const QString& key, long double defaultValue = 0);
    void LoadInputs();
    virtual void SaveInputs();
    // Takes the text typed into the edit that has the focus, as leaving it would. The close box,
    // Escape and a modal result take no focus, so closing calls it before anything reads the
    // inputs.
    void TakeTypedValue();

    // Writes the block with the window's caption and Image1's picture.
    void WriteBlock();

    // The two buttons every window has, wired by the frame: Calculate is the plug-in's own,
    // Exit closes the window.
    virtual void sBitBtn2Click() {}
    virtual void sBitBtn1Click();

    // The button that Escape presses; without one Escape does nothing (it neither closes the
    // window nor saves its inputs).
    void SetCancelButton(QPushButton* button) { FCancelButton = button; }

protected:
    virtual void FormCreate() { FrameCreate(); }
    virtual void FormShow() {}
    // Writes the inputs (SaveInputs) and the position, releases PluginIni and ResultList.
    virtual void FormClose();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Every way of closing (close box, close(), Escape, a modal result) ends here.
    void done(int result) override;

private:
    struct Binding {
        TNumEditX* edit;
        QString key;
        long double defaultValue;
    };
    QString FSection;
    std::vector<Binding> FInputs;
    QPushButton* FCancelButton = nullptr;
    bool FClosed = false;
};

// Steps 4 and 5 of the run routine, shared by every plug-in's ShowPluginForm: HostRichEdit :=
// log, the window shown modally; when it has closed it is destroyed at once (before the host
// unloads the library), the globals are emptied and the library's resources released.
void RunPluginForm(TPluginForm* form, TPluginLog* log);
