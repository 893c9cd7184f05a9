#include "Platform/AudioHost/PipeWireAudioHost.hpp"

#include "Platform/AudioHost/BufferRing.hpp"

#include <pipewire/extensions/metadata.h>
#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <semaphore>
#include <set>
#include <thread>
#include <unistd.h>

namespace tolva::Platform {

namespace {

constexpr double graphRate = 48000;
using Properties = std::map<std::string, std::string>;

double monotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

std::string property(const Properties& props, const std::string& key) {
  const auto found = props.find(key);
  return found == props.end() ? std::string() : found->second;
}

bool isDevice(const Properties& props) {
  const auto kind = property(props, PW_KEY_MEDIA_CLASS);
  return kind.rfind("Audio/Source", 0) == 0 || kind == "Audio/Sink" || kind == "Audio/Duplex";
}

bool isSource(const Properties& props) {
  const auto kind = property(props, PW_KEY_MEDIA_CLASS);
  return kind.rfind("Audio/Source", 0) == 0 || kind == "Audio/Duplex";
}

// The "name" of a default-device metadata value such as {"name":"sink"}.
std::string metadataName(const char* value) {
  if (!value) return {};
  const std::string text(value);
  const auto key = text.find("\"name\"");
  if (key == std::string::npos) return {};
  const auto open = text.find('"', text.find(':', key) + 1);
  const auto close = text.find('"', open + 1);
  if (open == std::string::npos || close == std::string::npos) return {};
  return text.substr(open + 1, close - open - 1);
}

}  // namespace

struct PipeWireAudioHost::Session {
  struct Listener {
    AudioObjectID object = 0;
    HostProperty property = HostProperty::deviceIsAlive;
    ChangeHandler onChange;
  };
  struct Aggregate {
    AudioObjectID tap = 0;
  };
  struct Proc {
    AudioObjectID device = 0;
    BufferHandler onCycle;
    std::unique_ptr<HostInputStream> capture;
  };

  pw_thread_loop* loop = nullptr;
  pw_context* context = nullptr;
  pw_core* core = nullptr;
  pw_registry* registry = nullptr;
  pw_proxy* metadata = nullptr;
  spa_hook coreHook{}, registryHook{}, metadataHook{};
  int pendingSync = -1;
  bool synced = false;

  // A node or client bound for its full properties; used on the loop thread.
  struct Bound {
    Session* session = nullptr;
    std::uint32_t id = 0;
    bool isClient = false;
    pw_proxy* proxy = nullptr;
    spa_hook hook{};
  };
  std::map<std::uint32_t, std::unique_ptr<Bound>> bound;

  mutable std::mutex mutex;
  std::map<AudioObjectID, Properties> nodes;
  std::map<AudioObjectID, Properties> clients;
  std::string defaultSink, defaultSource;
  std::map<ListenerID, Listener> listeners;
  std::map<AudioObjectID, TapDescription> taps;
  std::map<AudioObjectID, Aggregate> aggregates;
  std::map<IOProcID, Proc> procs;
  std::uint64_t nextID = 1;
  AudioObjectID nextObject = 0x40000000;  // above PipeWire's own ids

  std::vector<ChangeHandler> handlersLocked(AudioObjectID object, HostProperty property) const {
    std::vector<ChangeHandler> found;
    for (const auto& [id, listener] : listeners)
      if (listener.object == object && listener.property == property) found.push_back(listener.onChange);
    return found;
  }

  const Properties* nodeLocked(AudioObjectID id) const {
    const auto found = nodes.find(id);
    return found == nodes.end() ? nullptr : &found->second;
  }

  std::optional<AudioObjectID> nodeNamedLocked(const std::string& name) const {
    for (const auto& [id, props] : nodes)
      if (!name.empty() && property(props, PW_KEY_NODE_NAME) == name) return id;
    return std::nullopt;
  }

  void sync() {
    pw_thread_loop_lock(loop);
    synced = false;
    pendingSync = pw_core_sync(core, PW_ID_CORE, pendingSync);
    while (!synced) pw_thread_loop_wait(loop);
    pw_thread_loop_unlock(loop);
  }

  static void onCoreDone(void* data, uint32_t id, int seq) {
    auto* session = static_cast<Session*>(data);
    if (id == PW_ID_CORE && seq == session->pendingSync) {
      session->synced = true;
      pw_thread_loop_signal(session->loop, false);
    }
  }

