#pragma once
// The main window: the coil-form bar and picture on the left, the input tabs in the middle and
// the results log on the right; its life from creation to destruction, the settings it keeps and
// the units of measure.
#include "engine/_const.h"
#include "engine/_thread_calculate.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QIcon>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTabWidget;
class QUrl;
class QToolButton;
class TIniFile;
class TLanguageLoader;
class TMessage;
class TSkinManager;
class TNumEditX;
class TRadioGroup;
class TRichEdit;
class TXPBar;

namespace forms {
enum class Conv;
struct Field;
struct InductanceRowWidgets;
}

// The application's title: empty at entry, "Spirex vX.Y" once the main window is created.
extern QString ApplicationTitle;

// The application's handler of errors that end an event handler: an error box titled with the
// application's title, the text followed by a full stop.
void ApplicationShowException(const QString& message);

class T_Spirex : public QMainWindow, public TCalculationHost {
    Q_OBJECT
public:
    explicit T_Spirex(QWidget* parent = nullptr);
    ~T_Spirex() override;

    // --- Fields: the window's state, read by the other windows, the plug-in host and the tests ---
    quintptr hDLL = 0;       // the resource module; 0 when it could not be loaded
    quintptr PlugHandle = 0; // the plug-in library being run; 0 when none is held
    int FormCoil = 0;        // current coil form, 0 to 10
    bool formScroll = false; // the mouse wheel scrolls the coil-form bar
    bool PopupMenu1AutoPopup = false; // right click on the log opens PopupMenu1
    QString Lang;            // active language name, upper-case English
    int CalculateCount = 0;  // number of calculation blocks in the log
    int IsAWG = 0;
    int AWG = 0;
    int fntSize = 0;
    QString fntFamily;
    int fntEditSize = 0;
    QString fntEditFamily;
    TIData d{};

    std::unique_ptr<TIniFile> SettingsIni;
    QStringList PluginList;

    void setVisible(bool visible) override;

    // --- Settings: [Data] and the units of measure ---
    void LoadInputData();
    void SaveInputData();
    // Reads the units and decimals from the settings into InitMeasure, then shows them.
    void LoadMeasureUnits();
    // The unit drop-downs and labels at the units in use, without reading the settings: the
    // units stay until the next start, even when "To null initial data" erased them.
    void ShowMeasureUnits();

    // --- Languages ---
    // The English captions of the coil forms, the keys of their translations.
    static const char* const CoilFormKeys[11];
    // Caption of a coil form: the bar item's text.
    QString CoilFormCaption(int n) const;
    // The text put in place of an English key by the interface language.
    QString TranslateText(const QString& key) const;

    // --- Calculation requests ---
    // True between StartCalculation and the end of the report.
    bool Calculating() const { return FCalculating; }
    // The running calculation's worker: null between calculations and once a close has ended it.
    TThreadCalculate* Worker() const { return FWorker; }
    // Empties the list, advances CalculateCount and fills the list with a new block's header.
    void WriteResultHeader(QStringList& list);
    // The LC circuit's results follow the coil's (tbAddResult down).
    bool AddResultDown() const;
    // TCalculationHost: where the worker's report goes.
    QString Translate(const QString& english) const override { return TranslateText(english); }
    void LogAddLine(const QString& line) override;
    void LogScrollToEnd() override;
    void GiveWindowBack(bool waitHiddenLast) override;
    void ShowErrorBox(const QString& text) override;
    void SetRecord(const TIData& record) override;

    // --- Standard cores, the log, update checks ---
    // The seven numbers of a core string as LoadCoreData reads them: split at ";", "." taken as
    // the decimal comma where the locale writes one, each item a number in the locale's format.
    static bool ReadCoreString(const QString& text, long double (&values)[7]);
    // Prints the whole log on the given printer with an empty document title; throws when the
    // printer cannot be used.
    void PrintLog(class QPrinter& printer);
    // Blocks until a running automatic check has ended; the settings object may go afterwards.
    void WaitForUpdateCheck();

