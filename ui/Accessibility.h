#pragma once

// Lets assistive technology tell the window's parts apart: the window as a window, and the
// spin fields as spin boxes. Call once, after the application object exists. The interfaces
// are built only when assistive technology asks for them.
void InstallAccessibleInterfaces();
