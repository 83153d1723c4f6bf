#pragma once

namespace tolvan {

// Registers the login script, the platform sign-in and the account-linking windows.
void RegisterNetTypes();

}  // namespace tolvan
