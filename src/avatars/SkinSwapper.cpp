/*
 * Dresses a character model from configured parts. A part's object is instantiated, tied to the
 * model's own bones or hung at an anchor, coloured, and recorded under each slot it takes.
 * PickPart puts parts on and the RemovePart overloads take them off; presets, full selections and
 * random looks all go through them. `currentSelection` holds what is worn by slot, and two more
 * maps match offered anchors with the parts that hang on them. Colours and face settings are kept
 * as state, so parts picked later get them too.
 */
#include "avatars/SkinSwapper.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include <fmt/format.h>

#include "avatars/FarmerView.h"
#include "avatars/records/CustomizationDesc.h"
#include "avatars/records/SkinColorInfo.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/util/ScriptingUtils.h"
#include "engine/app/Log.h"
#include "engine/math/Rng.h"
#include "engine/math/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "protocol/CharacterPartSelectionRequestModule.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjView.h"
#include "world/visual/VisualDB.h"
#include "world/assets/AssetManager.h"

namespace tolvan {

namespace {

std::shared_ptr<const CustomizationDesc> DesignDBPart(int32_t id) {
    if (!FrontEnd::IsInstantiated()) return nullptr;
    return FrontEnd::Instance()->DesignDB().GetById<CustomizationDesc>(id);
}

std::shared_ptr<const SkinColorInfo> VisualDBColours() {
    if (!FrontEnd::IsInstantiated()) return nullptr;
    const engine::AssetRef& ref = FrontEnd::Instance()->VisualDB().SkinColorInfo;
    if (ref.IsEmpty()) return nullptr;
    // The type is registered before the asset is asked for, so that it is known when the asset is
    // read.
    SkinColorInfo::RegisterType();
    return AssetManager::Instance().GetByPath<SkinColorInfo>(ref.bundle, ref.path);
}

// An inactive child is skipped with everything below it; the object passed in gets the layer
// whether it is active or not.
void SetLayerOfActive(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    engine::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->activeSelf()) SetLayerOfActive(*child, layer);
    }
}

int32_t TickCount() {
    // The cast keeps the low 32 bits of the clock's count, so the value may be negative; it only
    // serves as a seed.
    return static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Reads a whole number that a material carries as a float property. False, with `id` at 0, means
// there is no material or no such property; true with 0 means the property is there but holds no
// id.
bool MarkerOf(const engine::Renderer& renderer, const char* property, int32_t& id) {
    id = 0;
    const auto material = renderer.sharedMaterial();
    if (!material || !material->HasProperty(property)) return false;
    id = static_cast<int32_t>(material->GetFloat(property));
    return true;
}

}  // namespace

std::shared_ptr<const SkinColorInfo> SkinSwapper::VisualDBColorTable() { return VisualDBColours(); }

void SkinSwapper::Awake() {
    // A lookup or colour table set before Awake stays; the design and visual databases are only
    // the fallback.
    if (!descLookup) descLookup = &DesignDBPart;
    if (!colorTable) colorTable = VisualDBColours();
    // The order matters: picking the default parts looks names up in the index and binds to the
    // collected bones. Collecting the bones before those parts are worn also keeps the parts' own
    // joints out of the map.
    IndexParts();
    CollectBones(transform());
    ApplyFemaleDefault();
    if (UI) CreateUI();
}

void SkinSwapper::IndexParts() {
    // Once both maps are filled, a further call changes nothing.
    if (!partConfigs.empty() && !mapConfigs.empty()) return;
    for (const PartConfig& config : configs) {
        if (config.parts.empty()) {
            engine::Debug::LogError("SkinSwapper: part " + config.prefabName + " occupies no slot");
            break;
        }
        if (mapConfigs.contains(config.prefabName)) {
            engine::Debug::LogError("SkinSwapper: part " + config.prefabName + " is listed twice");
            break;
        }
        // A part is listed under every slot it takes but only once by name. The maps point at the
        // entries of `configs`, so those entries must stay in place while the swapper lives.
        for (const std::string& key : config.parts) partConfigs[key].push_back(&config);
        mapConfigs[config.prefabName] = &config;
    }
    for (const std::string& name : defaultKeys) {
        const auto found = mapConfigs.find(name);
        if (found == mapConfigs.end()) {
            engine::Debug::LogError("SkinSwapper: default part " + name + " is not configured");
            break;
        }
        // A default is filed under its first slot only, and a later default with the same first
        // slot replaces an earlier one.
        defaultConfigs[found->second->GetCategoryKey()] = found->second;
    }
}