    // --- What the options and about windows run and set (app/_Options.cpp, app/_AboutWnd.cpp) ---
    void ShowActivePage();
    void Checkforupdate2Click();
    bool SkinsOn() const; // skins as the window shows them, whatever the settings hold now
    QMenu* Skins1;
    QAction* Checkforupdate2;
    QAction* CheckforPluginUpdate;
    QToolButton* sLabel16;     // unit of the wanted inductance, left column
    TRadioGroup* sRadioGroup5; // tab "Contur": what is calculated
    QToolButton* sLabel29;     // units of the tab "Contur"
    QToolButton* sLabel30;
    QToolButton* bSetImage;    // log toggles: pictures, additional LC results
    QToolButton* tbAddResult;

    // --- Stand-ins that tests replace so that no person or clock is needed ---
    // The clock of the update checks; tests set their own before the window is shown.
    std::function<QDateTime()> UpdateClock = [] { return QDateTime::currentDateTime(); };
    // Shows a prepared file dialog of the saved logs; true when the user confirmed a file.
    // Tests put their own runner here so that no person is needed.
    std::function<bool(QFileDialog&)> RunLogDialog;
    // Starts the program file anew (the restart after skins are switched on); tests replace it.
    static std::function<bool(const QString& program)> StartProgram;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- Main menu, items at fixed positions (Skins1 and the update items are public) ---
    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Open1;
    QAction* Save1;
    QAction* onullinitialdata1;
    QAction* N1;
    QAction* Exit1;
    QMenu* Customize1;
    QMenu* Language1;
    QAction* N2;
    QAction* Options1;
    QMenu* Help1;
    QAction* Content1;
    QAction* Help2;
    QAction* About1;
    QAction* N4;
    QMenu* Plugins1;
    QAction* N5;

    // --- Left column ---
    QFrame* sPanel1;
    QFrame* sPanel3;
    QLabel* Image1;
    QFrame* sPanel7;
    QLabel* sLabelFX4;
    QGroupBox* sGroupBox2;
    TNumEditX* NumEditX8;
    QComboBox* sComboBox7;
    QFrame* sPanel8;
    TXPBar* JvXPBar1;
    QScrollBar* sScrollBar1;

    // --- Tabs ---
    QFrame* sPanel2;
    QTabWidget* sPageControl1;
    QWidget* sTabSheet1;
    QWidget* sTabSheet2;
    QWidget* sTabSheet3;
    QFrame* sPanel4;  // tab "Coil"
    QFrame* sPanel9;  // standard pot cores, on tab "Coil"
    QComboBox* sComboBox2;
    QFrame* sPanel11; // tab "Inductance"
    QFrame* sPanel12; // tab "Contur"
    QGroupBox* sGroupBox3;
    QGroupBox* sGroupBox4;
    QGroupBox* sGroupBox5;
    TNumEditX* NumEditX15;
    TNumEditX* NumEditX16;
    QToolButton* sLabel31;
    QComboBox* sComboBox4;
    QComboBox* sComboBox5;
    QComboBox* sComboBox6;
    QPushButton* sBitBtn1;

    // --- Toolbar and log ---
    QFrame* sPanel5;
    QFrame* ToolBar1;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QToolButton* ToolButton4;
    QToolButton* ToolButton5;
    QToolButton* ToolButton6;
    QLabel* sLabelFX1;
    TRichEdit* RichEdit1;

    QTimer* Timer1;

    // --- Lifecycle ---
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();
    void FormDestroy();
    void Exit1Click();
    void About1Click();
    void Options1Click();
    void TakeTypedValue();
    void CreateMenu();
    void CreateLeftColumn();
    void CreateTabs();
    void CreateLog();
    void LayoutPanels();
    // Loads a picture of the resource module into Image1; throws when the module lacks it.
    void LoadPicture(const QString& name);
    // Runs an event handler; an error it raises is shown and ends it.
    template <class F>
    void Guarded(F&& handler);
    // A slot that runs a handler of this window guarded.
    auto GuardedSlot(void (T_Spirex::*handler)())
    {
        return [this, handler] { Guarded([this, handler] { (this->*handler)(); }); };
    }

