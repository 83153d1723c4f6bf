// Icon snapshots: transparent margins, framing of a rendered fixture mesh (centred, zoomed,
// bottom-aligned), the caches behind the copy snapshots (full keys, a size cap), and the
// photographed object left as it was, without the name plate over it.

#include <climits>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "support/LogCapture.h"
#include "support/SnapshotRig.h"
#include "ui/bubbles/NamePlateUi.h"
#include "ui/kernel/UiUtils.h"

namespace tolvan::testing {
namespace {

using engine::Color32;
using engine::GameObject;

// Empty for a null sprite, a sprite without a texture and a picture with nothing drawn alike. A
// test that expects no borders must therefore check the sprite itself first.
std::optional<PictureBorders> BordersOf(const engine::SpriteRef& sprite) {
    return sprite && sprite->texture ? UiUtils::CalcBorders(*sprite->texture) : std::nullopt;
}

// The render log and both sprite caches are shared by the whole process. They are emptied before
// each test, so render counts start at zero and a sprite from an earlier test cannot turn an
// expected render into a cache hit.
class IconSnapshotTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Camera::ClearRenderRequests();
        UiUtils::gameObjectCache().Clear();
        UiUtils::swapperCache().Clear();
        // Installed for each test because one of the tests below removes the set-ups, and
        // snapshots fail without them.
        InstallSnapshotRigs();
    }

    // An inactive template whose drawn part lies off its origin.
    GameObject* OffCentreTemplate() {
        // Read as two opposite corners, the numbers make a part 1.0 wide and 0.6 high with its
        // middle at (0.3, -0.2). Framing by the origin instead of the drawn pixels would put it
        // visibly off centre.
        GameObject* model = GameObject::Create("Crate");
        model->SetActive(false);
        AddMeshChild(model, "Body", RectangleMesh(-0.2f, -0.5f, 0.8f, 0.1f));
        return model;
    }

    // Counts every render since set-up, those made only to measure the object included.
    static std::size_t Renders() { return engine::Camera::renderRequests().size(); }
};

TEST_F(IconSnapshotTest, BordersAreMeasuredOnDrawnPixelsAndAnEmptyPictureHasNone) {
    engine::Texture2D picture(10, 8);
    picture.SetPixels32(std::vector<Color32>(80, Color32(0, 0, 0, 0)));
    EXPECT_EQ(UiUtils::CalcBorders(picture), std::nullopt) << "nothing drawn: nothing to frame, not INT_MAX margins";

    picture.SetPixel(3, 5, engine::Color::red);
    // The order is left, right, top, bottom. Left and bottom are the pixel's own indices, 3 and 5;
    // right and top are the size minus the index, 10 - 3 = 7 and 8 - 5 = 3. A pixel in the last
    // column thus has a right margin of 1, not 0.
    EXPECT_EQ(UiUtils::CalcBorders(picture), (PictureBorders{3, 7, 3, 5}));
    picture.SetPixel(8, 1, engine::Color::red);
    // The second pixel widens the drawn area: right becomes 10 - 8 = 2 and bottom 1, while left
    // and top still come from the first pixel.
    EXPECT_EQ(UiUtils::CalcBorders(picture), (PictureBorders{3, 2, 3, 1}));
}

TEST_F(IconSnapshotTest, AnOffCentreModelComesOutCentredAndFillingThePicture) {
    GameObject* model = OffCentreTemplate();
    const auto sprite = UiUtils::CreateIconFromCopy(model, 100, 100, IconSnapshotMode::WholeObject);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect, engine::Rect(0, 0, 100, 100));
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    const auto b = BordersOf(sprite);
    ASSERT_TRUE(b.has_value());
    EXPECT_NEAR(b->left, b->right, 2) << "centred across";
    EXPECT_NEAR(b->top, b->bottom, 2) << "centred up and down";
    // The side that fills the picture has the smaller sum of margins, so the minimum picks it
    // whichever way the model is longer. Here that is the width, and the height keeps wider
    // margins.
    EXPECT_LE(std::min(b->left + b->right, b->top + b->bottom), 6) << "the larger side fills the picture";
    EXPECT_EQ(Renders(), 2u) << "one render to measure, one framed";
}

