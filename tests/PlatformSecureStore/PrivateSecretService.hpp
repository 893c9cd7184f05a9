#pragma once
#include <filesystem>
#include <sys/types.h>

// A Secret Service of the test's own: a private session bus (without service
// activation, so nothing else is started behind our back) and a keyring
// daemon unlocked with a throwaway password, both in temporary folders. The
// process environment is pointed at them, so it must be made before the
// first libsecret call. Both daemons are stopped by their process ids.
class PrivateSecretService {
 public:
  PrivateSecretService();
  ~PrivateSecretService();
  PrivateSecretService(const PrivateSecretService&) = delete;
  PrivateSecretService& operator=(const PrivateSecretService&) = delete;

 private:
  void start();

  std::filesystem::path root_;
  pid_t bus_ = -1;
  pid_t keyring_ = -1;
};
