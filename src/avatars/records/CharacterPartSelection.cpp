#include "avatars/records/CharacterPartSelection.h"

#include <bit>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/util/RuntimeUtils.h"
#include "engine/app/Log.h"
#include "protocol/CharacterPartSelectionModule.h"

namespace tolvan {

namespace {

// Wrapping 32-bit arithmetic, done unsigned so overflow is defined.
int32_t Wrap(uint32_t value) { return static_cast<int32_t>(value); }

int32_t FloatHash(float value) { return value == 0.0f ? 0 : std::bit_cast<int32_t>(value); }

int32_t PartHash(const std::vector<int32_t>& ids) {
    auto h = static_cast<uint32_t>(ids.size());
    for (const int32_t id : ids) h = static_cast<uint32_t>(id) + h * 31u;
    return Wrap(h);
}

int32_t FieldHash(std::initializer_list<int32_t> values) {
    uint32_t h = 691u;
    for (const int32_t v : values) h *= static_cast<uint32_t>(v) + 397u;
    return Wrap(h);
}

}  // namespace

CharacterPartSelection CharacterPartSelection::FromNetworkModule(const protocol::CharacterPartSelectionModule& module) {
    CharacterPartSelection record;
    record.partIds = module.partIds;
    record.skinColor = module.skinColor;
    record.hairColor = module.hairColor;
    if (module.mouthConfig) record.mouthConfig = MouthConfig::FromMouthConfigModule(*module.mouthConfig);
    else engine::Debug::LogWarning("CharacterPartSelection: an appearance without a mouth placement");
    if (module.eyeConfig) record.eyeConfig = EyeConfig::FromEyeConfigModule(*module.eyeConfig);
    else engine::Debug::LogWarning("CharacterPartSelection: an appearance without an eye placement");
    return record;
}

protocol::CharacterPartSelectionModule CharacterPartSelection::ToNetworkModule() const {
    protocol::CharacterPartSelectionModule module;
    module.partIds = partIds;
    module.skinColor = skinColor;
    module.hairColor = hairColor;
    if (mouthConfig) module.mouthConfig = mouthConfig->ToMouthConfigModule();
    else module.mouthConfig = nullptr;
    if (eyeConfig) module.eyeConfig = eyeConfig->ToEyeConfigModule();
    else module.eyeConfig = nullptr;
    return module;
}

int32_t CharacterPartSelection::GetHashCodeFromFields() const {
    // A record still missing a placement hashes it as all zeros, so placeholders at least
    // hash alike.
    const MouthConfig mouth = mouthConfig.value_or(MouthConfig{});
    const EyeConfig eye = eyeConfig.value_or(EyeConfig{});
    const int32_t fields = FieldHash({skinColor, hairColor, FloatHash(mouth.mouthSize01),
                                      FloatHash(mouth.mouthRotation01), FloatHash(mouth.mouthX01),
                                      FloatHash(mouth.mouthY01), FloatHash(eye.eyeSize01), FloatHash(eye.eyeRotation01),
                                      FloatHash(eye.eyeDistance01), FloatHash(eye.eyeHeight01)});
    return RuntimeUtils::CombineHashCodes({PartHash(partIds), fields});
}

std::string CharacterPartSelection::Describe() const {
    return fmt::format("parts {}, skin {}, hair {}", partIds.empty() ? "none" : fmt::format("{}", fmt::join(partIds, ", ")),
                       skinColor, hairColor);
}

}  // namespace tolvan
