#pragma once

#include <span>

#include "core/FeatureRegistry.h"

namespace tolvan {

// The client's feature table: every feature folder once, lowest first. A feature's
// types, handlers and scene hooks reach the client in this order.
std::span<const FeatureEntry> Features();

// Runs each feature's registration into the registry, once per process.
void InstallFeatures(FeatureRegistry& registry = FeatureRegistry::Instance());

}  // namespace tolvan
