/*
 * Runs the look editor around one preview model, the swapper, which style items, swatches and
 * drags act on. OnCreate picks the colours, builds the preview with its lists and then the swatch
 * rows; Open wires accept; Start rebuilds the lists and follows focus changes. A tap on a style
 * item runs its stored action, which looks the part up by key and puts it on the preview. Widget
 * listeners reach the window through handles, so one that fires after the window is gone does
 * nothing. Without a preview the window still opens, with empty style lists and accept off.
 */
#include "avatars/ui/CharacterCreationUi.h"

#include <algorithm>
#include <set>

#include "avatars/CustomizationPartRenderer.h"
#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "avatars/records/CustomizationDesc.h"
#include "avatars/ui/CharacterCreationCustomizationItemUi.h"
#include "avatars/ui/CharacterNamePopupUi.h"
#include "avatars/ui/CharacterPreviewParts.h"
#include "avatars/ui/ColorToneToggle.h"
#include "avatars/ui/NamePopupUi.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "npc/records/CompanionDesc.h"
#include "services/analytics/Tracking.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/records/CharacterCreationDesc.h"

namespace tolvan {

namespace {

const engine::Color kNoHairTint(0.0f, 0.0f, 0.0f, 0.3647059f);

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

void CharacterCreationUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        TolvanButton::RegisterType();
        RenderToTextureUi::RegisterType();
        ColorToneToggle::RegisterType();
        CharacterCreationCustomizationItemUi::RegisterType();
        using C = CharacterCreationUi;
        engine::TypeRegistry::Register<C>("Tolvan.CharacterCreationUi")
            .Base<BaseWindow>()
            .Field("toggleHair", &C::toggleHair)
            .Field("toggleEyes", &C::toggleEyes)
            .Field("toggleMouth", &C::toggleMouth)
            .Field("winContentHair", &C::winContentHair)
            .Field("winContentEyes", &C::winContentEyes)
            .Field("winContentMouth", &C::winContentMouth)
            .Field("skinColorToneTogglesRoot", &C::skinColorToneTogglesRoot)
            .Field("eyeStylesBrowseSteps", &C::eyeStylesBrowseSteps)
            .Field("eyeStylesGrid", &C::eyeStylesGrid)
            .Field("eyeStylesTogglesRoot", &C::eyeStylesTogglesRoot)
            .Field("browseTimeInSecs", &C::browseTimeInSecs)
            .Field("mouthStylesBrowseSteps", &C::mouthStylesBrowseSteps)
            .Field("mouthStylesGrid", &C::mouthStylesGrid)
            .Field("mouthStylesTogglesRoot", &C::mouthStylesTogglesRoot)
            .Field("hairStylesBrowseSteps", &C::hairStylesBrowseSteps)
            .Field("hairStylesGrid", &C::hairStylesGrid)
            .Field("hairStylesTogglesRoot", &C::hairStylesTogglesRoot)
            .Field("hairColorToneTogglesRoot", &C::hairColorToneTogglesRoot)
            .Field("charRotationEventTrigger", &C::charRotationEventTrigger)
            .FieldWith("swapperPrefab", CharacterPreviewParts::TemplateField(&C::swapperPrefab))
            .Field("renderToTextureUi", &C::renderToTextureUi)
            .Field("btnAccept", &C::btnAccept)
            .Field("btnClose", &C::btnClose)
            .FieldWith("colorToneTogglePrefab", CharacterPreviewParts::TemplateField(&C::colorToneTogglePrefab))
            .FieldWith("customizationItemPrefab", CharacterPreviewParts::TemplateField(&C::customizationItemPrefab))
            .Field("noHairIcon", &C::noHairIcon)
            .FieldWith("dressFx", CharacterPreviewParts::TemplateField(&C::dressFx));
        return true;
    }();
    (void)registered;
}

std::string CharacterCreationUi::GetNameVerificationFailedText(protocol::SetNameFailedResponseModule::Reason reason) {
    return NamePopupUi::ReasonText(reason);
}