  static void onCoreError(void* data, uint32_t id, int, int res, const char*) {
    auto* session = static_cast<Session*>(data);
    if (id != PW_ID_CORE || res != -EPIPE) return;
    std::vector<ChangeHandler> handlers;
    {
      std::lock_guard lock(session->mutex);
      handlers = session->handlersLocked(systemObject, HostProperty::serviceRestarted);
    }
    for (auto& handler : handlers) handler();
  }

  static int onMetadataProperty(void* data, uint32_t, const char* key, const char*, const char* value) {
    auto* session = static_cast<Session*>(data);
    if (!key) return 0;
    std::vector<ChangeHandler> handlers;
    {
      std::lock_guard lock(session->mutex);
      if (std::strcmp(key, "default.audio.sink") == 0) {
        session->defaultSink = metadataName(value);
        handlers = session->handlersLocked(systemObject, HostProperty::defaultOutputDevice);
      } else if (std::strcmp(key, "default.audio.source") == 0) {
        session->defaultSource = metadataName(value);
      }
    }
    for (auto& handler : handlers) handler();
    return 0;
  }

  static void merge(Bound* bound, const spa_dict* props) {
    if (!props) return;
    std::lock_guard lock(bound->session->mutex);
    auto& into = bound->isClient ? bound->session->clients : bound->session->nodes;
    const auto found = into.find(bound->id);
    if (found == into.end()) return;
    const spa_dict_item* item;
    spa_dict_for_each(item, props) found->second[item->key] = item->value ? item->value : "";
  }
  static void onNodeInfo(void* data, const pw_node_info* info) { merge(static_cast<Bound*>(data), info->props); }
  static void onClientInfo(void* data, const pw_client_info* info) { merge(static_cast<Bound*>(data), info->props); }

  void bind(std::uint32_t id, bool isClient) {
    auto entry = std::make_unique<Bound>();
    entry->session = this;
    entry->id = id;
    entry->isClient = isClient;
    if (isClient) {
      static const pw_client_events events = [] {
        pw_client_events e{};
        e.version = PW_VERSION_CLIENT_EVENTS;
        e.info = onClientInfo;
        return e;
      }();
      entry->proxy = static_cast<pw_proxy*>(pw_registry_bind(registry, id, PW_TYPE_INTERFACE_Client, PW_VERSION_CLIENT, 0));
      if (!entry->proxy) return;
      pw_client_add_listener(reinterpret_cast<pw_client*>(entry->proxy), &entry->hook, &events, entry.get());
    } else {
      static const pw_node_events events = [] {
        pw_node_events e{};
        e.version = PW_VERSION_NODE_EVENTS;
        e.info = onNodeInfo;
        return e;
      }();
      entry->proxy = static_cast<pw_proxy*>(pw_registry_bind(registry, id, PW_TYPE_INTERFACE_Node, PW_VERSION_NODE, 0));
      if (!entry->proxy) return;
      pw_node_add_listener(reinterpret_cast<pw_node*>(entry->proxy), &entry->hook, &events, entry.get());
    }
    bound[id] = std::move(entry);
  }

  static void onGlobal(void* data, uint32_t id, uint32_t, const char* type, uint32_t, const spa_dict* props) {
    auto* session = static_cast<Session*>(data);
    if (std::strcmp(type, PW_TYPE_INTERFACE_Client) == 0) {
      {
        std::lock_guard lock(session->mutex);
        session->clients[id] = {};
      }
      session->bind(id, true);
      return;
    }
    if (std::strcmp(type, PW_TYPE_INTERFACE_Metadata) == 0 && props) {
      const char* name = spa_dict_lookup(props, PW_KEY_METADATA_NAME);
      if (!name || std::strcmp(name, "default") != 0 || session->metadata) return;
      session->metadata = static_cast<pw_proxy*>(
          pw_registry_bind(session->registry, id, PW_TYPE_INTERFACE_Metadata, PW_VERSION_METADATA, 0));
      static const pw_metadata_events events{PW_VERSION_METADATA_EVENTS, onMetadataProperty};
      pw_metadata_add_listener(reinterpret_cast<pw_metadata*>(session->metadata), &session->metadataHook, &events,
                               session);
      return;
    }
    if (std::strcmp(type, PW_TYPE_INTERFACE_Node) != 0 || !props) return;
    Properties copied;
    const spa_dict_item* item;
    spa_dict_for_each(item, props) copied[item->key] = item->value ? item->value : "";
    const auto kind = property(copied, PW_KEY_MEDIA_CLASS);
    if (kind.rfind("Audio/", 0) != 0 && kind.rfind("Stream/", 0) != 0) return;
    {
      std::lock_guard lock(session->mutex);
      session->nodes[id] = std::move(copied);
    }
    session->bind(id, false);
  }