    QString FLanguageDir;
    QString FLanguageFile;
    bool FShown = false;       // FormShow has run
    bool FCalculating = false;
    QPointer<TThreadCalculate> FWorker; // the running calculation, if any

    // --- Coil-form bar and pages ---
    void JvXPBar1ItemClick(int index);
    void JvXPBar1MouseDown();
    void JvXPBar1MouseEnter();
    void JvXPBar1MouseLeave();
    void sPanel8MouseEnter();
    void sPanel8MouseLeave();
    void FormMouseWheelDown();
    void FormMouseWheelUp();
    void sScrollBar1Change();
    void FormResize();
    void JvXPBar1AfterCollapsedChange();
    void sPageControl1Change();

    // The input panels of the three tabs, rebuilt from d by every page refresh.
    void BuildCoilPanel();
    void BuildInductancePanel();
    void BuildCircuitPanel();

    // --- Calculation requests: the frame shared by the tabs ---
    // Caret to the end of the log; the text added next gets this colour.
    void SetLogColor(const QColor& color);
    // The control's text := the translation of numbered text id of the resource module.
    void SetLocalizedCaption(QWidget* control, int id);
    void Timer1Timer();
    // Opens a block in the log: the red header and, for the coil tabs when pictures are on, the
    // coil's picture between two carriage-return lines.
    void OpenResultBlock(bool withPicture);
    // Starts the calculation of the active tab: timer on, panels disabled, a worker with a copy
    // of d. The report gives the window back.
    void StartCalculation(material mt, int wireType, int gParam);
    // The window closes: a running calculation is waited for and its report dropped, and the
    // window given back.
    void AbandonCalculation();
    // What the report repeats of the window, as it stands when the calculation starts.
    static TReportView ReportView(const T_Spirex& w);

