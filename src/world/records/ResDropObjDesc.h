#pragma once

#include "world/desc/StaticObjDesc.h"

namespace tolvan {

// The record of a resource drop: an amount of one item lying on the ground.
class ResDropObjDesc : public StaticObjDesc {
public:
    std::string ViewType() const override { return "Tolvan.ResDropObjView"; }
};

}  // namespace tolvan