  static void onGlobalRemove(void* data, uint32_t id) {
    auto* session = static_cast<Session*>(data);
    if (const auto found = session->bound.find(id); found != session->bound.end()) {
      spa_hook_remove(&found->second->hook);
      pw_proxy_destroy(found->second->proxy);
      session->bound.erase(found);
    }
    std::vector<ChangeHandler> handlers;
    {
      std::lock_guard lock(session->mutex);
      session->clients.erase(id);
      if (!session->nodes.erase(id)) return;
      handlers = session->handlersLocked(id, HostProperty::deviceIsAlive);
    }
    for (auto& handler : handlers) handler();
  }
};

namespace {

// One capture stream: PipeWire's real-time thread copies into the ring, the
// delivery thread hands the buffers to the handler.
class PipeWireCapture final : public HostInputStream {
 public:
  PipeWireCapture(PipeWireAudioHost::Session& session, std::string target, bool captureSink,
                  AudioHost::BufferHandler onBuffer)
      : session_(session), target_(std::move(target)), captureSink_(captureSink), onBuffer_(std::move(onBuffer)) {}
  ~PipeWireCapture() override { stop(); }

  HostStatus start() override {
    running_ = true;
    worker_ = std::thread([this] { deliver(); });
    pw_thread_loop_lock(session_.loop);
    auto* props = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE,
                                    "Production", PW_KEY_TARGET_OBJECT, target_.c_str(), nullptr);
    if (captureSink_) pw_properties_set(props, PW_KEY_STREAM_CAPTURE_SINK, "true");
    stream_ = pw_stream_new(session_.core, "Tolva capture", props);
    static const pw_stream_events events = [] {
      pw_stream_events e{};
      e.version = PW_VERSION_STREAM_EVENTS;
      e.process = onProcess;
      return e;
    }();
    pw_stream_add_listener(stream_, &hook_, &events, this);
    std::uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32;
    info.channels = 1;
    info.rate = std::uint32_t(graphRate);
    info.position[0] = SPA_AUDIO_CHANNEL_MONO;
    const spa_pod* params[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    const int result = pw_stream_connect(
        stream_, PW_DIRECTION_INPUT, PW_ID_ANY,
        static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS),
        params, 1);
    pw_thread_loop_unlock(session_.loop);
    if (result < 0) {
      stop();
      return HostStatusCode::unspecified;
    }
    return HostStatusCode::ok;
  }

  void stop() override {
    if (stream_) {
      pw_thread_loop_lock(session_.loop);
      pw_stream_destroy(stream_);
      pw_thread_loop_unlock(session_.loop);
      stream_ = nullptr;
    }
    if (worker_.joinable()) {
      running_ = false;
      wake_.release();
      worker_.join();
    }
  }

  bool isRunning() const override { return stream_ != nullptr; }

 private:
  // PipeWire's real-time thread: no lock, no allocation, no wait.
  static void onProcess(void* data) {
    auto* self = static_cast<PipeWireCapture*>(data);
    pw_buffer* buffer = pw_stream_dequeue_buffer(self->stream_);
    if (!buffer) return;
    const spa_data& plane = buffer->buffer->datas[0];
    if (plane.data && plane.chunk) {
      const auto* values = reinterpret_cast<const float*>(static_cast<const std::uint8_t*>(plane.data) + plane.chunk->offset);
      const std::size_t frames = plane.chunk->size / sizeof(float);
      pw_time time{};
      pw_stream_get_time_n(self->stream_, &time, sizeof time);
      const double now = time.now > 0 ? double(time.now) / 1e9 : monotonicSeconds();
      const double delay = time.rate.denom ? double(time.delay) * time.rate.num / time.rate.denom : 0;
      if (frames > 0) self->ring_.push(values, frames, now - delay - double(frames) / graphRate, graphRate);
    }
    pw_stream_queue_buffer(self->stream_, buffer);
    self->wake_.release();
  }

