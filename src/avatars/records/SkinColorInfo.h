#pragma once

// The colour table of the avatars: group 0 holds the skin colours, group 1 the hair colours.

#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan {

namespace engine {
class GameObject;
}

class ColorInfo {
public:
    engine::Color color;
    engine::Color darkColor;
};

class MaterialGroup {
public:
    // Materials whose names contain "_" + key take this group's colour.
    std::string key;
    std::vector<ColorInfo> colors;

    // The colour of a selected index, wrapped into the table; a negative index (other
    // players' indices come from the server) wraps from the end. None for a group without
    // colours.
    const ColorInfo* ColorAt(int index) const;
};

class SkinColorInfo {
public:
    static void RegisterType();

    std::vector<MaterialGroup> materialGroups;

    // Colours the active renderers under the object: per group, the first material of each
    // renderer whose name bears the group's tag gets that group's selected colour. A group
    // without a selected index is left alone.
    void ApplyMaterialColor(engine::GameObject& object, std::span<const int> selectedColorIndex) const;
};

}  // namespace tolvan
