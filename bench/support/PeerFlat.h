#pragma once

// The FlatBuffers side of the codec's peer benchmark: the server mix's modules in the
// object API, a reader that verifies a buffer and reads every field in place, and a check
// that no buffer leaves a field out.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PeerMix_generated.h"
#include "protocol/IModule.h"

namespace tolvan::bench {

// The frame, in FlatBuffers' object API, carrying the same values as the module.
flat::FrameT ToFlat(const protocol::IModule& module);

// Verifies the buffer, then reads each field of its message where it lies, folding them into
// one value so that no read can be left out. Empty when the buffer fails verification.
std::optional<std::uint64_t> ReadFlatInPlace(const std::uint8_t* data, std::size_t size);

// The fields of the buffer's tables that are absent (FlatBuffers leaves out fields at their
// default). Empty when every field travels.
std::vector<std::string> AbsentFields(const std::uint8_t* data);

}  // namespace tolvan::bench
