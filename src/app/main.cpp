// The client executable: reads its command line, builds the first scene and runs the frame
// loop on the real clock at the target frame rate until a frame or time limit, a quit
// request or SIGINT / SIGTERM.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/LoginOptions.h"
#include "client/AppPackageCheck.h"
#include "client/FirstScene.h"
#include "client/InstallClient.h"
#include "debug/console/ConsoleScript.h"
#include "debug/console/DebugConsoleCommands.h"
#include "debug/loop/CustomPlayerLoopSetup.h"
#include "engine/app/DeveloperConsole.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/io/DataFolderLock.h"
#include "engine/input/TouchScript.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameHooks.h"
#include "engine/time/Player.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "net/transport/NetworkPoll.h"
#include "platform/AnalyticsSdk.h"
#include "world/assets/AssetBundleDownloader.h"

namespace {

// A handler may portably write this type; the frame loop polls it, so the real work of stopping
// happens outside the handler.
volatile std::sig_atomic_t stopSignal = 0;

// The first signal asks for a clean stop (the data is saved); a second one ends the process
// at once, for a stop that takes too long.
extern "C" void OnStopSignal(int signal) {
    // _Exit may be called from a signal handler and runs no destructors or exit handlers. The
    // status follows the shell's convention: SIGINT, number 2, gives 130.
    if (stopSignal) std::_Exit(128 + signal);
    stopSignal = 1;
}

// An empty optional means the option was not given, so main keeps the default or leaves that
// feature off. The server overrides are not kept here: they go straight into the server
// configuration.
struct Options {
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> content;
    std::optional<std::filesystem::path> streamingAssets;
    std::optional<std::filesystem::path> dataDir;
    std::optional<tolvan::engine::TouchScript> touches;
    std::optional<tolvan::ConsoleScript> console;
    bool frameTiming = false;
    bool showUi = false;
    bool verboseUi = false;
};

constexpr const char* Usage =
    "usage: tolvan [--frames N] [--seconds S] [--content DIR] [--streaming-assets DIR]\n"
    "              [--data-dir DIR] [--touches FILE] [--show-ui] [--verbose-ui]\n"
    "              [--server HOST:PORT] [--status HOST:PORT] [--console FILE] [--frame-timing]\n"
    "  --frames N      stop after N frames (N >= 1)\n"
    "  --seconds S     stop after S seconds of real time (S > 0)\n"
    "  --content DIR   the app package (default: content/ beside the executable)\n"
    "  --streaming-assets DIR\n"
    "                  the files the build makes for the app package, the bundled asset\n"
    "                  bundles in DIR/assetbundledata (default: streaming/ beside the\n"
    "                  executable, else the app package)\n"
    "  --data-dir DIR  the user's data folder (default: $XDG_DATA_HOME/tolvan)\n"
    "  --touches FILE  timed touches to play, a line each: seconds x y phase (began, moved,\n"
    "                  ended, canceled; seconds since start, x and y in screen pixels); in\n"
    "                  place of x y, \"at X Y Z\" (a world point) or \"on PATH\" (an object by name)\n"
    "  --console FILE  developer builds: timed developer-console lines, a line each: seconds\n"
    "                  command (\"help\" lists the commands); the console's output is printed\n"
    "  --frame-timing  log a marker where each frame and each of its phases begins and ends\n"
    "  --show-ui       print what the player would see, a timestamped line per event\n"
    "  --verbose-ui    print every changed element of every frame by its object path\n";

// Not derived from std::exception, so main catches it separately, and the parsers' own
// std::exception handlers cannot swallow it.
struct UsageError {
    std::string message;
};

// Text that is no number and a number too large for long long both make stoll throw, and both get
// the same message.
long long ParseFrames(const std::string& text) {
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        throw UsageError{"--frames needs a whole number, not \"" + text + "\""};
    }
    // stoll stops at the first character it cannot use: "12x" gives 12 with two of three
    // characters used, and is refused here.
    if (used != text.size()) throw UsageError{"--frames needs a whole number, not \"" + text + "\""};
    if (value < 1) throw UsageError{"--frames needs at least 1"};
    return value;
}

