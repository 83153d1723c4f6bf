#pragma once

namespace tolvan {

// Registers every tutorial step type, so that tutorial templates can name them.
void RegisterTutorialElementTypes();

}  // namespace tolvan