    // --- Tab "Coil": panel, input edits and wire choice, request (app/_main_coil*.cpp) ---
    // Rows 1 to 7 of the panel: caption, edit, unit label, bevel line under the row.
    QLabel* sLabel2 = nullptr;
    QLabel* sLabel4 = nullptr;
    QLabel* sLabel6 = nullptr;
    QLabel* sLabel8 = nullptr;
    QLabel* sLabel10 = nullptr;
    QLabel* sLabel12 = nullptr;
    QLabel* sLabel14 = nullptr;
    TNumEditX* NumEditX1 = nullptr;
    TNumEditX* NumEditX2 = nullptr;
    TNumEditX* NumEditX3 = nullptr;
    TNumEditX* NumEditX4 = nullptr;
    TNumEditX* NumEditX5 = nullptr;
    TNumEditX* NumEditX6 = nullptr;
    TNumEditX* NumEditX7 = nullptr;
    QLabel* sLabel3 = nullptr;            // unit label of row 1
    QLabel* sLabel5 = nullptr;            // unit label of row 2
    QLabel* sLabel7 = nullptr;
    QLabel* sLabel9 = nullptr;
    QLabel* sLabel11 = nullptr;
    QLabel* sLabel13 = nullptr;
    QLabel* sLabel33 = nullptr;
    QFrame* sBevel1 = nullptr;
    QFrame* sBevel2 = nullptr;
    QFrame* sBevel3 = nullptr;
    QFrame* sBevel4 = nullptr;
    QFrame* sBevel5 = nullptr;
    QFrame* sBevel6 = nullptr;
    QFrame* sBevel7 = nullptr;
    TRadioGroup* sRadioGroup1 = nullptr;  // variant
    TRadioGroup* sRadioGroup6 = nullptr;  // wire material
    QPushButton* sButton1 = nullptr;      // Calculate
    QComboBox* sComboBox1 = nullptr;      // bare wire diameters, mm, laid over an edit
    QComboBox* sComboBox3 = nullptr;      // AWG numbers, laid over an edit
    QGroupBox* sGroupBox6 = nullptr;      // "W / s" of the printed coils
    QSlider* sTrackBar1 = nullptr;        // positions 3 to 9: the ratio in tenths
    bool FCoilBuilding = false;           // BuildCoilPanel is filling the edits from d
    bool FEatContextMenu = false;         // a right-click opened a pick list over its edit
    void CreateCoilTab();
    void sRadioGroup1Click();
    // OnClick of both wire-material groups (sRadioGroup6 here, sRadioGroup7 on "Inductance").
    void sRadioGroup6Click(TRadioGroup* Sender);
    void sTrackBar1Change();
    void sButton1Click();
    void NumEditX1Exit();
    void NumEditX2Exit();
    void NumEditX3Exit();
    void NumEditX4Exit();
    void NumEditX5Exit();
    void NumEditX6Exit();
    void NumEditX7Exit();
    void NumEditX8Exit();
    void NumEditX8Change();
    void NumEditX2Enter();
    void NumEditX3Enter();
    void NumEditX4Enter();
    void NumEditX1MouseDown(Qt::MouseButton Button);
    void NumEditX2MouseDown(Qt::MouseButton Button);
    void NumEditX3MouseDown(Qt::MouseButton Button);
    void NumEditX4MouseDown(Qt::MouseButton Button);
    void NumEditX5MouseDown(Qt::MouseButton Button);
    void sComboBox1Change();
    void sComboBox1Exit();
    void sComboBox2Change();
    void sComboBox2Exit();
    void sComboBox3Change();
    void sComboBox3Exit();
    // The wire-size pick lists, opened over a wire-size edit by a right-button press.
    void PlaceAwgCombo(TNumEditX* edit);
    void PlaceWireDiameterCombo(TNumEditX* edit);
    void onullinitialdata1Click();
    // The rows' controls by number, rows 1 to 7; null outside them (app/_main_forms.cpp).
    static TNumEditX* Edit(const T_Spirex& w, int row);
    static QLabel* Caption(const T_Spirex& w, int row);
    static QLabel* UnitLabel(const T_Spirex& w, int row);
    static QFrame* Bevel(const T_Spirex& w, int row);
    // Panel builder (app/_main_coil.cpp).
    static void ShowRow(T_Spirex& w, int row, int captionId, forms::Conv unit);
    static void ShowBevels(T_Spirex& w, int last);
    static void SetWireGaugeHint(T_Spirex& w, int row);
    // What the page shows is what d holds (app/_main_shown.cpp). The field of d an input edit of
    // the tab "Coil" or "Inductance" holds for the coil form and variant the page shows; absent
    // for any other edit.
    forms::Field FieldOf(const TNumEditX* edit) const;
    // Stores an edit's value into its field, as leaving it does; a whole number (the sides) is
    // then shown as stored. Nothing while a builder fills the edits from d.
    void StoreShown(TNumEditX* edit);
    // The one way the window puts a value into an input edit (an estimate, a follower, a pick, a
    // value restored from d): shown and stored together.
    void ShowValue(TNumEditX* edit, long double shown);
    // An edit a pick list lies over is out of the focus chain, so nothing is typed there unseen.
    void KeepCoveredEditsOutOfFocus();
    // Edit handlers (app/_main_coil_edits.cpp).
    static void StoreRow(T_Spirex& w, int row);
    static TNumEditX* EditUnder(const T_Spirex& w, const QComboBox* list);
    // The insulation list sized again to its items, where it lies over its row's edit (a new
    // interface font).
    void FitInsulationList();
    static void WireTableWalk(T_Spirex& w, TNumEditX* target, const QString& diameterText);
    // The variant the form's rows follow: the group's item, the first for a form without the
    // group (the hidden group keeps what another form left in it).
    static int CoilVariant(const T_Spirex& w);
    // The same for the tab "Inductance", whose group only the multilayer coil shows.
    int InductanceVariant() const;
    // What the page offers of a control the language can hide: the insulation type ("Manual",
    // 0, where the list is not offered) and the standard pot core chosen (empty where the core
    // panel is not offered). d and the settings keep the stored choice for a page that offers it.
    int OfferedInsulation() const;
    QString OfferedCore() const;
    static bool HasBareDiameterRow(const T_Spirex& w);
    static void InsulationListVisibility(T_Spirex& w);
    // The wire lists, the lock of the insulated diameter and the unit labels as the insulation
    // type and the variant have them. Changes no value: the builder and a variant run it too.
    void ShowWireChoice();
    // Sets the diameter list, where it lies over the bare-diameter edit, to the wire that edit holds.
    void SetListToBareDiameter();
    static void OpenWireList(T_Spirex& w, int row, Qt::MouseButton button);
    // Suggestions made on entering an edit, both tabs: the insulated wire diameter from the bare
    // one, the printed spirals' inner size from the outer one (forms::SuggestionPairOf). A
    // suggestion replaces what its edit holds only when that is 0 or was set for another source
    // value: FSuggestedFor keeps, per suggested field of d, the source value (mm) it was last set
    // for, whether typed, suggested or from the wire table.
    std::vector<std::pair<Extended TIData::*, long double>> FSuggestedFor;
    long double& SuggestedFor(Extended TIData::*suggested);
    void RememberSavedSuggestions(); // the saved inputs belong together
    bool MaySuggest(const TNumEditX* target, long double sourceMm);
    void SuggestionSetFor(long double sourceMm); // typed, suggested or from the wire table
    void SuggestInsulated(TNumEditX* insulated, const TNumEditX* bare);
    // Reads the edits of one coil form into d and writes its input lines (app/_main_coil_request.cpp).
    class CoilInputs;
    // --- end of tab "Coil" ---

