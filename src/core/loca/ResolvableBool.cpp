#include "core/loca/ResolvableBool.h"

#include "core/GameSettingLocal.h"

namespace tolvan {

std::optional<bool> ResolvableBool::TryParse(std::string_view text) { return GameSettingLocal<bool>::ParseText(text); }

bool ResolvableBool::ParseValue(std::string_view text) const {
    if (text.empty()) {
        return false;
    }
    if (const auto parsed = TryParse(text)) {
        return *parsed;
    }
    engine::Debug::LogErrorFormat("'{}' is not a boolean; reading it as False", text);
    return false;
}

}  // namespace tolvan
