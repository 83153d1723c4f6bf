#pragma once

namespace tolvan {

// Registers the building records of every kind, their plain records and the construction
// site's state record.
void RegisterBuildingRecordTypes();

}  // namespace tolvan
