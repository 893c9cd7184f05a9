#include "SessionReview/TempoChange.hpp"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolva::SessionReview {
namespace {

constexpr double slowestStep = 0.5;  // atempo's lower bound; slower speeds chain several

void check(int result, const char* what) {
  if (result < 0) {
    throw std::runtime_error(std::string("tempo change: ") + what + " failed (" + std::to_string(result) + ")");
  }
}

AVFilterContext* make(AVFilterGraph* graph, const char* filter, const char* name) {
  AVFilterContext* context = avfilter_graph_alloc_filter(graph, avfilter_get_by_name(filter), name);
  if (context == nullptr) throw std::runtime_error(std::string("tempo change: no ") + filter + " filter");
  return context;
}

}  // namespace

struct TempoChange::Graph {
  AVFilterGraph* graph = avfilter_graph_alloc();
  AVFilterContext* source = nullptr;
  AVFilterContext* sink = nullptr;
  AVFrame* frame = av_frame_alloc();
  std::vector<float> pending;  // what came out and was not taken yet
  std::size_t taken = 0;
  bool drained = false;
  std::int64_t fed = 0;  // samples pushed, the next frame's time stamp
  int rate = 0;

  ~Graph() {
    av_frame_free(&frame);
    avfilter_graph_free(&graph);
  }
};

// Options are set as values, not as option text, so the speed does not pass
// through the locale's number format.
TempoChange::TempoChange(double sampleRate, double tempo) : graph_(std::make_unique<Graph>()) {
  if (graph_->graph == nullptr || graph_->frame == nullptr) throw std::runtime_error("tempo change: out of memory");
  if (!(tempo > 0) || !std::isfinite(tempo)) throw std::runtime_error("tempo change: speed must be positive");
  // One sound and small blocks: a pool of worker threads would only cost
  // time at each seek and speed change.
  graph_->graph->nb_threads = 1;
  const auto rate = graph_->rate = static_cast<int>(std::lround(sampleRate));

  auto* source = graph_->source = make(graph_->graph, "abuffer", "in");
  check(av_opt_set_int(source, "sample_rate", rate, AV_OPT_SEARCH_CHILDREN), "input rate");
  check(av_opt_set_sample_fmt(source, "sample_fmt", AV_SAMPLE_FMT_FLT, AV_OPT_SEARCH_CHILDREN), "input format");
  check(av_opt_set(source, "channel_layout", "mono", AV_OPT_SEARCH_CHILDREN), "input layout");
  check(av_opt_set_q(source, "time_base", AVRational{1, rate}, AV_OPT_SEARCH_CHILDREN), "input time base");
  check(avfilter_init_str(source, nullptr), "input");

  auto* sink = graph_->sink = make(graph_->graph, "abuffersink", "out");
  const AVSampleFormat formats[] = {AV_SAMPLE_FMT_FLT, AV_SAMPLE_FMT_NONE};
  check(av_opt_set_int_list(sink, "sample_fmts", formats, AV_SAMPLE_FMT_NONE, AV_OPT_SEARCH_CHILDREN), "output format");
  check(avfilter_init_str(sink, nullptr), "output");

  AVFilterContext* previous = source;
  double left = tempo;
  for (int i = 0; left > 0; ++i) {
    const double step = left < slowestStep ? slowestStep : left;
    left = left < slowestStep ? left / slowestStep : 0;
    auto* stage = make(graph_->graph, "atempo", ("tempo" + std::to_string(i)).c_str());
    check(av_opt_set_double(stage, "tempo", step, AV_OPT_SEARCH_CHILDREN), "speed");
    check(avfilter_init_str(stage, nullptr), "speed stage");
    check(avfilter_link(previous, 0, stage, 0), "link");
    previous = stage;
  }
  check(avfilter_link(previous, 0, sink, 0), "link");
  check(avfilter_graph_config(graph_->graph, nullptr), "graph");
}

TempoChange::~TempoChange() = default;

void TempoChange::push(std::span<const float> samples) {
  if (samples.empty() || isFinished_) return;
  AVFrame* frame = graph_->frame;
  frame->format = AV_SAMPLE_FMT_FLT;
  frame->sample_rate = graph_->rate;
  av_channel_layout_default(&frame->ch_layout, 1);
  frame->nb_samples = static_cast<int>(samples.size());
  frame->pts = graph_->fed;
  check(av_frame_get_buffer(frame, 0), "input buffer");
  std::copy(samples.begin(), samples.end(), reinterpret_cast<float*>(frame->data[0]));
  graph_->fed += static_cast<std::int64_t>(samples.size());
  const int result = av_buffersrc_add_frame(graph_->source, frame);
  av_frame_unref(frame);
  check(result, "input");
}

void TempoChange::finish() {
  if (isFinished_) return;
  isFinished_ = true;
  check(av_buffersrc_add_frame(graph_->source, nullptr), "end of input");
}

std::size_t TempoChange::take(std::span<float> out) {
  std::size_t written = 0;
  while (written < out.size()) {
    auto& pending = graph_->pending;
    if (graph_->taken < pending.size()) {
      const auto n = std::min(pending.size() - graph_->taken, out.size() - written);
      std::copy_n(pending.begin() + static_cast<std::ptrdiff_t>(graph_->taken), n,
                  out.begin() + static_cast<std::ptrdiff_t>(written));
      graph_->taken += n;
      written += n;
      continue;
    }
    if (graph_->drained) break;
    const int result = av_buffersink_get_frame(graph_->sink, graph_->frame);
    if (result == AVERROR(EAGAIN)) break;
    if (result == AVERROR_EOF) {
      graph_->drained = true;
      break;
    }
    check(result, "output");
    const auto* data = reinterpret_cast<const float*>(graph_->frame->data[0]);
    pending.assign(data, data + graph_->frame->nb_samples);
    graph_->taken = 0;
    av_frame_unref(graph_->frame);
  }
  return written;
}

}  // namespace tolva::SessionReview
