// The plug-in host driven through the main window, with libraries built for the purpose.
#include "PluginFixture.h"

namespace {

using PluginHost = PluginFixture;

// SetUp has already made the folder, so it is removed first and Create has to make it again. The
// two actions left in the menu are the fixed ones that PluginItems skips with mid(2).
TEST_F(PluginHost, EmptyFolderListsNothingAndIsCreated)
{
    ASSERT_TRUE(QDir(Folder + QStringLiteral("Plugins")).removeRecursively());
    Create();
    EXPECT_TRUE(QDir(Folder + QStringLiteral("Plugins")).exists());
    EXPECT_EQ(Control<QMenu>(*Window, "Plugins1")->actions().size(), 2);
    EXPECT_TRUE(Window->PluginList.isEmpty());
}

// Seven files cover the outcomes of the scan: two named libraries become menu items, two without a
// usable name give a message each, two that are not libraries are passed over silently, and one
// with another ending is not loaded. Captions, list and log are sorted before comparing, so the
// order in which the folder is read does not matter.
TEST_F(PluginHost, ScanListsLibrariesSkipsJunkAndReportsNamelessOnes)
{
    AddPluginFile(BuiltPlugin(QStringLiteral("toroid_gauge")), QStringLiteral("toroid_gauge.spm"));
    AddPluginFile(FakePlugin(QStringLiteral("lower")), QStringLiteral("lower.spm"));
    AddPluginFile(FakePlugin(QStringLiteral("noname")), QStringLiteral("noname.spm"));
    AddPluginFile(FakePlugin(QStringLiteral("nullname")), QStringLiteral("nullname.spm"));
    AddPluginText(QStringLiteral("empty.spm"), QByteArray());
    AddPluginText(QStringLiteral("text.spm"), "not a library\n");
    AddPluginFile(FakePlugin(QStringLiteral("inter")), QStringLiteral("inter.so")); // not *.spm
    // The folder is the program's, whatever the current folder.
    const QString current = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    Create();
    QDir::setCurrent(current);

    // One message each for noname.spm, which has no PluginName export, and nullname.spm, whose
    // PluginName returns null. empty.spm and text.spm add none.
    EXPECT_EQ(Boxes.Texts, QStringList({QStringLiteral("dll not identify "), QStringLiteral("dll not identify ")}));
    Boxes.Texts.clear();
    QStringList captions = PluginCaptions();
    captions.sort();
    EXPECT_EQ(captions, QStringList({QStringLiteral("Lower"), QStringLiteral("Ring permeability")}));
    QStringList list = Window->PluginList;
    list.sort();
    EXPECT_EQ(list, QStringList({QStringLiteral("Plugins/lower.spm"), QStringLiteral("Plugins/toroid_gauge.spm")}));
    // The items follow the list.
    for (int i = 0; i < Window->PluginList.size(); ++i)
        EXPECT_EQ(PluginItems().at(i)->text() == QStringLiteral("Lower"), Window->PluginList.at(i).contains(QStringLiteral("lower")));

    // The menu picture comes from the library's own resources; a library without one has none.
    QAction* ring = PluginItem(QStringLiteral("Ring permeability"));
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->icon().isNull());
    EXPECT_EQ(ring->icon().pixmap(16, 16).size(), QSize(16, 16));
    EXPECT_TRUE(PluginItem(QStringLiteral("Lower"))->icon().isNull());

    // Listing loaded each library once and unloaded it again.
    for (const QString& f : {QStringLiteral("toroid_gauge.spm"), QStringLiteral("lower.spm"), QStringLiteral("noname.spm")})
        EXPECT_FALSE(Loaded(Folder + QStringLiteral("Plugins/") + f)) << f.toStdString();
    QStringList log = FakeLog();
    log.sort();
    // No "load inter" line here shows that inter.so was not loaded. Sorting puts the loads before
    // the unloads, so this checks how often each happened, not the order.
    EXPECT_EQ(log, QStringList({QStringLiteral("load lower"), QStringLiteral("load noname"), QStringLiteral("load nullname"),
                       QStringLiteral("unload lower"), QStringLiteral("unload noname"), QStringLiteral("unload nullname")}));
}