void SkinSwapper::CollectBones(engine::Transform* t) {
    // An inactive object hides its whole subtree from the bone map.
    if (!t->gameObject()->activeSelf()) return;
    // emplace keeps the first entry, so of several objects with the same name the one met first,
    // parents before children, is the bone.
    bones.emplace(t->gameObject()->name(), engine::Handle<engine::Transform>(t));
    for (int i = 0; i < t->childCount(); ++i) CollectBones(t->GetChild(i));
}

engine::Transform* SkinSwapper::Bone(const std::string& name) const {
    const auto found = bones.find(name);
    return found != bones.end() ? found->second.Get() : nullptr;
}

const PartConfig* SkinSwapper::GetConfig(const std::string& key) const {
    const auto found = mapConfigs.find(key);
    return found != mapConfigs.end() ? found->second : nullptr;
}

// Takes off whatever overlaps the given part, which need not be worn itself, and returns every
// slot that became free. With a dress on "top" and "bottom", passing a shirt for "top" removes the
// dress and returns both slots. Nothing is put in their place here; that is left to the caller.
std::set<std::string> SkinSwapper::RemovePart(const PartConfig& config) {
    std::set<std::string> freed;
    for (const std::string& key : config.parts) {
        const auto worn = currentSelection.find(key);
        if (worn == currentSelection.end()) continue;
        freed.insert(worn->second.config->parts.begin(), worn->second.config->parts.end());
    }
    std::vector<engine::Handle<engine::GameObject>> doomed;
    for (const std::string& slot : freed) {
        const auto worn = currentSelection.find(slot);
        if (worn == currentSelection.end()) continue;
        // A part that takes several slots has one object behind all of them, so it is collected
        // once and destroyed once.
        if (std::find(doomed.begin(), doomed.end(), worn->second.obj) == doomed.end())
            doomed.push_back(worn->second.obj);
        // The anchors go with the part that offered them. A part already hanging there keeps its
        // place, because its parent is a bone of the model and not of the removed part.
        for (const PartAnchor& anchor : worn->second.config->anchors) currentAvailableAnchorTransformMap.erase(anchor.part);
        currentPartsNeedingAnchorMap.erase(slot);
        currentSelection.erase(worn);
    }
    if (config.needAnchor) currentPartsNeedingAnchorMap.erase(config.anchorKey);
    for (const auto& object : doomed) {
        if (!object) continue;
        object->SetActive(false);
        engine::Object::Destroy(object.Get());
    }
    return freed;
}

// Empties one slot. Other slots that the removed part also took get their defaults: taking the
// dress off by "top" leaves "top" bare and asks for the default of "bottom".
void SkinSwapper::RemovePart(const std::string& key) {
    const auto worn = currentSelection.find(key);
    if (worn == currentSelection.end()) return;
    // The configuration lives in `configs`, so the reference stays good while the slot's entry is
    // erased.
    std::set<std::string> freed = RemovePart(*worn->second.config);
    freed.erase(key);
    for (const std::string& slot : freed) PickDefault(slot);
}

engine::GameObject* SkinSwapper::Instantiated(const engine::Template& source, engine::Transform* parent) {
    engine::GameObject* object = source.Instantiate(parent);
    // A `layerToUse` of -1 leaves the layers as the template has them.
    if (object != nullptr && layerToUse != -1) SetLayerOfActive(*object, layerToUse);
    return object;
}