  void deliver() {
    while (running_) {
      (void)wake_.try_acquire_for(std::chrono::milliseconds(20));
      while (const auto* slot = ring_.front()) {
        onBuffer_(HostBuffer{std::span<const float>(slot->values.data(), slot->count), 1, slot->hostSeconds});
        ring_.pop();
      }
    }
  }

  PipeWireAudioHost::Session& session_;
  const std::string target_;
  const bool captureSink_;
  AudioHost::BufferHandler onBuffer_;
  pw_stream* stream_ = nullptr;
  spa_hook hook_{};
  BufferRing ring_;
  std::counting_semaphore<> wake_{0};
  std::atomic<bool> running_{false};
  std::thread worker_;
};

// An input stream that also reports the loss of its device.
class DeviceCapture final : public HostInputStream {
 public:
  DeviceCapture(PipeWireAudioHost& host, std::unique_ptr<PipeWireCapture> capture, ListenerID listener)
      : host_(host), capture_(std::move(capture)), listener_(listener) {}
  ~DeviceCapture() override {
    stop();
    host_.removeListener(listener_);
  }
  HostStatus start() override { return capture_->start(); }
  void stop() override { capture_->stop(); }
  bool isRunning() const override { return capture_->isRunning(); }

 private:
  PipeWireAudioHost& host_;
  std::unique_ptr<PipeWireCapture> capture_;
  ListenerID listener_;
};

}  // namespace

PipeWireAudioHost::PipeWireAudioHost() : session_(std::make_unique<Session>()) {
  pw_init(nullptr, nullptr);
  auto& s = *session_;
  s.loop = pw_thread_loop_new("tolva-audio", nullptr);
  s.context = pw_context_new(pw_thread_loop_get_loop(s.loop), nullptr, 0);
  s.core = pw_context_connect(s.context, nullptr, 0);
  if (!s.core) {
    pw_context_destroy(s.context);
    pw_thread_loop_destroy(s.loop);
    throw std::system_error(HostStatusCode::unspecified, audioHostCategory(), "no PipeWire session");
  }
  static const pw_core_events coreEvents = [] {
    pw_core_events e{};
    e.version = PW_VERSION_CORE_EVENTS;
    e.done = Session::onCoreDone;
    e.error = Session::onCoreError;
    return e;
  }();
  static const pw_registry_events registryEvents = [] {
    pw_registry_events e{};
    e.version = PW_VERSION_REGISTRY_EVENTS;
    e.global = Session::onGlobal;
    e.global_remove = Session::onGlobalRemove;
    return e;
  }();
  pw_core_add_listener(s.core, &s.coreHook, &coreEvents, &s);
  s.registry = pw_core_get_registry(s.core, PW_VERSION_REGISTRY, 0);
  pw_registry_add_listener(s.registry, &s.registryHook, &registryEvents, &s);
  pw_thread_loop_start(s.loop);
  s.sync();  // the objects that exist now
  s.sync();  // and the default devices of the metadata bound meanwhile
}

PipeWireAudioHost::~PipeWireAudioHost() {
  std::map<IOProcID, Session::Proc> procs;
  {
    std::lock_guard lock(session_->mutex);
    procs.swap(session_->procs);
  }
  procs.clear();  // stops their captures, outside the lock the loop thread takes
  auto& s = *session_;
  pw_thread_loop_stop(s.loop);
  for (auto& [id, entry] : s.bound) {
    spa_hook_remove(&entry->hook);
    pw_proxy_destroy(entry->proxy);
  }
  s.bound.clear();
  if (s.metadata) pw_proxy_destroy(s.metadata);
  pw_proxy_destroy(reinterpret_cast<pw_proxy*>(s.registry));
  pw_core_disconnect(s.core);
  pw_context_destroy(s.context);
  pw_thread_loop_destroy(s.loop);
}

double PipeWireAudioHost::hostSeconds() const { return monotonicSeconds(); }
std::int32_t PipeWireAudioHost::ownPID() const { return std::int32_t(getpid()); }

HostReply<std::vector<AudioObjectID>> PipeWireAudioHost::deviceIDs() const {
  std::lock_guard lock(session_->mutex);
  std::vector<AudioObjectID> ids;
  for (const auto& [id, props] : session_->nodes)
    if (isDevice(props)) ids.push_back(id);
  return {HostStatusCode::ok, ids};
}

