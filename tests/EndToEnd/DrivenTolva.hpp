#pragma once
#include <nlohmann/json.hpp>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

// The real `tolva`, started in the test's desktop session with its
// automation socket, and driven through it by objectName as a user would
// drive it: the test clicks, types, presses keys and reads properties, and
// asks again until what it expects shows. Pictures of each step and the
// application's output are kept in `artefacts`. Stopped (killed) by its
// process id.
class DrivenTolva {
 public:
  DrivenTolva(std::filesystem::path sessionRoot, std::filesystem::path artefacts);
  ~DrivenTolva();
  DrivenTolva(const DrivenTolva&) = delete;
  DrivenTolva& operator=(const DrivenTolva&) = delete;

  // Starts the application and waits until it answers on its socket; throws
  // with its output when it ends first or does not answer in time.
  void start();
  // Ends it at once, as a crash would.
  void kill();
  bool isRunning();
  pid_t processID() const { return pid_; }

  // One request and its answer; throws when the application does not answer.
  nlohmann::json ask(const nlohmann::json& request);

  // Asks until `holds` is true of the answer or `limit` has passed; whether it held.
  bool waitUntil(const std::function<bool()>& holds, std::chrono::seconds limit = std::chrono::seconds(30));

  bool isShown(const std::string& objectName);
  nlohmann::json property(const std::string& objectName, const std::string& name);
  nlohmann::json click(const std::string& objectName);
  nlohmann::json type(const std::string& objectName, const std::string& text);
  // Typed into whatever has the keyboard, for a field without a name.
  nlohmann::json typeIntoFocus(const std::string& text);
  nlohmann::json key(const std::string& key);
  // Draws the window holding `objectName` (or the window of that index) into
  // `<artefacts>/<step>.png` and returns that path; throws when the
  // application could not draw it.
  std::filesystem::path screenshot(const std::string& objectName, const std::string& step);
  std::filesystem::path screenshotWindow(int index, const std::string& step);

  // What the application printed so far.
  std::string output() const;

 private:
  void connect();
  std::filesystem::path keepPicture(nlohmann::json request, const std::string& step);
  void disconnect();

  std::filesystem::path automation_;
  std::filesystem::path artefacts_;
  pid_t pid_ = -1;
  int socket_ = -1;
  std::string received_;
  int launches_ = 0;
};