TEST_F(IconSnapshotTest, BottomAlignmentPutsTheLowestDrawnRowOnRowZero) {
    GameObject* model = OffCentreTemplate();
    // This call photographs the object itself instead of a copy, so the inactive template has to
    // be switched on first.
    model->SetActive(true);
    const auto sprite =
        UiUtils::CreateIconFromInstance(model, 64, 96, IconSnapshotMode::WholeObject, IconSnapshotAlignment::Bottom);
    const auto b = BordersOf(sprite);
    ASSERT_TRUE(b.has_value());
    EXPECT_LE(b->bottom, 1);
    // One render more than the centred picture of the same model takes.
    EXPECT_EQ(Renders(), 3u);
}

TEST_F(IconSnapshotTest, AModelThatDrawsNothingIsPhotographedOnceWithoutFraming) {
    GameObject* empty = GameObject::Create("Nothing");
    LogCapture log;
    const auto sprite =
        UiUtils::CreateIconFromInstance(empty, 32, 32, IconSnapshotMode::CharacterHead, IconSnapshotAlignment::Bottom);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(BordersOf(sprite), std::nullopt);
    // With no borders to frame by, the measuring render is itself the result. Its target must
    // already have the requested size, which the width of 32 confirms.
    ASSERT_EQ(Renders(), 1u);
    EXPECT_EQ(engine::Camera::renderRequests()[0].target->width(), 32);
    EXPECT_FALSE(log.AnyContains("No valid alignment"));
}

TEST_F(IconSnapshotTest, TheSameTemplateAndSizeRenderOnceAndAnotherSizeRendersAgain) {
    GameObject* model = OffCentreTemplate();
    const auto first = UiUtils::CreateIconFromCopy(model, 50, 50, IconSnapshotMode::WholeObject);
    // Taken after the first picture, so the checks below depend on whether more renders follow and
    // not on how many one picture needs.
    const std::size_t renders = Renders();
    // The comparison is by identity: a hit hands back the very sprite made before, not an equal
    // one.
    EXPECT_EQ(UiUtils::CreateIconFromCopy(model, 50, 50, IconSnapshotMode::WholeObject), first);
    EXPECT_EQ(Renders(), renders) << "a cache hit renders nothing";
    EXPECT_NE(UiUtils::CreateIconFromCopy(model, 60, 50, IconSnapshotMode::WholeObject), first);
    EXPECT_GT(Renders(), renders);
    EXPECT_EQ(engine::RenderTexture::TemporariesInUse(), 0u) << "every render target was given back";
}

TEST_F(IconSnapshotTest, PortraitKeysCompareTheWholeAppearance) {
    GameObject* model = OffCentreTemplate();
    protocol::CharacterPartSelectionModule a;
    a.hairColor = 3;
    a.partIds = {1, 2};
    protocol::CharacterPartSelectionModule sameAsA = a;
    protocol::CharacterPartSelectionModule otherEyes = a;  // equal colours and parts: the same field hash
    otherEyes.eyeConfig->eyeSize01 = 0.9f;
    // A precondition of the test: if the hashes differed, the lookup would miss on the hash alone
    // and the full comparison would never be tried.
    ASSERT_EQ(SwapperSpriteCache::FieldHash(a), SwapperSpriteCache::FieldHash(otherEyes));

    const auto portrait = UiUtils::CreateIconFromCopy(model, 40, 40, IconSnapshotMode::CharacterHead, &a);
    EXPECT_EQ(UiUtils::CreateIconFromCopy(model, 40, 40, IconSnapshotMode::CharacterHead, &sameAsA), portrait)
        << "an equal appearance in another object shares the portrait";
    EXPECT_NE(UiUtils::CreateIconFromCopy(model, 40, 40, IconSnapshotMode::CharacterHead, &otherEyes), portrait)
        << "a colliding hash is no match";
    // Two entries for three appearances: the equal one added none, and the colliding one was
    // stored beside the first instead of replacing it.
    EXPECT_EQ(UiUtils::swapperCache().size(), 2u);
}

