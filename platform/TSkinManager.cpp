/*
 * Loads a style sheet from a skin file, checks it and puts it on the whole application. Setting
 * the directory, setting the name or reloading runs Read(), which first empties the sheet and its
 * two colours and refills them only from a file that passes every check. Setting the name,
 * reloading and switching active then go through Apply() to UpdateSkin(), which installs the sheet
 * or, inside a BeginUpdate()/EndUpdate() pair, leaves that to the last EndUpdate(). Only a manager
 * built as the default changes the application's sheet.
 */
#include "platform/TSkinManager.h"

#include "platform/FileNames.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QWidget>

namespace {

TSkinManager* TheDefault = nullptr;

// Warnings that Qt gives while a style sheet is parsed.
QtMessageHandler PreviousHandler = nullptr;
bool ParseFailed = false;

// Swallows the parse warnings and turns them into a flag; other messages go on to the handler that
// was installed before.
void CatchParseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("Could not parse"), Qt::CaseInsensitive)) {
        ParseFailed = true;
        return;
    }
    if (PreviousHandler)
        PreviousHandler(type, context, message);
}

// Braces, brackets and parentheses balanced outside comments and quoted strings.
bool Balanced(const QString& text)
{
    // Holds the brackets still open, innermost last. "a{b(c)}" takes it through "{", "{(" and "{"
    // to empty, while "{(})" fails at "}" because "(" is on top.
    QString stack;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return false;
            // end is at the "*", so this lands on the "/" and the loop's ++i steps past the
            // comment.
            i = end + 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = text.indexOf(c, i + 1);
            if (end < 0)
                return false;
            i = end;
        } else if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('[')) {
            stack += c;
        } else if (c == QLatin1Char('}') || c == QLatin1Char(')') || c == QLatin1Char(']')) {
            const QChar open = c == QLatin1Char('}') ? QLatin1Char('{') : c == QLatin1Char(')') ? QLatin1Char('(') : QLatin1Char('[');
            if (stack.isEmpty() || stack.back() != open)
                return false;
            stack.chop(1);
        } else if (c.unicode() == 0) {
            return false;
        }
    }
    return stack.isEmpty();
}

QColor NamedColor(const QString& sheet, const char* property)
{
    static const QRegularExpression block(QStringLiteral("SkinColors\\s*\\{([^}]*)\\}"));
    const QRegularExpressionMatch m = block.match(sheet);
    if (!m.hasMatch())
        return QColor();
    // The name must open the block or follow a semicolon, so "global" does not match the tail of a
    // longer name. No match gives an invalid colour, which the getters replace from the palette.
    const QRegularExpression item(QStringLiteral("(?:^|;)\\s*%1\\s*:\\s*([^;]+)").arg(QLatin1String(property)));
    const QRegularExpressionMatch v = item.match(m.captured(1));
    return v.hasMatch() ? QColor(v.captured(1).trimmed()) : QColor();
}

// Pictures named by a relative path are files of the skin folder. A path that would lead out of
// the folder, or is absolute, names no picture.
QString WithSkinPictures(const QString& sheet, const QString& folder)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*['\"]?([^)'\"]*)['\"]?\\s*\\)"));
    QString out;
    qsizetype last = 0;
    auto it = url.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).trimmed();
        // Only a whole ".." segment is refused, after either kind of slash: "a..b.png" stays,
        // "x\..\b.png" does not.
        const bool inFolder = !name.isEmpty() && !QDir::isAbsolutePath(name) && !name.startsWith(QLatin1Char(':'))
            && !name.split(QRegularExpression(QStringLiteral("[/\\\\]"))).contains(QStringLiteral(".."));
        out += sheet.mid(last, m.capturedStart() - last);
        out += inFolder ? QStringLiteral("url(\"%1\")").arg(QDir(folder).filePath(name)) : QStringLiteral("none");
        last = m.capturedEnd();
    }
    out += sheet.mid(last);
    return out;
}

} // namespace

