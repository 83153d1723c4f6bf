#include "ui/popups/PlayerHighlightSlimUi.h"

#include <random>
#include <string>

#include "core/anim/AnimHashes.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/records/CompanionDesc.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "ui/kernel/ICopyDresser.h"
#include "ui/kernel/SnapshotSetup.h"
#include "world/assets/TemplateAsset.h"
#include "avatars/records/FarmerDesc.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    engine::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(*t->GetChild(i)->gameObject(), layer);
}

void FireRandomTrigger(engine::GameObject& object, const std::vector<std::string>& triggers) {
    if (triggers.empty()) return;
    auto* animator = object.GetComponentInChildren<engine::Animator>();
    if (animator == nullptr) return;
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, triggers.size() - 1);
    animator->SetTrigger(triggers[pick(random)]);
}

}  // namespace

void PlayerHighlightSlimUi::RegisterType() {
    static const bool registered = [] {
        AnnouncementUiBase::RegisterType();
        engine::TypeRegistry::Register<PlayerHighlightSlimUi>("Tolvan.PlayerHighlightSlimUi")
            .Base<AnnouncementUiBase>()
            .Field("PlayerNameText", &PlayerHighlightSlimUi::PlayerNameText)
            .Field("AnimalNameText", &PlayerHighlightSlimUi::AnimalNameText)
            .Field("AndText", &PlayerHighlightSlimUi::AndText)
            .Field("PlayerRender", &PlayerHighlightSlimUi::PlayerRender)
            .FieldWith("characterTemplate",
                       [](PlayerHighlightSlimUi& ui, const nlohmann::json& value, engine::ReadContext& context) {
                           TemplateAsset::ReadField(ui.characterTemplate, value, context);
                       });
        return true;
    }();
    (void)registered;
}

void PlayerHighlightSlimUi::OnCreate() {
    AnnouncementUiBase::OnCreate();
    // This toast opens and closes by triggers, not by the show flag of the others.
    showParameterBoolNameHash = -1;
    showParameterTriggerNameHash = AnimHashes::Open;
    closeParameterTriggerNameHash = AnimHashes::Close;
    TimeOut = HighlightTimeOut;
}

void PlayerHighlightSlimUi::SetContent(const NewPlayerMetAnnouncementData& data) {
    CleanUp();
    if (engine::Text* name = PlayerNameText.Get()) name->SetText(data.OtherPlayerName);
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto companion = frontEnd != nullptr && data.OtherPlayerCompanionDesc > 0
                               ? frontEnd->DesignDB().GetById<CompanionDesc>(data.OtherPlayerCompanionDesc)
                               : nullptr;
    if (engine::Text* pet = AnimalNameText.Get()) {
        pet->SetText(data.OtherCompanionName);
        pet->gameObject()->SetActive(companion != nullptr);
    }
    if (engine::Text* conjunction = AndText.Get()) conjunction->gameObject()->SetActive(companion != nullptr);

    const auto setups = frontEnd != nullptr ? frontEnd->VisualDB().UiIconSnapshotSetups() : nullptr;
    if (setups == nullptr || setups->PlayerHighlightSetup.empty()) {
        engine::Debug::LogWarning("PlayerHighlightSlimUi: no highlight rig; the toast shows the names only");
        if (PlayerRender) PlayerRender->gameObject()->SetActive(false);
        return;
    }
    engine::GameObject* rig = setups->PlayerHighlightSetup.Template.Instantiate();
    const SnapshotSetup* setup = rig != nullptr ? rig->GetComponent<SnapshotSetup>() : nullptr;
    if (setup == nullptr || !setup->SnapshotCamera || !setup->SnapshotObjectRoot) {
        engine::Debug::LogError("PlayerHighlightSlimUi: the highlight rig has no camera or object root");
        if (rig != nullptr) engine::Object::Destroy(rig);
        return;
    }
    snapshotSetup = engine::Handle<engine::GameObject>(rig);
    setup->SnapshotCamera->cullingMask = 1 << FullscreenUiLayer;
    picture = std::make_shared<engine::RenderTexture>(RenderSize, RenderSize, 24);
    setup->SnapshotCamera->targetTexture = picture;
    if (PlayerRender) {
        PlayerRender->runtimeTexture = picture;
        PlayerRender->gameObject()->SetActive(true);
    }
    if (companion != nullptr) {
        if (const engine::Template* model = companion->GetMainModel()) {
            if (engine::GameObject* pet = model->Instantiate()) {
                Attach(*pet, engine::Vector3(-0.6f, 0.0f, -0.5f));
                FireRandomTrigger(*pet, companion->highlightAnimations);
            }
        }
    }
    // Without a character of its own the toast dresses the design's farmer.
    const auto farmer = frontEnd->DesignDB().GetById<SpawnableObjectDesc>(frontEnd->DesignDB().designDbConstants().playerDescId);
    const engine::Template* character =
        !characterTemplate.empty() ? &characterTemplate : (farmer != nullptr ? farmer->GetMainModel() : nullptr);
    if (character != nullptr) {
        if (engine::GameObject* dressed = character->Instantiate()) {
            if (ICopyDresser* dresser = ICopyDresser::Installed(); dresser != nullptr && data.OtherPlayerCustomization)
                dresser->Dress(*dressed, *data.OtherPlayerCustomization);
            if (const auto farmerDesc = frontEnd->DesignDB().FarmerDesc())
                FireRandomTrigger(*dressed, farmerDesc->highlightAnimations);
            Attach(*dressed, engine::Vector3(0.0f, 0.0f, 0.0f));
        }
    }
    setup->SnapshotCamera->Render();
}

void PlayerHighlightSlimUi::Attach(engine::GameObject& object, const engine::Vector3& localPosition) {
    SetLayerRecursively(object, FullscreenUiLayer);
    const SnapshotSetup* setup = snapshotSetup ? snapshotSetup->GetComponent<SnapshotSetup>() : nullptr;
    if (setup == nullptr) return;
    engine::Transform* t = object.transform();
    t->SetParent(setup->SnapshotObjectRoot.Get(), false);
    t->SetLocalPosition(localPosition);
    t->SetLocalRotation(engine::Quaternion::identity);
    t->SetLocalScale({1, 1, 1});
}

void PlayerHighlightSlimUi::CleanUp() {
    if (engine::GameObject* rig = snapshotSetup.Get()) engine::Object::Destroy(rig);
    snapshotSetup = {};
    if (PlayerRender) PlayerRender->runtimeTexture.reset();
    if (picture) picture->Release();
    picture.reset();
}

void PlayerHighlightSlimUi::OnCloseCallback(BaseUiElement* element) {
    AnnouncementUiBase::OnCloseCallback(element);
    CleanUp();
}

void PlayerHighlightSlimUi::OnDestroy() {
    CleanUp();
    AnnouncementUiBase::OnDestroy();
}

}  // namespace tolvan