    // --- Tabs "Inductance" and "Contur", unit drop-downs (app/_main_inductance*.cpp) ---
    // Rows of the tab "Inductance", 1 to 8: caption, edit, unit label, bevel.
    QLabel* sLabel17 = nullptr;
    QLabel* sLabel19 = nullptr;
    QLabel* sLabel21 = nullptr;
    QLabel* sLabel23 = nullptr;
    QLabel* sLabel25 = nullptr;
    QLabel* sLabel27 = nullptr;
    QLabel* sLabel34 = nullptr;
    QLabel* sLabel36 = nullptr;
    TNumEditX* NumEditX9 = nullptr;
    TNumEditX* NumEditX10 = nullptr;
    TNumEditX* NumEditX11 = nullptr;
    TNumEditX* NumEditX12 = nullptr;
    TNumEditX* NumEditX13 = nullptr;
    TNumEditX* NumEditX14 = nullptr;
    TNumEditX* NumEditX17 = nullptr;
    TNumEditX* NumEditX18 = nullptr;
    QLabel* sLabel18 = nullptr;
    QLabel* sLabel20 = nullptr;
    QLabel* sLabel22 = nullptr;
    QLabel* sLabel24 = nullptr;
    QLabel* sLabel26 = nullptr;
    QLabel* sLabel28 = nullptr;
    QLabel* sLabel35 = nullptr;
    QLabel* sLabel37 = nullptr;
    QFrame* sBevel8 = nullptr;
    QFrame* sBevel9 = nullptr;
    QFrame* sBevel10 = nullptr;
    QFrame* sBevel11 = nullptr;
    QFrame* sBevel12 = nullptr;
    QFrame* sBevel13 = nullptr;
    QFrame* sBevel14 = nullptr;
    QFrame* sBevel15 = nullptr;
    TRadioGroup* sRadioGroup4 = nullptr;  // variant
    TRadioGroup* sRadioGroup7 = nullptr;  // wire material
    QPushButton* sButton2 = nullptr;      // Calculate
    void CreateInductanceTab();
    void sRadioGroup4Click();
    void sButton2Click();
    void NumEditX9Exit();
    void NumEditX10Exit();
    void NumEditX11Exit();
    void NumEditX12Exit();
    void NumEditX13Exit();
    void NumEditX14Exit();
    void NumEditX17Exit();
    void NumEditX18Exit();
    void NumEditX11Enter();
    void NumEditX13Enter();
    // The controls of row 1 to 8 (app/_main_forms.cpp).
    static forms::InductanceRowWidgets InductanceRowOf(const T_Spirex& w, int row);
    // Stores a row's edit of the tab "Inductance" into d (row 1 to 8).
    void InductanceRowExit(int row);
    // The input step of the request of the tab "Inductance": false when a check stopped it.
    bool InductanceInputStep(material& mt);
    bool FBuildingInductance = false; // edits hidden by a rebuild store nothing