// The order matters. Colours come first, since the renderer and both swatch rows take them. The
// preview follows, because building a swatch row applies its preselected colour at once, and the
// colour setters need a preview to apply it to.
void CharacterCreationUi::OnCreate() {
    BaseWindow::OnCreate();
    startupTime = engine::Time::realtimeSinceStartup();
    DesignDB* db = GetDesignDb();
    selectedCompanionDesc = db != nullptr ? db->InitialCompanionDesc() : nullptr;
    if (!colorSetup) colorSetup = SkinSwapper::VisualDBColorTable();
    partRenderer = std::make_shared<CustomizationPartRenderer>(SkinSwapper::CameraCaptureCustomization, colorSetup);
    // The table's first group colours the skin and the second the hair; a table with fewer groups
    // leaves the matching member default-constructed.
    if (colorSetup && !colorSetup->materialGroups.empty()) skinColorMaterialGroup = colorSetup->materialGroups[0];
    if (colorSetup && colorSetup->materialGroups.size() > 1) hairColorMaterialGroup = colorSetup->materialGroups[1];

    const engine::Handle<CharacterCreationUi> self(this);
    const auto tab = [self](BodyPart part) {
        return [self, part](bool) {
            if (CharacterCreationUi* window = self.Get()) window->ShowContent(part);
        };
    };
    if (toggleHair) toggleHair->onValueChanged.AddListener(tab(BodyPart::Hair));
    if (toggleEyes) toggleEyes->onValueChanged.AddListener(tab(BodyPart::Eyes));
    if (toggleMouth) toggleMouth->onValueChanged.AddListener(tab(BodyPart::Mouth));

    // Both indexes must leave -1 before a row is built, because each setter passes the other
    // colour along: preselecting skin calls SetColors(0, hairColorIndex).
    skinColorIndex = hairColorIndex = 0;
    // The copy only has to live through the call, as SetupPlayer keeps no pointer to it. Without a
    // farmer view, or without a customization in it, SetupPlayer gets null and makes no preview.
    std::optional<CharacterPartSelection> own;
    if (const FarmerView* me = Game::Me().Get()) own = me->GetCustomization();
    SetupPlayer(own ? &*own : nullptr);

    SetupColorToggles(skinColorToneTogglesRoot.Get(), skinColorMaterialGroup, [self](int32_t i) {
        if (CharacterCreationUi* window = self.Get()) window->SetSkinColor(i);
    }, skinColorIndex);
    SetupColorToggles(hairColorToneTogglesRoot.Get(), hairColorMaterialGroup, [self](int32_t i) {
        if (CharacterCreationUi* window = self.Get()) window->SetHairColor(i);
    }, hairColorIndex);

    if (engine::EventTrigger* trigger = charRotationEventTrigger.Get())
        trigger->Add(engine::EventTriggerType::Drag).AddListener([self](engine::BaseEventData& data) {
            if (CharacterCreationUi* window = self.Get()) window->RotatePreview(data);
        });
    Game::EventBus().Listen<TolvanEvent::OnSceneChange>(this, &CharacterCreationUi::TrackAndClose);
    if (btnClose) btnClose->AddListener([self] {
        if (CharacterCreationUi* window = self.Get()) window->Close();
    });
    if (toggleHair) toggleHair->SetIsOn(true);
}

CharacterCreationUi* CharacterCreationUi::CreateAndOpen() {
    UiManager* ui = Game::UI().Get();
    const engine::Template prototype = UiManager::ElementTemplate<CharacterCreationUi>();
    if (ui == nullptr || prototype.empty()) {
        engine::Debug::LogError("CharacterCreationUi: no window manager or no template to open the window with");
        return nullptr;
    }
    CharacterCreationUi* window = ui->CreateChild<CharacterCreationUi>(prototype);
    if (window == nullptr) return nullptr;
    // Checked after Open, so that a window destroyed while opening is returned as null and not as
    // a dangling pointer.
    const engine::Handle<CharacterCreationUi> alive(window);
    window->Open();
    return alive.Get();
}

