#include "avatars/AppearanceReport.h"

#include <fmt/format.h>

#include "avatars/ActorActivityReport.h"
#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "engine/ui/UiPresenter.h"

namespace tolvan {

void AppearanceReport::Dressed(const FarmerView& farmer, const SkinSwapper& swapper) {
    if (!engine::UiPresenter::enabled()) return;
    engine::UiPresenter::Notice(
        fmt::format("world: {} wears {}", ActorActivityReport::Label(farmer), swapper.DescribeWorn()));
}

}  // namespace tolvan
