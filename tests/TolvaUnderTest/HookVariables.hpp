#pragma once
// The environment variables through which an end-to-end test hands its
// launch hooks to `tolva-under-test`.
namespace tolva::EndToEnd {

inline constexpr const char* packServerVariable = "TOLVA_TEST_PACK_SERVER";
inline constexpr const char* packServerCertificateVariable = "TOLVA_TEST_PACK_SERVER_CERTIFICATE";

}  // namespace tolva::EndToEnd
