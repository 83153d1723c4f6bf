// The invite-sharing button: a player who is not logged in logs in first, and a first login
// this way links the account; a refused login shares and sends nothing; the button is
// usable again after the answer.

#include "social/ui/ShareToFacebookButton.h"

#include <memory>

#include <gtest/gtest.h>

#include "core/ModuleSender.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "platform/SocialNetworkSdk.h"
#include "protocol/AddAuthProviderRequestModule.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {
namespace {

// Runs the button against a scripted SDK and a recording sender, so logins, shares and messages
// can be counted without a network. Both are installed globally and taken out again in TearDown.
class ShareToFacebookButtonTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto owned = std::make_unique<platform::ScriptedSocialNetworkSdk>();
        // Use() takes over ownership, so this plain pointer is kept for scripting and reading the
        // SDK. It is good only until TearDown replaces the SDK.
        sdk = owned.get();
        sdk->Token = {"token-1", "user-1"};
        platform::SocialNetworkSdk::Use(std::move(owned));
        ModuleSender::Install(&sender);
    }
    void TearDown() override {
        // The sender is a member of the fixture, so it must be uninstalled before the fixture is
        // destroyed.
        ModuleSender::Uninstall(&sender);
        platform::SocialNetworkSdk::Use(nullptr);
        EngineTest::TearDown();
    }
    ShareToFacebookButton* Create() {
        engine::GameObject* object = engine::GameObject::Create("Share");
        // The object is inactive while it is put together, so the share component does not start
        // before its Button is set. Activating it is what starts the SDK, so a case scripts
        // InitSucceeds before calling Create().
        object->SetActive(false);
        auto* button = object->AddComponent<TolvanButton>();
        auto* share = object->AddComponent<ShareToFacebookButton>();
        share->Button = button;
        object->SetActive(true);
        return share;
    }
    platform::ScriptedSocialNetworkSdk* sdk = nullptr;
    tolvan::testing::RecordingModuleSender sender;
};

// The first click logs in, shares and links the account with the login's token; the second finds
// the player logged in, which makes two shares but still one link message.
TEST_F(ShareToFacebookButtonTest, AFirstLoginSharesAndLinksTheAccount) {
    sdk->LoginAccepted = true;
    ShareToFacebookButton* share = Create();
    EXPECT_EQ(sdk->ActivateCalls, 1) << "the app is reported active once the SDK is up";
    share->OnFacebookButtonClicked();
    ASSERT_EQ(sdk->SharedLinks.size(), 1u);
    EXPECT_TRUE(sdk->SharedLinks[0].ends_with("/FriendInvite"));
    const auto links = sender.Sent<protocol::AddAuthProviderRequestModule>();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->transactionId, 1);
    EXPECT_EQ(links[0]->provider, protocol::AuthProvider::facebook);
    EXPECT_EQ(links[0]->token, "token-1");
    EXPECT_TRUE(share->Button->interactable());

    share->OnFacebookButtonClicked();
    EXPECT_EQ(sdk->SharedLinks.size(), 2u);
    EXPECT_EQ(sender.Sent<protocol::AddAuthProviderRequestModule>().size(), 1u) << "a logged-in player only shares";
}

// LoginAccepted is left at its default, which refuses the login.
TEST_F(ShareToFacebookButtonTest, ARefusedLoginSharesNothingAndFreesTheButton) {
    ShareToFacebookButton* share = Create();
    share->OnFacebookButtonClicked();
    EXPECT_TRUE(sdk->SharedLinks.empty());
    EXPECT_TRUE(sender.Sent<protocol::AddAuthProviderRequestModule>().empty());
    EXPECT_TRUE(share->Button->interactable());
}

TEST_F(ShareToFacebookButtonTest, AFailedStartOfTheSdkIsLogged) {
    // Must exist before Create(), since the failure is logged during the start.
    tolvan::testing::LogCapture log;
    sdk->InitSucceeds = false;
    Create();
    EXPECT_TRUE(log.AnyContains("Could not initialize facebook"));
}

}  // namespace
}  // namespace tolvan