TEST_F(IconSnapshotTest, CachesKeepAtMostTheirCapacityDroppingTheLeastRecentlyUsed) {
    GameObjectSpriteCache cache(2);
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    const auto sa = engine::Sprite::Create("a", {1, 1}), sb = engine::Sprite::Create("b", {1, 1});
    cache.Store(a, 10, 10, sa);
    cache.Store(b, 10, 10, sb);
    // Reading counts as use. Without this line a would be the oldest entry when c arrives, and a
    // would be dropped instead of b.
    EXPECT_EQ(cache.Get(a, 10, 10), sa);  // a is now the most recent
    cache.Store(c, 10, 10, engine::Sprite::Create("c", {1, 1}));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Get(b, 10, 10), nullptr);
    EXPECT_EQ(cache.Get(a, 10, 10), sa);
    EXPECT_EQ(cache.Get(a, 10, 11), nullptr) << "another size is another key";

    engine::Object::DestroyImmediate(a);
    // A new object may be given the address of the destroyed one, so a key made of the bare
    // pointer could return the old crate's picture for a different object.
    EXPECT_EQ(cache.Get(GameObject::Create("A again"), 10, 10), nullptr) << "a new object is not its predecessor";
}

TEST_F(IconSnapshotTest, ThePhotographedObjectIsLeftAsItWas) {
    GameObject* farmer = GameObject::Create("Farmer");
    // Neither the position nor the rotation is a default, so putting the object back to the origin
    // or to no rotation would be noticed below.
    farmer->transform()->SetPosition({4, 0, 7});
    farmer->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
    AddMeshChild(farmer, "Head", RectangleMesh(-0.3f, -0.3f, 0.3f, 0.3f));
    GameObject* shadow = AddMeshChild(farmer, "Blob_Shadow", RectangleMesh(-1, -1, 1, 1));
    // The shadow and the axe reach 1 and 2 units out where the head reaches 0.3, so either of
    // them, if drawn, would spill far beyond the head. The axe hangs under the socket and
    // disappears with it when the socket is switched off.
    GameObject* socket = GameObject::Create("axe_jnt");
    socket->transform()->SetParent(farmer->transform(), false);
    AddMeshChild(socket, "Axe", RectangleMesh(-2, -2, 2, 2));

    const auto sprite =
        UiUtils::CreateIconFromInstance(farmer, 48, 48, IconSnapshotMode::CharacterHead, IconSnapshotAlignment::Center);
    const auto b = BordersOf(sprite);
    ASSERT_TRUE(b.has_value());
    EXPECT_GT(b->left, 0) << "the hidden shadow and axe drew nothing around the head";

    EXPECT_EQ(farmer->transform()->position(), engine::Vector3(4, 0, 7));
    const engine::Vector3 facing = farmer->transform()->forward();
    // Turning by 30 degrees about the vertical axis takes (0, 0, 1) to about (0.5, 0, 0.866). The
    // comparison leaves room for rounding, as the rotation need not come back bit for bit.
    const engine::Vector3 expected = engine::Quaternion::Euler(0, 30, 0) * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(facing.x, expected.x, 1e-4f);
    EXPECT_NEAR(facing.z, expected.z, 1e-4f);
    EXPECT_TRUE(shadow->activeSelf());
    EXPECT_TRUE(socket->activeSelf());
}

// The plate used to stay off after the picture, so a farmer whose portrait was taken lost his name.
TEST_F(IconSnapshotTest, TheNamePlateOverAFarmerIsOffForItsPictureAndBackAfterwards) {
    GameObject* farmer = GameObject::Create("Farmer");
    AddMeshChild(farmer, "Head", RectangleMesh(-0.3f, -0.3f, 0.3f, 0.3f));
    GameObject* plateObject = GameObject::CreateWithRectTransform("Plate");
    plateObject->transform()->SetParent(farmer->transform(), false);
    plateObject->AddComponent<engine::Canvas>();
    auto* plate = plateObject->AddComponent<NamePlateUi>();
    plate->SetVisible(true, true);
    ASSERT_TRUE(plate->canvasEnabled());

    UiUtils::CreateIconFromInstance(farmer, 48, 48, IconSnapshotMode::CharacterHead, IconSnapshotAlignment::Center);
    EXPECT_TRUE(plate->canvasEnabled());
    // Hiding the plate directly shows that canvasEnabled() does report a hidden plate; otherwise
    // the check before it could pass without proving anything.
    plate->HideForIconSnapshot();
    EXPECT_FALSE(plate->canvasEnabled());
}

