#pragma once
// Translation of windows and single texts from a language file.
//
// A language file is an INI text (UTF-8) whose section [Main] holds one line per text: the
// English text as the key and its translation as the value. A key that is missing, or whose
// value is empty, leaves the English text. Keys compare after blanks around them are dropped,
// letter for letter: symbols such as "h" (a height) and "H" (henry), or "l" and "L", are
// different texts of this program. Values have their blanks dropped and their C-style backslash
// escapes decoded ("\n", "\t", "\x41", "\101" ...).
//
// The file is read once, when it becomes the dictionary. What cannot be read as INI lines is
// skipped, so a damaged file translates what it still holds; a missing file translates nothing.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

class TLanguageLoader {
public:
    TLanguageLoader() = default;

    // Section names; both "Main" unless changed.
    QString FormSection = QStringLiteral("Main");
    QString StringsSection = QStringLiteral("Main");
    // Object names whose texts (and whose children's texts) are never translated.
    QStringList IgnoreList;

    // Makes the file the dictionary and reads it; an empty name or a missing file gives an empty
    // dictionary.
    void SetDictionaryFile(const QString& fileName);
    QString DictionaryFile() const { return FFileName; }
    // Number of translations the dictionary holds (keys with a non-empty value).
    int Count() const { return static_cast<int>(FExact.size()); }

    // Translates the texts of a window's controls: labels, buttons, check and radio boxes, group
    // boxes and radio groups with their items, tabs, menus and their actions, combo-box items
    // and tool tips. The key of a control's text is the English text it carries; a text this
    // loader put in place earlier is translated again from its English key, so a window can be
    // translated into one language after another. Texts without a letter are left alone, and so
    // are objects carrying the property "noTranslate" set to true.
    void TranslateForm(QWidget* form);
    // Loads the strings section into the list Translate() reads; the dictionary is already
    // loaded whole, so this only re-reads the file.
    void LoadStrings();

    // The translation of key (trimmed of blanks and control characters), or key itself.
    QString Translate(const QString& key) const;

    // Every key passed to Translate() of any loader, as it is looked up (trimmed). For tests
    // that check the language files hold every text the program translates; empty by default.
    static void SetKeyObserver(std::function<void(const QString&)> observer);

    // Decodes C-style escapes; an incomplete or unknown escape is kept as written.
    static QString DecodeEscapes(const QString& text);
    // Drops blanks and control characters at both ends.
    static QString TrimKey(const QString& text);

    // A language file larger than this is read only up to this size.
    static constexpr qint64 MaxFileSize = 8 * 1024 * 1024;

private:
    void Load();
    bool Ignored(const QObject* object) const;
    // Translates one text property of an object; the object remembers the English key and the
    // translation put in place, under the property names derived from slot.
    QString TranslateSlot(QObject* object, const QString& slot, const QString& current) const;

    QString FFileName;
    QHash<QString, QString> FExact;    // key -> translation
    QSet<QString> FTranslations;       // every translation, to recognise a text set from code
};
