#pragma once
// Help pages handed to the desktop: its browser, or the program it has for the file type.
#include <QString>
#include <optional>

class QUrl;
class QWidget;

// The English lead of the message shown when the desktop cannot show a page, the key of its
// translation in the language files.
inline constexpr char HelpPageFailedKey[] = "The help page could not be shown. Open it by hand:";

// Hands the page to the desktop. When the desktop cannot show it (no browser, no program for
// the address), a warning box over parent says so with lead and names the page, its file for a
// local page and its address otherwise, selectable so that it can be copied. Returns whether
// the desktop took the page.
//
// On X11 and Wayland Qt only starts xdg-open and reports success once it runs, so there the page
// goes to a launcher run here, whose exit status tells: a launcher that fails to start or exits
// non-zero did not show the page; one still running after a few seconds (some stay with the
// viewer they started) is taken to have shown it. Elsewhere the page goes to QDesktopServices,
// whose URL handlers take it first.
bool OpenHelpUrl(const QUrl& page, QWidget* parent, const QString& title, const QString& lead);

// Replaces the launcher, which is given the page's file or address as its one argument; an empty
// program sends pages to QDesktopServices, std::nullopt restores the platform's choice.
void SetHelpLauncher(std::optional<QString> program);
