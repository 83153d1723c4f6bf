#pragma once

// The protobuf side of the codec's peer benchmark: the server mix's modules as protobuf
// frames, and a check that none of them leaves a field off the wire.

#include <string>
#include <vector>

#include "PeerMix.pb.h"
#include "protocol/IModule.h"

namespace tolvan::bench {

// The protobuf frame carrying the same values as the module.
peer::Frame ToProtobuf(const protocol::IModule& module);

// The fields of the message, and of those it nests, that protobuf would not send: unset
// messages, empty lists and scalars at their default. Empty when every field travels.
std::vector<std::string> UnsentFields(const google::protobuf::Message& message);

}  // namespace tolvan::bench