HostReply<AudioObjectID> PipeWireAudioHost::defaultDevice(bool input) const {
  std::lock_guard lock(session_->mutex);
  return {HostStatusCode::ok,
          session_->nodeNamedLocked(input ? session_->defaultSource : session_->defaultSink).value_or(0)};
}

HostReply<std::optional<std::string>> PipeWireAudioHost::deviceUID(AudioObjectID device) const {
  std::lock_guard lock(session_->mutex);
  const auto* props = session_->nodeLocked(device);
  if (!props || !isDevice(*props)) return {HostStatusCode::badObject, std::nullopt};
  return {HostStatusCode::ok, property(*props, PW_KEY_NODE_NAME)};
}

HostReply<std::optional<std::string>> PipeWireAudioHost::deviceName(AudioObjectID device) const {
  std::lock_guard lock(session_->mutex);
  const auto* props = session_->nodeLocked(device);
  if (!props) return {HostStatusCode::badObject, std::nullopt};
  for (const char* key : {PW_KEY_NODE_DESCRIPTION, PW_KEY_NODE_NICK})
    if (auto name = property(*props, key); !name.empty()) return {HostStatusCode::ok, name};
  return {HostStatusCode::unknownProperty, std::nullopt};
}

HostReply<std::uint32_t> PipeWireAudioHost::transportType(AudioObjectID device) const {
  std::lock_guard lock(session_->mutex);
  const auto* props = session_->nodeLocked(device);
  if (!props) return {HostStatusCode::badObject, 0};
  const auto bus = property(*props, "device.bus");
  if (bus == "usb") return {HostStatusCode::ok, TransportCode::usb};
  if (bus == "bluetooth" || property(*props, PW_KEY_DEVICE_API) == "bluez5")
    return {HostStatusCode::ok, TransportCode::bluetooth};
  if (bus == "pci") return {HostStatusCode::ok, TransportCode::builtIn};
  if (property(*props, PW_KEY_DEVICE_ID).empty()) return {HostStatusCode::ok, TransportCode::virtualDevice};
  return {HostStatusCode::ok, 0};
}

HostReply<std::vector<AudioObjectID>> PipeWireAudioHost::inputStreams(AudioObjectID device) const {
  std::lock_guard lock(session_->mutex);
  const auto* props = session_->nodeLocked(device);
  if (!props) return {HostStatusCode::badObject, {}};
  return {HostStatusCode::ok, isSource(*props) ? std::vector<AudioObjectID>{device} : std::vector<AudioObjectID>{}};
}

HostReply<double> PipeWireAudioHost::nominalSampleRate(AudioObjectID) const { return {HostStatusCode::ok, graphRate}; }

HostReply<InputFormat> PipeWireAudioHost::inputFormat(std::optional<AudioObjectID> device) const {
  std::lock_guard lock(session_->mutex);
  const auto id = device ? std::optional(*device) : session_->nodeNamedLocked(session_->defaultSource);
  const auto* props = id ? session_->nodeLocked(*id) : nullptr;
  if (!props || !isSource(*props)) return {HostStatusCode::ok, InputFormat{}};
  return {HostStatusCode::ok, InputFormat{graphRate, 1}};
}

HostReply<std::unique_ptr<HostInputStream>> PipeWireAudioHost::openInput(std::optional<AudioObjectID> device,
                                                                         BufferHandler onBuffer,
                                                                         ChangeHandler onConfigurationChange) {
  std::string target;
  AudioObjectID id = 0;
  {
    std::lock_guard lock(session_->mutex);
    const auto found = device ? std::optional(*device) : session_->nodeNamedLocked(session_->defaultSource);
    const auto* props = found ? session_->nodeLocked(*found) : nullptr;
    if (!props || !isSource(*props)) return {HostStatusCode::badDevice, nullptr};
    target = property(*props, PW_KEY_NODE_NAME);
    id = *found;
  }
  const auto listener = addListener(id, HostProperty::deviceIsAlive, std::move(onConfigurationChange));
  auto capture = std::make_unique<PipeWireCapture>(*session_, target, false, std::move(onBuffer));
  return {HostStatusCode::ok, std::make_unique<DeviceCapture>(*this, std::move(capture), listener.value)};
}

