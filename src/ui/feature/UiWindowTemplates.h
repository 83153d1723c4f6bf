#pragma once

namespace tolvan {

// Registers the templates of the shared windows and popups with the window manager.
void RegisterUiWindowTemplates();

}  // namespace tolvan
