// The older builds of the plug-ins, as laid out in bin-older/Plugins, run through the main window.
#include "PluginFixture.h"

#include "shared/GettingFileVersion.h"
#include "shared/PluginInterface.h"

#include <QDesktopServices>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace {

// Records the addresses a help button opens instead of starting a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher()
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~UrlCatcher() override
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> Urls;
public slots:
    void Open(const QUrl& url) { Urls << url; }
};

int PictureCount(const QTextDocument* doc)
{
    int n = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                ++n;
    return n;
}

const QString Separator = QStringLiteral("plugin ") + QString(71, QLatin1Char('-'));
const QChar Picture = QChar(QChar::ObjectReplacementCharacter);

class OlderPlugins : public PluginFixture {
protected:
    // The older library, copied into the program's Plugins folder under its own file name.
    void AddOlder(const QString& name) { AddPluginFile(BuiltPlugin(name), name + QStringLiteral(".spm")); }
    // The host's language files, as laid out beside the program.
    void AddLanguageFiles()
    {
        ASSERT_TRUE(QDir().mkpath(Folder + QStringLiteral("Language")));
        for (const char* file : {"RUSSIAN.lng", "ENGLISH.lng"})
            ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SPIREX_BIN_DIR") + QStringLiteral("/Language/") + QLatin1String(file),
                                    Folder + QStringLiteral("Language/") + QLatin1String(file)));
    }
    static QString Version(const QString& name)
    {
        return GetFileVersionValue(BuiltPlugin(name), QStringLiteral("ProductVersion"));
    }
    QString LogText() const { return Window->RichEdit1->toPlainText(); }
    // The block's head as the older frame writes it: separator, caption, the picture always.
    static QString Head(const QString& caption)
    {
        return Separator + QStringLiteral("\n\n") + caption + QStringLiteral("\n\n") + Picture + QLatin1Char('\n');
    }
};

// --- Kinds and names ----------------------------------------------------------------------------

struct Kind {
    const char* library;
    const char* name;
    const char* type;
};

const Kind Kinds[] = {
    {"toroid_gauge", "Ring permeability", "RICH"},
};

TEST_F(OlderPlugins, KindsAndNamesAndTheEntryOfTheirKind)
{
    for (const Kind& k : Kinds) {
        const QString path = BuiltPlugin(QLatin1String(k.library));
        void* lib = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib, nullptr) << path.toStdString();
        using TText = const char16_t* (*)();
        const auto name = reinterpret_cast<TText>(dlsym(lib, PluginNameEntry));
        const auto type = reinterpret_cast<TText>(dlsym(lib, PluginTypeEntry));
        ASSERT_TRUE(name && type) << k.library;
        EXPECT_EQ(QString::fromUtf16(name()), QString::fromUtf8(k.name)) << k.library;
        EXPECT_EQ(QString::fromUtf16(type()), QString::fromUtf8(k.type)) << k.library;
        const bool rich = qstrcmp(k.type, "RICH") == 0;
        EXPECT_EQ(dlsym(lib, PluginExecEntry) != nullptr, rich) << k.library;
        EXPECT_EQ(dlsym(lib, PluginInterEntry) != nullptr, !rich) << k.library;
        dlclose(lib);
        AddOlder(QLatin1String(k.library));
    }
    Start();
    QStringList names;
    for (const Kind& k : Kinds)
        names << QString::fromUtf8(k.name);
    QStringList listed = PluginCaptions();
    listed.sort();
    names.sort();
    EXPECT_EQ(listed, names);
    // Each runs through the entry of its kind and shows its window.
    for (const Kind& k : Kinds)
        EXPECT_TRUE(RunPlugin(PluginItem(QString::fromUtf8(k.name)))) << k.library;
}

// --- toroid_gauge -------------------------------------------------------------------------------

class OlderToroid : public OlderPlugins {
protected:
    void SetUp() override
    {
        OlderPlugins::SetUp();
        AddOlder(QStringLiteral("toroid_gauge"));
    }
    QAction* Ring() { return PluginItem(QStringLiteral("Ring permeability")); }
    static void TypeExample(QDialog* w)
    {
        Type(w, "NumEditX1", QStringLiteral("10"));
        Type(w, "NumEditX2", QStringLiteral("10"));
        Type(w, "NumEditX3", QStringLiteral("10"));
        Type(w, "NumEditX4", QStringLiteral("10"));
        Type(w, "NumEditX5", QStringLiteral("20"));
    }
};

