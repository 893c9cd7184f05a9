#include "Platform/AudioHost/SimulatedAudioHost.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tolva::Platform {

class SimulatedAudioHost::Stream final : public HostInputStream {
 public:
  Stream(SimulatedAudioHost& host, std::uint64_t key) : host_(host), key_(key) {}
  ~Stream() override {
    stop();
    std::lock_guard lock(host_.mutex_);
    host_.captures_.erase(key_);
  }

  HostStatus start() override {
    std::lock_guard lock(host_.mutex_);
    if (host_.nextInputStartFailure_) {
      const auto status = *host_.nextInputStartFailure_;
      host_.nextInputStartFailure_.reset();
      return status;
    }
    auto& capture = host_.captures_.at(key_);
    if (!host_.deviceLocked(capture.device)) return HostStatusCode::badDevice;
    capture.running = true;
    capture.startedAt = host_.nowLocked();
    capture.framesDone = 0;
    return HostStatusCode::ok;
  }

  void stop() override { host_.stopCapture(key_); }

  bool isRunning() const override {
    std::lock_guard lock(host_.mutex_);
    const auto found = host_.captures_.find(key_);
    return found != host_.captures_.end() && found->second.running;
  }

 private:
  SimulatedAudioHost& host_;
  std::uint64_t key_;
};

SimulatedAudioHost::SimulatedAudioHost(const TolvaCore::ManualClock& clock, double originSeconds)
    : clock_(clock), originSeconds_(originSeconds) {}

SimulatedAudioHost::~SimulatedAudioHost() = default;

double SimulatedAudioHost::nowLocked() const {
  return originSeconds_ + std::chrono::duration<double>(clock_.now().time_since_epoch()).count();
}

double SimulatedAudioHost::hostSeconds() const { return nowLocked(); }

std::int32_t SimulatedAudioHost::ownPID() const {
  std::lock_guard lock(mutex_);
  return ownPID_;
}

const SimulatedAudioHost::Device* SimulatedAudioHost::deviceLocked(AudioObjectID id) const {
  const auto found = devices_.find(id);
  return found == devices_.end() ? nullptr : &found->second;
}

std::vector<SimulatedAudioHost::ChangeHandler> SimulatedAudioHost::listenersLocked(AudioObjectID object,
                                                                                   HostProperty property) const {
  std::vector<ChangeHandler> handlers;
  for (const auto& [id, listener] : listeners_)
    if (listener.object == object && listener.property == property) handlers.push_back(listener.onChange);
  return handlers;
}

void SimulatedAudioHost::addDevice(Device device) {
  std::lock_guard lock(mutex_);
  devices_[device.id] = std::move(device);
}

void SimulatedAudioHost::removeDevice(AudioObjectID id) {
  std::vector<ChangeHandler> handlers;
  {
    std::lock_guard lock(mutex_);
    devices_.erase(id);
    handlers = listenersLocked(id, HostProperty::deviceIsAlive);
    for (auto& [key, capture] : captures_)
      if (capture.device == id && capture.onChange) {
        capture.running = false;
        handlers.push_back(capture.onChange);
      }
    if (defaultInput_ == id) defaultInput_ = 0;
    if (defaultOutput_ == id) {
      defaultOutput_ = 0;
      for (auto& handler : listenersLocked(systemObject, HostProperty::defaultOutputDevice))
        handlers.push_back(handler);
    }
  }
  for (auto& handler : handlers) handler();
}

void SimulatedAudioHost::setDefaultDevice(bool input, AudioObjectID id) {
  std::vector<ChangeHandler> handlers;
  {
    std::lock_guard lock(mutex_);
    (input ? defaultInput_ : defaultOutput_) = id;
    if (!input) handlers = listenersLocked(systemObject, HostProperty::defaultOutputDevice);
  }
  for (auto& handler : handlers) handler();
}

