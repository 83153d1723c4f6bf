// The player's private offers: when each ends, which one the head-up button counts down to,
// which offer a product belongs to, and the former price a discount shows.

#include "economy/PrivateOffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "economy/IEventWindows.h"
#include "economy/records/PrivateOfferDesc.h"
#include "support/ScopedPort.h"
#include "engine/EngineTestSupport.h"
#include "net/time/ServerTime.h"
#include "support/TestIsolation.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

class PrivateOfferTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        // Offers 71 and 72 sell product 7, offer 73 product 8; 30, 60 and 120 minutes.
        for (auto [offer, product, minutes] : {std::tuple{71, 7, 30}, std::tuple{72, 7, 60}, std::tuple{73, 8, 120}}) {
            auto desc = std::make_shared<PrivateOfferDesc>();
            desc->id = offer;
            desc->productDescId = product;
            desc->timeLimit = minutes;
            FrontEnd::Instance()->DesignDB().Register(desc);
        }
        now = ServerTime::GetCurrentServerTime();
    }
    void TearDown() override {
        EngineTest::TearDown();
        testing::TestIsolation::ResetProcessState();
    }
    void Offer(std::vector<std::pair<int32_t, int64_t>> offers) {
        protocol::PrivateOfferResponseModule message;
        for (auto [descId, start] : offers) message.activeOffers.emplace_back(descId, start);
        model.Update(message);
    }
    PrivateOffer model;
    int64_t now = 0;
};

TEST_F(PrivateOfferTest, TheButtonCountsDownToTheOfferThatEndsLastOfThoseStillRunning) {
    struct Case {
        std::vector<std::pair<int32_t, int64_t>> offers;
        std::optional<int32_t> latest;
    };
    const int64_t minute = 60000;
    const Case cases[] = {
        {{{71, now}, {72, now}}, 72},
        {{{72, now}, {73, now - 90 * minute}}, 72},  // 73 ends at now + 30 min, 72 at now + 60 min
        {{{73, now - 30 * minute}, {72, now}}, 73},  // both end at now + 90 min: the first wins
        {{{71, now - 30 * minute}}, std::nullopt},   // ends exactly now
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        Offer(c.offers);
        const auto latest = model.MostRecentOffer();
        EXPECT_EQ(latest ? std::optional<int32_t>(latest->descId) : std::nullopt, c.latest);
        EXPECT_EQ(model.HasAnyOfferActive(), c.latest.has_value());
    }
}

TEST_F(PrivateOfferTest, AProductsOfferIsTheFirstListedEvenWhenItHasEnded) {
    Offer({{71, now - 31 * 60000}, {72, now}, {73, now}});
    ASSERT_TRUE(model.GetPrivateOfferModule(7).has_value());
    EXPECT_EQ(model.GetPrivateOfferModule(7)->descId, 71);
    EXPECT_EQ(model.GetPrivateOfferModule(8)->descId, 73);
    EXPECT_FALSE(model.GetPrivateOfferModule(9).has_value());
}

// Queues each offer's popup and lets a test say when the queue shows it.
class QueuedOffers : public IEventWindows {
public:
    EventSceneKind CurrentScene() const override { return EventSceneKind::None; }
    void OpenStartedPopup(const EventStartedPopupContent&) override {}
    void QueueStartedPopup(const EventStartedPopupContent&) override {}
    void QueueEndedPopup(const EventEndedPopupContent&) override {}
    void QueueCompensationPopup(const protocol::EventEndedResponseModule&) override {}
    void OpenClaimWindow(const std::shared_ptr<RunningEvent>&, const std::vector<EventPassItemReward>&, bool, bool,
                         int32_t) override {}
    void QueuePrivateOffer(const protocol::PrivateOfferModule& offer, std::function<void()> shown) override {
        queued.push_back(offer.descId);
        onShown.push_back(std::move(shown));
    }
    std::vector<int32_t> queued;
    std::vector<std::function<void()>> onShown;
};

// An offer's popup shows once a run: repeating the offer while its popup waits or after it
// showed queues nothing more; an offer that left the list keeps its queued popup.
TEST_F(PrivateOfferTest, EachOffersPopupShowsOnceARunHoweverOftenTheServerRepeatsIt) {
    QueuedOffers windows;
    testing::ScopedPort<IEventWindows> port(&windows);
    Offer({{71, now}});
    Offer({{71, now}, {72, now}});
    EXPECT_EQ(windows.queued, (std::vector<int32_t>{71, 72}));
    windows.onShown[0]();
    EXPECT_TRUE(model.sessionOffers.contains(71));
    EXPECT_FALSE(model.queuedOffers.contains(71));
    EXPECT_TRUE(model.queuedOffers.contains(72));
    Offer({{73, now}});
    Offer({{71, now}, {72, now}, {73, now}});
    EXPECT_EQ(windows.queued, (std::vector<int32_t>{71, 72, 73}));
    EXPECT_EQ(model.ActiveOffers().size(), 3u);
}

// A discount names what was taken off the former price; 100 % or more leaves no price to
// have come from, and no discount nothing to show.
TEST(PrivateOfferPriceTest, TheFormerPriceUndoesTheDiscount) {
    struct Case {
        float price;
        int32_t discount;
        std::optional<float> former;
    };
    const Case cases[] = {{4.0f, 20, 5.0f},   {9.0f, 50, 18.0f}, {0.99f, 1, 1.0f},     {4.0f, 0, std::nullopt},
                          {4.0f, 100, std::nullopt}, {4.0f, 150, std::nullopt}, {4.0f, -100, std::nullopt}};
    for (const Case& c : cases) {
        const auto former = PrivateOffer::FormerPrice(c.price, c.discount);
        ASSERT_EQ(former.has_value(), c.former.has_value()) << c.discount;
        if (former) EXPECT_NEAR(*former, *c.former, 0.001f) << c.discount;
    }
}

}  // namespace
}  // namespace tolvan
