#pragma once

#include "world/ObjDesc.h"

namespace tolvan {

// A record that shows with an icon. The sprites join once the engine's image types exist.
class IconDesc : public ObjDesc {
public:
    virtual int32_t GetDescId() const { return id; }
};

}  // namespace tolvan