TEST_F(PluginHost, RunsEachItemsOwnLibraryAndOnlyExactKinds)
{
    AddPluginFile(FakePlugin(QStringLiteral("twin_a")), QStringLiteral("a.spm"));
    AddPluginFile(FakePlugin(QStringLiteral("twin_b")), QStringLiteral("b.spm"));
    AddPluginFile(FakePlugin(QStringLiteral("lower")), QStringLiteral("lower.spm"));
    AddPluginFile(FakePlugin(QStringLiteral("norun")), QStringLiteral("norun.spm"));
    AddPluginFile(FakePlugin(QStringLiteral("notype")), QStringLiteral("notype.spm"));
    AddPluginFile(FakePlugin(QStringLiteral("inter")), QStringLiteral("inter.spm"));
    Create();
    // The scan in Create has already written load and unload lines; left in place, they would
    // stand before those of the runs and break the exact comparison with loads.
    QFile::remove(Folder + QStringLiteral("fake.log"));

    // Two libraries with the same name: two items, each running its own library.
    QList<QAction*> twins;
    for (QAction* a : PluginItems())
        if (a->text() == QStringLiteral("Twin"))
            twins << a;
    ASSERT_EQ(twins.size(), 2);
    QStringList expected, loads;
    for (QAction* a : twins) {
        // An action's place in the menu less the two fixed entries is its index in PluginList: the
        // first plug-in item has menu index 2 and list index 0.
        const QString file = Window->PluginList.at(Control<QMenu>(*Window, "Plugins1")->actions().indexOf(a) - 2);
        const QString tag = file.endsWith(QStringLiteral("a.spm")) ? QStringLiteral("twin_a") : QStringLiteral("twin_b");
        a->trigger();
        expected << QStringLiteral("exec ") + tag;
        loads << QStringLiteral("load ") + tag << QStringLiteral("unload ") + tag;
        EXPECT_EQ(Window->PlugHandle, 0u);
    }
    // Fails if both items led to the same file, which the loop would not notice because it takes
    // the tag from the list.
    EXPECT_NE(expected.at(0), expected.at(1));
    // "inter" in lower case, no type, no run entry: nothing runs, the library is still unloaded.
    for (const char* caption : {"Lower", "No type", "No run"}) {
        PluginItem(QLatin1String(caption))->trigger();
        const QString tag = QString::fromLatin1(caption).toLower().remove(QLatin1Char(' '));
        loads << QStringLiteral("load ") + tag << QStringLiteral("unload ") + tag;
    }
    // "INTER" gets the record and the coil form.
    Window->d.Induct = 2.5L;
    Window->d.D0 = 0.75L;
    Window->FormCoil = 4;
    PluginItem(QStringLiteral("Inter"))->trigger();
    // The fake library writes the entry, its tag and the three values it was given, so the first
    // "inter" is the entry and the second the tag.
    expected << QStringLiteral("inter inter 2.5 0.75 4");
    loads << QStringLiteral("load inter") << QStringLiteral("unload inter");

    EXPECT_EQ(Control<TRichEdit>(*Window, "RichEdit1")->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    // Each run loaded its library once and unloaded it once.
    EXPECT_EQ(FakeLog(), loads);
    Window->close();
    EXPECT_EQ(Window->PlugHandle, 0u);
}

// Puts a library reference into PlugHandle by hand, as if a run had not given it back, and expects
// closing the window to release it. The scan has unloaded the library again, so this dlopen holds
// the only reference and Loaded turns false once the window drops it.
TEST_F(PluginHost, LibraryStillHeldIsReleasedAtClose)
{
    AddPluginFile(FakePlugin(QStringLiteral("inter")), QStringLiteral("inter.spm"));
    Create();
    const QString path = Folder + QStringLiteral("Plugins/inter.spm");
    Window->PlugHandle = reinterpret_cast<quintptr>(dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL));
    ASSERT_NE(Window->PlugHandle, 0u);
    Window->close();
    EXPECT_EQ(Window->PlugHandle, 0u);
    EXPECT_FALSE(Loaded(path));
}

} // namespace