// The part arrives with references to its own skeleton. Each is replaced by the model's bone of
// the same name, so the mesh follows the model's animation. A part without a skinned renderer is
// left as it is.
void SkinSwapper::BindBones(engine::GameObject& part, const PartConfig& config) {
    auto* skinned = part.GetComponent<engine::SkinnedMeshRenderer>();
    if (skinned == nullptr) return;
    if (skinned->rootBone) skinned->rootBone = engine::Handle<engine::Transform>(Bone(skinned->rootBone->gameObject()->name()));
    for (auto& bone : skinned->bones) {
        if (!bone) continue;
        const std::string name = bone->gameObject()->name();
        engine::Transform* own = Bone(name);
        if (own == nullptr) engine::Debug::LogError("Could not match bone with name: " + name);
        // A bone without a match is logged and left empty instead of being dropped: vertex weights
        // refer to bones by index, so the list must keep its length and order.
        bone = engine::Handle<engine::Transform>(own);
    }
    (void)config;
}

void SkinSwapper::SetToAnchor(const CurrentSkin& cur) {
    if (!cur.obj) {
        engine::Debug::LogWarning("SkinSwapper: cur.obj is null");
        return;
    }
    const auto offered = currentAvailableAnchorTransformMap.find(cur.config->anchorKey);
    // Not an error: no worn part offers this anchor at present, and the object stays where it is.
    if (offered == currentAvailableAnchorTransformMap.end()) return;
    const AnchorTransform& anchor = *offered->second;
    engine::Transform* bone = Bone(anchor.parentName);
    if (bone == nullptr) {
        engine::Debug::LogError("SkinSwapper: the model has no bone " + anchor.parentName + " for anchor " +
                                cur.config->anchorKey);
        return;
    }
    engine::Transform* t = cur.obj->transform();
    // The parent is set first because the placement that follows is relative to the bone.
    t->SetParent(bone, false);
    t->SetLocalPosition(anchor.localPosition);
    t->SetLocalRotation(anchor.localRotation);
    t->SetLocalScale(anchor.localScale);
}

void SkinSwapper::ColourPart(engine::GameObject& part) const {
    if (!colorTable) return;
    const int indices[] = {skinColor, hairColor};
    colorTable->ApplyMaterialColor(part, indices);
}

// Puts a part on: clears the slots it needs, creates its object, colours it and records it, then
// fills slots left bare and applies the face. In the dress example, picking the shirt fills "top"
// and leaves "bottom" to its default.
void SkinSwapper::PickPart(const PartConfig& config) {
    std::set<std::string> freed = RemovePart(config);
    engine::GameObject* object = nullptr;
    if (config.needAnchor) {
        object = Instantiated(config.anchorPrefab, nullptr);
        if (object == nullptr) {
            engine::Debug::LogError("SkinSwapper: anchored part " + config.prefabName + " has no object");
            return;
        }
        const CurrentSkin cur{engine::Handle<engine::GameObject>(object), &config};
        if (currentAvailableAnchorTransformMap.contains(config.anchorKey)) {
            SetToAnchor(cur);
        } else {
            // No worn part offers the anchor yet, so the object waits at the model's root.
            engine::Transform* t = object->transform();
            t->SetParent(transform(), false);
            t->SetLocalPosition(engine::Vector3(0, 0, 0));
            t->SetLocalRotation(engine::Quaternion::identity);
            t->SetLocalScale(engine::Vector3(1, 1, 1));
        }
        // Recorded even when the anchor was found, so that a part picked later that offers the
        // same anchor moves the object to its own placement.
        currentPartsNeedingAnchorMap[config.anchorKey] = cur;
    } else {
        if (config.skin.empty()) {
            engine::Debug::LogError("Renderer is NULL for customization part '" + config.prefabName + "'");
            return;
        }
        object = Instantiated(config.skin, transform());
        if (object == nullptr) return;
        BindBones(*object, config);
        for (const PartAnchor& anchor : config.anchors) {
            currentAvailableAnchorTransformMap[anchor.part] = &anchor.transform;
            // A hat picked before the hair that offers its anchor is moved from the root to the
            // bone here, so the order of picking does not matter.
            if (const auto waiting = currentPartsNeedingAnchorMap.find(anchor.part);
                waiting != currentPartsNeedingAnchorMap.end())
                SetToAnchor(waiting->second);
        }
    }
    ColourPart(*object);
    for (const std::string& key : config.parts) {
        // Every slot shares the one object. What remains in `freed` afterwards are slots of
        // removed parts that the new part does not cover.
        currentSelection[key] = CurrentSkin{engine::Handle<engine::GameObject>(object), &config};
        freed.erase(key);
    }
    ShowInDropdowns(config);
    // With `UI` set, these slots stay empty.
    if (!UI)
        for (const std::string& key : freed) PickDefault(key);
    // The face settings act on the renderers' materials, so renderers that have just been created
    // need them applied again.
    SetEyeConfig(eyeConfig);
    SetMouthConfig(mouthConfig);
}

