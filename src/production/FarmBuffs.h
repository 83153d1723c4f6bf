#pragma once

namespace tolvan {

// The stored and active farm buffs.
class FarmBuffs {
public:
    FarmBuffs() = default;
};

}  // namespace tolvan