void SimulatedAudioHost::setSampleRate(AudioObjectID id, double rate) {
  std::vector<ChangeHandler> handlers;
  {
    std::lock_guard lock(mutex_);
    auto& device = devices_.at(id);
    device.sampleRate = rate;
    handlers = listenersLocked(id, HostProperty::nominalSampleRate);
    for (auto& [aggregateID, aggregate] : aggregates_) {
      if (aggregate.description.mainSubDeviceUID != device.uid) continue;
      aggregate.sampleRate = rate;
      for (auto& handler : listenersLocked(aggregateID, HostProperty::nominalSampleRate)) handlers.push_back(handler);
    }
  }
  for (auto& handler : handlers) handler();
}

void SimulatedAudioHost::addProcess(Process process) {
  std::lock_guard lock(mutex_);
  processes_[process.objectID] = std::move(process);
}

void SimulatedAudioHost::removeProcess(AudioObjectID objectID) {
  std::lock_guard lock(mutex_);
  processes_.erase(objectID);
}

void SimulatedAudioHost::setRunning(AudioObjectID objectID, bool output, bool input) {
  std::lock_guard lock(mutex_);
  auto& process = processes_.at(objectID);
  process.runningOutput = output;
  process.runningInput = input;
}

void SimulatedAudioHost::setDelivery(AudioObjectID device, Delivery delivery) {
  std::lock_guard lock(mutex_);
  deliveries_[device] = delivery;
}

void SimulatedAudioHost::setTapDelivery(Delivery delivery) {
  std::lock_guard lock(mutex_);
  tapDelivery_ = delivery;
}

void SimulatedAudioHost::setTapFormat(TapFormat format) {
  std::lock_guard lock(mutex_);
  tapFormat_ = format;
}

void SimulatedAudioHost::setOwnPID(std::int32_t pid) {
  std::lock_guard lock(mutex_);
  ownPID_ = pid;
}

void SimulatedAudioHost::failNextInputStart(HostStatus status) {
  std::lock_guard lock(mutex_);
  nextInputStartFailure_ = status;
}

void SimulatedAudioHost::failNextListener(int skip, HostStatus status) {
  std::lock_guard lock(mutex_);
  nextListenerFailure_ = {skip, status};
}

void SimulatedAudioHost::restartService() {
  std::vector<ChangeHandler> handlers;
  {
    std::lock_guard lock(mutex_);
    handlers = listenersLocked(systemObject, HostProperty::serviceRestarted);
  }
  for (auto& handler : handlers) handler();
}

std::vector<float> SimulatedAudioHost::tapMixLocked(const TapDescription& tap, double start, std::int64_t frames,
                                                    double rate) const {
  std::vector<float> mix(static_cast<std::size_t>(frames), 0.0f);
  for (const auto& [id, process] : processes_) {
    const bool listed = std::find(tap.processes.begin(), tap.processes.end(), id) != tap.processes.end();
    if (listed == tap.excludesProcesses || !process.runningOutput || !process.sound) continue;
    for (std::int64_t i = 0; i < frames; ++i) mix[std::size_t(i)] += process.sound(start + double(i) / rate);
  }
  return mix;
}

void SimulatedAudioHost::collectLocked(Capture& capture, bool isTap, double end, double bufferSeconds,
                                       std::vector<PendingBuffer>& out) const {
  Delivery delivery = tapDelivery_;
  double rate = 48000;
  int channels = 1;
  const TapDescription* tap = nullptr;
  const Device* device = nullptr;
  if (isTap) {
    const auto& aggregate = aggregates_.at(capture.device);
    rate = aggregate.sampleRate;
    tap = &taps_.at(aggregate.tap);
    channels = tapFormat_ ? tapFormat_->channelsPerFrame : 1;
  } else {
    device = deviceLocked(capture.device);
    if (!device) return;
    rate = device->sampleRate;
    channels = device->channelCount;
    const auto found = deliveries_.find(capture.device);
    delivery = found == deliveries_.end() ? Delivery{} : found->second;
  }
  const double framesPerSecond = rate * delivery.rateFactor;
  const double first = capture.startedAt + delivery.startDelaySeconds;
  const auto target = static_cast<std::int64_t>(std::floor((end - first) * framesPerSecond + 1e-9));
  const auto perBuffer = std::max<std::int64_t>(1, std::llround(bufferSeconds * framesPerSecond));
  while (capture.framesDone < target) {
    const auto frames = std::min(perBuffer, target - capture.framesDone);
    const double start = first + double(capture.framesDone) / framesPerSecond;
    capture.framesDone += frames;
    if (delivery.stalled) continue;
    std::vector<float> mono;
    if (tap)
      mono = delivery.silent ? std::vector<float>(std::size_t(frames), 0.0f)
                             : tapMixLocked(*tap, start, frames, framesPerSecond);
    else
      for (std::int64_t i = 0; i < frames; ++i)
        mono.push_back(device->sound ? device->sound(start + double(i) / framesPerSecond) : 0.0f);
    PendingBuffer buffer{capture.onBuffer, {}, channels, std::nullopt};
    buffer.values.reserve(mono.size() * std::size_t(channels));
    for (float sample : mono)
      for (int channel = 0; channel < channels; ++channel) buffer.values.push_back(channel == 0 ? sample : -sample);
    if (delivery.hostTimeValid) buffer.hostSeconds = start + delivery.stampOffsetSeconds;
    out.push_back(std::move(buffer));
  }
}

