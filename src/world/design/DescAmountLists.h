#pragma once

// The server's lists of desc ids with amounts, as the client's models take them.

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/List.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

namespace protocol {
class DescAmountModule;
}

// Every entry, in the server's order, repeats included.
std::vector<DescAmount> ToDescAmounts(const protocol::List<protocol::DescAmountModule>& entries);

// One amount per desc id: the first entry of a repeated id wins, and the repeats cost one
// error line that starts with `owner`.
std::map<int32_t, int32_t> ToAmountMap(const protocol::List<protocol::DescAmountModule>& entries, const char* owner);

}  // namespace tolvan
