#pragma once

// Sets what the desktop knows of the running program: its name, version and icon, and the
// widget style the fixed pixel layout of the window is drawn in. Call once, after the
// application object exists and before the window is created.
void configureApplication();
