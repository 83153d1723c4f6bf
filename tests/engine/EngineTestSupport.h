/*
 * Gives tests repeatable frames and a readable trace of what ran in them. SetUp clears state that
 * outlives a single test, then builds the player on a manual clock; Step then drives that player
 * frame by frame. Recorder callbacks append to one static journal, which a test empties before the
 * part it wants to examine. A derived fixture that overrides SetUp or TearDown must call the base
 * version: first when setting up, last when tearing down.
 */
#pragma once

// Shared by the engine tests: a component that records its callbacks into one journal, and
// a fixture with a player on a manual clock.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/math/Transform.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Player.h"
#include "engine/time/Time.h"

namespace tolvan::engine::testing {

// A static inside an inline function is one object for the whole program, so every source file
// including this header shares the same journal.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Records "<object>.<callback>" (with its label when set).
class Recorder : public Component {
public:
    std::string label;
    bool recordUpdates = true;

    std::string Who() const { return label.empty() ? name() : label; }
    void Note(const char* what) { Journal().push_back(Who() + "." + what); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnEndOfFrame() override {
        if (recordUpdates) Note("EndOfFrame");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

inline void RegisterRecorder() {
    TypeRegistry::Register<Recorder>("Test.Recorder")
        .Base<Component>()
        .Field("label", &Recorder::label)
        .Field("recordUpdates", &Recorder::recordUpdates);
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        DebugDraw::Clear();
        Journal().clear();
        RegisterRecorder();
        clock = std::make_shared<ManualClock>();
        player = std::make_unique<Player>(clock);
    }
    // Ends the player while the members of derived fixtures still exist; leaving it to the
    // destructor would be too late for that.
    void TearDown() override { player.reset(); }

    // One frame of dt seconds.
    void Step(double dt = 0.1) { player->RunFrames(1, dt); }
    std::vector<std::string> TakeJournal() {
        std::vector<std::string> taken;
        // The swap returns the entries and leaves the journal empty in one move, so the next call
        // yields only what was recorded since.
        taken.swap(Journal());
        return taken;
    }

    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<Player> player;
};

}  // namespace tolvan::engine::testing