void CharacterCreationUi::Open() {
    BaseWindow::Open();
    BringToFront();
    if (TolvanButton* accept = btnAccept.Get()) {
        if (accept->TextComponent) accept->TextComponent->SetLocalizedText("customization.character.button.free");
        // Without a preview there is no look to name: accept stays off.
        accept->SetInteractable(swapper.Exists());
        // Cleared first, so that opening the window again does not make one tap run Confirm twice.
        accept->RemoveAllListeners();
        const engine::Handle<CharacterCreationUi> self(this);
        accept->AddListener([self] {
            if (CharacterCreationUi* window = self.Get()) window->Confirm();
        });
    }
}

// The popup handle is also the guard against a second tap: while the popup lives the call is
// ignored, and once it is gone accept can open a new one. The popup is handed the preview model,
// not a copy of its look.
void CharacterCreationUi::Confirm() {
    if (characterNamePopupUi) return;
    SkinSwapper* preview = swapper.Get();
    if (preview == nullptr) {
        engine::Debug::LogError("CharacterCreationUi: no preview character, nothing to name");
        return;
    }
    engine::UiPresenter::Notice(std::string("character shaped: ") + (isFemale ? "female, " : "male, ") +
                                preview->DescribeWorn());
    characterNamePopupUi =
        engine::Handle<CharacterNamePopupUi>(CharacterPreviewParts::CreateFirstNamingPopup(preview, true));
}

// The given parts decide only the gender; the preview starts from that gender's default look. Null
// parts or a failed instantiation leave swapper empty, which the other methods check for before
// they use it.
void CharacterCreationUi::SetupPlayer(const CharacterPartSelection* customizationParts) {
    if (customizationParts == nullptr) return;
    SkinSwapper* made = CharacterPreviewParts::InstantiateSwapper(swapperPrefab, "CharacterCreationUi");
    if (made == nullptr) return;
    // The swapper may sit below the top of its prefab, so the root is what gets rendered and
    // searched for an animator.
    engine::GameObject* model = made->transform()->root()->gameObject();
    swapper = engine::Handle<SkinSwapper>(made);
    if (RenderToTextureUi* preview = renderToTextureUi.Get()) preview->SetRenderObject(model);
    // The male part id is the only test: ids {150007, 12} give isFemale false, while {12} or an
    // empty list gives true.
    isFemale = !Contains(customizationParts->partIds, MalePartId);
    if (isFemale) made->ApplyFemaleDefault();
    else made->ApplyMaleDefault();
    RenderHairList();
    RenderEyesList();
    RenderMouthList();
    if (engine::Animator* animator = model->GetComponentInChildren<engine::Animator>(true)) {
        if (characterAnimatorController) animator->SetRuntimeAnimatorController(characterAnimatorController);
        animator->SetTrigger(AnimHashes::Idle);
    }
}

void CharacterCreationUi::Start() {
    Game::EventBus().Post<TolvanEvent::CharacterCreationOpened>();
    Tracking::TrackFunnel("CharacterCustomizationStarted", "charactercreation");
    // The lists are already filled if SetupPlayer made a preview. Each call clears its own list
    // first, so this pass replaces the items instead of doubling them. The page moves come
    // afterwards because they count the grid's children.
    RenderHairList();
    RenderEyesList();
    RenderMouthList();
    MoveGridToPage(eyeStylesGrid.Get(), eyeStylesBrowseSteps, eyesPageIndex, 0);
    MoveGridToPage(mouthStylesGrid.Get(), mouthStylesBrowseSteps, mouthsPageIndex, 0);
    MoveGridToPage(hairStylesGrid.Get(), hairStylesBrowseSteps, hairPageIndex, 0);
    engine::UiPresenter::Notice("character creation: " + std::to_string(hairItems.size()) + " hair styles, " +
                                std::to_string(eyeItems.size()) + " eye styles, " +
                                std::to_string(mouthItems.size()) + " mouth styles");
    if (UiManager* ui = Game::UI().Get()) {
        ui->WindowsStackManager().OnFocussedWindowChanged.Subscribe(
            Delegate<BaseWindow*, StackedWindowType>(this, &CharacterCreationUi::OnWindowFocusChanged));
        // Tells OnDestroy that there is a subscription to remove; a window destroyed before Start
        // has none.
        focusSubscribed = true;
    }
}

