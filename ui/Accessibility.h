#pragma once

// Lets assistive technology tell the window's parts apart: the window as a window, the spin
// fields as spin boxes, and the lists named by their labels. Call once, after the application
// object exists. The interfaces are built only when assistive technology asks for them.
void installAccessibleInterfaces();
