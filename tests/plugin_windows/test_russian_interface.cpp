// The Russian interface as a user meets it: no text that the language file translates is left in
// English in the main, options, about and plug-in windows; the plug-ins' windows and blocks write
// the interface's units and separator; and help that the desktop cannot show is reported with
// the page named.
#include "PluginFixture.h"
#include "PluginTestTools.h"

#include "app/_AboutWnd.h"
#include "app/_Options.h"
#include "platform/TLanguageLoader.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocumentFragment>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Every plug-in with an example that writes a block.
const struct {
    const char* file;
    std::vector<std::pair<const char*, const char*>> example;
} Plugins[] = {
    {"toroid_gauge", {{"NumEditX1", "10"}, {"NumEditX2", "10"}, {"NumEditX3", "10"}, {"NumEditX4", "10"}, {"NumEditX5", "20"}}},
    {"ferrite", {{"NumEditX1", "100"}, {"NumEditX2", "100"}, {"NumEditX3", "10"}, {"NumEditX4", "400"}, {"NumEditX5", "10"},
                    {"NumEditX6", "0"}, {"NumEditX7", "0.5"}}},
    {"screen", {{"NumEditX5", "10"}, {"NumEditX1", "10"}, {"NumEditX2", "20"}, {"NumEditX3", "20"}, {"NumEditX4", "40"}}},
    {"quad_frame", {{"NumEditX1", "100"}, {"NumEditX2", "50"}, {"NumEditX3", "1"}, {"NumEditX4", "1"}}},
    {"manyturn", {{"NumEditX5", "10"}, {"NumEditX1", "100"}, {"NumEditX2", "1"}}},
    {"zigzag_board", {{"NumEditX2", "5"}, {"NumEditX3", "10"}, {"NumEditX4", "2"}, {"NumEditX5", "10"}, {"NumEditX6", "0.5"}}},
};

bool Untranslatable(const QObject* o)
{
    for (; o; o = o->parent())
        if (o->property("noTranslate").toBool() || o->objectName() == QLatin1String("RichEdit1"))
            return true;
    return false;
}

// What a user reads of a window: its title and the captions, items and hints of its visible
// controls, the coil-form bar's captions, and its menus (the results log aside, and the menu
// items named after files).
QStringList VisibleTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (Untranslatable(w))
            continue;
        if (auto* m = qobject_cast<QMenu*>(w)) {
            texts << m->title();
            for (QAction* a : m->actions())
                if (!a->isSeparator() && !Untranslatable(a))
                    texts << a->text();
            continue;
        }
        if (!w->isVisibleTo(window))
            continue;
        texts << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << (Qt::mightBeRichText(l->text()) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        else if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
        else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        else if (auto* bar = qobject_cast<TXPBar*>(w)) {
            texts << bar->Caption();
            for (int i = 0; i < bar->ItemCount(); ++i)
                texts << bar->ItemCaption(i);
        }
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

class RussianInterface : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(Folder + QStringLiteral("Language")));
        for (const char* file : {"ENGLISH.lng", "RUSSIAN.lng"})
            ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SPIREX_BIN_DIR") + QStringLiteral("/Language/") + QLatin1String(file),
                Folder + QStringLiteral("Language/") + QLatin1String(file)));
        for (const auto& p : Plugins)
            AddPluginFile(BuiltPlugin(QLatin1String(p.file)), QLatin1String(p.file) + QStringLiteral(".spm"));
        WriteIniText("[Language]\nDefault=RUSSIAN\n");
        // The file's keys letter for letter ("h" is no "H").
        QFile file(Folder + QStringLiteral("Language/RUSSIAN.lng"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0 && !line.startsWith(QLatin1Char(';')))
                Russian.insert(TLanguageLoader::TrimKey(line.left(eq)), TLanguageLoader::TrimKey(line.mid(eq + 1)));
        }
    }

    // The texts that show an English key of the file, whose Russian differs, as it stands: the
    // whole text, its caption before a value ("Plugin file: x.spm"), or its words before a
    // number ("Copyright © 2015"). The texts kept in English are left out.
    QString EnglishLeft(const QStringList& texts, const QStringList& kept) const
    {
        static const QRegularExpression trailingNumber(QStringLiteral("[\\s\\d.]+$"));
        QStringList left;
        for (const QString& text : texts) {
            QStringList keys{QString(text).remove(QLatin1Char('&'))};
            if (const qsizetype colon = text.indexOf(QLatin1Char(':')); colon > 0)
                keys << text.left(colon + 1);
            keys << QString(text).remove(trailingNumber);
            for (const QString& key : keys)
                if (!kept.contains(text) && !Russian.value(key, key).isEmpty() && Russian.value(key, key) != key) {
                    left << text;
                    break;
                }
        }
        return left.join(QStringLiteral(" | "));
    }

    QHash<QString, QString> Russian;
};

