/*
 * Translates between locales, numeric language identifiers and language names. Two constant tables
 * joined by the identifier carry it: one pairs identifiers with names, the other pairs Qt
 * languages with identifiers. Going out, a locale's language becomes an identifier and then a
 * name; coming back, a name becomes an identifier and then a language, with Qt's own English names
 * as a second source. The tables are scanned from the top, so where several rows share an
 * identifier their order decides the result.
 */
#include "app/GetSystemLanguage.h"

#include <utility>

namespace {

// The published primary language identifiers of Windows that have a language name.
const std::pair<int, const char*> LanguageNames[] = {
    {1, "ARABIC"}, {2, "BULGARIAN"}, {3, "CATALAN"}, {4, "CHINESE"}, {5, "CZECH"}, {6, "DANISH"},
    {7, "GERMAN"}, {8, "GREEK"}, {9, "ENGLISH"}, {10, "SPANISH"}, {11, "FINNISH"}, {12, "FRENCH"},
    {13, "HEBREW"}, {14, "HUNGARIAN"}, {15, "ICELANDIC"}, {16, "ITALIAN"}, {17, "JAPANESE"},
    {18, "KOREAN"}, {19, "DUTCH"}, {20, "NORWEGIAN"}, {21, "POLISH"}, {22, "PORTUGUESE"},
    {24, "ROMANIAN"}, {25, "RUSSIAN"}, {26, "SERBIAN"}, {27, "SLOVAK"}, {28, "ALBANIAN"},
    {29, "SWEDISH"}, {30, "THAI"}, {31, "TURKISH"}, {33, "INDONESIAN"}, {34, "UKRAINIAN"},
    {35, "BELARUSIAN"}, {36, "SLOVENIAN"}, {37, "ESTONIAN"}, {38, "LATVIAN"}, {39, "LITHUANIAN"},
    {41, "FARSI"}, {42, "VIETNAMESE"}, {45, "BASQUE"}, {54, "Afrikaans"}, {56, "FAEROESE"},
};

// Qt's languages and the primary identifiers Windows gives them. Languages that share an
// identifier on Windows (Serbian, Croatian and Bosnian; the two Norwegians) share it here.
const std::pair<QLocale::Language, int> LanguageIds[] = {
    {QLocale::Arabic, 1}, {QLocale::Bulgarian, 2}, {QLocale::Catalan, 3}, {QLocale::Chinese, 4},
    {QLocale::Czech, 5}, {QLocale::Danish, 6}, {QLocale::German, 7}, {QLocale::Greek, 8},
    {QLocale::English, 9}, {QLocale::Spanish, 10}, {QLocale::Finnish, 11}, {QLocale::French, 12},
    {QLocale::Hebrew, 13}, {QLocale::Hungarian, 14}, {QLocale::Icelandic, 15},
    {QLocale::Italian, 16}, {QLocale::Japanese, 17}, {QLocale::Korean, 18}, {QLocale::Dutch, 19},
    {QLocale::NorwegianBokmal, 20}, {QLocale::NorwegianNynorsk, 20}, {QLocale::Polish, 21},
    {QLocale::Portuguese, 22}, {QLocale::Romansh, 23}, {QLocale::Romanian, 24},
    {QLocale::Russian, 25}, {QLocale::Serbian, 26}, {QLocale::Croatian, 26},
    {QLocale::Bosnian, 26}, {QLocale::Slovak, 27}, {QLocale::Albanian, 28},
    {QLocale::Swedish, 29}, {QLocale::Thai, 30}, {QLocale::Turkish, 31}, {QLocale::Urdu, 32},
    {QLocale::Indonesian, 33}, {QLocale::Ukrainian, 34}, {QLocale::Belarusian, 35},
    {QLocale::Slovenian, 36}, {QLocale::Estonian, 37}, {QLocale::Latvian, 38},
    {QLocale::Lithuanian, 39}, {QLocale::Tajik, 40}, {QLocale::Persian, 41},
    {QLocale::Vietnamese, 42}, {QLocale::Armenian, 43}, {QLocale::Azerbaijani, 44},
    {QLocale::Basque, 45}, {QLocale::UpperSorbian, 46}, {QLocale::LowerSorbian, 46},
    {QLocale::Macedonian, 47}, {QLocale::Tswana, 50}, {QLocale::Xhosa, 52}, {QLocale::Zulu, 53},
    {QLocale::Afrikaans, 54}, {QLocale::Georgian, 55}, {QLocale::Faroese, 56},
    {QLocale::Hindi, 57}, {QLocale::Maltese, 58},
};

} // namespace

QString LanguageNameOfPrimaryId(int primaryId)
{
    // 23 (Romansh) and 32 (Urdu) are identifiers the other table gives out but that have no row
    // here, so they end in the empty string, as 0 does.
    for (const auto& [id, name] : LanguageNames)
        if (id == primaryId)
            return QString::fromLatin1(name);
    return QString();
}

int PrimaryLanguageId(const QLocale& locale)
{
    // Script and territory play no part: Portuguese of Brazil and of Portugal both give 22.
    for (const auto& [language, id] : LanguageIds)
        if (language == locale.language())
            return id;
    return 0;
}

QLocale::Language LanguageOfName(const QString& name)
{
    // The first row with the identifier wins: "serbian" gives 26 and so Serbian, not Croatian or
    // Bosnian, which stand below it; "NORWEGIAN" gives 20 and so NorwegianBokmal. Moving those
    // rows changes the answer.
    for (const auto& [id, known] : LanguageNames)
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            for (const auto& [language, languageId] : LanguageIds)
                if (languageId == id)
                    return language;
    // Reached by names without a row above, such as Croatian. The scan starts past AnyLanguage,
    // which is kept for the answer that nothing matched.
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l)
        if (name.compare(QLocale::languageToString(static_cast<QLocale::Language>(l)), Qt::CaseInsensitive) == 0)
            return static_cast<QLocale::Language>(l);
    return QLocale::AnyLanguage;
}

QString GetSystemLanguageName() { return LanguageNameOfPrimaryId(PrimaryLanguageId(QLocale::system())); }
