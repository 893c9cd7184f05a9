#include "Platform/PamAuthentication/PasswordCheck.hpp"

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <security/pam_appl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace tolva::PlatformPamAuthentication {

namespace {

struct Conversation {
  std::string_view password;
};

// Answers every hidden prompt with the password; anything else gets an
// empty answer. PAM frees (and, in its modules, clears) the answers.
int converse(int count, const pam_message** messages, pam_response** responses, void* data) {
  if (count <= 0 || count > PAM_MAX_NUM_MSG) return PAM_CONV_ERR;
  auto* answers = static_cast<pam_response*>(std::calloc(static_cast<std::size_t>(count), sizeof(pam_response)));
  if (!answers) return PAM_BUF_ERR;
  const auto& conversation = *static_cast<const Conversation*>(data);
  for (int i = 0; i < count; ++i) {
    if (messages[i]->msg_style != PAM_PROMPT_ECHO_OFF) continue;
    auto* copy = static_cast<char*>(std::malloc(conversation.password.size() + 1));
    if (!copy) {
      for (int j = 0; j < i; ++j)
        if (answers[j].resp) {
          explicit_bzero(answers[j].resp, std::strlen(answers[j].resp));
          std::free(answers[j].resp);
        }
      std::free(answers);
      return PAM_BUF_ERR;
    }
    std::memcpy(copy, conversation.password.data(), conversation.password.size());
    copy[conversation.password.size()] = '\0';
    answers[i].resp = copy;
  }
  *responses = answers;
  return PAM_SUCCESS;
}

std::string currentUser() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
  return found->pw_name;
}

}  // namespace

void wipe(std::string& secret) {
  if (!secret.empty()) explicit_bzero(secret.data(), secret.size());
  secret.clear();
  secret.shrink_to_fit();
}

PasswordVerdict checkOwnPassword(std::string& password, const std::string& service) {
  const auto user = currentUser();
  // A password with a NUL in it would be cut short by PAM; refuse it whole.
  if (password.empty() || password.find('\0') != std::string::npos) {
    wipe(password);
    return PasswordVerdict::rejected;
  }
  if (user.empty()) {
    wipe(password);
    return PasswordVerdict::unavailable;
  }
  Conversation conversation{password};
  const pam_conv callbacks{converse, &conversation};
  pam_handle_t* handle = nullptr;
  int status = ::pam_start(service.c_str(), user.c_str(), &callbacks, &handle);
  auto verdict = PasswordVerdict::unavailable;
  if (status == PAM_SUCCESS) {
    status = ::pam_authenticate(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    if (status == PAM_SUCCESS) status = ::pam_acct_mgmt(handle, PAM_SILENT);
    switch (status) {
      case PAM_SUCCESS: verdict = PasswordVerdict::accepted; break;
      case PAM_AUTH_ERR:
      case PAM_USER_UNKNOWN:
      case PAM_MAXTRIES:
      case PAM_PERM_DENIED:
      case PAM_ACCT_EXPIRED:
      case PAM_NEW_AUTHTOK_REQD: verdict = PasswordVerdict::rejected; break;
      default: verdict = PasswordVerdict::unavailable; break;
    }
    ::pam_end(handle, status);
  }
  wipe(password);
  return verdict;
}

}  // namespace tolva::PlatformPamAuthentication
