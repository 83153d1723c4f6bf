// The snapshot of a scene object's view: an NPC in its appearance, the own or another farmer
// as he stands, a quest object in the look of its window state, anything else as itself.

#include "avatars/FarmerView.h"
#include "avatars/records/CharacterPartSelection.h"
#include "avatars/records/ICustomizableCharacter.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "ui/kernel/ICopyDresser.h"
#include "ui/kernel/UiUtils.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/views/ObjView.h"
#include "world/views/QuestObjView.h"

namespace tolvan {

namespace {

// A dressed copy of the NPC's model, photographed and thrown away: NPC looks are few and
// fixed, and their icons are kept by the callers that need them again.
engine::SpriteRef NpcSnapshot(const SpawnableObjectDesc& desc, const ICustomizableCharacter& character, int pxWidth,
                              int pxHeight, IconSnapshotMode mode) {
    const engine::Template* model = desc.GetMainModel();
    if (model == nullptr) return nullptr;
    engine::GameObject* holder = engine::GameObject::Create("NpcSnapshotSource");
    holder->SetActive(false);
    engine::SpriteRef sprite;
    if (engine::GameObject* copy = model->Instantiate(holder->transform())) {
        copy->transform()->SetParent(nullptr, false);
        copy->SetActive(true);
        if (ICopyDresser* dresser = ICopyDresser::Installed())
            dresser->Dress(*copy, character.GetCharacterPartSelection().ToNetworkModule());
        sprite = UiUtils::CreateIconFromInstance(copy, pxWidth, pxHeight, mode, IconSnapshotAlignment::Center);
        engine::Object::DestroyImmediate(copy);
    }
    engine::Object::DestroyImmediate(holder);
    return sprite;
}

}  // namespace

engine::SpriteRef UiUtils::CreateIconFromCopy(ObjView& view, int pxWidth, int pxHeight, IconSnapshotMode mode) {
    const auto* spawnable = dynamic_cast<const SpawnableObjectDesc*>(view.ObjDesc.get());
    if (const auto* character = dynamic_cast<const ICustomizableCharacter*>(view.ObjDesc.get());
        character != nullptr && spawnable != nullptr)
        return NpcSnapshot(*spawnable, *character, pxWidth, pxHeight, mode);
    // A farmer's looks change: the live model is photographed, and left as it was.
    if (dynamic_cast<const FarmerView*>(&view) != nullptr)
        return CreateIconFromInstance(view.gameObject(), pxWidth, pxHeight, mode, IconSnapshotAlignment::Center);
    if (const auto* quest = dynamic_cast<const QuestObjView*>(&view)) {
        const QuestObjectDesc* desc = quest->QuestDesc();
        const int index = desc != nullptr ? desc->StateIndexForUi : -1;
        if (desc != nullptr && index >= 0 && index < static_cast<int>(desc->StateVisuals.size()) &&
            !desc->StateVisuals[index].Model.empty()) {
            engine::GameObject* holder = engine::GameObject::Create("QuestSnapshotSource");
            holder->SetActive(false);
            engine::SpriteRef sprite;
            if (engine::GameObject* source = desc->StateVisuals[index].Model.Instantiate(holder->transform()))
                sprite = CreateIconFromCopy(source, pxWidth, pxHeight, mode);
            engine::Object::DestroyImmediate(holder);
            return sprite;
        }
        engine::Debug::LogWarning("UiUtils.CreateIconFromCopy: quest object without a look for its window state; "
                                  "photographed as it stands");
    }
    return CreateIconFromCopy(view.gameObject(), pxWidth, pxHeight, mode);
}

}  // namespace tolvan