// The event bus and the window stack were both given this window's raw pointer, so both must drop
// it here or they would call into a destroyed window.
void CharacterCreationUi::OnDestroy() {
    BaseWindow::OnDestroy();
    if (partRenderer) partRenderer->Release();
    Game::EventBus().Unlisten<TolvanEvent::OnSceneChange>(this, &CharacterCreationUi::TrackAndClose);
    if (UiManager* ui = Game::UI().Get(); ui != nullptr && focusSubscribed)
        ui->WindowsStackManager().OnFocussedWindowChanged.Unsubscribe(
            Delegate<BaseWindow*, StackedWindowType>(this, &CharacterCreationUi::OnWindowFocusChanged));
}

void CharacterCreationUi::ShowContent(BodyPart bodyPart) {
    if (engine::GameObject* hair = winContentHair.Get()) hair->SetActive(bodyPart == BodyPart::Hair);
    if (engine::GameObject* eyes = winContentEyes.Get()) eyes->SetActive(bodyPart == BodyPart::Eyes);
    if (engine::GameObject* mouth = winContentMouth.Get()) mouth->SetActive(bodyPart == BodyPart::Mouth);
}

// Rounds up: with 2 columns and 5 steps a page holds 10 items, so 11 children give (11 + 9) / 10 =
// 2 pages and 10 give 1. No children, or a non-positive column or step count, also give 1, which
// keeps the clamp range in MoveGridToPage valid.
int32_t CharacterCreationUi::PageCount(int32_t children, int32_t columns, int32_t browseSteps) {
    if (columns <= 0 || browseSteps <= 0) return 1;
    const int32_t perPage = columns * browseSteps;
    return std::max<int32_t>(1, (children + perPage - 1) / perPage);
}

void CharacterCreationUi::MoveGridToPage(engine::GridLayoutGroup* grid, int32_t browseSteps, int32_t& pageIndex,
                                         int32_t page) {
    if (grid == nullptr) return;
    // Only a fixed column count tells how wide a row is; under another constraint the grid is
    // counted as a single column.
    const int32_t columns = grid->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount
                                ? grid->constraintCount
                                : 1;
    const int32_t count = PageCount(grid->transform()->childCount(), columns, browseSteps);
    pageIndex = std::clamp(page, 0, count - 1);
    if (runningTweenId >= 0) engine::TweenManager::Cancel(runningTweenId);
    // Only the first page is ever shown: every page moves the grid home.
    runningTweenId = engine::TweenManager::MoveLocalX(grid->transform(), 0.0f, browseTimeInSecs)
                         .SetEase(mouthStylesBrowsingTween)
                         .id();
}

// An id found in both sources keeps its first position: defaults {7, 8} and creation parts {8, 9}
// give 7, 8, 9 before the category filter. The result is empty without creation data or a lookup,
// and an id without a record is skipped.
std::vector<std::string> CharacterCreationUi::GetStartCustomizationPrefabNames(
    bool female, const std::vector<std::string>& categoryKeys, SkinSwapper* lookup) {
    std::vector<std::string> names;
    DesignDB* db = GetDesignDb();
    const auto creation = db != nullptr ? db->CharacterCreationDesc() : nullptr;
    if (creation == nullptr || lookup == nullptr || !lookup->descLookup) return names;
    std::vector<int32_t> ids = female ? creation->defaultFemaleCustomization : creation->defaultMaleCustomization;
    ids.insert(ids.end(), creation->characterCreationParts.begin(), creation->characterCreationParts.end());
    std::set<int32_t> seen;
    for (const int32_t id : ids) {
        if (!seen.insert(id).second) continue;
        const auto desc = lookup->descLookup(id);
        if (desc == nullptr) continue;
        // The whole key has to match, so "eye" does not cover "eyes" and the eye list passes both.
        if (std::find(categoryKeys.begin(), categoryKeys.end(), desc->categoryKey) == categoryKeys.end()) continue;
        names.push_back(desc->PrefabName);
    }
    return names;
}

