/*
 * Wraps a text in a colour tag; the format takes the colour first, unlike the parameters.
 */
#include "core/ConsoleColors.h"

#include "engine/app/Log.h"

namespace tolvan {

void ConsoleColors::Log(std::string_view log, std::string_view color) {
    engine::Debug::LogFormat("<color={0}>{1}</color>", color, log);
}

}  // namespace tolvan
