#pragma once

namespace tolvan {

// Registers the audio assets and the analytics, attribution, notification and frame-rate
// components.
void RegisterServicesTypes();

}  // namespace tolvan