// A name that is not configured is ignored without a message.
void SkinSwapper::PickPart(const std::string& key) {
    if (const PartConfig* config = GetConfig(key)) PickPart(*config);
}

// Goes from the record id to the record's prefab name and picks by that; an unknown id is logged
// with the name of the view the swapper belongs to.
void SkinSwapper::PickPart(int32_t partDescId) {
    const std::shared_ptr<const CustomizationDesc> desc = descLookup ? descLookup(partDescId) : nullptr;
    if (desc == nullptr) {
        const ObjView* view = GetComponentInParent<ObjView>(true);
        engine::Debug::LogError(fmt::format("SkinSwapper.PickPart(): Found no desc for partDescId {}({})", partDescId,
                                            view != nullptr ? view->gameObject()->name() : "none"));
        return;
    }
    PickPart(desc->PrefabName);
}

// Defaults are found by their first slot, so a slot that is no default's first slot stays empty.
void SkinSwapper::PickDefault(const std::string& key) {
    if (const auto found = defaultConfigs.find(key); found != defaultConfigs.end()) PickPart(*found->second);
}

void SkinSwapper::ApplyMaleDefault() {
    // Assigned directly, since each part picked below ends by applying both settings to the
    // renderers.
    eyeConfig = EyeConfig::MaleDefaultConfig();
    mouthConfig = MouthConfig::MaleDefaultConfig();
    for (const std::string& name : defaultMaleKeys) PickPart(name);
}

// Picks over what is worn and does not strip it first: parts in slots that the listed ones do not
// touch stay on.
void SkinSwapper::ApplyFemaleDefault() {
    eyeConfig = EyeConfig::FemaleDefaultConfig();
    mouthConfig = MouthConfig::FemaleDefaultConfig();
    for (const std::string& name : defaultFemaleKeys) PickPart(name);
}

void SkinSwapper::SetColors(int32_t newSkinColor, int32_t newHairColor) {
    // Kept even without a colour table, so that GetCurrentCustomization still reports the chosen
    // colours.
    skinColor = newSkinColor;
    hairColor = newHairColor;
    if (!colorTable) return;
    for (const auto& [slot, worn] : currentSelection)
        if (worn.obj) ColourPart(*worn.obj);
}

// A marker of 0 is warned about but still counts as found, so callers must compare the id and not
// rely on the result alone.
bool SkinSwapper::TryGetCustomizationShaderId(const engine::Renderer& renderer, int32_t& id) {
    if (!MarkerOf(renderer, "_CustomizationShaderId", id)) return false;
    if (id == 0)
        engine::Debug::LogWarning("TryGetCustomizationShaderId() found an ID on " + renderer.gameObject()->name() +
                                  " but it is set to unknown!");
    return true;
}

bool SkinSwapper::TryGetBodyPartId(const engine::Renderer& renderer, int32_t& id) {
    if (!MarkerOf(renderer, "_BodyPart", id)) return false;
    if (id == 0)
        engine::Debug::LogWarning("TryGetBodyPartId() found an ID on " + renderer.gameObject()->name() +
                                  " but it is set to unknown!");
    return true;
}

