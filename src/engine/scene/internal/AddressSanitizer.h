#pragma once

// Whether this build runs under AddressSanitizer (engine-internal). GCC says so with
// `__SANITIZE_ADDRESS__`; older clang only through `__has_feature`, and the fuzz build is clang.
#if defined(__SANITIZE_ADDRESS__)
#define TOLVAN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVAN_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef TOLVAN_ADDRESS_SANITIZER
#define TOLVAN_ADDRESS_SANITIZER 0
#endif
