// The icon snapshot family of UiUtils and its caches.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/kernel/IIconSnapshotHidden.h"
#include "ui/kernel/ICopyDresser.h"
#include "ui/kernel/SnapshotSetup.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/io/Utf8.h"
#include "engine/math/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "ui/kernel/UiUtils.h"
#include "world/design/DesignDB.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/UiIconSnapshotSetups.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

using engine::Debug;
using engine::GameObject;
using engine::SpriteRef;
using engine::Texture2D;
using engine::Vector3;

namespace {

// The one set of rigs for the whole run: SetSnapshotSetups replaces it and Setups fills it on
// demand, both through this reference.
IconSnapshotSetups& InstalledSetups() {
    static IconSnapshotSetups setups;
    return setups;
}

// An empty template gives an empty handle, which MakeRig later reports as a missing set-up when
// that rig is asked for.
engine::Handle<GameObject> Park(const ComponentTemplate& setup, engine::Transform* holder) {
    return engine::Handle<GameObject>(setup.empty() ? nullptr : setup.Template.Instantiate(holder));
}

// The rigs installed, else those of the visual database once its bundle is there: copies of
// its templates under an inactive holder that lives for the run.
IconSnapshotSetups& Setups() {
    IconSnapshotSetups& setups = InstalledSetups();
    // Either of these two rigs is enough to count the set as installed, and the visual database is
    // then not consulted.
    if (setups.CharacterHeadSetup || setups.WholeObjectSetup) return setups;
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto record = frontEnd ? frontEnd->VisualDB().UiIconSnapshotSetups() : nullptr;
    // Nothing is remembered about a failed lookup, so the next call tries again and picks the
    // record up once it is there.
    if (!record) return setups;
    GameObject* holder = GameObject::Create("IconSnapshotSetups");
    // Switched off before the templates are parked beneath it, so that their copies do not wake
    // and their cameras do not render.
    holder->SetActive(false);
    engine::Object::DontDestroyOnLoad(holder);
    setups.CharacterHeadSetup = Park(record->CharacterHeadSetup, holder->transform());
    setups.WholeObjectSetup = Park(record->WholeObjectSetup, holder->transform());
    setups.BuildingSetup = Park(record->BuildingSetup, holder->transform());
    setups.CompanionSetup = Park(record->CompanionSetup, holder->transform());
    return setups;
}

// A live rig: the copied set-up with its camera and object root, and the render target.
struct Rig {
    GameObject* root = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* objectRoot = nullptr;
    std::shared_ptr<engine::RenderTexture> target;
    int width = 0;
    int height = 0;
};

// Copies a set-up to the given place and attaches a temporary render target to its camera. On
// success the caller must hand the rig to DismantleRig, which frees both; on failure nothing is
// left behind.
std::optional<Rig> MakeRig(const GameObject* setupTemplate, const Vector3& at, int width, int height,
                           const char* caller) {
    if (!setupTemplate) {
        Debug::LogErrorFormat("{}: no snapshot set-up", caller);
        return std::nullopt;
    }
    SnapshotSetup::RegisterType();
    GameObject* root = engine::Object::Instantiate(setupTemplate, at, setupTemplate->transform()->rotation());
    // The parked templates may be inactive, and the copy has to be live for its camera to be used.
    root->SetActive(true);
    auto* setup = root->GetComponent<SnapshotSetup>();
    engine::Camera* camera = setup ? setup->SnapshotCamera.Get() : nullptr;
    engine::Transform* objectRoot = setup ? setup->SnapshotObjectRoot.Get() : nullptr;
    if (!camera || !objectRoot) {
        Debug::LogErrorFormat("{}: the snapshot set-up {} lacks its camera or object root", caller,
                              setupTemplate->name());
        // The target is not yet allocated here, so removing the copy is the whole clean-up.
        engine::Object::DestroyImmediate(root);
        return std::nullopt;
    }
    Rig rig{root, camera, objectRoot, nullptr, width, height};
    rig.target = engine::RenderTexture::GetTemporary(width, height, 24, engine::RenderTextureFormat::Default, 8);
    camera->targetTexture = rig.target;
    return rig;
}

// Takes one picture on demand, and can be called repeatedly on the same rig after moving or
// zooming its camera. The pixels are copied into a new texture, so the result outlives the render
// target.
std::shared_ptr<Texture2D> RenderAndRead(const Rig& rig) {
    rig.camera->Render();
    const auto previous = engine::RenderTexture::active();
    // ReadPixels reads from whichever target is active, so the rig's target is made active for the
    // read and the earlier one is put back afterwards.
    engine::RenderTexture::SetActive(rig.target);
    auto texture = std::make_shared<Texture2D>(rig.width, rig.height);
    texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(rig.width), static_cast<float>(rig.height)), 0, 0);
    texture->Apply();
    engine::RenderTexture::SetActive(previous);
    return texture;
}

