// The presenter's camera line: it reports a camera only once it has settled, so a glide
// reads as one line with where it ended, and keeps the last camera between levels.

#include <string>

#include <gtest/gtest.h>

#include "render/CameraRigFixture.h"
#include "render/CameraSummary.h"

namespace tolvan::testing {
namespace {

class CameraSummaryTest : public CameraRigTest {
protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        MakeRig();
        player.RunFrames(1, kFrame);
        manager->FocusOnPosition(engine::Vector3(-0.01f, 0.0f, 0.0f));
    }
    // The lines the presenter would print over `frames` frames.
    std::vector<std::string> Lines(CameraSummary& summary, int frames, CameraBehaviourManager* shown) {
        std::vector<std::string> lines;
        std::string last = previous;
        for (int i = 0; i < frames; ++i) {
            player.RunFrames(1, kFrame);
            const std::string text = summary.Next(shown);
            if (text != last) lines.push_back(text);
            last = text;
        }
        previous = last;
        return lines;
    }
    std::string previous;
};

TEST_F(CameraSummaryTest, AGlideIsOneLineWithWhereItEnded) {
    CameraSummary summary;
    EXPECT_EQ(Lines(summary, 40, manager), std::vector<std::string>{"Panning at (0.0, 0.0) zoom 0.40 perspective"});
    manager->ApproachPosition(engine::Vector3(6.0f, 0.0f, 2.0f), 1.0f, 1.0f, true);
    EXPECT_EQ(Lines(summary, 120, manager),
              std::vector<std::string>{"ApproachTarget at (6.0, 2.0) zoom 1.00 perspective"});
    EXPECT_TRUE(Lines(summary, 60, nullptr).empty()) << "between levels the last line stays";
    EXPECT_EQ(summary.Next(nullptr), "ApproachTarget at (6.0, 2.0) zoom 1.00 perspective");
}

}  // namespace
}  // namespace tolvan::testing
