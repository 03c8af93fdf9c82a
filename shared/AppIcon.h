#pragma once
// The application's icon: a small copper coil, drawn for each size it is shown at (16, 24, 32,
// 48 and 64 pixels) so that it stays clear in a title bar as well as in a task switcher. The
// main program sets it as the application's icon, which every window without an icon of its
// own (the plug-in windows among them) takes; fq1 and the plug-ins may take it from here.

#include <QIcon>

QIcon SpirexIcon();