template <typename F>
void SkinSwapper::ForEachDecal(BodyPart bodyPart, F&& apply) const {
    // Only skinned renderers that carry both markers are considered; the decal shader and the body
    // part must both match.
    for (engine::SkinnedMeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        int32_t shader = 0, body = 0;
        if (!TryGetCustomizationShaderId(*renderer, shader) || !TryGetBodyPartId(*renderer, body)) continue;
        if (shader == static_cast<int32_t>(SkinSwapperCustomizationShaderId::UvTransformedDecal) &&
            body == static_cast<int32_t>(bodyPart))
            apply(*renderer);
    }
}

void SkinSwapper::SetEyeConfig(const EyeConfig& config) {
    // Stored as well as applied, because PickPart applies the stored settings again after each
    // change of parts.
    eyeConfig = config;
    ForEachDecal(BodyPart::Eyes, [this](engine::Renderer& r) { eyeConfig.ApplyConfigToUvtdMaterial(r); });
}

void SkinSwapper::SetMouthConfig(const MouthConfig& config) {
    mouthConfig = config;
    ForEachDecal(BodyPart::Mouth, [this](engine::Renderer& r) { mouthConfig.ApplyConfigToUvtdMaterial(r); });
}

// Looks at renderers of every kind, while the face settings reach skinned ones only.
bool SkinSwapper::HasActiveCustomizationShader(SkinSwapperCustomizationShaderId shaderId, BodyPart bodyPart) const {
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        int32_t shader = 0, body = 0;
        if (TryGetCustomizationShaderId(*renderer, shader) && TryGetBodyPartId(*renderer, body) &&
            shader == static_cast<int32_t>(shaderId) && body == static_cast<int32_t>(bodyPart))
            return true;
    }
    return false;
}

void SkinSwapper::SetCurrentCustomization(const CharacterPartSelection& newCustomization) {
    // Colours come first, so that the parts picked below are created in the new ones.
    SetColors(newCustomization.skinColor, newCustomization.hairColor);
    const std::set<int32_t> wanted(newCustomization.partIds.begin(), newCustomization.partIds.end());
    // Collected before anything is removed, because RemovePart erases from the map this loop
    // walks. A part in several slots is listed once.
    std::vector<const PartConfig*> unwanted;
    for (const auto& [slot, worn] : currentSelection)
        if (!wanted.contains(worn.config->descId) &&
            std::find(unwanted.begin(), unwanted.end(), worn.config) == unwanted.end())
            unwanted.push_back(worn.config);
    // This overload fills in no defaults, so a slot that the selection does not name can stay
    // empty.
    for (const PartConfig* config : unwanted) RemovePart(*config);
    // A wanted part that is already worn is replaced by a fresh object, since PickPart clears its
    // slots first.
    for (const int32_t id : newCustomization.partIds) PickPart(id);
    // A selection without eye or mouth settings leaves the current ones in place.
    if (newCustomization.eyeConfig) SetEyeConfig(*newCustomization.eyeConfig);
    if (newCustomization.mouthConfig) SetMouthConfig(*newCustomization.mouthConfig);
    // The swapper may be gone by the next frame; only a living one tells its listeners.
    ScriptingUtils::InvokeNextFrame([self = engine::Handle<SkinSwapper>(this)] {
        // Called through a copy: a listener may hand the slot back while it runs.
        if (self && self->onDelayedMeshUpdate) std::function<void()>(self->onDelayedMeshUpdate)();
    });
}

CharacterPartSelection SkinSwapper::GetCurrentCustomization() const {
    std::vector<int32_t> ids;
    for (const auto& [slot, worn] : currentSelection) {
        // A part without a record id cannot be named in a selection, so it is left out with a
        // warning.
        if (worn.config->descId <= 0) {
            engine::Debug::LogWarning("DescId is 0 for customization item " + worn.config->prefabName);
            continue;
        }
        // A part worn in several slots is reported once.
        if (std::find(ids.begin(), ids.end(), worn.config->descId) == ids.end()) ids.push_back(worn.config->descId);
    }
    return CharacterPartSelection(std::move(ids), skinColor, hairColor, mouthConfig, eyeConfig);
}

