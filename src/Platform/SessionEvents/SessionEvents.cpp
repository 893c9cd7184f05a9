#include "Platform/SessionEvents/SessionEvents.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tolva::Platform {

namespace {

constexpr const char* login = "org.freedesktop.login1";
constexpr const char* sessionInterface = "org.freedesktop.login1.Session";
// A missing or stuck logind must not hold up the window that makes us.
constexpr std::uint64_t callTimeoutMicroseconds = 2'000'000;

std::string errorText(int code) { return std::strerror(code < 0 ? -code : code); }

// A client of the bus at `address`, or of the desktop's system or session bus.
sd_bus* openBus(const std::optional<std::string>& address, bool system, std::string& why) {
  sd_bus* bus = nullptr;
  int r = 0;
  if (address) {
    r = sd_bus_new(&bus);
    if (r >= 0) r = sd_bus_set_address(bus, address->c_str());
    if (r >= 0) r = sd_bus_set_bus_client(bus, 1);
    if (r >= 0) r = sd_bus_start(bus);
  } else {
    r = system ? sd_bus_open_system(&bus) : sd_bus_open_user(&bus);
  }
  if (r < 0) {
    sd_bus_flush_close_unref(bus);
    why = errorText(r);
    return nullptr;
  }
  sd_bus_set_method_call_timeout(bus, callTimeoutMicroseconds);
  return bus;
}

bool readBoolean(sd_bus_message* message, bool& value) {
  int flag = 0;
  if (sd_bus_message_read(message, "b", &flag) < 0) return false;
  value = flag != 0;
  return true;
}

}  // namespace

struct SessionEvents::Listener {
  SessionEvents* owner;
  sd_bus* system = nullptr;
  sd_bus* session = nullptr;
  std::string sessionPath;
  std::vector<sd_bus_slot*> subscriptions;
  int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

  explicit Listener(SessionEvents* owner) : owner(owner) {}
  ~Listener() {
    for (auto* slot : subscriptions) sd_bus_slot_unref(slot);
    sd_bus_flush_close_unref(system);
    sd_bus_flush_close_unref(session);
    if (wake >= 0) ::close(wake);
  }

  void post(SessionEvent event) {
    QMetaObject::invokeMethod(owner, [owner = owner, event] { owner->deliver(event); }, Qt::QueuedConnection);
  }

  bool subscribe(sd_bus* bus, const std::string& rule, sd_bus_message_handler_t handler) {
    sd_bus_slot* slot = nullptr;
    if (sd_bus_add_match(bus, &slot, rule.c_str(), handler, this) < 0) return false;
    subscriptions.push_back(slot);
    return true;
  }

  static int onSleep(sd_bus_message* message, void* self, sd_bus_error*) {
    bool starting = false;
    if (readBoolean(message, starting) && starting) static_cast<Listener*>(self)->post(SessionEvent::sleep);
    return 0;
  }

  static int onLock(sd_bus_message*, void* self, sd_bus_error*) {
    static_cast<Listener*>(self)->post(SessionEvent::sessionLocked);
    return 0;
  }

  static int onScreenSaver(sd_bus_message* message, void* self, sd_bus_error*) {
    bool active = false;
    if (readBoolean(message, active) && active) static_cast<Listener*>(self)->post(SessionEvent::screensLocked);
    return 0;
  }

  // PropertiesChanged of our session: Active among the changed values, or
  // among the invalidated ones, which are read back.
  static int onProperties(sd_bus_message* message, void* self, sd_bus_error*) {
    auto& listener = *static_cast<Listener*>(self);
    const char* interface = nullptr;
    if (sd_bus_message_read(message, "s", &interface) < 0) return 0;
    std::optional<bool> active;
    if (sd_bus_message_enter_container(message, SD_BUS_TYPE_ARRAY, "{sv}") < 0) return 0;
    while (sd_bus_message_enter_container(message, SD_BUS_TYPE_DICT_ENTRY, "sv") > 0) {
      const char* name = nullptr;
      if (sd_bus_message_read(message, "s", &name) < 0) return 0;
      if (std::strcmp(name, "Active") == 0) {
        bool value = false;
        if (sd_bus_message_enter_container(message, SD_BUS_TYPE_VARIANT, "b") < 0 || !readBoolean(message, value))
          return 0;
        sd_bus_message_exit_container(message);
        active = value;
      } else if (sd_bus_message_skip(message, "v") < 0) {
        return 0;
      }
      sd_bus_message_exit_container(message);
    }
    sd_bus_message_exit_container(message);
    char** invalidated = nullptr;
    if (!active && sd_bus_message_read_strv(message, &invalidated) >= 0 && invalidated) {
      for (char** name = invalidated; *name; ++name)
        if (std::strcmp(*name, "Active") == 0) {
          int value = 1;
          if (sd_bus_get_property_trivial(listener.system, login, listener.sessionPath.c_str(), sessionInterface,
                                          "Active", nullptr, 'b', &value) >= 0)
            active = value != 0;
        }
      for (char** name = invalidated; *name; ++name) std::free(*name);
      std::free(invalidated);
    }
    if (active == false) listener.post(SessionEvent::sessionInactive);
    return 0;
  }

