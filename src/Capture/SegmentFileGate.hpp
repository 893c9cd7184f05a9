#pragma once

namespace tolva::Capture {

// A say over whether a new segment file may be made. The writer keeps the
// gate it is given; refusals in practice come from the file system failing
// to create a file.
class SegmentFileGate {
 public:
  virtual ~SegmentFileGate() = default;
  virtual bool allowsNewSegmentFile() const = 0;
};

// The gate the recorders pass: the file system decides.
class SystemFileGate final : public SegmentFileGate {
 public:
  bool allowsNewSegmentFile() const override { return true; }
};

}  // namespace tolva::Capture
