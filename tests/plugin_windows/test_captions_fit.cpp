// Every visible caption of the main window, the options and about windows and the plug-in
// windows fits its control, measured with the control's font: in English and Russian, without a
// skin and with each shipped skin, at the smallest and the largest interface font (the other
// windows keep the platform's font).
#include "PluginFixture.h"

#include "app/_AboutWnd.h"
#include "app/_Options.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocumentFragment>

namespace {

// Drops each "&" that is not followed by another, since it only marks the shortcut letter and
// takes no width: "&Open" becomes "Open". Of a doubled "&&" the second goes and the first stays,
// so "A && B" is measured as "A & B", the way it is drawn.
QString Plain(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// The texts of a window's visible controls that do not fit the room their control gives them,
// each as "name "text": needs n, has m".
class ClippedTexts {
public:
    // The constructor does the whole measurement, so the result can be read from List at once.
    // Hidden controls are left out, those on the tab pages not shown among them, so a caller must
    // bring up each page before measuring it.
    explicit ClippedTexts(const QWidget* window)
    {
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible())
                Check(w);
    }
    // Empty when everything fits.
    QStringList List;

private:
    // Both measures are in pixels along the same axis; a text exactly as wide as its room counts
    // as fitting.
    void Report(const QWidget* w, const QString& text, int need, int room)
    {
        if (need > room)
            List << QStringLiteral("%1 \"%2\": needs %3, has %4").arg(w->objectName(), text).arg(need).arg(room);
    }
    // Wrapped text: each line fits the width and the lines fit the height.
    void ReportWrapped(const QWidget* w, const QFont& font, const QString& text, const QRect& room)
    {
        // The text is wrapped at the room's width, but the returned rectangle may exceed the room:
        // wider when a single word is too long to break, higher when the lines are too many.
        const QRect need = QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text);
        Report(w, text, need.width(), room.width());
        Report(w, text + QStringLiteral(" (height)"), need.height(), room.height());
    }

    // Dispatches on the kind of control, because each kind keeps its text in a different part of
    // itself. Controls that match no branch are ignored.
    void Check(QWidget* w)
    {
        const QFontMetrics fm(w->font());
        QStyle* style = w->style();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A label that shows a picture, or nothing, has no caption to clip.
            if (!l->pixmap().isNull() || l->text().isEmpty())
                return;
            // The tags of rich text are not drawn, so only the text between them may count towards
            // the width.
            const QString text = Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText
                ? QTextDocumentFragment::fromHtml(l->text()).toPlainText()
                : l->text();
            // The label's margin is taken off on all four sides, since contentsRect still includes
            // it.
            const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->wordWrap())
                ReportWrapped(l, l->font(), text, room);
            else
                Report(l, text, fm.horizontalAdvance(text), room.width());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            const QString text = Plain(b->text());
            // A tool button is a QAbstractButton too, but it is laid out as a complex control with
            // its own option type, so it has to leave the branch before the push button code
            // below.
            if (auto* t = qobject_cast<QToolButton*>(b)) {
                QStyleOptionToolButton opt;
                opt.initFrom(t);
                opt.text = t->text();
                opt.toolButtonStyle = t->toolButtonStyle();
                opt.subControls = QStyle::SC_ToolButton;
                const QRect room = style->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButton, t);
                // The frame takes its width on both the left and the right: with a frame of 2, a
                // room of 60 leaves 56 for the text.
                const int margin = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, t);
                Report(t, text, fm.horizontalAdvance(text), room.width() - 2 * margin);
                return;
            }
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            opt.icon = b->icon();
            opt.iconSize = b->iconSize();
            // Check boxes and radio buttons draw an indicator beside the text; their own contents
            // element leaves that part out, which the push button's would not.
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox*>(b))
                contents = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<QRadioButton*>(b))
                contents = QStyle::SE_RadioButtonContents;
            // An icon shares the contents with the text, with 4 pixels between them: an icon 16
            // wide adds 20 to the need, no icon adds 0.
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            Report(b, text, fm.horizontalAdvance(text) + icon, style->subElementRect(contents, &opt, b).width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.textAlignment = g->alignment();
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            opt.lineWidth = 1;
            const QRect label = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            // The title may run from where the style starts it to the right edge of the box, so
            // the start is added to the need: a title of 50 starting at 9 needs 59.
            Report(g, Plain(g->title()), label.left() + fm.horizontalAdvance(Plain(g->title())), g->width());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Any item may become the current one: each must fit, not only the one shown now.
            QStringList texts{c->currentText()};
            // The items of an editable box are not checked, only the text it holds now.
            if (!c->isEditable())
                for (int i = 0; i < c->count(); ++i)
                    texts << c->itemText(i);
            // Blank entries cannot be clipped, and the current text usually occurs again among the
            // items, so both are removed to keep reports short.
            texts.removeAll(QString());
            texts.removeDuplicates();
            for (const QString& text : std::as_const(texts)) {
                QStyleOptionComboBox opt;
                opt.initFrom(c);
                opt.editable = c->isEditable();
                opt.currentText = text;
                opt.frame = c->hasFrame();
                opt.subControls = QStyle::SC_All;
                // The edit field is the part left beside the arrow and the frame, and the style
                // computes it for the text put in the option.
                const QRect room = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
                Report(c, text, fm.horizontalAdvance(text), room.width());
            }
        } else if (auto* bar = qobject_cast<TXPBar*>(w)) {
            // The bar holds its header and items itself, not as child widgets, so their texts and
            // rectangles are asked of it. Items that are hidden, or folded away with a collapsed
            // bar, are skipped.
            ReportWrapped(bar, bar->HeaderFont(), bar->Caption(), bar->HeaderTextRect());
            for (int i = 0; i < bar->ItemCount(); ++i)
                if (bar->ItemVisible(i) && !bar->Collapsed())
                    ReportWrapped(bar, bar->ItemFont(), bar->ItemCaption(i), bar->ItemTextRect(i));
        }
    }
};

