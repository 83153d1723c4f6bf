#pragma once

#include <string>

#include "world/desc/StaticObjDesc.h"

namespace tolvan {

// The gift a friend leaves on a farm.
class GiftObjectDesc : public StaticObjDesc {
public:
    std::string ViewType() const override { return "Tolvan.GiftObjectView"; }
};

}  // namespace tolvan
