#pragma once

// An objective of one class about one desc, counted `targetCount` times, for quest tests.

#include <cstdint>
#include <memory>

namespace tolvan::testing {

template <class C>
std::shared_ptr<C> Counted(int32_t targetDescId, int32_t targetCount) {
    auto condition = std::make_shared<C>();
    condition->targetDescId = targetDescId;
    condition->targetCount = targetCount;
    return condition;
}

}  // namespace tolvan::testing
