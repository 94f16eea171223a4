#pragma once

// On Wayland, where Qt draws the window's title bar itself, has it use the program's own
// (ui/wayland), which offers no maximise button to the fixed-size window. Call after the
// application object exists and before the window is shown; elsewhere it does nothing.
void useOwnWaylandTitleBar();