void SkinSwapper::SubmitCustomization(const CharacterPartSelection& curSelection, bool isPermanent) {
    protocol::CharacterPartSelectionRequestModule request;
    request.isPermanent = isPermanent;
    request.selection = curSelection.ToNetworkModule();
    if (!ModuleSender::SendToServer(request))
        engine::Debug::LogError("SkinSwapper: no connection to send the appearance");
    // The own farmer changes at once, without waiting for an answer and even when sending failed.
    // The look goes to that farmer's view, whichever swapper this is called on.
    if (FarmerView* me = Game::Me().Get()) me->ApplyCustomization(curSelection);
}

std::vector<const PartConfig*> SkinSwapper::FilterPartlist(const std::vector<const PartConfig*>& parts,
                                                           const std::vector<int32_t>* blackListedDescIds) {
    // No blacklist and an empty one both allow every part.
    if (blackListedDescIds == nullptr || blackListedDescIds->empty()) return parts;
    std::vector<const PartConfig*> kept;
    for (const PartConfig* part : parts)
        if (std::find(blackListedDescIds->begin(), blackListedDescIds->end(), part->descId) == blackListedDescIds->end())
            kept.push_back(part);
    return kept;
}

void SkinSwapper::RandomizeCustomization() { RandomizeCustomization(TickCount(), nullptr, nullptr); }

// The same seed gives the same look only with the same parts, blacklist and chances, because every
// draw advances the one generator.
void SkinSwapper::RandomizeCustomization(int32_t seed, const std::vector<int32_t>* customizationBlacklist,
                                         const CustomizationChances* chances) {
    engine::Rng random(seed);
    // A vector rather than a map keeps the categories in the order of `configs`, and the draws
    // below follow that order.
    std::vector<std::pair<std::string, std::vector<const PartConfig*>>> groups;
    for (const PartConfig& config : configs) {
        const std::string& category = config.GetCategoryKey();
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == category; });
        if (group == groups.end()) group = groups.insert(groups.end(), {category, {}});
        group->second.push_back(&config);
    }
    // The skin colour stays; the hair colour is one of 0 to 3, as the upper bound is excluded.
    SetColors(skinColor, random.Range(0, 4));
    for (const auto& [category, parts] : groups) {
        std::string lower = category;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const CustomizationCategoryTab tab = CustomizationHelper::GetCategory(lower);
        if (tab == CustomizationCategoryTab::NotInTab || tab == CustomizationCategoryTab::Multi) continue;
        // The chance is a percentage: at 30 a roll of 0.25 gives 25 and goes on, while 0.5 gives
        // 50 and skips the category. A chance of 0 skips it every time, and without chances no
        // roll is drawn.
        if (chances != nullptr && random.Range(0.0f, 1.0f) * 100.0f >= static_cast<float>(chances->GiveChance(tab)))
            continue;
        const std::vector<const PartConfig*> allowed = FilterPartlist(parts, customizationBlacklist);
        // A later category can displace an earlier pick: trousers for "bottom" take off a dress
        // chosen for "top". A category whose parts are all blacklisted is passed over.
        if (!allowed.empty()) PickPart(*allowed[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(allowed.size())))]);
    }
}

// Lists each worn part once as category and name, then the colours, for instance "top shirt, skin
// 0, hair colour 2"; with nothing worn only the colours remain.
std::string SkinSwapper::DescribeWorn() const {
    std::string text;
    std::vector<const PartConfig*> listed;
    for (const auto& [slot, worn] : currentSelection) {
        if (std::find(listed.begin(), listed.end(), worn.config) != listed.end()) continue;
        listed.push_back(worn.config);
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", worn.config->GetCategoryKey(), worn.config->prefabName);
    }
    return fmt::format("{}{}skin {}, hair colour {}", text, text.empty() ? "" : ", ", skinColor, hairColor);
}

}  // namespace tolvan
