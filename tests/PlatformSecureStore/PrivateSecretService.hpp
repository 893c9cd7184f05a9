#pragma once
#include "Support/PrivateSession.hpp"

// A Secret Service of the test's own: a keyring daemon unlocked with a
// throwaway password in a private session. The process environment is
// pointed at it, so it must be made before the first libsecret call. The
// daemon and the bus are stopped by their process ids.
class PrivateSecretService {
 public:
  PrivateSecretService();

  // Starts the unlocked keyring daemon in `session` and waits until it
  // answers on the session's bus.
  static void startIn(PrivateSession& session);

 private:
  PrivateSession session_;
};
