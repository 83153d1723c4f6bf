/*
 * Keeps one tally for the whole process: Add sums into it, Line turns it into text, and Present
 * shows the text and clears the tally, so presenting twice in a row shows nothing the second time.
 */
#include "render/mesh/SceneBakeReport.h"

#include "engine/ui/UiPresenter.h"

namespace tolvan {

namespace {

struct Tally {
    int taken = 0;
    int made = 0;
    // Set by every Add, so even a bake of zero renderers yields a line.
    bool any = false;
};

Tally& Current() {
    static Tally tally;
    return tally;
}

}  // namespace

void SceneBakeReport::Add(int renderersTaken, int renderersMade) {
    Tally& tally = Current();
    tally.taken += renderersTaken;
    tally.made += renderersMade;
    tally.any = true;
}

std::string SceneBakeReport::Line() {
    const Tally& tally = Current();
    if (!tally.any) return {};
    return "bake: " + std::to_string(tally.taken) + " renderers \u2192 " + std::to_string(tally.made) + " meshes";
}

void SceneBakeReport::Present() {
    if (std::string line = Line(); !line.empty()) engine::UiPresenter::Notice(std::move(line));
    Reset();
}

void SceneBakeReport::Reset() { Current() = {}; }

}  // namespace tolvan