void SimulatedAudioHost::deliver(double seconds, double bufferSeconds) {
  std::vector<PendingBuffer> pending;
  {
    std::lock_guard lock(mutex_);
    const double end = nowLocked() + seconds;
    for (auto& [key, capture] : captures_)
      if (capture.running) collectLocked(capture, aggregates_.count(capture.device) > 0, end, bufferSeconds, pending);
  }
  // Buffers of different streams interleave in time order, as they would
  // arrive from independent devices.
  std::stable_sort(pending.begin(), pending.end(), [](const PendingBuffer& a, const PendingBuffer& b) {
    return a.hostSeconds.value_or(0) < b.hostSeconds.value_or(0);
  });
  for (const auto& buffer : pending) buffer.handler(HostBuffer{buffer.values, buffer.stride, buffer.hostSeconds});
}

void SimulatedAudioHost::stopCapture(std::uint64_t key) {
  std::lock_guard lock(mutex_);
  const auto found = captures_.find(key);
  if (found != captures_.end()) found->second.running = false;
}

std::size_t SimulatedAudioHost::liveTaps() const {
  std::lock_guard lock(mutex_);
  return taps_.size();
}

std::size_t SimulatedAudioHost::liveAggregates() const {
  std::lock_guard lock(mutex_);
  return aggregates_.size();
}

std::size_t SimulatedAudioHost::liveListeners() const {
  std::lock_guard lock(mutex_);
  return listeners_.size();
}

std::size_t SimulatedAudioHost::runningInputs() const {
  std::lock_guard lock(mutex_);
  return std::size_t(std::count_if(captures_.begin(), captures_.end(),
                                   [&](const auto& entry) { return entry.second.running; }));
}

HostReply<std::vector<AudioObjectID>> SimulatedAudioHost::deviceIDs() const {
  std::lock_guard lock(mutex_);
  std::vector<AudioObjectID> ids;
  for (const auto& [id, device] : devices_) ids.push_back(id);
  for (const auto& [id, aggregate] : aggregates_) ids.push_back(id);
  return {HostStatusCode::ok, ids};
}

HostReply<AudioObjectID> SimulatedAudioHost::defaultDevice(bool input) const {
  std::lock_guard lock(mutex_);
  return {HostStatusCode::ok, input ? defaultInput_ : defaultOutput_};
}

HostReply<std::optional<std::string>> SimulatedAudioHost::deviceUID(AudioObjectID id) const {
  std::lock_guard lock(mutex_);
  if (const auto* device = deviceLocked(id)) return {HostStatusCode::ok, device->uid};
  if (const auto found = aggregates_.find(id); found != aggregates_.end())
    return {HostStatusCode::ok, found->second.description.uid};
  return {HostStatusCode::badObject, std::nullopt};
}

HostReply<std::optional<std::string>> SimulatedAudioHost::deviceName(AudioObjectID id) const {
  std::lock_guard lock(mutex_);
  if (const auto* device = deviceLocked(id)) {
    if (!device->name) return {HostStatusCode::unknownProperty, std::nullopt};
    return {HostStatusCode::ok, device->name};
  }
  if (const auto found = aggregates_.find(id); found != aggregates_.end())
    return {HostStatusCode::ok, found->second.description.name};
  return {HostStatusCode::badObject, std::nullopt};
}

