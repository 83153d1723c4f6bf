// Which harvestables the tool-upgrade window lists for a tool level: the records flagged for
// it among the first ones the level names, then by their sort key; and the same model
// variation on every client.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/ui/ToolUpgradeUi.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "support/TestIsolation.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ToolDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Registers harvestable records in the design database and lists them back through ToolUpgradeUi,
// which reaches the record class through a static hook: SetUp installs it before a test and
// TearDown clears it. Records are not taken out again between tests, and the process state is
// reset once at the end of the suite, so a new test here needs ids other than 501 to 505. The
// model variation is tested apart, as a static calculation that needs no records.
class HarvestableListingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FrontEnd::Create(std::make_shared<VisualDB>()); }
    static void TearDownTestSuite() { tolvan::testing::TestIsolation::ResetProcessState(); }
    void SetUp() override { ToolUpgradeUi::HarvestableListing() = &HarvestableObjDesc::ListedInToolUpgrade; }
    void TearDown() override { ToolUpgradeUi::HarvestableListing() = nullptr; }

    static void Harvestable(int32_t id, bool shown, int32_t priority) {
        auto desc = std::make_shared<HarvestableObjDesc>();
        desc->id = id;
        desc->showInToolUpgrade = shown;
        desc->priority = priority;
        FrontEnd::Instance()->DesignDB().Register(desc);
    }
    static std::vector<int32_t> Listed(std::vector<int32_t> named, int max) {
        ToolDesc tool;
        tool.harvestableDescIds = std::move(named);
        std::vector<int32_t> ids;
        for (const auto& desc : ToolUpgradeUi::ListedHarvestables(tool, max, FrontEnd::Instance()->DesignDB()))
            ids.push_back(desc->id);
        return ids;
    }
};

TEST_F(HarvestableListingTest, TheFirstFlaggedRecordsAreListedByTheirSortKey) {
    Harvestable(501, true, 3);
    Harvestable(502, false, 0);
    Harvestable(503, true, 1);
    Harvestable(504, true, 2);
    Harvestable(505, true, 0);
    struct Case {
        std::vector<int32_t> named;
        int max;
        std::vector<int32_t> listed;
    };
    // The cut to max comes before the sort. In the first case 502 is not flagged, so the three
    // places go to 501, 503 and 504, and 505 is left out although its key 0 is the lowest; the
    // keys 3, 1 and 2 then give 503, 504, 501. The unregistered 999 is skipped.
    const std::vector<Case> cases = {
        {{501, 502, 503, 504, 505}, 3, {503, 504, 501}},
        {{502, 505}, 3, {505}},
        {{501, 999, 503}, 3, {503, 501}},
        {{505, 504}, 1, {505}},
    };
    for (const Case& c : cases) EXPECT_EQ(Listed(c.named, c.max), c.listed);
}

TEST(HarvestableModelVariationTest, TheSameObjectPicksTheSameVariationAndEveryPickIsInRange) {
    for (int32_t objId = 1; objId < 200; ++objId) {
        const int32_t pick = HarvestableObjDesc::PickVariation(objId, 1'800'000'123'456, 3);
        EXPECT_EQ(pick, HarvestableObjDesc::PickVariation(objId, 1'800'000'123'456, 3));
        // -1 is a valid pick too and means the record's own model, so a count of 3 allows -1, 0, 1
        // and 2.
        EXPECT_GE(pick, -1);
        EXPECT_LT(pick, 3);
    }
    EXPECT_EQ(HarvestableObjDesc::PickVariation(7, 0, 0), -1) << "no variations: the record's own model";
}

}  // namespace
}  // namespace tolvan
