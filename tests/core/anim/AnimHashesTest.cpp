// The animator names table: every field is the animator's own hash of its name, the names
// are the art's (case and all), and no two fields hash the same name.

#include "core/anim/AnimHashes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/animation/Animator.h"

namespace tolvan {
namespace {

TEST(AnimHashesTest, EveryFieldIsTheAnimatorsHashOfItsName) {
    EXPECT_EQ(AnimHashes::Entries.size(), 113u);
    std::set<std::string_view> names;
    std::set<std::string_view> fields;
    for (const AnimHashes::Entry& entry : AnimHashes::Entries) {
        SCOPED_TRACE(std::string(entry.field));
        EXPECT_EQ(entry.hash, engine::Animator::StringToHash(entry.name));
        EXPECT_TRUE(names.insert(entry.name).second) << "a name hashed twice";
        EXPECT_TRUE(fields.insert(entry.field).second) << "a field listed twice";
        EXPECT_EQ(AnimHashes::NameOf(entry.hash), entry.name);
    }
    EXPECT_EQ(AnimHashes::NameOf(engine::Animator::StringToHash("NoSuchParameter")), "");
}

struct NameCase {
    int32_t field;
    const char* name;
};

TEST(AnimHashesTest, NamesAreHashedAsTheyStand) {
    // Lower-case beginnings, the tap pair and the run trigger beside the run state.
    for (const NameCase& c :
         {NameCase{AnimHashes::Stay, "stay"}, NameCase{AnimHashes::NeedsMoving, "needs_moving"},
          NameCase{AnimHashes::IsCooldown, "isCooldown"}, NameCase{AnimHashes::Tap, "TriggerTouch"},
          NameCase{AnimHashes::TriggerTapHash, "TriggerTap"}, NameCase{AnimHashes::Run, "TriggerRun"},
          NameCase{AnimHashes::StateRun, "Run"}, NameCase{AnimHashes::Appear, "TriggerAppear"},
          NameCase{AnimHashes::AppearTrigger, "Appear"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.field, engine::Animator::StringToHash(c.name));
    }
    EXPECT_NE(AnimHashes::Stay, engine::Animator::StringToHash("Stay"));
}

}  // namespace
}  // namespace tolvan
