// The interface's sounds reach the audio manager from the audio links' UI table: window
// sounds every time, currency arrivals once at a time and only for coins and gems.

#include "client/ports/UiSoundPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/Wallet.h"
#include "services/AudioTestSupport.h"
#include "services/audio/AudioLinker.h"

namespace tolvan {
namespace {

class UiSoundPlayerTest : public testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The table is hung on the manager further down, so the manager has to exist first.
        MakeManager();
        auto linker = std::make_shared<AudioLinker>();
        linker->Ui.DefaultWindowFadeIn = Sound("window-open", 0.5f);
        linker->Ui.DefaultWindowFadeOut = Sound("window-close", 0.5f);
        linker->Ui.CurrencyCoinReceived = Sound("coins", 1.0f);
        linker->Ui.CurrencyGemReceived = Sound("gems", 1.0f);
        manager->AudioLinker = linker;
        // Cleared last, so nothing logged during this setup can show up among the sounds a test
        // counts.
        engine::AudioLog::Clear();
    }

    // Built with the fixture, before SetUp has made the manager, and given no reference to it, so
    // the player has to find the table when a sound is asked for.
    UiSoundPlayer sounds;
};

TEST_F(UiSoundPlayerTest, WindowSoundsPlayAtEveryOpenAndClose) {
    sounds.PlayWindowFadeIn();
    sounds.PlayWindowFadeIn();
    sounds.PlayWindowFadeOut();
    EXPECT_EQ(Started(), (std::vector<std::string>{"window-open", "window-open", "window-close"}));
}

TEST_F(UiSoundPlayerTest, CurrencyArrivalsPlayOnceAtATimeAndOnlyForCoinsAndGems) {
    sounds.PlayCurrencyReceived(Wallet::SoftCurrencyDescId);
    sounds.PlayCurrencyReceived(Wallet::SoftCurrencyDescId);  // still playing
    sounds.PlayCurrencyReceived(Wallet::HardCurrencyDescId);
    // An id that is neither currency starts nothing. The four calls leave two starts: the second
    // coin call is dropped, and the playing coins do not hold back the gems.
    sounds.PlayCurrencyReceived(130022);
    EXPECT_EQ(Started(), (std::vector<std::string>{"coins", "gems"}));
}

TEST_F(UiSoundPlayerTest, AnUnsetSoundOrNoTablePlaysNothing) {
    manager->AudioLinker->Ui.DefaultWindowFadeIn = nullptr;
    sounds.PlayWindowFadeIn();
    manager->AudioLinker = nullptr;
    sounds.PlayWindowFadeOut();
    sounds.PlayCurrencyReceived(Wallet::SoftCurrencyDescId);
    EXPECT_TRUE(Started().empty());
}

}  // namespace
}  // namespace tolvan
