#pragma once

namespace tolvan {

// Process-wide flags about what the client is doing right now.
class TolvanApplication {
public:
    // A tooling flag; the client never sets it.
    static inline bool IsBuildingPlayerOrAssets = false;
    // True while the design database builds its index.
    static inline bool IsLoadingDesignDB = false;
};

}  // namespace tolvan
