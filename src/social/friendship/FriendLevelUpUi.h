#pragma once

// The window that celebrates a new friendship level with both farmers' portraits and names.
// It shows for the length of its opening clip and closes itself.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseWindow.h"

namespace tolvan {

class FriendRelation;

class FriendLevelUpUi : public BaseWindow {
public:
    engine::Handle<engine::Text> TxtHeader;
    engine::Handle<engine::Text> TxtHeaderDimensional;
    engine::Handle<engine::Image> ImgPlayerAvatarOther;
    engine::Handle<engine::Image> ImgPlayerAvatarMine;
    engine::Handle<engine::Text> TxtNewLevel;
    engine::Handle<engine::Text> TxtPlayerNameOther;
    engine::Handle<engine::Text> TxtPlayerNameMine;
    engine::AnimationClipRef ClipLevelUpStart;
    std::string cachedPlayerName;

    static void RegisterType();

    bool HasBlurredBackground() const override { return false; }
    void OnDestroy() override;

    void ShowUp(const std::shared_ptr<FriendRelation>& relation, int32_t newLevel);
    // Keeps the other farmer's portrait and name while that farmer is still here, for a
    // window that comes up after the farmer left.
    void OnFriendXpGained(const std::shared_ptr<FriendRelation>& relation);
    void Localize();
    float ShowSeconds() const { return ClipLevelUpStart != nullptr ? ClipLevelUpStart->length : 0.0f; }

protected:
    void OnCreate() override;
};

}  // namespace tolvan