TEST_F(RussianInterface, NoWindowLeavesATranslatedTextInEnglish)
{
    T_Spirex& w = Start();
    ASSERT_EQ(w.Lang, QStringLiteral("RUSSIAN"));
    auto* pages = Control<QTabWidget>(w, "sPageControl1");
    auto* bar = Control<TXPBar>(w, "JvXPBar1");
    auto mainWindow = [&] {
        QStringList texts;
        for (int page = 0; page < pages->count(); ++page)
            for (int form = 0; form < bar->ItemCount(); ++form) {
                pages->setCurrentIndex(page);
                emit bar->ItemClick(form);
                texts << VisibleTexts(&w);
            }
        texts.removeDuplicates();
        return texts;
    };
    auto options = [&] {
        TfmOptions o(&w);
        o.show();
        const QStringList texts = VisibleTexts(&o);
        o.close();
        return texts;
    };
    auto about = [&] {
        TAboutWnd a(&w);
        a.show();
        // A Russian line longer than its label wraps, whole, above the memo.
        for (QLabel* l : {a.sLabel2, a.sLabel4, a.sLabel5}) {
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->objectName().toStdString();
            EXPECT_LT(l->geometry().bottom(), a.sMemo1->y()) << l->objectName().toStdString();
        }
        const QStringList texts = VisibleTexts(&a);
        a.close();
        return texts;
    };
    struct Window {
        QString name;
        std::function<QStringList()> texts;
        QStringList kept; // texts that stay English in every language
    };
    std::vector<Window> windows{{QStringLiteral("main"), mainWindow, {}}, {QStringLiteral("options"), options, {}},
        {QStringLiteral("about"), about, {}}};
    // The ring window keeps its fixed caption.
    const QHash<QString, QStringList> kept{
        {QStringLiteral("Проницаемость кольца"), {QStringLiteral("Magnetic permeability of the ring")}}};
    ASSERT_EQ(PluginItems().size(), std::size(Plugins));
    for (QAction* item : PluginItems())
        windows.push_back({item->text(), [this, item] {
                               QStringList texts;
                               EXPECT_TRUE(RunPlugin(item, [&](QDialog* d) {
                                   for (const QString& t : VisibleTexts(d))
                                       texts << Own(t);
                               }));
                               return texts;
                           },
            kept.value(item->text())});
    for (const Window& window : windows) {
        const QStringList texts = window.texts();
        EXPECT_FALSE(texts.isEmpty()) << window.name.toStdString();
        EXPECT_EQ(EnglishLeft(texts, window.kept).toStdString(), "") << window.name.toStdString();
    }
}

// Each plug-in's example calculated in Russian: the window and its block write the units as the
// rest of the interface does, neither the English "µH" and "mm" nor "µГн", and the block opens
// with the separator's Russian word.
TEST_F(RussianInterface, PluginWindowsAndBlocksWriteTheInterfacesUnits)
{
    static const QRegularExpression foreignUnit(QStringLiteral("(?<!\\w)(µГн|µH|mm)(?!\\w)"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QString separator = QStringLiteral("плагин ") + QString(71, QLatin1Char('-'));
    T_Spirex& w = Start();
    auto* log = Control<TRichEdit>(w, "RichEdit1");
    for (const auto& p : Plugins) {
        log->ClearAll();
        QStringList texts;
        EXPECT_TRUE(RunPlugin(PluginItemOf(QLatin1String(p.file)), [&](QDialog* d) {
            for (const auto& [edit, value] : p.example)
                Type(d, edit, QString::fromUtf8(value));
            Click(d, "sBitBtn2");
            for (const QString& t : VisibleTexts(d))
                texts << Own(t);
        }));
        const QStringList lines = log->toPlainText().split(QLatin1Char('\n'));
        ASSERT_GT(lines.size(), 4) << p.file << ": no block";
        EXPECT_EQ(lines.first().toStdString(), separator.toStdString()) << p.file;
        texts << lines;
        EXPECT_EQ(texts.filter(foreignUnit).join(QStringLiteral(" | ")).toStdString(), "") << p.file;
    }
}

// The offscreen platform has no desktop services: every page handed to the desktop is refused,
// as on a desktop without a browser.
TEST_F(RussianInterface, HelpTheDesktopCannotShowNamesThePage)
{
    struct Case {
        const char* language;
        const char* what;
        std::function<void(T_Spirex&)> ask;
        const char* page; // under the program folder
        const char* lead;
    };
    auto plugin = [this](const char* caption, const char* button) {
        return [this, caption, button](T_Spirex&) {
            EXPECT_TRUE(RunPlugin(PluginItem(QString::fromUtf8(caption)), [&](QDialog* d) { Click(d, button); }));
        };
    };
    const char* const en = "The help page could not be shown. Open it by hand:";
    const char* const ru = "Страницу справки не удалось показать. Откройте её вручную:";
    const Case cases[] = {
        {"RUSSIAN", "F1", [](T_Spirex& w) { Control<QAction>(w, "Help2")->trigger(); }, "Help/ru/man/onelayer-inductor.html", ru},
        {"ENGLISH", "F1", [](T_Spirex& w) { Control<QAction>(w, "Help2")->trigger(); }, "Help/en/single-layer-coil.html", en},
        {"RUSSIAN", "screen help", plugin("Влияние экрана", "sSpeedButton1"), "Help/ru/man/screen.html", ru},
        {"ENGLISH", "meander help", plugin("Meander coil on PCB", "sSpeedButton2"), "Help/en/zigzag-board-coil.html", en},
    };
    for (const Case& c : cases) {
        WriteIniText(QByteArray("[Language]\nDefault=") + c.language + "\n[SaveData]\nFormCoil=1\n");
        T_Spirex& w = Start();
        ASSERT_EQ(w.FormCoil, 1);
        c.ask(w);
        const QString page = QDir::toNativeSeparators(Folder + QLatin1String(c.page));
        EXPECT_EQ(Boxes.Texts, QStringList{QString::fromUtf8(c.lead) + QLatin1Char('\n') + page}) << c.language << " " << c.what;
        EXPECT_EQ(Boxes.Icons, QList<int>{QMessageBox::Warning}) << c.what;
        Boxes.Clear();
        Window.reset();
    }
}

} // namespace
