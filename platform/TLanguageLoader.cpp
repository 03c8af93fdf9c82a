/*
 * Loads one section of an INI file into a hash of English text to translation, then walks a
 * window's child objects and swaps their texts. Load fills the hash and a set of the translations;
 * Translate looks up the hash. TranslateSlot uses both, together with two dynamic properties
 * stored on the object, to find the English key behind the text now shown. A dictionary has to be
 * loaded before a window is translated: with an empty one, texts this loader had translated go
 * back to their English keys.
 */
#include "platform/TLanguageLoader.h"

#include "platform/TRadioGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QStringDecoder>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace {

// The observer is shared by the loaders of the whole program. It is returned by reference so that
// SetKeyObserver can replace it, and it is created at the first call, so it does not depend on the
// order of static initialisation.
std::function<void(const QString&)>& KeyObserver()
{
    static std::function<void(const QString&)> observer;
    return observer;
}

// Letters are judged by Unicode, so a Greek or Cyrillic one counts too, while "12 %" or "---" has
// none.
bool HasLetter(const QString& text)
{
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// The -1 lets callers use one call both as the test for a digit and as its value.
int HexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    const QChar l = c.toLower();
    if (l >= QLatin1Char('a') && l <= QLatin1Char('f'))
        return l.unicode() - 'a' + 10;
    return -1;
}

} // namespace

void TLanguageLoader::SetKeyObserver(std::function<void(const QString&)> observer)
{
    KeyObserver() = std::move(observer);
}

// Drops UTF-16 units up to U+0020, which takes in tabs and NULs but leaves a no-break space. A
// text of blanks alone gives an empty string, as b runs up to e.
QString TLanguageLoader::TrimKey(const QString& text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text.at(b).unicode() <= ' ')
        ++b;
    while (e > b && text.at(e - 1).unicode() <= ' ')
        --e;
    return text.mid(b, e - b);
}

// Works in a single pass from left to right and does not scan its own output again: an escaped
// backslash followed by "n" gives a backslash and an "n", not a line feed.
QString TLanguageLoader::DecodeEscapes(const QString& text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and is copied. This test also keeps
        // the look at i + 1 below inside the text.
        if (c != QLatin1Char('\\') || i + 1 >= n) {
            out += c;
            continue;
        }
        const QChar e = text.at(i + 1);
        char16_t simple = 0;
        switch (e.unicode()) {
        case 'n': simple = u'\n'; break;
        case 'r': simple = u'\r'; break;
        case 't': simple = u'\t'; break;
        case 'a': simple = u'\a'; break;
        case 'b': simple = u'\b'; break;
        case 'f': simple = u'\f'; break;
        case 'v': simple = u'\v'; break;
        case '\\': simple = u'\\'; break;
        case '"': simple = u'"'; break;
        case '\'': simple = u'\''; break;
        case '?': simple = u'?'; break;
        default: break;
        }
        if (simple != 0) {
            out += QChar(simple);
            ++i;
            continue;
        }
        if (e == QLatin1Char('x')) {
            // Up to four hex digits, so that any character of the basic plane can be written.
            qsizetype j = i + 2;
            int value = 0;
            // Example: "\x41" gives 4 * 16 + 1 = 65, "A". A fifth digit is already plain text, so
            // "\x00415" reads as "A5".
            while (j < n && j < i + 6 && HexDigit(text.at(j)) >= 0)
                value = value * 16 + HexDigit(text.at(j++));
            if (j > i + 2 && value != 0) {
                out += QChar(static_cast<char16_t>(value));
                // The loop adds one itself, so i is left on the last digit used.
                i = j - 1;
                continue;
            }
        } else if (e >= QLatin1Char('0') && e <= QLatin1Char('7')) {
            qsizetype j = i + 1;
            int value = 0;
            // At most three octal digits: "\101" gives 64 + 0 + 1 = 65, "A".
            while (j < n && j < i + 4 && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('7'))
                value = value * 8 + (text.at(j++).unicode() - '0');
            if (value != 0) {
                out += QChar(static_cast<char16_t>(value));
                i = j - 1;
                continue;
            }
        }
        // Unknown or empty escape (a NUL would cut the text): kept as written.
        out += c;
    }
    return out;
}

// The name is kept even when the file cannot be opened, so LoadStrings can try the same file again
// later.
void TLanguageLoader::SetDictionaryFile(const QString& fileName)
{
    FFileName = fileName;
    Load();
}

void TLanguageLoader::LoadStrings() { Load(); }

