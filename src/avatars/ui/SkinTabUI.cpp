/*
 * Registers the tab type with the engine's type registry and splits its comma-separated key string
 * into a list on request.
 */
#include "avatars/ui/SkinTabUI.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void SkinTabUI::RegisterType() {
    static const bool registered = [] {
        SkinTabToggleUI::RegisterType();
        engine::TypeRegistry::Register<SkinTabUI>("Tolvan.SkinTabUI")
            .Field("skinTabToggle", &SkinTabUI::skinTabToggle)
            .Field("allowRemoval", &SkinTabUI::allowRemoval)
            .Field("partsString", &SkinTabUI::partsString);
        return true;
    }();
    (void)registered;
}

std::vector<std::string> SkinTabUI::Parts() const {
    std::string compact = partsString;
    // The lambda takes an unsigned char because std::isspace is undefined for the negative values
    // a plain char can hold.
    compact.erase(std::remove_if(compact.begin(), compact.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
                  compact.end());
    std::vector<std::string> keys;
    std::stringstream stream(compact);
    // An empty key between two commas is kept, one after the last comma is not: "a, ,b," gives
    // "a", "" and "b".
    for (std::string key; std::getline(stream, key, ',');) keys.push_back(key);
    return keys;
}

}  // namespace tolvan
