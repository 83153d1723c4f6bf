#pragma once

// The typed property values shared by materials, property blocks and the shader globals:
// one map per kind, keyed by property id, so a float and a colour of one name stay apart
// as they do on the graphics side.

#include <map>
#include <memory>

#include "engine/math/Math.h"

namespace tolvan::engine {

class Texture;

struct PropertyTable {
    std::map<int, float> floats;
    std::map<int, Color> colors;
    std::map<int, Vector4> vectors;
    std::map<int, std::shared_ptr<Texture>> textures;
    // (scale x, scale y, offset x, offset y) per texture property.
    std::map<int, Vector4> textureScaleOffsets;

    bool Has(int id) const { return floats.count(id) || colors.count(id) || vectors.count(id) || textures.count(id); }
    bool empty() const { return floats.empty() && colors.empty() && vectors.empty() && textures.empty(); }
    void Clear() { *this = PropertyTable{}; }

    template <typename M>
    static typename M::mapped_type Get(const M& map, int id, typename M::mapped_type fallback) {
        auto it = map.find(id);
        return it == map.end() ? fallback : it->second;
    }
};

}  // namespace tolvan::engine
