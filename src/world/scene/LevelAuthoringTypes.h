#pragma once

namespace tolvan {

// The components that authored levels carry (cluster roots, area outlines and corners, the
// debug and attachment helpers), so that scenes and templates can name them. Once per process.
void RegisterLevelAuthoringTypes();

}  // namespace tolvan
