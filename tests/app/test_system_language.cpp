// The system language: the table of primary language identifiers, and how a Linux locale is
// mapped onto it.
#include "app/GetSystemLanguage.h"

#include <gtest/gtest.h>

TEST(SystemLanguage, TableOfPrimaryIdentifiers)
{
    struct Case { int id; const char* name; };
    const Case cases[] = {
        {1, "ARABIC"}, {2, "BULGARIAN"}, {7, "GERMAN"}, {9, "ENGLISH"}, {12, "FRENCH"}, {15, "ICELANDIC"},
        {22, "PORTUGUESE"}, {24, "ROMANIAN"}, {25, "RUSSIAN"}, {26, "SERBIAN"}, {31, "TURKISH"},
        {33, "INDONESIAN"}, {39, "LITHUANIAN"}, {41, "FARSI"}, {42, "VIETNAMESE"}, {45, "BASQUE"},
        {54, "Afrikaans"}, {56, "FAEROESE"},
        // Identifiers without a name.
        {0, ""}, {23, ""}, {32, ""}, {40, ""}, {43, ""}, {44, ""}, {46, ""}, {53, ""}, {55, ""},
        {57, ""}, {1023, ""}, {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageNameOfPrimaryId(c.id), QString::fromLatin1(c.name)) << c.id;
}

TEST(SystemLanguage, LinuxLocalesMapOntoTheTable)
{
    struct Case { const char* locale; const char* name; };
    const Case cases[] = {
        {"ru_RU", "RUSSIAN"}, {"ru_UA", "RUSSIAN"}, {"en_US", "ENGLISH"}, {"en_GB", "ENGLISH"},
        {"de_DE", "GERMAN"}, {"de_AT", "GERMAN"}, {"af_ZA", "Afrikaans"}, {"uk_UA", "UKRAINIAN"},
        {"sr_RS", "SERBIAN"}, {"hr_HR", "SERBIAN"}, {"nb_NO", "NORWEGIAN"}, {"fa_IR", "FARSI"},
        {"pt_BR", "PORTUGUESE"}, {"zh_CN", "CHINESE"},
        // Languages the table has no name for, and no language at all.
        {"mk_MK", ""}, {"ka_GE", ""}, {"sw_KE", ""}, {"C", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageNameOfPrimaryId(PrimaryLanguageId(QLocale(QString::fromLatin1(c.locale)))),
            QString::fromLatin1(c.name)) << c.locale;
}
