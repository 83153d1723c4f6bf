#pragma once

// What the character windows share: the preview model they dress (the window's own
// template, else the farmer record's model) and the first-naming popup their accept opens.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CharacterNamePopupUi;
class SkinSwapper;

class CharacterPreviewParts {
public:
    // A new model from the template, or from the farmer record's model when the template is
    // empty; null (logged) when neither has one.
    static engine::GameObject* InstantiateModel(const engine::Template& swapperPrefab, engine::Transform* parent = nullptr);
    // The swapper on the model or under it.
    static SkinSwapper* SwapperOf(engine::GameObject* model);
    // A new model's swapper; null when the model has none, which `owner` logs and whose
    // model goes again.
    static SkinSwapper* InstantiateSwapper(const engine::Template& swapperPrefab, const std::string& owner);
    // A name popup under the window manager, set up as the first naming with the swapper;
    // opened when `open`. Null (logged) without a window manager or template.
    static CharacterNamePopupUi* CreateFirstNamingPopup(SkinSwapper* swapper, bool open);
    // The reader of a template field: inline, or a reference to a template asset.
    template <class T>
    static auto TemplateField(engine::Template T::*member) {
        return [member](T& owner, const nlohmann::json& json, engine::ReadContext& context) {
            TemplateAsset::ReadField(owner.*member, json, context);
        };
    }
};

}  // namespace tolvan
