#pragma once

// The "owned/required" label of an ingredient slot, in the generic currency colours: the
// lacking colour while the player owns less than is required.

#include <cstdint>

namespace tolvan {

namespace engine {
class Text;
}  // namespace engine

class SlotAmountText {
public:
    // Nothing without a label.
    static void ShowOwnedOfRequired(engine::Text* label, int32_t owned, int32_t required);
};

}  // namespace tolvan
