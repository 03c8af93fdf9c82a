#pragma once
// Help pages handed to the desktop: its browser, or the program it has for the file type.
#include <QString>

class QUrl;
class QWidget;

// The English lead of the message shown when the desktop cannot show a page, the key of its
// translation in the language files.
inline constexpr char HelpPageFailedKey[] = "The help page could not be shown. Open it by hand:";

// Hands the page to the desktop. When the desktop cannot show it (no browser, no program for
// the address), a warning box over parent says so with lead and names the page, its file for a
// local page and its address otherwise, selectable so that it can be copied. Returns whether
// the desktop took the page.
bool OpenHelpUrl(const QUrl& page, QWidget* parent, const QString& title, const QString& lead);
