#pragma once

// Aids of the authoring tools that share the client's code. In the client they have
// nothing to work on: the asset database and the scene editor's GUI exist only there.

#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace tolvan {

class MissingScriptChecker {
public:
    // Logs `errorMessage` as an error tied to the object when its name cannot be read (the
    // object is gone, or its script was lost).
    static void Check(const engine::Handle<engine::Object>& object, std::string_view errorMessage);
};

class AssetDatabaseHelper {
public:
    // Every asset of type T in the project; the client has no asset database and finds none.
    template <typename T>
    static std::vector<T*> FindAssetsByType() {
        return {};
    }
};

// Draws the editor's scene overlays; nothing to draw in the client.
class EditorSceneGUIDrawer {};

}  // namespace tolvan
