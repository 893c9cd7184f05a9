#pragma once
// The moments the desktop tells us to lock the library: the computer is
// about to sleep (logind's PrepareForSleep(true)), the login session is
// locked (its Lock signal), the screens went dark or the screen saver's lock
// came on (ActiveChanged(true) of org.freedesktop.ScreenSaver or
// org.gnome.ScreenSaver on the session bus), and the session stopped being
// the active one (its Active property turned false: the user switched away).
//
// Signals are taken only from the services' own bus names. Where a bus or a
// service is missing the observer watches what remains and keeps why, once,
// in `unwatched()`; it never fails and prints nothing.
#include <QObject>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tolva::Platform {

enum class SessionEvent { sleep, sessionLocked, screensLocked, sessionInactive };

// Where the observer listens; each absent field means the desktop's own.
struct SessionBuses {
  std::optional<std::string> system;   // a D-Bus address; the system bus when none
  std::optional<std::string> session;  // a D-Bus address; $DBUS_SESSION_BUS_ADDRESS when none
  // logind's id of the login session; $XDG_SESSION_ID, else the session of
  // this process, when none.
  std::optional<std::string> sessionID;
};

// Make and destroy it on the main thread. It listens on a thread of its own
// and emits `lockRequested` on the main thread, once per event.
class SessionEvents final : public QObject {
  Q_OBJECT

 public:
  // Connects and subscribes before it returns, so no event after the
  // construction is missed.
  explicit SessionEvents(SessionBuses buses = {}, QObject* parent = nullptr);
  ~SessionEvents() override;

  // Why some events are not watched (a bus or service that could not be
  // reached), one line each; empty when everything is watched.
  const std::vector<std::string>& unwatched() const { return unwatched_; }

 signals:
  void lockRequested(tolva::Platform::SessionEvent event);

 private:
  struct Listener;

  void deliver(SessionEvent event);

  std::vector<std::string> unwatched_;
  std::unique_ptr<Listener> listener_;
  std::thread thread_;
};

}  // namespace tolva::Platform
