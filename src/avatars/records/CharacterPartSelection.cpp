/*
 * Moves a character's appearance between design JSON, the network module and the client's own
 * record, and reduces it to a hash or a line of text. Both readers start from a default record and
 * fill in what the source offers. A missing eye or mouth placement stays an empty optional on the
 * way in and a null module on the way out, so absence is never turned into a placement of zeros;
 * only the hash treats the two alike.
 */
#include "avatars/records/CharacterPartSelection.h"

#include <bit>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/util/RuntimeUtils.h"
#include "engine/app/Log.h"
#include "protocol/CharacterPartSelectionModule.h"

#include <nlohmann/json.hpp>

namespace tolvan {

namespace {

// Wrapping 32-bit arithmetic, done unsigned so overflow is defined.
int32_t Wrap(uint32_t value) { return static_cast<int32_t>(value); }

// Zero and negative zero compare equal but differ in their bits, so both give 0 here; otherwise
// two records equal under operator== could hash differently. Other values hash by exact bits,
// without rounding.
int32_t FloatHash(float value) { return value == 0.0f ? 0 : std::bit_cast<int32_t>(value); }

// Starts from the count and folds in each id, so order matters: ids 1, 2 go 2, 63, 1955, while 2,
// 1 end at 1985. No ids give 0.
int32_t PartHash(const std::vector<int32_t>& ids) {
    auto h = static_cast<uint32_t>(ids.size());
    for (const int32_t id : ids) h = static_cast<uint32_t>(id) + h * 31u;
    return Wrap(h);
}

// Adding 397 keeps a plain zero from wiping out the product. For the values 1 and 2 it runs 691 *
// 398 = 275018, then * 399 = 109732182.
int32_t FieldHash(std::initializer_list<int32_t> values) {
    uint32_t h = 691u;
    for (const int32_t v : values) h *= static_cast<uint32_t>(v) + 397u;
    return Wrap(h);
}

// An absent name is no error and leaves the target as it was.
template <typename T>
void ReadValue(const nlohmann::json& json, const char* name, T& into) {
    const auto found = json.find(name);
    if (found == json.end()) return;
    try {
        // get throws before the assignment happens, so a value of the wrong type, null included,
        // leaves the default in place. A fractional number read into an integer is cut off, not
        // refused.
        into = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::Debug::LogErrorFormat("CharacterPartSelection: {} is not a {}", name,
                                      std::is_same_v<T, float> ? "number" : "list of ids or number");
    }
}

}  // namespace

CharacterPartSelection CharacterPartSelection::FromJson(const nlohmann::json& json) {
    CharacterPartSelection record;
    if (!json.is_object()) {
        engine::Debug::LogError("CharacterPartSelection: an appearance in design data is not an object");
        // The default record has no parts, so IsValid is false for it.
        return record;
    }
    ReadValue(json, "partIds", record.partIds);
    ReadValue(json, "skinColor", record.skinColor);
    ReadValue(json, "hairColor", record.hairColor);
    // Only an object sets the placement. An empty object still counts as one and gives all zeros,
    // whereas a missing or null entry leaves the optional empty.
    if (const auto eye = json.find("eyeConfig"); eye != json.end() && eye->is_object()) {
        EyeConfig config;
        ReadValue(*eye, "eyeDistance01", config.eyeDistance01);
        ReadValue(*eye, "eyeHeight01", config.eyeHeight01);
        ReadValue(*eye, "eyeSize01", config.eyeSize01);
        ReadValue(*eye, "eyeRotation01", config.eyeRotation01);
        record.eyeConfig = config;
    }
    if (const auto mouth = json.find("mouthConfig"); mouth != json.end() && mouth->is_object()) {
        MouthConfig config;
        ReadValue(*mouth, "mouthX01", config.mouthX01);
        ReadValue(*mouth, "mouthY01", config.mouthY01);
        ReadValue(*mouth, "mouthSize01", config.mouthSize01);
        ReadValue(*mouth, "mouthRotation01", config.mouthRotation01);
        record.mouthConfig = config;
    }
    return record;
}

CharacterPartSelection CharacterPartSelection::FromNetworkModule(const protocol::CharacterPartSelectionModule& module) {
    CharacterPartSelection record;
    record.partIds.assign(module.partIds.begin(), module.partIds.end());
    record.skinColor = module.skinColor;
    record.hairColor = module.hairColor;
    // The module is dereferenced only after this check. Leaving the optional empty lets
    // ToNetworkModule pass the absence on unchanged.
    if (module.mouthConfig) record.mouthConfig = MouthConfig::FromMouthConfigModule(*module.mouthConfig);
    else engine::Debug::LogWarning("CharacterPartSelection: an appearance without a mouth placement");
    if (module.eyeConfig) record.eyeConfig = EyeConfig::FromEyeConfigModule(*module.eyeConfig);
    else engine::Debug::LogWarning("CharacterPartSelection: an appearance without an eye placement");
    return record;
}

protocol::CharacterPartSelectionModule CharacterPartSelection::ToNetworkModule() const {
    protocol::CharacterPartSelectionModule module;
    module.partIds.assign(partIds.begin(), partIds.end());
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
    // Changing the values, the constants or the way they combine changes the hash of every look,
    // and with it the keys of the portrait cache.
    const int32_t fields = FieldHash({skinColor, hairColor, FloatHash(mouth.mouthSize01),
                                      FloatHash(mouth.mouthRotation01), FloatHash(mouth.mouthX01),
                                      FloatHash(mouth.mouthY01), FloatHash(eye.eyeSize01), FloatHash(eye.eyeRotation01),
                                      FloatHash(eye.eyeDistance01), FloatHash(eye.eyeHeight01)});
    return RuntimeUtils::CombineHashCodes({PartHash(partIds), fields});
}

// A record without parts reads "parts none, skin 0, hair 0" when its colours are also at their
// defaults.
std::string CharacterPartSelection::Describe() const {
    return fmt::format("parts {}, skin {}, hair {}", partIds.empty() ? "none" : fmt::format("{}", fmt::join(partIds, ", ")),
                       skinColor, hairColor);
}

}  // namespace tolvan
