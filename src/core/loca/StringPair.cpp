/*
 * Builds pairs for outside values, setting both the flag that stops lookup and the one that asks
 * for escaping, and hashes pairs by key and current value.
 */
#include "core/loca/StringPair.h"

#include <string_view>

namespace tolvan {

StringPair StringPair::Outside(std::string key, std::string text) {
    StringPair pair(std::move(key), std::move(text), false);
    pair.IsOutsideValue = true;
    return pair;
}

StringPair StringPair::Outside(std::string key, GetStringAction getter) {
    StringPair pair(std::move(key), std::move(getter), false);
    pair.IsOutsideValue = true;
    return pair;
}

// Reads Value() just as Equals does, so equal pairs hash alike; with a getter the hash changes
// when its result does.
std::size_t StringPair::GetHashCode() const {
    const std::hash<std::string_view> hash;
    return hash(Key) ^ hash(Value());
}

}  // namespace tolvan
