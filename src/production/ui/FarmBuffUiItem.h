#pragma once

// An entry of the farm-buff window's lists; it carries nothing of its own yet.

namespace tolvan {

class FarmBuffUiItem {};

}  // namespace tolvan
