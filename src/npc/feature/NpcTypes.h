#pragma once

namespace tolvan {

// Registers the companions' design record.
void RegisterNpcTypes();

}  // namespace tolvan