HostReply<std::uint32_t> SimulatedAudioHost::transportType(AudioObjectID id) const {
  std::lock_guard lock(mutex_);
  if (const auto* device = deviceLocked(id)) return {HostStatusCode::ok, device->transport};
  if (aggregates_.count(id)) return {HostStatusCode::ok, 0x67727570};  // 'grup'
  return {HostStatusCode::badObject, 0};
}

HostReply<std::vector<AudioObjectID>> SimulatedAudioHost::inputStreams(AudioObjectID id) const {
  std::lock_guard lock(mutex_);
  if (const auto* device = deviceLocked(id))
    return {HostStatusCode::ok, device->hasInput ? std::vector<AudioObjectID>{id * 100 + 1} : std::vector<AudioObjectID>{}};
  if (aggregates_.count(id)) return {HostStatusCode::ok, {id * 100 + 1}};
  return {HostStatusCode::badObject, {}};
}

HostReply<double> SimulatedAudioHost::nominalSampleRate(AudioObjectID id) const {
  std::lock_guard lock(mutex_);
  if (const auto* device = deviceLocked(id)) return {HostStatusCode::ok, device->sampleRate};
  if (const auto found = aggregates_.find(id); found != aggregates_.end())
    return {HostStatusCode::ok, found->second.sampleRate};
  return {HostStatusCode::badObject, 0};
}

HostReply<InputFormat> SimulatedAudioHost::inputFormat(std::optional<AudioObjectID> device) const {
  std::lock_guard lock(mutex_);
  const auto* found = deviceLocked(device.value_or(defaultInput_));
  if (!found || !found->hasInput) return {HostStatusCode::ok, InputFormat{}};
  return {HostStatusCode::ok, InputFormat{found->sampleRate, found->channelCount}};
}

HostReply<std::unique_ptr<HostInputStream>> SimulatedAudioHost::openInput(std::optional<AudioObjectID> device,
                                                                          BufferHandler onBuffer,
                                                                          ChangeHandler onConfigurationChange) {
  std::lock_guard lock(mutex_);
  const AudioObjectID id = device.value_or(defaultInput_);
  if (!deviceLocked(id)) return {HostStatusCode::badDevice, nullptr};
  const auto key = nextKey_++;
  captures_[key] = Capture{id, std::move(onBuffer), std::move(onConfigurationChange)};
  return {HostStatusCode::ok, std::make_unique<Stream>(*this, key)};
}

HostReply<std::vector<AudioObjectID>> SimulatedAudioHost::processObjects() const {
  std::lock_guard lock(mutex_);
  std::vector<AudioObjectID> ids;
  for (const auto& [id, process] : processes_) ids.push_back(id);
  return {HostStatusCode::ok, ids};
}

HostReply<std::int32_t> SimulatedAudioHost::processPID(AudioObjectID id) const {
  std::lock_guard lock(mutex_);
  const auto found = processes_.find(id);
  if (found == processes_.end()) return {HostStatusCode::badObject, 0};
  return {HostStatusCode::ok, found->second.pid};
}

HostReply<std::optional<std::string>> SimulatedAudioHost::processBundleID(AudioObjectID id) const {
  std::lock_guard lock(mutex_);
  const auto found = processes_.find(id);
  if (found == processes_.end()) return {HostStatusCode::badObject, std::nullopt};
  return {HostStatusCode::ok, found->second.bundleID};
}

HostReply<bool> SimulatedAudioHost::processIsRunningOutput(AudioObjectID id) const {
  std::lock_guard lock(mutex_);
  const auto found = processes_.find(id);
  if (found == processes_.end()) return {HostStatusCode::badObject, false};
  return {HostStatusCode::ok, found->second.runningOutput};
}

HostReply<bool> SimulatedAudioHost::processIsRunningInput(AudioObjectID id) const {
  std::lock_guard lock(mutex_);
  const auto found = processes_.find(id);
  if (found == processes_.end()) return {HostStatusCode::badObject, false};
  return {HostStatusCode::ok, found->second.runningInput};
}

