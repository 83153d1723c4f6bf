#pragma once

namespace tolvan {

// The tutorial's design records and windows.
void RegisterTutorialTypes();

}  // namespace tolvan