// Joins a list into one string, so that a comparison with "" prints every clipped caption when it
// fails.
std::string Lines(const QStringList& list) { return list.join(QLatin1Char('\n')).toStdString(); }

struct Look {
    const char* language;
    const char* skin; // empty: skins off
    int fontSize;
};

// Sets up a program folder with the plug-ins, languages and skins, then starts the main window in
// a given look. The three *Clipped methods each bring up one kind of window and collect what
// ClippedTexts finds there.
class CaptionsFit : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        for (const char* name : {"ferrite", "screen", "quad_frame", "manyturn", "zigzag_board"})
            AddPluginFile(BuiltPlugin(QLatin1String(name)), QLatin1String(name) + QStringLiteral(".spm"));
        const QString bin = qEnvironmentVariable("SPIREX_BIN_DIR");
        for (const char* folder : {"Language", "Skins"}) {
            // The folder must exist first, as QFile::copy does not create one.
            ASSERT_TRUE(QDir().mkpath(Folder + QLatin1String(folder)));
            const QDir from(bin + QLatin1Char('/') + QLatin1String(folder));
            for (const QString& file : from.entryList(QDir::Files))
                ASSERT_TRUE(QFile::copy(from.filePath(file), Folder + QLatin1String(folder) + QLatin1Char('/') + file));
        }
    }
    // The main window started in the look.
    void StartIn(const Look& look)
    {
        // The old window is destroyed before the settings are written, so nothing it does on its
        // way out can change them.
        Window.reset();
        // The first arg call fills %1 and %2 together, and each later one fills the lowest number
        // left, so the order of the calls must follow the text.
        WriteIniText(QStringLiteral("[Language]\nDefault=%1\n[Skin]\nDefault=%2\n[SaveData]\nSkinEnable=%3\nFont=%4\nFontName=%5\n")
                         .arg(QLatin1String(look.language), QLatin1String(look.skin))
                         .arg(*look.skin ? 1 : 0)
                         .arg(look.fontSize)
                         .arg(QApplication::font().family())
                         .toUtf8());
        Start();
    }

    // Each page of the main window with each coil form it offers.
    QStringList MainWindowClipped()
    {
        QStringList clipped;
        auto* pages = Control<QTabWidget>(*Window, "sPageControl1");
        for (int page = 0; page < 3; ++page) {
            pages->setCurrentIndex(page);
            // Pages 0 and 1 are measured with forms 0 to 10 and page 2 once, which makes 23
            // measurements.
            for (int form = 0; form < (page == 2 ? 1 : 11); ++form) {
                Window->FormCoil = form;
                Window->ShowActivePage();
                // Pending layout and paint events must run first, or the controls would still have
                // their former sizes.
                QApplication::processEvents();
                for (const QString& c : ClippedTexts(Window.get()).List)
                    clipped << QStringLiteral("page %1 form %2: %3").arg(page).arg(form).arg(c);
            }
        }
        return clipped;
    }

    template <class Dialog>
    QStringList DialogClipped()
    {
        // The dialog is shown without a modal loop, measured, and destroyed on return.
        Dialog dialog(Window.get());
        dialog.show();
        QApplication::processEvents();
        return ClippedTexts(&dialog).List;
    }

    QStringList PluginClipped(QAction* item)
    {
        QStringList clipped;
        // The measuring happens inside the callback, while the plug-in's window is up; only the
        // strings passed through Own leave it.
        EXPECT_TRUE(RunPlugin(item, [&](QDialog* w) {
            QApplication::processEvents();
            for (const QString& c : ClippedTexts(w).List)
                clipped << Own(c);
        }));
        return clipped;
    }
};

} // namespace