HostReply<AudioObjectID> SimulatedAudioHost::processObject(std::int32_t pid) const {
  std::lock_guard lock(mutex_);
  for (const auto& [id, process] : processes_)
    if (process.pid == pid) return {HostStatusCode::ok, id};
  return {HostStatusCode::ok, 0};
}

HostReply<AudioObjectID> SimulatedAudioHost::createProcessTap(const TapDescription& description) {
  std::lock_guard lock(mutex_);
  const auto id = nextObject_++;
  taps_[id] = description;
  return {HostStatusCode::ok, id};
}

HostReply<TapFormat> SimulatedAudioHost::tapFormat(AudioObjectID tap) const {
  std::lock_guard lock(mutex_);
  if (!taps_.count(tap)) return {HostStatusCode::badObject, {}};
  if (tapFormat_) return {HostStatusCode::ok, *tapFormat_};
  const auto* output = deviceLocked(defaultOutput_);
  TapFormat format;
  format.sampleRate = output ? output->sampleRate : 48000;
  return {HostStatusCode::ok, format};
}

HostStatus SimulatedAudioHost::destroyProcessTap(AudioObjectID tap) {
  std::lock_guard lock(mutex_);
  return taps_.erase(tap) ? HostStatusCode::ok : HostStatusCode::badObject;
}

HostReply<AudioObjectID> SimulatedAudioHost::createAggregateDevice(const AggregateDescription& description) {
  std::lock_guard lock(mutex_);
  AudioObjectID tap = 0;
  for (const auto& [id, described] : taps_)
    if (described.uuid == description.tapUUID) tap = id;
  const Device* main = nullptr;
  for (const auto& [id, device] : devices_)
    if (device.uid == description.mainSubDeviceUID) main = &device;
  if (!tap || !main) return {HostStatusCode::badObject, 0};
  const auto id = nextObject_++;
  aggregates_[id] = Aggregate{description, tap, main->sampleRate};
  return {HostStatusCode::ok, id};
}

HostStatus SimulatedAudioHost::destroyAggregateDevice(AudioObjectID device) {
  std::lock_guard lock(mutex_);
  return aggregates_.erase(device) ? HostStatusCode::ok : HostStatusCode::badObject;
}

HostReply<IOProcID> SimulatedAudioHost::createIOProc(AudioObjectID device, BufferHandler onCycle) {
  std::lock_guard lock(mutex_);
  if (!aggregates_.count(device)) return {HostStatusCode::badObject, 0};
  const auto key = nextKey_++;
  captures_[key] = Capture{device, std::move(onCycle), nullptr};
  ioProcs_[key] = key;
  return {HostStatusCode::ok, key};
}

HostStatus SimulatedAudioHost::destroyIOProc(AudioObjectID, IOProcID proc) {
  std::lock_guard lock(mutex_);
  ioProcs_.erase(proc);
  return captures_.erase(proc) ? HostStatusCode::ok : HostStatusCode::badObject;
}

HostStatus SimulatedAudioHost::startDevice(AudioObjectID, IOProcID proc) {
  std::lock_guard lock(mutex_);
  const auto found = captures_.find(proc);
  if (found == captures_.end()) return HostStatusCode::badObject;
  found->second.running = true;
  found->second.startedAt = nowLocked();
  found->second.framesDone = 0;
  return HostStatusCode::ok;
}

HostStatus SimulatedAudioHost::stopDevice(AudioObjectID, IOProcID proc) {
  stopCapture(proc);
  return HostStatusCode::ok;
}

HostReply<ListenerID> SimulatedAudioHost::addListener(AudioObjectID object, HostProperty property,
                                                      ChangeHandler onChange) {
  std::lock_guard lock(mutex_);
  if (nextListenerFailure_) {
    if (nextListenerFailure_->first == 0) {
      const auto status = nextListenerFailure_->second;
      nextListenerFailure_.reset();
      return {status, 0};
    }
    --nextListenerFailure_->first;
  }
  const auto id = nextKey_++;
  listeners_[id] = Listener{object, property, std::move(onChange)};
  return {HostStatusCode::ok, id};
}

void SimulatedAudioHost::removeListener(ListenerID listener) {
  std::lock_guard lock(mutex_);
  listeners_.erase(listener);
}

}  // namespace tolva::Platform
