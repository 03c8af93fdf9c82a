#pragma once
// The interface of the update library, for whoever writes one.
//
// Spirex ships no update library. When a check is made it loads "libupdate.so" - from the
// program's own folder when the file is there, otherwise through the system's library search -
// calls one of the two functions below and unloads the library again. The library is loaded once
// per check and never kept.
//
// Both functions are called on the thread that makes the check and must return when the check is
// over; results are not used and Spirex shows nothing of its own around the call, so any
// dialogue with the user is the library's. CheckForUpdate(0) is made on a worker thread of its
// own (the automatic check when the main window becomes active): the library must not touch
// Spirex's windows from there.
#include <cstdint>

#define SPIREX_UPDATE_LIBRARY "libupdate.so"

extern "C" {

// Looks for a newer version of Spirex. userAsked: 1 when the user asked for the check (a menu
// command or a button), 0 for the automatic check.
void CheckForUpdate(uint8_t userAsked);

// Looks for new versions of the installed plug-ins. pluginPaths holds count UTF-16 texts, each
// NUL-terminated: "Plugins/" followed by the plug-in's file name, in the order of the Plugins
// menu, and one null pointer after them. count is 0 (and pluginPaths[0] null) when no plug-in
// is installed. The texts live only for the time of the call.
void CheckForPlugins(const char16_t* const* pluginPaths, int32_t count);

typedef void (*TCheckForUpdate)(uint8_t userAsked);
typedef void (*TCheckForPlugins)(const char16_t* const* pluginPaths, int32_t count);

} // extern "C"
