#pragma once

namespace tolvan {

// The UI's component types, registered with the engine's type registry so that templates
// can name them: the window kernel and the widgets, ...
void RegisterUiKernelTypes();
// ... the head-up display, bubbles, icons, drag menus and tooltips, ...
void RegisterUiHudTypes();
// ... and the popups, screens and settings windows.
void RegisterUiWindowTypes();

}  // namespace tolvan
