#pragma once

namespace tolvan {

// Registers the order board's, the cargo board's and the expeditions' design records.
void RegisterOrdersTypes();

}  // namespace tolvan