TEST_F(CaptionsFit, InEveryLanguageSkinAndFontSize)
{
    // Two languages, four skin settings and two sizes give 16 looks, each with a newly started
    // window. The checks are EXPECTs, so one clipped caption does not hide those of the later
    // looks.
    for (const char* language : {"ENGLISH", "RUSSIAN"})
        for (const char* skin : {"", "Default", "Graphite", "Olive"})
            for (int size : {8, 12}) {
                const Look look{language, skin, size};
                SCOPED_TRACE(QStringLiteral("%1, skin \"%2\", %3 pt").arg(QLatin1String(language), QLatin1String(skin)).arg(size).toStdString());
                StartIn(look);
                EXPECT_EQ(Lines(MainWindowClipped()), "");
                EXPECT_EQ(Lines(DialogClipped<TfmOptions>()), "");
                EXPECT_EQ(Lines(DialogClipped<TAboutWnd>()), "");
                // The menu items are fetched again for each look, because StartIn has replaced the
                // window.
                for (QAction* item : PluginItems()) {
                    SCOPED_TRACE(item->text().toStdString());
                    EXPECT_EQ(Lines(PluginClipped(item)), "");
                }
            }
}

// A language or font picked while the program runs: what the page shows fits at once, the
// insulation list sized for "Manual" included when it becomes "Вручную".
TEST_F(CaptionsFit, AfterALanguageSwitch)
{
    for (const char* skin : {"", "Default"}) {
        SCOPED_TRACE(skin);
        StartIn({"ENGLISH", skin, 8});
        QAction* russian = nullptr;
        for (QAction* a : LanguageItems())
            if (a->text() == QLatin1String("RUSSIAN"))
                russian = a;
        ASSERT_TRUE(russian);
        Control<QTabWidget>(*Window, "sPageControl1")->setCurrentIndex(0);
        // The page is brought into this state before the switch, so the test covers controls
        // already laid out for the English texts.
        Window->FormCoil = 2;
        Window->d.w_type = 0;
        Window->ShowActivePage();
        russian->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Lines(ClippedTexts(Window.get()).List), "") << "language";
        // The language stays Russian here, so the larger font is tried on the switched texts.
        OptionsOk([](TfmOptions& o) { o.sSpinEdit1->setValue(12); });
        QApplication::processEvents();
        EXPECT_EQ(Lines(ClippedTexts(Window.get()).List), "") << "font";
    }
}

// The log toolbar's glyphs are drawn in the buttons' text colour: dark on the plain look, light
// on the dark skin, where black glyphs could hardly be seen.
TEST_F(CaptionsFit, ToolbarGlyphsTakeTheTextColourOfTheSkin)
{
    for (const char* skin : {"", "Graphite"}) {
        SCOPED_TRACE(skin);
        StartIn({"ENGLISH", skin, 8});
        const QImage glyph = Control<QToolButton>(*Window, "ToolButton6")->icon().pixmap(20).toImage();
        long long sum = 0, inked = 0;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if (const QColor c = glyph.pixelColor(x, y); c.alpha() > 200) {
                    sum += c.lightness();
                    ++inked;
                }
        // Guards the division below as well as an icon that draws nothing.
        ASSERT_GT(inked, 0);
        // Lightness runs from 0 to 255, so the average must lie above 128 with the skin and at or
        // below it without one.
        EXPECT_EQ(sum / inked > 128, *skin != '\0') << sum / inked;
    }
}
