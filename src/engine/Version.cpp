/*
 * Hands out the engine's fixed name as a static string.
 */
namespace tolvan::engine {
const char* EngineName() { return "tolvan-engine"; }
}