TSkinManager::TSkinManager(bool isDefault, QObject* parent)
    : QObject(parent), FDefault(isDefault)
{
    if (FDefault)
        TheDefault = this;
}

TSkinManager::~TSkinManager()
{
    // A default manager that a later one has replaced leaves both the pointer and the
    // application's sheet alone.
    if (TheDefault == this) {
        TheDefault = nullptr;
        if (FActive && qApp)
            qApp->setStyleSheet(QString());
    }
}

TSkinManager* TSkinManager::DefaultManager() { return TheDefault; }

bool TSkinManager::ValidStyleSheet(const QString& text)
{
    if (text.trimmed().isEmpty() || !Balanced(text))
        return false;
    // A throwaway widget takes the sheet, so the application's own look is untouched by the test.
    QWidget probe;
    ParseFailed = false;
    PreviousHandler = qInstallMessageHandler(CatchParseWarnings);
    probe.setStyleSheet(text);
    // The probe is never shown, so polishing is forced here, while the handler is still in place
    // to catch the warnings.
    probe.ensurePolished();
    qInstallMessageHandler(PreviousHandler);
    PreviousHandler = nullptr;
    return !ParseFailed;
}

void TSkinManager::SetSkinDirectory(const QString& directory)
{
    // Reads without applying; the result shows once a later call reaches UpdateSkin().
    FDirectory = directory;
    Read();
}

void TSkinManager::SetSkinName(const QString& name)
{
    FName = name;
    Read();
    Apply();
}

void TSkinManager::ReloadPackedSkin()
{
    Read();
    Apply();
}

void TSkinManager::Read()
{
    FStyleSheet.clear();
    FActiveEdit = QColor();
    FGlobal = QColor();
    if (!ValidFileName(FName) || FDirectory.isEmpty())
        return;
    const QString path = ExistingFileName(FDirectory + QLatin1Char('/') + FName + QStringLiteral(".asz"));
    QFile file(path);
    if (file.size() > MaxSkinSize || !file.open(QIODevice::ReadOnly))
        return;
    // One byte over the limit is requested so that a file that grew after the size check is still
    // noticed below.
    const QByteArray bytes = file.read(MaxSkinSize + 1);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError() || bytes.size() > MaxSkinSize || !ValidStyleSheet(text))
        return;
    FStyleSheet = WithSkinPictures(text, QFileInfo(path).absolutePath());
    FActiveEdit = NamedColor(text, "active-edit");
    FGlobal = NamedColor(text, "global");
}

void TSkinManager::SetActive(bool active)
{
    if (FActive == active)
        return;
    FActive = active;
    Apply();
}

void TSkinManager::BeginUpdate() { ++FUpdating; }

void TSkinManager::EndUpdate(bool repaint)
{
    // A surplus EndUpdate() must not take the count below zero.
    if (FUpdating > 0)
        --FUpdating;
    if (FUpdating == 0 && FPending)
        UpdateSkin(repaint);
}

void TSkinManager::UpdateSkin(bool repaint)
{
    if (FUpdating > 0) {
        FPending = true;
        return;
    }
    FPending = false;
    if (!FDefault || !qApp)
        return;
    const QString wanted = FActive ? FStyleSheet : QString();
    // Setting a sheet restyles every widget, so an identical one is skipped and SkinChanged() is
    // not emitted.
    if (qApp->styleSheet() != wanted) {
        qApp->setStyleSheet(wanted);
        emit SkinChanged();
    }
    if (repaint)
        for (QWidget* w : QApplication::topLevelWidgets())
            w->update();
}

void TSkinManager::Apply() { UpdateSkin(false); }

QColor TSkinManager::ActiveEditColor() const
{
    if (FActiveEdit.isValid())
        return FActiveEdit;
    return QApplication::palette().color(QPalette::Base);
}

QColor TSkinManager::GlobalColor() const
{
    if (FGlobal.isValid())
        return FGlobal;
    return QApplication::palette().color(QPalette::Highlight);
}
