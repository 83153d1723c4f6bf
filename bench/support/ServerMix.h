#pragma once

// The module mixes the codec benchmarks measure: the small, frequent server messages, and
// those beside spawns, farmers and walked paths as a scene sends them.

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/IModule.h"

namespace tolvan::bench {

std::vector<std::unique_ptr<protocol::IModule>> SmallMix();
std::vector<std::unique_ptr<protocol::IModule>> ServerMix();

std::vector<std::vector<std::uint8_t>> EncodeAll(const std::vector<std::unique_ptr<protocol::IModule>>& mix);
std::size_t TotalBytes(const std::vector<std::vector<std::uint8_t>>& frames);

}  // namespace tolvan::bench