// Needs the same group the items were registered with, so that no destroyed toggle stays
// registered there. Items that are already gone are skipped.
void CharacterCreationUi::ClearItems(Items& items, engine::ToggleGroup* group) {
    for (const auto& handle : items) {
        CharacterCreationCustomizationItemUi* item = handle.Get();
        if (item == nullptr) continue;
        if (group != nullptr && item->Toggle) group->UnregisterToggle(item->Toggle.Get());
        // Only a picture rendered for this item is released; another texture may still be in use
        // elsewhere.
        if (item->IconTextureIsGenerated && item->Icon && item->Icon->runtimeTexture) {
            if (auto texture = std::dynamic_pointer_cast<engine::RenderTexture>(item->Icon->runtimeTexture))
                texture->Release();
        }
        // Detaching takes the item out of its parent's children at once, whenever Destroy
        // completes, so old items are not counted beside their replacements.
        item->transform()->SetParent(nullptr);
        engine::Object::Destroy(item->gameObject());
    }
    items.clear();
}

// Builds one item under the group, or under the window when there is no group. An empty template
// or one without the item component gives null and leaves items unchanged; on success exactly one
// entry is appended, which RenderStyleList and RenderHairList rely on for their indexes.
CharacterCreationCustomizationItemUi* CharacterCreationUi::AddCustomizationToggle(
    Items& items, engine::ToggleGroup* group, std::shared_ptr<engine::Texture> icon, bool generated,
    std::function<void()> action) {
    if (customizationItemPrefab.empty()) return nullptr;
    engine::GameObject* made = customizationItemPrefab.Instantiate(group != nullptr ? group->transform() : transform());
    auto* item = made != nullptr ? made->GetComponent<CharacterCreationCustomizationItemUi>() : nullptr;
    if (item == nullptr) {
        engine::Debug::LogError("CharacterCreationUi: the item template has no CharacterCreationCustomizationItemUi");
        if (made != nullptr) engine::Object::Destroy(made);
        return nullptr;
    }
    if (item->Icon) item->Icon->runtimeTexture = std::move(icon);
    item->IconTextureIsGenerated = generated;
    if (engine::Toggle* toggle = item->Toggle.Get()) {
        toggle->SetGroup(group);
        if (group != nullptr) group->RegisterToggle(toggle);
        // Attached after joining the group, so a change caused by joining does not run the action.
        // The toggle also reports being switched off, when another item takes over, and that must
        // not equip anything.
        toggle->onValueChanged.AddListener([action = std::move(action)](bool on) {
            if (on && action) action();
        });
    }
    items.emplace_back(item);
    return item;
}

// Uses the colours the preview has now, not the stored indexes. A null result does not stop
// RenderStyleList, which then adds the item without a picture.
std::shared_ptr<engine::Texture> CharacterCreationUi::RenderCustomizationPart(const PartConfig& config) {
    const SkinSwapper* preview = swapper.Get();
    if (!partRenderer || preview == nullptr) return nullptr;
    return partRenderer->Render(config, preview->GetSkinColor(), preview->GetHairColor(), IconWidth, IconHeight);
}

