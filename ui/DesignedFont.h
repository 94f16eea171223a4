#pragma once

#include <QFont>

// The font the window is laid out for, or the nearest installed stand-in. The application
// uses it too: a text field lays its text out in the application's font before it takes its
// window's, so a different application font would load a second font at start-up.
QFont designedFont();
