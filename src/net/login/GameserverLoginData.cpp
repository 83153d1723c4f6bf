#include "net/login/GameserverLoginData.h"

#include <string>
#include <utility>

namespace tolvan {

std::string_view AuthProviderName(AuthProvider provider) {
    switch (provider) {
        case AuthProvider::guest: return "guest";
        case AuthProvider::sas: return "sas";
        case AuthProvider::facebook: return "facebook";
        case AuthProvider::gamecenter: return "gamecenter";
        case AuthProvider::googleplaygames: return "googleplaygames";
    }
    static thread_local std::string other;
    other = std::to_string(static_cast<int>(provider));
    return other;
}

GameserverLoginData GameserverLoginData::CreateBearerData(std::string token) {
    GameserverLoginData data;
    data.TokenType = AuthProvider::sas;
    data.Token = std::move(token);
    return data;
}

std::string GameserverLoginData::ToString() const {
    std::string text = "TokenType: ";
    text += AuthProviderName(TokenType);
    text += " - SessionId: ";
    text += SessionId;
    text += " - Language: ";
    text += Language;
    return text;
}

}  // namespace tolvan