// Appends without clearing, so that RenderHairList can put its no-hair item in front; callers
// clear the list beforehand. An id is listed only if its item was made, so the nth returned id
// belongs to the nth item added here.
std::vector<int32_t> CharacterCreationUi::RenderStyleList(Items& items, engine::ToggleGroup* group,
                                                          const std::vector<std::string>& categories,
                                                          const std::function<void(const PartConfig&)>& equip) {
    std::vector<int32_t> listed;
    SkinSwapper* preview = swapper.Get();
    if (preview == nullptr) return listed;
    for (const std::string& name : GetStartCustomizationPrefabNames(isFemale, categories, preview)) {
        const PartConfig* config = preview->GetConfig(name);
        if (config == nullptr) {
            engine::Debug::LogError("Didn't find PartConfig for prefabName: " + name + ". Skipping!");
            continue;
        }
        const engine::Handle<CharacterCreationUi> self(this);
        // The action keeps the key, not the config pointer, and looks the config up again at each
        // tap in the preview the window holds then. If the window, preview or part is gone, the
        // tap does nothing.
        const std::string key = config->GetKey();
        if (AddCustomizationToggle(items, group, RenderCustomizationPart(*config), true, [self, key, equip] {
                CharacterCreationUi* window = self.Get();
                SkinSwapper* live = window != nullptr ? window->swapper.Get() : nullptr;
                if (const PartConfig* part = live != nullptr ? live->GetConfig(key) : nullptr) equip(*part);
            }) != nullptr)
            listed.push_back(config->descId);
    }
    return listed;
}

// Unlike the other two lists, this one acts on the preview: it switches on the item of the worn
// hair, or the no-hair item when no listed style is worn, and the toggle's action then equips or
// removes hair.
void CharacterCreationUi::RenderHairList() {
    engine::ToggleGroup* group = hairStylesTogglesRoot.Get();
    ClearItems(hairItems, group);
    SkinSwapper* preview = swapper.Get();
    if (preview == nullptr) return;
    const engine::Handle<CharacterCreationUi> self(this);
    CharacterCreationCustomizationItemUi* noHair = AddCustomizationToggle(hairItems, group, nullptr, false, [self] {
        if (CharacterCreationUi* window = self.Get(); window != nullptr && window->swapper)
            window->swapper->RemovePart(std::string("hair"));
    });
    if (noHair != nullptr && noHair->Icon) {
        noHair->Icon->texture = noHairIcon;
        noHair->Icon->SetColor(kNoHairTint);
        noHair->Icon->transform()->SetLocalScale(engine::Vector3(0.7f, 0.7f, 1.0f));
    }
    const std::vector<int32_t> listed = RenderStyleList(hairItems, group, {"hair"}, [self](const PartConfig& config) {
        if (CharacterCreationUi* window = self.Get()) window->EquipItem(config);
    });
    // Copied before the loop, because switching an item on runs its action, which can change what
    // the preview wears while ids are still being compared.
    const std::vector<int32_t> worn = preview->GetCurrentCustomization().partIds;
    // The no-hair item, if it was made, takes slot 0 and shifts the rest: listed[0] then belongs
    // to hairItems[1], otherwise to hairItems[0].
    const std::size_t first = noHair != nullptr ? 1 : 0;
    bool anyWorn = false;
    for (std::size_t i = 0; i < listed.size() && first + i < hairItems.size(); ++i) {
        CharacterCreationCustomizationItemUi* item = hairItems[first + i].Get();
        if (item == nullptr || !item->Toggle || !Contains(worn, listed[i])) continue;
        anyWorn = true;
        // As a tap would: the worn hair goes on again, with its effect.
        item->Toggle->SetIsOn(true);
    }
    if (!anyWorn && noHair != nullptr && noHair->Toggle) noHair->Toggle->SetIsOn(true);
}

void CharacterCreationUi::RenderMouthList() {
    engine::ToggleGroup* group = mouthStylesTogglesRoot.Get();
    ClearItems(mouthItems, group);
    const engine::Handle<CharacterCreationUi> self(this);
    // Mouths and beards share one list and one toggle group. The action removes nothing itself,
    // unlike the eye action, so what a pick replaces is up to PickPart.
    RenderStyleList(mouthItems, group, {"mouth", "beard"}, [self](const PartConfig& config) {
        if (CharacterCreationUi* window = self.Get()) window->EquipItem(config);
    });
}