double ParseSeconds(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        throw UsageError{"--seconds needs a number, not \"" + text + "\""};
    }
    // Written as !(value > 0.0) so that NaN, for which every comparison is false, is refused as
    // well. The upper bound turns away infinity.
    if (used != text.size() || !(value > 0.0) || value > 1e9)
        throw UsageError{"--seconds needs a positive number of seconds, not \"" + text + "\""};
    return value;
}

// "--show-ui=yes": a switch given a value.
bool ParseSwitch(const std::string& name, const std::string& text) {
    // The words are matched exactly, so "Yes" is refused.
    if (text == "yes" || text == "true" || text == "1" || text == "on") return true;
    if (text == "no" || text == "false" || text == "0" || text == "off") return false;
    throw UsageError{name + " takes yes or no, not \"" + text + "\""};
}

// Reads the arguments from left to right; when an option is repeated, the later value replaces the
// earlier one. The first mistake ends the parsing with a UsageError.
Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::optional<std::string> value;
        // A bare switch is settled before any value is looked for, so in "--show-ui --frames 5" it
        // does not swallow "--frames".
        if (arg == "--show-ui" || arg == "--verbose-ui") {
            (arg == "--show-ui" ? options.showUi : options.verboseUi) = true;
            continue;
        }
        if (arg == "--frame-timing") {
            options.frameTiming = true;
            continue;
        }
        // Splits at the first '=', so "--data-dir=a=b" gives the option "--data-dir" and the value
        // "a=b". An argument that does not begin with "--" is left whole.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Prefers the value after '='; otherwise it takes the next argument and moves the loop
        // index past it. Call it once per option, since a second call could consume another
        // argument.
        auto take = [&]() -> std::string {
            if (value) return *value;
            if (i + 1 >= argc) throw UsageError{arg + " needs a value"};
            return argv[++i];
        };
        // Only the form with '=' gets this far, so take() returns the attached value and does not
        // touch the next argument.
        if (arg == "--show-ui" || arg == "--verbose-ui") {
            (arg == "--show-ui" ? options.showUi : options.verboseUi) = ParseSwitch(arg, take());
        } else if (arg == "--frames") {
            options.frames = ParseFrames(take());
        } else if (arg == "--seconds") {
            options.seconds = ParseSeconds(take());
        } else if (arg == "--content") {
            const std::string dir = take();
            // The folder must already exist, unlike the one for --data-dir, which main creates
            // when needed.
            if (dir.empty() || !std::filesystem::is_directory(dir))
                throw UsageError{"--content: \"" + dir + "\" is not a folder"};
            options.content = dir;
        } else if (arg == "--streaming-assets") {
            const std::string dir = take();
            if (dir.empty() || !std::filesystem::is_directory(dir))
                throw UsageError{"--streaming-assets: \"" + dir + "\" is not a folder"};
            options.streamingAssets = dir;
        } else if (arg == "--data-dir") {
            const std::string dir = take();
            if (dir.empty()) throw UsageError{"--data-dir needs a folder"};
            options.dataDir = dir;
        } else if (arg == "--touches") {
            const std::string file = take();
            std::string error;
            // The script is loaded while parsing, so an unreadable one is reported as a usage
            // error before anything starts.
            options.touches = tolvan::engine::TouchScript::Load(file, error);
            if (!options.touches) throw UsageError{"--touches: " + error};
        } else if (arg == "--console") {
            const std::string file = take();
            std::string error;
            options.console = tolvan::ConsoleScript::Load(file, error);
            if (!options.console) throw UsageError{"--console: " + error};
        } else if (arg == "--server" || arg == "--status") {
            // Gives a refused address the same exception type as the other option mistakes. A
            // missing value already throws UsageError from take() and passes through this handler.
            try {
                tolvan::app::ApplyLoginOption(arg, take());
            } catch (const std::invalid_argument& error) {
                throw UsageError{error.what()};
            }
        } else {
            throw UsageError{"unknown option \"" + arg + "\""};
        }
    }
    return options;
}

}  // namespace

