#pragma once

namespace tolvan {

// Registers the templates of the level-up, shop and energy windows with the window manager.
void RegisterEconomyWindowTemplates();

}  // namespace tolvan
