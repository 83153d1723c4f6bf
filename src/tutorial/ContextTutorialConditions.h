#pragma once

// The triggers the client arms for its one-off context tutorials.

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "engine/scene/Handle.h"
#include "tutorial/ContextTutorialConditionGenericEvent.h"
#include "world/views/SceneView.h"

namespace tolvan {

class Minigame;

// Arriving in a scene of the given scene group.
class ContextTutorialConditionTravelToSceneGroup
    : public ContextTutorialConditionGenericEvent<engine::Handle<SceneView>, int32_t> {
public:
    explicit ContextTutorialConditionTravelToSceneGroup(int32_t sceneGroupDescId)
        : ContextTutorialConditionGenericEvent(TolvanEvent::SceneSynced, sceneGroupDescId) {}
    bool CheckCondition(const engine::Handle<SceneView>* scene, const int32_t& sceneGroupDescId) override {
        return scene != nullptr && scene->Get() != nullptr && scene->Get()->SceneGroupId() == sceneGroupDescId;
    }
};

// Arriving on a friend's farm; the parameter is the farm's scene group and is not compared.
class ContextTutorialConditionVisitFriendFarm
    : public ContextTutorialConditionGenericEvent<engine::Handle<SceneView>, int32_t> {
public:
    ContextTutorialConditionVisitFriendFarm()
        : ContextTutorialConditionGenericEvent(TolvanEvent::SceneSynced, SceneView::OwnFarmSceneGroupId) {}
    bool CheckCondition(const engine::Handle<SceneView>* scene, const int32_t&) override {
        return scene != nullptr && scene->Get() != nullptr && scene->Get()->IsFriendsFarm();
    }
};

// A press of the menu button of exactly that name.
class ContextTutorialConditionMenuButtonPressed : public ContextTutorialConditionGenericEvent<std::string, std::string> {
public:
    explicit ContextTutorialConditionMenuButtonPressed(std::string buttonName)
        : ContextTutorialConditionGenericEvent(TolvanEvent::MenuButtonPressed, std::move(buttonName)) {}
    bool CheckCondition(const std::string* pressed, const std::string& buttonName) override {
        return pressed != nullptr && *pressed == buttonName;
    }
};

// The start of any minigame.
class ContextTutorialConditionMinigameStarted
    : public ContextTutorialConditionGenericEvent<const Minigame*, int32_t> {
public:
    ContextTutorialConditionMinigameStarted() : ContextTutorialConditionGenericEvent(TolvanEvent::MinigameStarted, -1) {}
    bool CheckCondition(const Minigame* const*, const int32_t&) override { return true; }
};

// A level-up that brings the player to at least the given level; the event has no payload.
class ContextTutorialConditionReachPlayerLevel : public ContextTutorialConditionGenericEvent<int32_t, int32_t> {
public:
    explicit ContextTutorialConditionReachPlayerLevel(int32_t playerLevel)
        : ContextTutorialConditionGenericEvent(TolvanEvent::PlayerLevelUp, playerLevel) {}
    bool CheckCondition(const int32_t*, const int32_t& playerLevel) override {
        return Game::PlayerExp().Level() >= playerLevel;
    }
};

}  // namespace tolvan
