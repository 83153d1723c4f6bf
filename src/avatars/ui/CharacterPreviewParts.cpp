/*
 * Makes the model a character window dresses and the popup that asks a new player's name. Choosing
 * the model, finding its swapper and cleaning up after a failed search are separate steps, which
 * InstantiateSwapper chains so that a caller gets either a swapper or null. No state is kept
 * between calls.
 */
#include "avatars/ui/CharacterPreviewParts.h"

#include "avatars/SkinSwapper.h"
#include "avatars/records/FarmerDesc.h"
#include "avatars/ui/CharacterNamePopupUi.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"

namespace tolvan {

engine::GameObject* CharacterPreviewParts::InstantiateModel(const engine::Template& swapperPrefab,
                                                            engine::Transform* parent) {
    // The window's template wins, and the design database is not even asked for then.
    if (!swapperPrefab.empty()) return swapperPrefab.Instantiate(parent);
    DesignDB* db = BaseUi::GetDesignDb();
    const auto farmer = db != nullptr ? db->FarmerDesc() : nullptr;
    if (farmer == nullptr || farmer->Model.empty()) {
        engine::Debug::LogError("CharacterPreviewParts: no character model to preview");
        return nullptr;
    }
    return farmer->Model.Instantiate(parent);
}

SkinSwapper* CharacterPreviewParts::SwapperOf(engine::GameObject* model) {
    return model != nullptr ? model->GetComponentInChildren<SkinSwapper>(true) : nullptr;
}

SkinSwapper* CharacterPreviewParts::InstantiateSwapper(const engine::Template& swapperPrefab, const std::string& owner) {
    engine::GameObject* model = InstantiateModel(swapperPrefab);
    SkinSwapper* swapper = SwapperOf(model);
    if (swapper == nullptr) {
        // When no model could be made, InstantiateModel has logged already and this adds a second
        // line naming the owner. When only the swapper is missing, the model must go here, since
        // the caller gets no pointer to it.
        engine::Debug::LogError(owner + ": the preview model has no SkinSwapper");
        if (model != nullptr) engine::Object::Destroy(model);
    }
    return swapper;
}

CharacterNamePopupUi* CharacterPreviewParts::CreateFirstNamingPopup(SkinSwapper* swapper, bool open) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("CharacterPreviewParts: no window manager for the name popup");
        return nullptr;
    }
    const engine::Template prototype = UiManager::ElementTemplate<CharacterNamePopupUi>();
    if (prototype.empty()) {
        engine::Debug::LogError("CharacterPreviewParts: no template for the name popup");
        return nullptr;
    }
    CharacterNamePopupUi* popup = ui->CreateChild<CharacterNamePopupUi>(prototype);
    if (popup == nullptr) return nullptr;
    // Set up before opening, so the popup already knows it is a first naming when it appears.
    popup->Setup(true, swapper);
    if (open) popup->Open();
    return popup;
}

}  // namespace tolvan