// Both tables are emptied before the file is opened, so a failed open leaves an empty dictionary
// and not the previous language.
void TLanguageLoader::Load()
{
    FExact.clear();
    FTranslations.clear();
    if (FFileName.isEmpty())
        return;
    QFile file(FFileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.read(MaxFileSize);
    // Undecodable bytes become replacement characters; the lines around them still count.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);

    const QString wanted = StringsSection.toCaseFolded();
    bool inSection = false;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n) {
        // Either a CR or an LF ends a line. A CR LF pair therefore yields one extra empty line,
        // which is skipped below.
        qsizetype end = pos;
        while (end < n && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        QString line = TrimKey(text.mid(pos, end - pos));
        pos = end + 1;
        // TrimKey does not drop a byte order mark, which would hide a "[" or ";" behind it from
        // the tests below. Blanks may follow the mark, hence the second trim.
        if (!line.isEmpty() && line.front() == QChar(0xFEFF))
            line = TrimKey(line.mid(1));
        if (line.isEmpty() || line.front() == QLatin1Char(';'))
            continue;
        if (line.front() == QLatin1Char('[')) {
            // A line that opens with "[" but has no "]" goes on as a key line, so "[m = metre" is
            // a usable entry.
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            if (close > 0) {
                // A header with another name ends the section, and a second header with the wanted
                // name resumes it.
                inSection = TrimKey(line.mid(1, close - 1)).toCaseFolded() == wanted;
                continue;
            }
        }
        if (!inSection)
            continue;
        // The first "=" splits the line: "a=b=c" has the key "a" and the value "b=c". A key
        // therefore cannot contain one.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = TrimKey(line.left(eq));
        // Trimming comes before decoding, so an escaped "\n" or "\t" at either end of the value
        // survives. The key is not decoded and is matched as written in the file.
        const QString value = DecodeEscapes(TrimKey(line.mid(eq + 1)));
        // The first line of a key counts, as in an INI file read by the system.
        if (key.isEmpty() || value.isEmpty() || FExact.contains(key))
            continue;
        // A line with an empty value was passed over without being stored, so a later line with
        // the same key may still supply one.
        FExact.insert(key, value);
        FTranslations.insert(value);
    }
}

// On a miss the caller gets its text back untrimmed. The observer runs before the lookup, so it
// also hears of keys that have no translation.
QString TLanguageLoader::Translate(const QString& key) const
{
    const QString trimmed = TrimKey(key);
    if (const auto& observer = KeyObserver())
        observer(trimmed);
    const auto it = FExact.constFind(trimmed);
    return it == FExact.constEnd() ? key : *it;
}

bool TLanguageLoader::Ignored(const QObject* object) const
{
    for (const QObject* o = object; o; o = o->parent()) {
        if (o->property("noTranslate").toBool())
            return true;
        if (!o->objectName().isEmpty() && IgnoreList.contains(o->objectName()))
            return true;
        // The enclosing window is itself checked before the climb stops, but its owner is not.
        // When the object asked about is a window, the climb goes on to its parents.
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow() && o != object)
            break;
    }
    return false;
}

// Example: a label showing "Open" becomes "Ouvrir", and both are remembered. On the next pass
// "Ouvrir" is still shown, so the key is "Open"; had the program set "Close" meanwhile, "Close"
// would be the key.
QString TLanguageLoader::TranslateSlot(QObject* object, const QString& slot, const QString& current) const
{
    const QByteArray keyName = ("lngKey." + slot).toUtf8();
    const QByteArray valueName = ("lngValue." + slot).toUtf8();
    QString key = current;
    // The text is still the one put in place last time: its English key is remembered. Any
    // other text was set since, and is the key itself.
    const QVariant remembered = object->property(valueName.constData());
    if (remembered.isValid() && remembered.toString() == current)
        key = object->property(keyName.constData()).toString();
    else if (FTranslations.contains(current))
        return current; // already a translation of this dictionary, put there by code
    if (!HasLetter(key))
        return current;
    const QString value = Translate(key);
    // Stored even when no translation was found. The value then equals the key, and the next
    // language still starts from the English text.
    object->setProperty(keyName.constData(), key);
    object->setProperty(valueName.constData(), value);
    return value;
}

// findChildren lists descendants, not the form itself, so the form's own title and tool tip stay
// as they are.
void TLanguageLoader::TranslateForm(QWidget* form)
{
    if (!form)
        return;
    // Translating a radio group replaces its buttons: objects may go while the walk runs.
    QList<QPointer<QObject>> objects;
    for (QObject* o : form->findChildren<QObject*>())
        objects << o;
    for (const QPointer<QObject>& guard : objects) {
        QObject* o = guard.data();
        if (!o || Ignored(o))
            continue;
        if (auto* a = qobject_cast<QAction*>(o)) {
            if (a->isSeparator() || a->menu())
                continue; // a submenu's action takes the menu's title
            a->setText(TranslateSlot(a, QStringLiteral("text"), a->text()));
            continue;
        }
        if (!o->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(o);
        if (!w->toolTip().isEmpty())
            w->setToolTip(TranslateSlot(w, QStringLiteral("toolTip"), w->toolTip()));
        if (auto* m = qobject_cast<QMenu*>(w)) {
            m->setTitle(TranslateSlot(m, QStringLiteral("title"), m->title()));
        } else if (auto* rg = qobject_cast<TRadioGroup*>(w)) {
            // TRadioGroup derives from QGroupBox and so has to be tested first; otherwise its
            // items would not be translated.
            rg->setTitle(TranslateSlot(rg, QStringLiteral("title"), rg->title()));
            // The keys of the items are remembered on the group, since the buttons do not outlive
            // SetItems.
            QStringList items = rg->Items();
            for (int i = 0; i < items.size(); ++i)
                items[i] = TranslateSlot(rg, QStringLiteral("item%1").arg(i), items[i]);
            // SetItems deletes and rebuilds the buttons, so it is called just for a real change.
            if (items != rg->Items())
                rg->SetItems(items);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(TranslateSlot(g, QStringLiteral("title"), g->title()));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->text().isEmpty())
                l->setText(TranslateSlot(l, QStringLiteral("text"), l->text()));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // The items of a radio group are the group's texts.
            if (qobject_cast<QRadioButton*>(b) && qobject_cast<TRadioGroup*>(b->parent()))
                continue;
            if (!b->text().isEmpty())
                b->setText(TranslateSlot(b, QStringLiteral("text"), b->text()));
        } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                t->setTabText(i, TranslateSlot(t, QStringLiteral("tab%1").arg(i), t->tabText(i)));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (qobject_cast<QFontComboBox*>(c))
                continue; // font names
            const int current = c->currentIndex();
            for (int i = 0; i < c->count(); ++i)
                c->setItemText(i, TranslateSlot(c, QStringLiteral("item%1").arg(i), c->itemText(i)));
            if (c->currentIndex() != current)
                c->setCurrentIndex(current);
        }
    }
}