// Clears the targets, disables the camera, and removes the rig (and what stands in it).
void DismantleRig(Rig& rig) {
    // The camera lets go of the target before the target is returned to the pool for others to
    // use.
    rig.camera->targetTexture = nullptr;
    rig.camera->SetEnabled(false);
    rig.root->transform()->SetPosition(UiUtils::GeneralGarbageDumpPosition);
    engine::Object::DestroyImmediate(rig.root);
    engine::RenderTexture::ReleaseTemporary(rig.target);
}

// Searches depth first and leaves out the object itself: a match deep under the first child wins
// over a later direct child.
GameObject* FindDescendant(GameObject* object, std::string_view name) {
    for (int i = 0; i < object->transform()->childCount(); ++i) {
        GameObject* child = object->transform()->GetChild(i)->gameObject();
        if (child->name() == name) return child;
        if (GameObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

void CollectActiveShadows(GameObject* object, std::vector<GameObject*>& out) {
    // Inactive branches are skipped, so the caller, which switches everything in the list back on,
    // does not wake a shadow that was off before.
    if (!object->activeSelf()) return;
    if (engine::Utf8::ToLowerInvariant(object->name()).find("shadow") != std::string::npos) {
        out.push_back(object);
        // Hiding this object hides its children too, so the branch needs no further search. The
        // match ignores case: "BlobShadow" counts.
        return;
    }
    for (int i = 0; i < object->transform()->childCount(); ++i)
        CollectActiveShadows(object->transform()->GetChild(i)->gameObject(), out);
}

}  // namespace

void UiUtils::SwapperTPoseFix(engine::Animator* animator) {
    if (animator == nullptr) return;
    animator->Rebind();
    animator->Update(0.1f);
}

void UiUtils::SetSnapshotSetups(IconSnapshotSetups setups) { InstalledSetups() = std::move(setups); }
const IconSnapshotSetups& UiUtils::snapshotSetups() { return Setups(); }

GameObjectSpriteCache& UiUtils::gameObjectCache() {
    static GameObjectSpriteCache cache;
    return cache;
}

SwapperSpriteCache& UiUtils::swapperCache() {
    static SwapperSpriteCache cache;
    return cache;
}

// With a width of 10 and drawn columns 2 to 6, left is 2 and right is 10 - 6 = 4. The right and
// top values thus count one more than the empty columns or rows on their side.
std::optional<PictureBorders> UiUtils::CalcBorders(const Texture2D& texture) {
    const std::vector<engine::Color32> pixels = texture.GetPixels32();
    const int width = texture.width(), height = texture.height();
    // The bounds start inverted, so the first drawn pixel sets all four. A maxX still at -1 after
    // the loops means that no pixel was drawn.
    int minX = width, maxX = -1, minY = height, maxY = -1;
    for (int y = 0; y < height; ++y) {
        const engine::Color32* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            if (row[x].a == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return std::nullopt;
    return PictureBorders{minX, width - maxX, height - maxY, minY};
}

SpriteRef UiUtils::TexToSprite(std::shared_ptr<Texture2D> texture) {
    if (!texture) return nullptr;
    // Read before the texture pointer is moved into the sprite, after which it may no longer be
    // used here.
    const auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return engine::Sprite::Create(std::move(texture), engine::Rect(0, 0, w, h), engine::Vector2(0.5f, 0.5f), 100.0f);
}

// Moves the object itself into a rig, takes a first picture to find its drawn area, then recentres
// and zooms the camera for the final one. Pose, shadows, name plate and tool are changed on the
// way, so an exit added in between must undo whatever has been changed by then.
SpriteRef UiUtils::CreateIconFromInstance(GameObject* object, int pxWidth, int pxHeight, IconSnapshotMode mode,
                                          IconSnapshotAlignment alignment) {
    if (!object) {
        Debug::LogError("UiUtils.CreateIconFromInstance: no object");
        return nullptr;
    }
    engine::Transform* t = object->transform();
    const Vector3 position = t->position();
    const engine::Quaternion rotation = t->rotation();

    const bool head = mode == IconSnapshotMode::CharacterHead;
    GameObject* toolSocket = nullptr;
    // Heads use this fixed size; other modes measure the object instead.
    Vector3 extents(0.75f, 0.75f, 0.75f);
    if (head) {
        toolSocket = FindDescendant(object, "axe_jnt");
        if (toolSocket && toolSocket->activeSelf()) toolSocket->SetActive(false);
        else toolSocket = nullptr;
    } else {
        extents = GameObjectUtils::CalculateObjectBoundsInDefaultRotation(object).size();
    }
    const GameObject* setup = (head ? Setups().CharacterHeadSetup : Setups().WholeObjectSetup).Get();
    std::optional<Rig> rig = MakeRig(setup, GeneralRenderPosition, pxWidth, pxHeight, "UiUtils.CreateIconFromInstance");
    if (!rig) {
        // The tool is the only thing changed so far, so it is all that needs restoring.
        if (toolSocket) toolSocket->SetActive(true);
        return nullptr;
    }
    t->SetPositionAndRotation(rig->objectRoot->position(), rig->objectRoot->rotation());
    if (!head) {
        // Object and root go down by half the height. An object 2 units tall with its pivot at its
        // feet sinks by 1, which brings its middle to where the root stood.
        const Vector3 down = Vector3(0, -1, 0) * (extents.y / 2);
        rig->objectRoot->SetPosition(rig->objectRoot->position() + down);
        t->SetPosition(t->position() + down);
    }
    std::vector<GameObject*> shadows;
    CollectActiveShadows(object, shadows);
    for (GameObject* shadow : shadows) shadow->SetActive(false);
    // A name plate over a farmer is no part of its picture.
    auto* hidden = object->GetComponentInChildren<IIconSnapshotHidden>(true);
    if (hidden) hidden->HideForIconSnapshot();

    engine::Camera* camera = rig->camera;
    // An orthographic size is half the visible height, while the extents are full sizes. An object
    // whose largest side is 2 is seen in a view 4 units high, which leaves room around it for the
    // measuring picture.
    camera->SetOrthographicSize(std::max({extents.x, extents.y, extents.z}));
    std::shared_ptr<Texture2D> picture = RenderAndRead(*rig);

    // A picture without drawn pixels has nothing to centre or zoom on: it is kept as it is.
    if (const auto b = CalcBorders(*picture)) {
        const PictureBorders m{b->left - 1, b->right - 1, b->top - 1, b->bottom - 1};
        float size = camera->orthographicSize();
        // In a 100 by 100 picture with drawn columns 20 to 59, the margins become 19 and 40 and h
        // is 29. At size 1 a pixel is 0.02 units, so the camera moves 10 pixels, or 0.2 units, to
        // the left.
        const int h = static_cast<int>(std::floor((m.left + m.right) / 2.0));
        const int v = static_cast<int>(std::floor((m.top + m.bottom) / 2.0));
        const auto w = static_cast<float>(pxWidth), hh = static_cast<float>(pxHeight);
        engine::Transform* ct = camera->transform();
        ct->SetPosition(ct->position() - camera->right() * (2 * size * static_cast<float>(h - m.left) / w) -
                        camera->up() * (2 * size * static_cast<float>(v - m.bottom) / hh));
        // Must follow the move, which converts pixels measured at the old size. With h = 29 the
        // width ratio is (100 - 58) / 100 = 0.42. Taking the larger of the two ratios keeps the
        // longer side of the object in view.
        size *= std::max((w - 2.0f * static_cast<float>(h)) / w, (hh - 2.0f * static_cast<float>(v)) / hh);
        camera->SetOrthographicSize(size);
        picture = RenderAndRead(*rig);
        if (alignment == IconSnapshotAlignment::Bottom) {
            // Margins are measured again because the zoom changed them. Raising the camera by the
            // lower margin lowers the object in the picture: 10 empty rows of 100 at size 0.42
            // make 0.084 units.
            if (const auto bottom = CalcBorders(*picture)) {
                ct->SetPosition(ct->position() + camera->up() * (2 * size * static_cast<float>(bottom->bottom) / hh));
                picture = RenderAndRead(*rig);
            }
        } else if (alignment != IconSnapshotAlignment::Center) {
            // An unknown alignment is logged, and the caller still gets the centred picture.
            Debug::LogErrorFormat("CreateIconFromInstance: No valid alignment given: {}", static_cast<int>(alignment));
            picture = RenderAndRead(*rig);
        }
    }

    // The object was only placed at the rig, never parented to it, so dismantling does not destroy
    // it and its world pose can simply be written back.
    t->SetPositionAndRotation(position, rotation);
    DismantleRig(*rig);
    for (GameObject* shadow : shadows) shadow->SetActive(true);
    if (hidden) hidden->ShowAfterIconSnapshot();
    if (toolSocket) toolSocket->SetActive(true);
    return TexToSprite(std::move(picture));
}

// Looks in a cache first, and on a miss photographs a throwaway copy, so the source stays
// untouched. Icons with an appearance are kept in the swapper cache by mode, size and appearance,
// the others by source and size.
SpriteRef UiUtils::CreateIconFromCopy(const GameObject* source, int pxWidth, int pxHeight, IconSnapshotMode mode,
                                      const protocol::CharacterPartSelectionModule* selection) {
    if (!source) {
        Debug::LogError("UiUtils.CreateIconFromCopy(): src is null!");
        return nullptr;
    }
    if (SpriteRef hit = selection ? swapperCache().Get(mode, pxWidth, pxHeight, selection)
                                  : gameObjectCache().Get(source, pxWidth, pxHeight))
        return hit;
    GameObject* copy = engine::Object::Instantiate(source);
    copy->SetActive(true);
    // Dressing comes before the snapshot and needs both an installed dresser and an appearance;
    // otherwise the copy is photographed as it is.
    if (ICopyDresser* dresser = ICopyDresser::Installed(); dresser != nullptr && selection != nullptr)
        dresser->Dress(*copy, *selection);
    SpriteRef sprite = CreateIconFromInstance(copy, pxWidth, pxHeight, mode, IconSnapshotAlignment::Center);
    // Failures are not stored, so a later call tries again, for example once the rigs have become
    // available.
    if (sprite) {
        if (selection) swapperCache().Store(mode, pxWidth, pxHeight, selection, sprite);
        else gameObjectCache().Store(source, pxWidth, pxHeight, sprite);
    }
    engine::Object::DestroyImmediate(copy);
    return sprite;
}

// Unlike CreateIconFromInstance, it renders once with the rig's camera as set up, so scale and
// heightOffset alone fit the copy to the picture.
SpriteRef UiUtils::CreateIconPrivate(const GameObject* source, int pxWidth, int pxHeight,
                                     const GameObject* setupTemplate, float scale, float heightOffset) {
    if (!source) {
        Debug::LogError("UiUtils.CreateIconPrivate: objSrc is null;");
        return nullptr;
    }
    std::optional<Rig> rig =
        MakeRig(setupTemplate, PrivateRenderPosition, pxWidth, pxHeight, "UiUtils.CreateIconPrivate");
    if (!rig) return nullptr;
    GameObject* copy = engine::Object::Instantiate(source, rig->objectRoot->position() + Vector3(0, heightOffset, 0),
                                                   rig->objectRoot->rotation(), rig->objectRoot);
    copy->SetActive(true);
    // A disabled animator cannot change the pose of the copy.
    if (auto* animator = copy->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    copy->transform()->SetLocalScale(Vector3(scale, scale, scale));
    // Relative to the object root, so the copy faces the way the rig prescribes whatever rotation
    // the source had.
    copy->transform()->SetLocalRotation(engine::Quaternion::identity);
    std::shared_ptr<Texture2D> picture = RenderAndRead(*rig);
    copy->transform()->SetPosition(GeneralGarbageDumpPosition);
    DismantleRig(*rig);  // the copy stands in the rig and goes with it
    return TexToSprite(std::move(picture));
}

SpriteRef UiUtils::CreateIconFromCompanion(const GameObject* companion, int pxWidth, int pxHeight) {
    // Companions are enlarged by the fixed factor 1.65 without a height offset. A missing
    // companion rig is reported by MakeRig and gives no sprite.
    return CreateIconPrivate(companion, pxWidth, pxHeight, Setups().CompanionSetup.Get(), 1.65f, 0.0f);
}

SpriteRef UiUtils::CreateIconFromPartSelection(int pxWidth, int pxHeight, IconSnapshotMode mode,
                                               const protocol::CharacterPartSelectionModule* selection) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    // A missing front end, record or model each ends in the same null model, so the single check
    // below covers them all.
    const auto farmer = frontEnd != nullptr ? frontEnd->DesignDB().GetById<SpawnableObjectDesc>(
                                                  frontEnd->DesignDB().designDbConstants().playerDescId)
                                            : nullptr;
    const engine::Template* model = farmer != nullptr ? farmer->GetMainModel() : nullptr;
    if (model == nullptr) {
        Debug::LogError("UiUtils.CreateIconFromPartSelection: no farmer model to make the portrait from");
        return nullptr;
    }
    // The snapshot copies a live object: a copy of the template under an inactive holder
    // stands in for it without waking.
    GameObject* holder = GameObject::Create("PortraitSource");
    holder->SetActive(false);
    SpriteRef portrait;
    if (GameObject* source = model->Instantiate(holder->transform())) {
        // Sets only the object's own flag; under the inactive holder it still does not run.
        source->SetActive(true);
        portrait = CreateIconFromCopy(source, pxWidth, pxHeight, mode, selection);
    }
    engine::Object::DestroyImmediate(holder);
    return portrait;
}

}  // namespace tolvan
