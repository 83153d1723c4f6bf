#pragma once

namespace tolvan {

// Registers the objective bases and every objective class under "Tolvan." and its class
// name, so a quest's design data names each objective's class with "$type".
void RegisterConditionTypes();

}  // namespace tolvan
