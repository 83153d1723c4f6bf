#pragma once

// The front end with the app package's records and bundles, as the view benchmarks take it:
// the source tree's package wherever the program runs (or the one TOLVAN_CONTENT names). The client's log
// lines are dropped unless TOLVAN_BENCH_LOG is set, since the teleport and placement lines
// would otherwise cost more than the views measured.

#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>

#include "client/ClientTypes.h"
#include "engine/app/Log.h"
#include "engine/io/Resources.h"
#include "net/dispatch/ModuleHold.h"
#include "world/assets/AssetManager.h"
#include "world/assets/BundledAssetSet.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan::bench {

class SilentLog : public engine::ILogHandler {
public:
    void LogFormat(engine::LogType, const engine::Object*, std::string_view, fmt::format_args) override {}
    void LogException(const std::exception&, const engine::Object*) override {}
};

inline void LoadAppPackageFrontEnd() {
    if (std::getenv("TOLVAN_BENCH_LOG") == nullptr)
        engine::Debug::Logger().SetLogHandler(std::make_shared<SilentLog>());
    const char* content = std::getenv("TOLVAN_CONTENT");
    // A root relative to where the program runs found nothing when run from the build
    // folder, and every view benchmark then measured an empty farm.
    engine::Resources::SetContentRoot(content != nullptr ? content : TOLVAN_BENCH_CONTENT_DIR);
    RegisterClientTypes();
    FrontEnd::Create(std::make_shared<VisualDB>());
    BundledAssetSet::LoadInto(AssetManager::Instance());
    ModuleHold::Release();
}

}  // namespace tolvan::bench