TEST_F(OlderToroid, BlockWithPictureRepeatedHeadAndNoAlLine)
{
    // Print_Image off: the older frame pastes the picture all the same.
    WriteIniText("[SaveData]\nPrint_Image=0\n");
    Start();
    QString title;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        title = Own(w->windowTitle());
        TypeExample(w);
        Click(w, "sBitBtn2");
    }));
    const QString caption = QStringLiteral("Magnetic permeability of the ring v") + Version(QStringLiteral("toroid_gauge"));
    EXPECT_EQ(title, caption);
    EXPECT_EQ(LogText(), Head(caption) + Separator + QLatin1Char('\n') + caption + QLatin1Char('\n')
                             + QStringLiteral("\tInductance: 10 µH\n"
                                              "\tNumber of turns of the coil: 10\n"
                                              "\tOutside diameter D1: 20 mm\n"
                                              "\tInternal diameter D2: 10 mm\n"
                                              "\tCore height h: 10 mm\n"
                                              "=>Magnetic permeability  µ= 73\n"));
    EXPECT_EQ(PictureCount(Window->RichEdit1->document()), 1);
}

TEST_F(OlderToroid, RussianThroughTheLanguageFile)
{
    AddLanguageFiles();
    WriteIniText("[Language]\nDefault=RUSSIAN\n");
    Start();
    UrlCatcher urls;
    QString title;
    QStringList texts;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        title = Own(w->windowTitle());
        for (const char* c : {"sGroupBox1", "sGroupBox2", "sBitBtn2", "sBitBtn1", "sLabel1", "sLabel5"})
            texts << Text(w, c);
        EXPECT_TRUE(Text(w, "sLabel8").startsWith(QStringLiteral("Необходимо намотать")));
        TypeExample(w);
        Click(w, "sBitBtn2");
        Type(w, "NumEditX2", QStringLiteral("0"));
        Click(w, "sBitBtn2");
        Click(w, "sSpeedButton1");
    }));
    EXPECT_EQ(title, QStringLiteral("Магнитная проницаемость кольца v") + Version(QStringLiteral("toroid_gauge")));
    EXPECT_EQ(texts, QStringList({QStringLiteral("Индуктивность:"), QStringLiteral("Число витков катушки:"), QStringLiteral("Рассчитать"),
                                  QStringLiteral("Выход"), QStringLiteral("мкГн"), QStringLiteral("мм")}));
    const QStringList lines = LogText().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("\tНаружный диаметр D1: 20 мм")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\tВнутренний диаметр D2: 10 мм")));
    EXPECT_TRUE(lines.contains(QStringLiteral("=>Магнитная проницаемость µ= 73")));
    EXPECT_EQ(Boxes.Texts, QStringList{QStringLiteral("Введены неверные данные")});
    Boxes.Texts.clear();
    ASSERT_EQ(urls.Urls.size(), 1);
    EXPECT_EQ(urls.Urls.at(0), QUrl::fromLocalFile(Folder + QStringLiteral("Help/older/man/ferrite.html")));
}

TEST_F(OlderToroid, EnglishOpensNoHelpAndSkinsWhateverSkinEnableSays)
{
    ASSERT_TRUE(QDir().mkpath(Folder + QStringLiteral("Skins")));
    QFile skin(Folder + QStringLiteral("Skins/Blue.asz"));
    ASSERT_TRUE(skin.open(QIODevice::WriteOnly));
    skin.write("QDialog { background: #a0c0ff; }");
    skin.close();
    WriteIniText("[Skin]\nDefault=Blue\n[SaveData]\nSkinEnable=0\n");
    Start();
    UrlCatcher urls;
    QString style;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        style = Own(w->styleSheet());
        Click(w, "sSpeedButton1");
    }));
    EXPECT_EQ(style, QStringLiteral("QDialog { background: #a0c0ff; }"));
    EXPECT_TRUE(urls.Urls.isEmpty());
}

TEST_F(OlderToroid, EarlierNumericEditKeepsALetterAfterTheDecimalSeparator)
{
    Start();
    QString typed;
    EXPECT_TRUE(RunPlugin(Ring(), [&](QDialog* w) {
        auto* e = w->findChild<QLineEdit*>(QStringLiteral("NumEditX1"));
        ASSERT_NE(e, nullptr);
        e->setText(QStringLiteral("1.5a"));
        typed = Own(e->text());
    }));
    // The current revision clears such a text at once.
    EXPECT_EQ(typed, QStringLiteral("1.5a"));
}

} // namespace

#include "test_older_plugins.moc"
