/*
 * Has the types of the login feature register themselves; a type added to the feature needs its
 * own call here, since RegisterNet passes on just this one function.
 */
#include "net/feature/NetTypes.h"

#include "net/login/GameCenterAuthentification.h"
#include "net/LoginScript.h"
#include "net/ui/AccountAlreadyLinkedConfirmationUi.h"
#include "net/ui/AccountAlreadyLinkedPopupUi.h"
#include "net/ui/AccountCardUi.h"

namespace tolvan {

void RegisterNetTypes() {
    AccountCardUi::RegisterType();
    AccountAlreadyLinkedPopupUi::RegisterType();
    AccountAlreadyLinkedConfirmationUi::RegisterType();
    GameCenterAuthentification::RegisterType();
    LoginScript::RegisterType();
}

}  // namespace tolvan
