#include "avatars/AppearanceReport.h"

#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "avatars/ActorActivityReport.h"
#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "engine/ui/UiPresenter.h"

namespace tolvan {

void AppearanceReport::Dressed(const FarmerView& farmer, const SkinSwapper& swapper) {
    if (!engine::UiPresenter::enabled()) return;
    const std::string line =
        fmt::format("world: {} wears {}", ActorActivityReport::Label(farmer), swapper.DescribeWorn());
    // A farmer dressed again as before after a scene load is no news to the player.
    static std::unordered_map<std::string, std::string> lastWorn;
    std::string& last = lastWorn[ActorActivityReport::Label(farmer)];
    if (last == line) {
        engine::UiPresenter::Detail(line);
        return;
    }
    last = line;
    engine::UiPresenter::Notice(line);
}

}  // namespace tolvan
