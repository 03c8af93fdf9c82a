#pragma once
// The main window in a temporary program folder with plug-in libraries copied into its folder
// "Plugins", and a way to act inside a plug-in's modal window.
#include "AppFixture.h"
#include "shared/PluginInterface.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <functional>
#include <string>
#include <utility>

#include <dlfcn.h>

class PluginFixture : public EnglishAppFixture {
protected:
    void SetUp() override
    {
        EnglishAppFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(Folder + QStringLiteral("Plugins")));
        // The plug-ins take the host folder from here instead of the test program's folder.
        qputenv("SPIREX_HOST_FOLDER", Folder.toUtf8());
        qputenv("SPIREX_FAKE_PLUGIN_LOG", (Folder + QStringLiteral("fake.log")).toUtf8());
    }
    void TearDown() override
    {
        EnglishAppFixture::TearDown();
        qunsetenv("SPIREX_HOST_FOLDER");
        qunsetenv("SPIREX_FAKE_PLUGIN_LOG");
    }

    static QString BuiltPlugin(const QString& name) { return QStringLiteral(SPIREX_PLUGIN_DIR "/") + name + QStringLiteral(".spm"); }
    static QString FakePlugin(const QString& name) { return QStringLiteral(FAKE_PLUGIN_DIR "/") + name + QStringLiteral(".spm"); }

    void AddPluginFile(const QString& from, const QString& as)
    {
        ASSERT_TRUE(QFile::copy(from, Folder + QStringLiteral("Plugins/") + as)) << from.toStdString();
    }
    void AddPluginText(const QString& as, const QByteArray& bytes)
    {
        QFile f(Folder + QStringLiteral("Plugins/") + as);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A skin in the program folder: the file Skins/<name>.asz holding the style sheet.
    void WriteSkinFile(const QString& name, const QByteArray& sheet)
    {
        ASSERT_TRUE(QDir().mkpath(Folder + QStringLiteral("Skins")));
        QFile f(Folder + QStringLiteral("Skins/") + name + QStringLiteral(".asz"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sheet);
    }

    // The items of the Plugins menu after "Check for update" and the separator.
    QList<QAction*> PluginItems() const { return Control<QMenu>(*Window, "Plugins1")->actions().mid(2); }
    QStringList PluginCaptions() const
    {
        QStringList captions;
        for (QAction* a : PluginItems())
            captions << a->text();
        return captions;
    }
    // The item of the library Plugins/<file>.spm, whatever the language of its caption.
    QAction* PluginItemOf(const QString& file) const
    {
        const qsizetype i = Window->PluginList.indexOf(QStringLiteral("Plugins/") + file + QStringLiteral(".spm"));
        if (i < 0 || i >= PluginItems().size()) {
            ADD_FAILURE() << "no plug-in item of " << file.toStdString();
            return nullptr;
        }
        return PluginItems().at(i);
    }
    QAction* PluginItem(const QString& caption) const
    {
        for (QAction* a : PluginItems())
            if (a->text() == caption)
                return a;
        ADD_FAILURE() << "no plug-in item " << caption.toStdString();
        return nullptr;
    }

    // Clicks the item; while the plug-in's window is shown, body runs with it, then the window is
    // closed through its close box unless body closed it. False when no window came up.
    bool RunPlugin(QAction* item, const std::function<void(QDialog*)>& body = {})
    {
        bool seen = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || qobject_cast<QMessageBox*>(dialog) != nullptr || seen)
                return;
            seen = true;
            poll.stop();
            if (body)
                body(dialog);
            if (dialog->isVisible())
                dialog->close();
        });
        poll.start();
        if (item)
            item->trigger();
        poll.stop();
        return seen;
    }

    // Types a value into a numeric edit of a plug-in window and leaves the edit.
    static void Type(QDialog* dialog, const char* edit, const QString& text)
    {
        auto* e = dialog->findChild<QLineEdit*>(QLatin1String(edit));
        ASSERT_NE(e, nullptr) << edit;
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    }
    // The same typed key by key, as a user types (the edit's filter sees every character).
    static void TypeKeys(QDialog* dialog, const char* edit, const QString& text)
    {
        auto* e = dialog->findChild<QLineEdit*>(QLatin1String(edit));
        ASSERT_NE(e, nullptr) << edit;
        e->selectAll();
        QTest::keyClicks(e, text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    }
    // Runs the plug-in, types text key by key into the edit and closes the window while the
    // focus is still in the edit: by its close box, or by Escape where escape is set. False when
    // no window came up or it stayed open.
    bool TypeAndClose(QAction* item, const char* edit, const QString& text, bool escape)
    {
        bool closed = false;
        const bool seen = RunPlugin(item, [&](QDialog* w) {
            auto* e = w->findChild<QLineEdit*>(QLatin1String(edit));
            ASSERT_NE(e, nullptr) << edit;
            e->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(w->focusWidget(), e) << edit;
            e->selectAll();
            QTest::keyClicks(e, text);
            if (escape)
                QTest::keyClick(e, Qt::Key_Escape);
            else
                w->close();
            closed = !w->isVisible();
        });
        return seen && closed;
    }

    // A field typed into and left with the focus as the window closes: by its close box, and by
    // Escape where the window has a cancel button.
    struct TypedField {
        const char* plugin; // the library's file name without its ending
        const char* edit;
        const char* section;
        const char* key;
        bool cancelButton;
        bool shownAgain; // the next run shows the saved value (not one the host hands over)
    };
    template <size_t N>
    void ExpectClosingSavesTheTypedField(const TypedField (&cases)[N])
    {
        for (const TypedField& c : cases) {
            for (const bool escape : {false, true}) {
                if (escape && !c.cancelButton)
                    continue;
                SCOPED_TRACE(std::string(c.plugin) + " " + c.edit + (escape ? " Escape" : " close box"));
                const QString typed = escape ? QStringLiteral("78") : QStringLiteral("77");
                QAction* item = PluginItemOf(QLatin1String(c.plugin));
                EXPECT_TRUE(TypeAndClose(item, c.edit, typed, escape));
                EXPECT_EQ(static_cast<double>(Ini().ReadFloat(QLatin1String(c.section), QLatin1String(c.key), -1)),
                    typed.toDouble());
                QString shown;
                EXPECT_TRUE(RunPlugin(item, [&](QDialog* w) { shown = Text(w, c.edit); }));
                if (c.shownAgain) {
                    EXPECT_EQ(shown, typed);
                }
            }
        }
    }
    // The editing shortcuts in a number field of a plug-in's window: with the caret behind the
    // field's text (as a click leaves it), select all and a digit, then undo. The texts after the
    // digit and after the undo.
    static std::pair<QString, QString> SelectTypeUndo(QDialog* dialog, const char* edit)
    {
        auto* e = dialog->findChild<QLineEdit*>(QLatin1String(edit));
        if (e == nullptr) {
            ADD_FAILURE() << "no edit " << edit;
            return {};
        }
        e->setFocus(Qt::MouseFocusReason);
        e->end(false);
        QTest::keySequence(e, QKeySequence::SelectAll);
        QTest::keyClick(e, Qt::Key_7);
        const QString typed = Own(e->text());
        QTest::keySequence(e, QKeySequence::Undo);
        return {typed, Own(e->text())};
    }
    // A text of the plug-in's window in memory of its own: a text the library set may point into
    // the library, which is gone after the run.
    static QString Own(const QString& s) { return QString(s.constData(), s.size()); }
    static QString Text(QDialog* dialog, const char* name)
    {
        if (auto* e = dialog->findChild<QLineEdit*>(QLatin1String(name)))
            return Own(e->text());
        if (auto* l = dialog->findChild<QLabel*>(QLatin1String(name)))
            return Own(l->text());
        if (auto* g = dialog->findChild<QGroupBox*>(QLatin1String(name)))
            return Own(g->title());
        if (auto* b = dialog->findChild<QAbstractButton*>(QLatin1String(name)))
            return Own(b->text());
        ADD_FAILURE() << "no control " << name;
        return QString();
    }
    static void Click(QDialog* dialog, const char* button)
    {
        auto* b = dialog->findChild<QAbstractButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }

    // True while the library file is loaded in this process.
    static bool Loaded(const QString& path)
    {
        void* h = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
        if (h == nullptr)
            return false;
        dlclose(h);
        return true;
    }

    QStringList FakeLog() const
    {
        QFile f(Folder + QStringLiteral("fake.log"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};