// Settles the options and folders, takes the data folder's lock, then builds the scene and runs
// frames. Exit status 0 is a finished run or the help, 2 a usage or data folder error or a refused
// console script, 3 a lock that was not acquired, and 4 a problem with the app package.
int main(int argc, char** argv) {
    using namespace tolvan;
    InstallClient();
    // Help needs nothing else to be right: not even the login environment.
    for (int i = 1; i < argc; ++i) {
        // Looks through all the arguments first, so "--help" works even behind an option that
        // would be refused.
        if (std::string_view(argv[i]) == "-h" || std::string_view(argv[i]) == "--help") {
            std::cout << Usage << tolvan::app::LoginOptionsUsage;
            return 0;
        }
    }
    Options options;
    try {
        // Runs inside the try because a malformed address in the environment throws
        // std::invalid_argument, which ends the start with status 2 just as a bad option does.
        tolvan::app::ApplyLoginEnvironment();
        options = ParseOptions(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << "tolvan: " << error.what() << "\n" << Usage << tolvan::app::LoginOptionsUsage;
        return 2;
    } catch (const UsageError& error) {
        std::cerr << "tolvan: " << error.message << "\n" << Usage << tolvan::app::LoginOptionsUsage;
        return 2;
    }

    AssetBundleDownloader::CDNBaseUrl = TOLVAN_CDN_BASE_URL;
    // An unset or empty variable leaves the address from the build in place.
    if (const char* origin = std::getenv("TOLVAN_CONTENT"); origin != nullptr && *origin != '\0') {
        AssetBundleDownloader::CDNBaseUrl = origin;
    }
    if (options.content) engine::Resources::SetContentRoot(*options.content);
    if (options.streamingAssets) engine::Resources::SetStreamingAssetsPath(*options.streamingAssets);
    // A folder the user named must be usable, so failing to create it ends the start. Failing to
    // create the default one is only logged here, and the start goes on to the checks below.
    if (options.dataDir) {
        // It will hold the credential store: the user's alone from the start.
        if (!engine::Files::EnsurePrivateDirectory(*options.dataDir)) {
            std::cerr << "tolvan: --data-dir: cannot create \"" << options.dataDir->string() << "\"\n";
            return 2;
        }
        engine::Paths::SetDataRoot(*options.dataDir);
    } else if (!engine::Files::EnsurePrivateDirectory(engine::Paths::PersistentDataPath())) {
        // An offline first start writes preferences and analytics before any credential.
        engine::Debug::LogError("The data folder cannot be created: " + engine::Paths::PersistentDataPath().string());
    }
    // Comes after the content and streaming roots are set, so that the check runs with the folders
    // chosen on the command line.
    if (const std::optional<std::string> problem = AppPackageCheck::FirstProblem()) {
        std::cerr << "tolvan: cannot start: " << *problem << "\n";
        return 4;
    }
    // One client a data folder; what an interrupted write of an earlier run left goes.
    engine::DataFolderLock dataFolderLock;
    // The lock object belongs to main's outer scope, so it outlives the player and its shutdown.
    if (std::string error; !dataFolderLock.Acquire(engine::Paths::PersistentDataPath(), error)) {
        std::cerr << "tolvan: " << error << "\n";
        return 3;
    }
    // Must follow the lock: before it is held, temporaries in the folder could belong to another
    // client that is still writing them.
    dataFolderLock.RemoveLeftoverTemporaries();
    // What analytics would send, one JSON line an event, for a person to read.
    platform::AnalyticsSdk::Use(std::make_unique<platform::JsonLinesAnalyticsSdk>(engine::Paths::PersistentDataPath() /
                                                                                  "analytics-events.jsonl"));

    // Installed before the scene is built, so a signal during a long build is remembered and acted
    // on when the loop begins.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    // A closed terminal stops the client as a stop request does, with its data saved.
    std::signal(SIGHUP, OnStopSignal);
    // A closed pipe makes a write fail with an error instead of killing the client unsaved.
    std::signal(SIGPIPE, SIG_IGN);

    auto clock = std::make_shared<engine::RealClock>();
    // Both totals are declared outside the player's block because the closing line prints them
    // after the player is gone.
    long long frames = 0;
    double elapsed = 0.0;
    {
        engine::Player player(clock);
        engine::FrameHooks::Install(player);
        NetworkPoll::Install(player);
        // The detailed form wins when both switches are given.
        if (options.verboseUi) engine::UiPresenter::Enable(std::cout, engine::UiPresenter::Form::Detailed);
        else if (options.showUi) engine::UiPresenter::Enable(std::cout, engine::UiPresenter::Form::Player);
        // Scenes shipped in the app package; asset bundles add their own source later.
        engine::SceneManager::AddSceneSource(std::make_shared<engine::ContentSceneSource>());
        BuildFirstScene(player);
        if (options.touches) options.touches->Install(player);
        if (options.console) {
            // A release package's console takes no script: its players have no console.
            if (DebugConsoleCommands::IsReleasePackage()) {
                std::cerr << "tolvan: --console: this package is a release build\n";
                return 2;
            }
            if (engine::DeveloperConsole* console = engine::DeveloperConsole::Find())
                console->OnLinePrinted = [](const std::string& line) { std::cout << "[console] " << line << "\n"; };
            options.console->Install(player);
        }
        if (options.frameTiming) CustomPlayerLoopSetup::Install();
        app::BuildLoginScene();

        // Taken after the scenes are built, so the time limit and the reported duration leave out
        // the start-up work.
        const double start = clock->Now();
        double next = start;
        bool quitQueued = false;
        for (;;) {
            // The signal flag stays set, so quitQueued makes sure that the quit is requested only
            // once.
            if (stopSignal && !quitQueued) {
                // The quit reaches the components at the next frame's start.
                engine::Application::Quit();
                quitQueued = true;
            }
            // The limits are checked after the frame, so at least one frame runs, however short
            // the time limit.
            player.Frame();
            ++frames;
            elapsed = clock->Now() - start;
            if (player.quitRequested()) break;
            if (options.frames && frames >= *options.frames) break;
            if (options.seconds && elapsed >= *options.seconds) break;

            // Read anew each frame, so a changed target takes effect at once. With zero or less,
            // the loop runs without waiting.
            const int fps = engine::Time::targetFrameRate();
            if (fps > 0) {
                const double period = 1.0 / fps;
                // Advances from the previous deadline, not from the current time, so that small
                // oversleeps do not add up and lower the frame rate.
                next += period;
                const double now = clock->Now();
                // At 50 frames a second the period is 20 ms. A frame ending 10 ms past the
                // deadline keeps the schedule and the next starts at once; one ending 30 ms past
                // it restarts the schedule from now.
                if (next < now - period) next = now;  // fell behind: do not try to catch up
                double wait = next - now;
                // Keeps a slow frame rate from overshooting the time limit. At 1 frame a second
                // with a limit of 2.5, the wait after the frame at 2 s is cut to about 0.5 s, and
                // one last frame then ends the run.
                if (options.seconds) wait = std::min(wait, start + *options.seconds - now);
                if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            }
        }
        // Components hear of the quit even when a limit ended the run.
        player.Quit();
        // Follows Quit, so components hear of the quit before the player shuts down. The display
        // is finished last, so it is still there for output from both steps.
        player.Shutdown();
        engine::UiPresenter::Finish();
    }
    // The time is the one measured after the last frame, so shutdown is not counted.
    std::cout << "tolvan: ran " << frames << " frames in " << elapsed << " s\n";
    return 0;
}