  // logind's object of our login session, or empty with why not.
  std::string findSession(const std::optional<std::string>& sessionID, std::string& why) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    std::optional<std::string> id = sessionID;
    if (!id)
      if (const char* variable = std::getenv("XDG_SESSION_ID"); variable && *variable) id = variable;
    const int r = id ? sd_bus_call_method(system, login, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                          "GetSession", &error, &reply, "s", id->c_str())
                     : sd_bus_call_method(system, login, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                          "GetSessionByPID", &error, &reply, "u", static_cast<std::uint32_t>(::getpid()));
    std::string path;
    const char* found = nullptr;
    if (r < 0)
      why = error.message ? error.message : errorText(r);
    else if (sd_bus_message_read(reply, "o", &found) >= 0 && found)
      path = found;
    else
      why = "logind answered without a session";
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
    return path;
  }

  void listen() {
    for (;;) {
      pollfd watched[3] = {{wake, POLLIN, 0}, {-1, 0, 0}, {-1, 0, 0}};
      sd_bus* buses[2] = {system, session};
      for (int i = 0; i < 2; ++i) {
        if (!buses[i]) continue;
        int r = 0;
        while ((r = sd_bus_process(buses[i], nullptr)) > 0) {
        }
        // A bus that went away is left alone; what it carried is lost.
        const int events = r < 0 ? r : sd_bus_get_events(buses[i]);
        if (events < 0) continue;
        watched[i + 1] = {sd_bus_get_fd(buses[i]), static_cast<short>(events), 0};
      }
      if (::poll(watched, 3, -1) < 0 && errno != EINTR) return;
      if (watched[0].revents) return;
    }
  }
};

SessionEvents::SessionEvents(SessionBuses buses, QObject* parent)
    : QObject(parent), listener_(std::make_unique<Listener>(this)) {
  auto& listener = *listener_;
  std::string why;
  const auto watch = [&](sd_bus* bus, const std::string& rule, sd_bus_message_handler_t handler, const char* what) {
    if (!listener.subscribe(bus, rule, handler))
      unwatched_.push_back(std::string("The bus refused to pass on ") + what + ", so it is not watched.");
  };
  listener.system = openBus(buses.system, true, why);
  if (!listener.system) {
    unwatched_.push_back("The system bus cannot be reached (" + why +
                         "), so sleep and the login session's lock and switch are not watched.");
  } else {
    watch(listener.system,
          "type='signal',sender='org.freedesktop.login1',path='/org/freedesktop/login1',"
          "interface='org.freedesktop.login1.Manager',member='PrepareForSleep'",
          &Listener::onSleep, "logind's sleep signal");
    listener.sessionPath = listener.findSession(buses.sessionID, why);
    if (listener.sessionPath.empty()) {
      unwatched_.push_back("logind names no login session for us (" + why +
                           "), so its lock and switch are not watched.");
    } else {
      const std::string scope = "type='signal',sender='org.freedesktop.login1',path='" + listener.sessionPath + "',";
      watch(listener.system, scope + "interface='org.freedesktop.login1.Session',member='Lock'", &Listener::onLock,
            "the login session's lock");
      watch(listener.system,
            scope + "interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
                    "arg0='org.freedesktop.login1.Session'",
            &Listener::onProperties, "the login session's switch");
    }
  }
  listener.session = openBus(buses.session, false, why);
  if (!listener.session) {
    unwatched_.push_back("The session bus cannot be reached (" + why + "), so the screen saver is not watched.");
  } else {
    for (const char* service : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"})
      watch(listener.session,
            std::string("type='signal',sender='") + service + "',interface='" + service + "',member='ActiveChanged'",
            &Listener::onScreenSaver, service);
  }
  if (listener.wake < 0) {
    unwatched_.push_back("No event could be made to stop the listener, so nothing is watched.");
    return;
  }
  thread_ = std::thread([&listener] { listener.listen(); });
}

SessionEvents::~SessionEvents() {
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(listener_->wake, &one, sizeof one);
    thread_.join();
  }
}

void SessionEvents::deliver(SessionEvent event) { emit lockRequested(event); }

}  // namespace tolva::Platform