    // Tab "Contur" (app/_main_contur.cpp)
    void CreateConturHandlers();
    void sRadioGroup5Click();
    void sBitBtn1Click();
    void NumEditX15Exit();
    void NumEditX16Exit();

    // Unit drop-downs (app/_main_units.cpp)
    void CreateUnitDropDowns();
    void sLabel16MouseDown();
    void sLabel29MouseDown();
    void sLabel30MouseDown();
    void sLabel31MouseDown();
    void sComboBox7Change();
    void sComboBox4Change();
    void sComboBox5Change();
    void sComboBox6Change();
    void sComboBox7Exit();
    void sComboBox4Exit();
    void sComboBox5Exit();
    void sComboBox6Exit();
    // Applies an LC unit pick (pair 0 upper, 1 lower, 2 result) and refreshes the page.
    void LcUnitExit(QComboBox* combo, int pair);
    bool FUnitExitRunning = false;
    // --- end of tabs "Inductance" and "Contur" ---

    // --- Standard cores and log commands (app/_main_cores.cpp, app/_main_log.cpp) ---
    QGroupBox* sGroupBox1 = nullptr;         // "Выбрать сердечник", on sPanel9
    TRadioGroup* sRadioGroup2 = nullptr;     // ferrite pot cores
    TRadioGroup* sRadioGroup3 = nullptr;     // carbonyl-iron cores
    QRadioButton* sRadioButton1 = nullptr;   // "Параметр пользователя"; checking it, also from
                                             // code, runs sRadioButton1Click
    // Opens the core panel sPanel9. Its integer property "Tag" is 1 while a click hides the
    // panel and 0 while a click shows it; the coil panel builder sets it from "BronePanel" and
    // runs sSpeedButton1Click. It falls to 0 whenever other code hides the panel, so that the
    // next click shows the panel again.
    QToolButton* sSpeedButton1 = nullptr;
    void CreateCorePanel();
    void sRadioGroup2Click();
    void sRadioGroup3Click();
    void sRadioButton1Click();
    void sSpeedButton1Click();
    // Sets the seven pot-core edits from core string id of the resource module. False, with
    // the edits untouched, when the string is missing, short or holds a non-number.
    bool LoadCoreData(int id);
    // A core picked in one of the two groups (app/_main_cores.cpp).
    template <class Item, size_t N>
    static void ChooseCore(T_Spirex& w, TRadioGroup* chosen, const Item (&items)[N], TRadioGroup* other, int lockedRows);
    // Stores the seven pot-core edits as leaving each would.
    static void StoreCoreRows(T_Spirex& w);
    // Keeps sSpeedButton1's tag in step with sPanel9's visibility.
    class CorePanelWatch;