namespace {

bool isStream(const Properties& props, const char* kind) { return property(props, PW_KEY_MEDIA_CLASS) == kind; }

}  // namespace

HostReply<std::vector<AudioObjectID>> PipeWireAudioHost::processObjects() const {
  std::lock_guard lock(session_->mutex);
  std::set<AudioObjectID> clients;
  for (const auto& [id, props] : session_->nodes)
    if (isStream(props, "Stream/Output/Audio") || isStream(props, "Stream/Input/Audio"))
      if (const auto client = property(props, PW_KEY_CLIENT_ID); !client.empty())
        clients.insert(AudioObjectID(std::stoul(client)));
  return {HostStatusCode::ok, {clients.begin(), clients.end()}};
}

namespace {

// The stream nodes of one client.
std::vector<const Properties*> streamsOf(const std::map<AudioObjectID, Properties>& nodes, AudioObjectID client) {
  std::vector<const Properties*> found;
  for (const auto& [id, props] : nodes)
    if ((isStream(props, "Stream/Output/Audio") || isStream(props, "Stream/Input/Audio")) &&
        property(props, PW_KEY_CLIENT_ID) == std::to_string(client))
      found.push_back(&props);
  return found;
}

}  // namespace

HostReply<std::int32_t> PipeWireAudioHost::processPID(AudioObjectID process) const {
  std::lock_guard lock(session_->mutex);
  const auto client = session_->clients.find(process);
  if (client == session_->clients.end() || streamsOf(session_->nodes, process).empty())
    return {HostStatusCode::badObject, 0};
  const auto pid = property(client->second, PW_KEY_APP_PROCESS_ID);
  if (pid.empty()) return {HostStatusCode::badObject, 0};
  return {HostStatusCode::ok, std::int32_t(std::stol(pid))};
}

HostReply<std::optional<std::string>> PipeWireAudioHost::processBundleID(AudioObjectID process) const {
  std::lock_guard lock(session_->mutex);
  for (const auto* props : streamsOf(session_->nodes, process))
    if (auto id = property(*props, PW_KEY_APP_ID); !id.empty()) return {HostStatusCode::ok, id};
  if (const auto client = session_->clients.find(process); client != session_->clients.end())
    for (const char* key : {PW_KEY_APP_ID, PW_KEY_APP_PROCESS_BINARY})
      if (auto id = property(client->second, key); !id.empty()) return {HostStatusCode::ok, id};
  return {HostStatusCode::ok, std::nullopt};
}

HostReply<bool> PipeWireAudioHost::processIsRunningOutput(AudioObjectID process) const {
  std::lock_guard lock(session_->mutex);
  const auto streams = streamsOf(session_->nodes, process);
  return {HostStatusCode::ok, std::any_of(streams.begin(), streams.end(), [](const Properties* props) {
            return isStream(*props, "Stream/Output/Audio");
          })};
}

HostReply<bool> PipeWireAudioHost::processIsRunningInput(AudioObjectID process) const {
  std::lock_guard lock(session_->mutex);
  const auto streams = streamsOf(session_->nodes, process);
  return {HostStatusCode::ok, std::any_of(streams.begin(), streams.end(), [](const Properties* props) {
            return isStream(*props, "Stream/Input/Audio");
          })};
}

HostReply<AudioObjectID> PipeWireAudioHost::processObject(std::int32_t pid) const {
  std::lock_guard lock(session_->mutex);
  for (const auto& [id, props] : session_->clients)
    if (property(props, PW_KEY_APP_PROCESS_ID) == std::to_string(pid) && !streamsOf(session_->nodes, id).empty())
      return {HostStatusCode::ok, id};
  return {HostStatusCode::ok, 0};
}

HostReply<AudioObjectID> PipeWireAudioHost::createProcessTap(const TapDescription& description) {
  std::lock_guard lock(session_->mutex);
  const auto id = session_->nextObject++;
  session_->taps[id] = description;
  return {HostStatusCode::ok, id};
}

HostReply<TapFormat> PipeWireAudioHost::tapFormat(AudioObjectID tap) const {
  std::lock_guard lock(session_->mutex);
  if (!session_->taps.count(tap)) return {HostStatusCode::badObject, {}};
  TapFormat format;
  format.sampleRate = graphRate;
  return {HostStatusCode::ok, format};
}

