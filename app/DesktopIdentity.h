#pragma once

// Sets what the desktop knows of the running program: its name, version and icon, and the
// widget style the fixed pixel layout of the window is drawn in. Call once, after the
// application object exists and before the window is created.
void configureApplication();

#include <QString>

// The folder Qt's own translations are read from: inside the program where it carries them (a
// Windows build has no Qt installed beside it), else Qt's own folder.
QString toolkitTranslationsPath();