    QMenu* PopupMenu1 = nullptr;             // context menu of RichEdit1
    QAction* Copyselectedtoclipboard1 = nullptr;
    QAction* N3 = nullptr;
    QAction* Copyalltoclipboard1 = nullptr;
    QAction* Savealltofile1 = nullptr;
    QAction* Clearall1 = nullptr;
    void CreateLogCommands();
    void Copyalltoclipboard1Click();
    void Copyselectedtoclipboard1Click();
    void RichEdit1SelectionChange();
    void RichEdit1Change();
    void Clearall1Click();
    void ToolButton5Click();
    void bSetImageClick();
    void tbAddResultClick();
    // --- end of standard cores and log commands ---

    // --- Update checks, help pages, saved logs (app/_main_update.cpp, app/_main_help.cpp) ---
    void CreateUpdateHelpCommands();
    void StartAutomaticUpdateCheck();
    std::thread FUpdateThread;                 // the automatic check, if one was started
    std::atomic<bool> FUpdateRunning{false};   // an automatic check has not ended yet
    // The thread routine of the automatic update check; flag is passed to CheckForUpdate.
    void UpdateCheckThread(uint8_t flag);
    void CheckforPluginUpdateClick();
    void Help2Click();
    void Save1Click();
    void Open1Click();
    // The help page for the interface language, the active tab and FormCoil; empty when there
    // is none (a coil form outside 0 to 10).
    QUrl HelpPageUrl() const;
    // The folder of the saved logs, made when missing.
    QString SaveFolder() const;
    // Builds the dialog of Save1Click (save) or Open1Click (open), starting in folder.
    QFileDialog* NewLogDialog(bool save, const QString& folder);
    // --- end of update checks, help pages, saved logs ---

    // --- Languages, skins and fonts (app/_main_language.cpp) ---
    std::shared_ptr<TLanguageLoader> JvgLanguageLoader1; // the window's language loader
    TSkinManager* sSkinManager1 = nullptr; // the application's skin manager
    TSkinManager* sSkinManager2 = nullptr; // the bar's scroll bar while skins are off
    QList<QIcon> ImageList1;               // pictures of the main menu, by index
    QList<QAction*> LanguageItems;         // Customize > Language, "Language1"...
    QList<QAction*> SkinItems;             // Customize > Skins, "Skin1"...
    void CreateSkinMenu();      // creation: skin folder, saved skin, menu, ticked item
    void CreateLanguageMenu();  // creation: language menu, choice of Lang, atom, saved choice
    void TranslateWindow();     // creation: the dictionary, the window's texts, TranslateInterface
    void SetBarColors();        // the coil-form bar's colours from the skin
    void ShowSkin();            // showing: skins on or off by the settings, then a refresh
    void FreeLanguageAtom();    // destruction: the language atom goes
    void SetLanguageImage(QAction* item, const QString& name);
    void LanguageItemClick(QAction* Sender);
    void SkinItemClick(QAction* Sender);
    void TranslateInterface();
    void WMApplyInterfaceFont(TMessage& Message);
    void WMApplyEditFont(TMessage& Message);
    void WMSkinChanged(TMessage& Message);
    // Runs the handler of a window message of this window; false for other events.
    bool LanguageMessage(QEvent* event);
    // --- end of languages, skins and fonts ---

    // --- Plug-in host (app/_main_plugins.cpp) ---
    // Lists the libraries "Plugins/*.spm" of the program folder in the Plugins menu.
    void ScanPlugins();
    // One library (FileName relative to the program folder): an item captioned with its name.
    void AddPlugin(const QString& FileName);
    // Runs the library of a plug-in item with the results log (and d and FormCoil for "INTER").
    void PluginItemClick(QAction* Sender);
    // Releases a library still held in PlugHandle, unless a run is still using it.
    void FreePluginHandle();
    bool FPluginRunning = false;
    // --- end of plug-in host ---
};

extern T_Spirex* _Spirex;
// The name of the global language atom: the active language, at most 31 characters.
extern QString AtomName;

template <class F>
void T_Spirex::Guarded(F&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ApplicationShowException(QString::fromUtf8(e.what()));
    }
}
