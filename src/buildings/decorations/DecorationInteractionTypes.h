#pragma once

namespace tolvan {

// The decoration interaction components by their names.
void RegisterDecorationInteractionTypes();

}  // namespace tolvan
