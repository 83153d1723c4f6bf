#pragma once

// The design database as the objectives read it: by id, none while there is no front end.

#include <cstdint>
#include <memory>

#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan::conditions {

template <typename T = ObjDesc>
std::shared_ptr<T> FindDesc(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<T>(descId) : nullptr;
}

inline DesignDB* Database() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? &frontEnd->DesignDB() : nullptr;
}

}  // namespace tolvan::conditions
