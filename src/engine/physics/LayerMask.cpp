/*
 * Builds layer masks from lists of layer numbers, with one template serving both list types.
 */
#include "engine/physics/LayerMask.h"

#include "engine/app/Log.h"

namespace tolvan::engine {

namespace {
template <typename Layers>
int MaskOf(const Layers& layers) {
    unsigned mask = 0;
    for (int layer : layers) {
        if (layer < 0 || layer >= LayerMask::LayerCount) {
            Debug::LogErrorFormat("LayerMask.GetMask: layer {} is outside 0..31 and is left out", layer);
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9. The unsigned shift keeps layer 31 well defined; a
        // repeated layer changes nothing.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}
}  // namespace

int LayerMask::GetMask(std::initializer_list<int> layers) { return MaskOf(layers); }
int LayerMask::GetMask(const std::vector<int>& layers) { return MaskOf(layers); }

}  // namespace tolvan::engine
