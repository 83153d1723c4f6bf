#pragma once

// The one front end of the client: the design and visual databases and the dispatch of
// incoming messages. Created once at start-up by the first scene's start-up component,
// before any scene object uses it; everything else reaches it through Instance().

#include <memory>

#include "world/design/DesignDB.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

class TolvanDispatcher;
class SystemMessageHandlers;

class FrontEnd {
public:
    // Builds the instance: keeps the visual database, creates the design database,
    // registers the object-view message handlers and routes, then creates the dispatcher
    // and the system-message handlers on it. A second call logs an error and keeps the
    // first instance, so nothing holding the first databases is left dangling.
    static FrontEnd& Create(std::shared_ptr<::tolvan::VisualDB> visualDB);

    // The instance, or nullptr before Create.
    static FrontEnd* Instance();
    static bool IsInstantiated() { return Instance() != nullptr; }
    // Drops the instance with its databases and dispatcher, so the next Create builds a
    // fresh one: for tests, each of which builds the front end it needs. Nothing may use
    // the old databases afterwards.
    static void Destroy();

    ::tolvan::VisualDB& VisualDB() { return *visualDB; }
    ::tolvan::DesignDB& DesignDB() { return *designDB; }

    // The dispatcher of incoming messages, made by Create.
    ::tolvan::TolvanDispatcher* TolvanDispatcher() { return dispatcher.get(); }

    // Replaces the dispatcher and keeps the system-message handlers registered on it for
    // the run.
    void AttachDispatcher(std::shared_ptr<::tolvan::TolvanDispatcher> dispatcher,
                          std::shared_ptr<::tolvan::SystemMessageHandlers> systemMessageHandlers);

    // Runs the object-view registrations the features added to the feature registry: the
    // handlers of every view class in the table of object-view message handlers, and the
    // world's routes of spawn and remove messages to its view factory; once per process.
    static void RegisterObjectViewHandlers();

private:
    explicit FrontEnd(std::shared_ptr<::tolvan::VisualDB> visualDB);

    std::shared_ptr<::tolvan::VisualDB> visualDB;
    std::unique_ptr<::tolvan::DesignDB> designDB;
    std::shared_ptr<::tolvan::TolvanDispatcher> dispatcher;
    std::shared_ptr<::tolvan::SystemMessageHandlers> systemMessageHandlers;
};

}  // namespace tolvan
