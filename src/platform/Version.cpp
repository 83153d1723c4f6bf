/*
 * Returns a string literal, which callers must not free.
 */
namespace tolvan::platform {
const char* PlatformName() { return "tolvan-platform"; }
}