HostStatus PipeWireAudioHost::destroyProcessTap(AudioObjectID tap) {
  std::lock_guard lock(session_->mutex);
  return session_->taps.erase(tap) ? HostStatusCode::ok : HostStatusCode::badObject;
}

HostReply<AudioObjectID> PipeWireAudioHost::createAggregateDevice(const AggregateDescription& description) {
  std::lock_guard lock(session_->mutex);
  for (const auto& [id, tap] : session_->taps)
    if (tap.uuid == description.tapUUID) {
      const auto device = session_->nextObject++;
      session_->aggregates[device] = Session::Aggregate{id};
      return {HostStatusCode::ok, device};
    }
  return {HostStatusCode::badObject, 0};
}

HostStatus PipeWireAudioHost::destroyAggregateDevice(AudioObjectID device) {
  std::lock_guard lock(session_->mutex);
  return session_->aggregates.erase(device) ? HostStatusCode::ok : HostStatusCode::badObject;
}

HostReply<IOProcID> PipeWireAudioHost::createIOProc(AudioObjectID device, BufferHandler onCycle) {
  std::lock_guard lock(session_->mutex);
  if (!session_->aggregates.count(device)) return {HostStatusCode::badObject, 0};
  const auto id = session_->nextID++;
  session_->procs[id] = Session::Proc{device, std::move(onCycle), nullptr};
  return {HostStatusCode::ok, id};
}

HostStatus PipeWireAudioHost::destroyIOProc(AudioObjectID, IOProcID proc) {
  std::unique_ptr<HostInputStream> capture;
  {
    std::lock_guard lock(session_->mutex);
    const auto found = session_->procs.find(proc);
    if (found == session_->procs.end()) return HostStatusCode::badObject;
    capture = std::move(found->second.capture);
    session_->procs.erase(found);
  }
  return HostStatusCode::ok;  // the capture stops as it goes
}

HostStatus PipeWireAudioHost::startDevice(AudioObjectID, IOProcID proc) {
  std::string target;
  bool captureSink = false;
  BufferHandler onCycle;
  {
    std::lock_guard lock(session_->mutex);
    const auto found = session_->procs.find(proc);
    if (found == session_->procs.end()) return HostStatusCode::badObject;
    const auto& tap = session_->taps.at(session_->aggregates.at(found->second.device).tap);
    if (tap.excludesProcesses) {
      // Everything that plays, heard where it is mixed: the default sink's
      // monitor. Our own process only records, so nothing of ours is in it.
      target = session_->defaultSink;
      captureSink = true;
    } else {
      for (const auto& [id, props] : session_->nodes) {
        if (!isStream(props, "Stream/Output/Audio")) continue;
        const auto client = property(props, PW_KEY_CLIENT_ID);
        if (client.empty() || std::find(tap.processes.begin(), tap.processes.end(), std::stoul(client)) == tap.processes.end())
          continue;
        target = property(props, PW_KEY_OBJECT_SERIAL);
        break;
      }
    }
    onCycle = found->second.onCycle;
  }
  if (target.empty()) return HostStatusCode::badDevice;
  auto capture = std::make_unique<PipeWireCapture>(*session_, target, captureSink, std::move(onCycle));
  const auto status = capture->start();
  if (status != HostStatusCode::ok) return status;
  std::lock_guard lock(session_->mutex);
  session_->procs.at(proc).capture = std::move(capture);
  return HostStatusCode::ok;
}

HostStatus PipeWireAudioHost::stopDevice(AudioObjectID, IOProcID proc) {
  std::unique_ptr<HostInputStream> capture;
  {
    std::lock_guard lock(session_->mutex);
    const auto found = session_->procs.find(proc);
    if (found == session_->procs.end()) return HostStatusCode::badObject;
    capture = std::move(found->second.capture);
  }
  if (capture) capture->stop();
  return HostStatusCode::ok;
}

HostReply<ListenerID> PipeWireAudioHost::addListener(AudioObjectID object, HostProperty property,
                                                     ChangeHandler onChange) {
  std::lock_guard lock(session_->mutex);
  const auto id = session_->nextID++;
  session_->listeners[id] = Session::Listener{object, property, std::move(onChange)};
  return {HostStatusCode::ok, id};
}

void PipeWireAudioHost::removeListener(ListenerID listener) {
  std::lock_guard lock(session_->mutex);
  session_->listeners.erase(listener);
}

}  // namespace tolva::Platform
