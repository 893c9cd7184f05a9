#pragma once
// Whether this test binary runs under AddressSanitizer, for the few tests
// whose tools cannot run there (pam_wrapper loads PAM with RTLD_DEEPBIND).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif
#else
constexpr bool underAddressSanitizer = false;
#endif
