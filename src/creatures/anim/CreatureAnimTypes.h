#pragma once

namespace tolvan {

// The animals' walk target, reach and keep-rotation states, weighted pick and tap reaction.
void RegisterCreatureAnimTypes();

}  // namespace tolvan
