#pragma once
// The name of the operating system's language, as the language files are named.
#include <QLocale>
#include <QString>

// The language name of a primary language identifier (the low 10 bits of a locale identifier
// of Windows): "RUSSIAN" for 25, "Afrikaans" for 54; empty for an identifier without a name.
QString LanguageNameOfPrimaryId(int primaryId);
// The primary language identifier of a locale's language; 0 when it has none.
int PrimaryLanguageId(const QLocale& locale);
// The language a language name stands for, without regard to letter case: the names above, else
// Qt's English name of a language ("Croatian"); AnyLanguage for a name of no language.
QLocale::Language LanguageOfName(const QString& name);
// The language name of the user's default locale (LC_ALL, LC_MESSAGES, LANG), or empty.
QString GetSystemLanguageName();