// The hidden part is hidden before the first render and shown after the last one.
TEST_F(IconSnapshotTest, TheHiddenPartIsHiddenForEveryRenderOfThePicture) {
    // Notes how many renders had been requested at the moment of each call. Equal to the count
    // before the picture means hidden ahead of the first render, and equal to the final count
    // means shown after the last.
    struct Recorder final : engine::Component, IIconSnapshotHidden {
        std::size_t hiddenAt = 0, shownAt = 0;
        int hides = 0, shows = 0;
        void HideForIconSnapshot() override { ++hides, hiddenAt = engine::Camera::renderRequests().size(); }
        void ShowAfterIconSnapshot() override { ++shows, shownAt = engine::Camera::renderRequests().size(); }
    };
    GameObject* farmer = GameObject::Create("Farmer");
    AddMeshChild(farmer, "Head", RectangleMesh(-0.3f, -0.3f, 0.3f, 0.3f));
    GameObject* part = GameObject::Create("Part");
    // The recorder sits on a child, so the search for parts to hide has to reach below the
    // photographed object.
    part->transform()->SetParent(farmer->transform(), false);
    auto* recorder = part->AddComponent<Recorder>();
    const std::size_t before = Renders();
    UiUtils::CreateIconFromInstance(farmer, 48, 48, IconSnapshotMode::CharacterHead, IconSnapshotAlignment::Center);
    EXPECT_EQ(recorder->hides, 1);
    EXPECT_EQ(recorder->shows, 1);
    EXPECT_EQ(recorder->hiddenAt, before);
    EXPECT_EQ(recorder->shownAt, Renders());
    // Guards the two equalities above, which would also hold if nothing had been rendered at all.
    EXPECT_GT(Renders(), before);
}

TEST_F(IconSnapshotTest, MissingTemplatesAndRigsAreReportedAndGiveNoIcon) {
    // One capture collects the messages of all three failures. Each expected text is different, so
    // an earlier message cannot satisfy a later check.
    LogCapture log;
    EXPECT_EQ(UiUtils::CreateIconFromCopy(nullptr, 10, 10, IconSnapshotMode::WholeObject), nullptr);
    EXPECT_TRUE(log.AnyContains("UiUtils.CreateIconFromCopy(): src is null!"));
    EXPECT_EQ(UiUtils::CreateIconPrivate(nullptr, 10, 10, nullptr, 1, 0), nullptr);
    EXPECT_TRUE(log.AnyContains("UiUtils.CreateIconPrivate: objSrc is null;"));
    // Removing the set-ups lasts beyond this test; the next one gets them back from the fixture's
    // set-up.
    UiUtils::SetSnapshotSetups({});
    EXPECT_EQ(UiUtils::CreateIconFromCopy(OffCentreTemplate(), 10, 10, IconSnapshotMode::WholeObject), nullptr);
    EXPECT_TRUE(log.AnyContains("no snapshot set-up"));
}

TEST_F(IconSnapshotTest, APrivateSnapshotRendersTheScaledCopyOnce) {
    const auto sprite = UiUtils::CreateIconFromCompanion(OffCentreTemplate(), 40, 40);
    ASSERT_NE(sprite, nullptr);
    // A single render means that this path does not measure first, so the test asks only that
    // something was drawn and not that it is centred.
    EXPECT_EQ(Renders(), 1u);
    EXPECT_TRUE(BordersOf(sprite).has_value());
    EXPECT_EQ(GameObject::Find("Crate(Clone)"), nullptr) << "the copy went with the rig";
}

}  // namespace
}  // namespace tolvan::testing