void CharacterCreationUi::RenderEyesList() {
    engine::ToggleGroup* group = eyeStylesTogglesRoot.Get();
    ClearItems(eyeItems, group);
    const engine::Handle<CharacterCreationUi> self(this);
    RenderStyleList(eyeItems, group, {"eye", "eyes"}, [self](const PartConfig& config) {
        CharacterCreationUi* window = self.Get();
        if (window == nullptr || !window->swapper) return;
        // Taken off before the pick, so that the old part cannot stay on beside the new one.
        window->swapper->RemovePart(std::string("eye"));
        window->EquipItem(config);
    });
}

// The id and key are copied out before PickPart and the config is fetched again by key, so the
// effect does not depend on the passed reference outliving the change. If that lookup fails, only
// the effect is left out.
void CharacterCreationUi::EquipItem(const PartConfig& config) {
    SkinSwapper* preview = swapper.Get();
    if (preview == nullptr) return;
    const int32_t descId = config.descId;
    const std::string key = config.GetKey();
    preview->PickPart(descId);
    if (const PartConfig* worn = preview->GetConfig(key))
        preview->PlayDressChangeEffect(*worn, dressFx.empty() ? nullptr : &dressFx);
}

void CharacterCreationUi::SetupColorToggles(engine::ToggleGroup* root, const MaterialGroup& group,
                                            const std::function<void(int32_t)>& action, int32_t preselectedIndex) {
    if (root != nullptr) ColorToneToggle::BuildRow(*root, colorToneTogglePrefab, group, action, preselectedIndex);
}

// SetColors takes both colours together, so the other one comes from its stored index. The new
// index is kept even when there is no preview.
void CharacterCreationUi::SetSkinColor(int32_t i) {
    skinColorIndex = i;
    if (SkinSwapper* preview = swapper.Get()) preview->SetColors(i, hairColorIndex);
}

// With a listed hair style worn, the rebuild also equips it again through its toggle, so a colour
// change replays the dress effect.
void CharacterCreationUi::SetHairColor(int32_t i) {
    hairColorIndex = i;
    if (SkinSwapper* preview = swapper.Get()) preview->SetColors(skinColorIndex, i);
    // The hair pictures show the hair colour.
    RenderHairList();
}

// Shows the preview model only while this window has the focus. The object the widget renders is
// preferred, since SetupPlayer gave it the model's root; the swapper's own object stands in when
// the widget or its object is missing.
void CharacterCreationUi::OnWindowFocusChanged(BaseWindow* window, StackedWindowType) {
    const bool focused = window == this;
    if (SkinSwapper* preview = swapper.Get()) {
        RenderToTextureUi* widget = renderToTextureUi.Get();
        engine::GameObject* model = widget != nullptr && widget->renderObject() != nullptr ? widget->renderObject()
                                                                                          : preview->gameObject();
        model->SetActive(focused);
    }
    if (focused) BringToFront();
}

// The model turns half as far as the pointer moves, with the sign reversed: a delta.x of 10 gives
// -5 about the y axis. Vertical movement is ignored, and so is an event that is not a pointer
// event.
void CharacterCreationUi::RotatePreview(engine::BaseEventData& data) {
    auto* pointer = dynamic_cast<engine::PointerEventData*>(&data);
    SkinSwapper* preview = swapper.Get();
    if (pointer == nullptr || preview == nullptr) return;
    engine::Transform* model = preview->transform();
    model->Rotate(engine::Vector3(0.0f, -0.5f * pointer->delta.x, 0.0f), false);
}

// Runs on a scene change; the close button calls Close directly. Without a preview an empty
// selection is tracked, and the reported time is real time since OnCreate.
void CharacterCreationUi::TrackAndClose() {
    std::optional<CharacterPartSelection> look;
    if (const SkinSwapper* preview = swapper.Get()) look = preview->GetCurrentCustomization();
    Tracking::TrackCharacterModified(selectedCompanionDesc.get(), look ? *look : CharacterPartSelection(),
                                     engine::Time::realtimeSinceStartup() - startupTime);
    Close();
}

}  // namespace tolvan
