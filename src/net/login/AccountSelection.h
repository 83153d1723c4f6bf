#pragma once

namespace tolvan {

// The player's answer when a sign-in is already linked to another account.
enum class AccountSelection : int {
    ThisAccount = 0,
    OtherAccount = 1,
};

}  // namespace tolvan
