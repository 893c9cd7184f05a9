#pragma once
// The desktop's stand-in for the owner authentication of a phone: the user
// types their own login password and PAM checks it. The password is wiped
// from memory as soon as the check ends and is never kept or logged.
#include <string>

namespace tolva::PlatformPamAuthentication {

enum class PasswordVerdict {
  accepted,
  rejected,     // wrong password, or the account may not log in now
  unavailable,  // PAM could not run the check (no service, no module)
};

// The PAM service the installer adds to /etc/pam.d.
inline constexpr const char* serviceName = "tolva";

// Checks `password` for the user running the application and wipes it,
// whatever the outcome. Blocks for as long as PAM takes (a wrong password
// is answered after PAM's own delay), so call it off the screen's thread.
PasswordVerdict checkOwnPassword(std::string& password, const std::string& service = serviceName);

// Overwrites the characters in a way the compiler keeps, then empties it.
void wipe(std::string& secret);

}  // namespace tolva::PlatformPamAuthentication
