#pragma once

#include <cstdint>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// The server's limit on emotes: so many within a window of time, then a block. The client
// sends one request per tap and leaves the counting to the server.
class SpamDesc : public ObjDesc {
public:
    int32_t allowedEmoteCount = 0;
    // Seconds.
    int32_t spamTimeWindow = 0;
    int32_t spamBlockTime = 0;
};

}  // namespace tolvan
