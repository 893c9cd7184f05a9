#include "Conditioning/ResampleStage.hpp"

namespace tolva::Conditioning {

ResampleStage::ResampleStage(double sourceRate) : resampler_(sourceRate, 16000.0) {}

}  // namespace tolva::Conditioning
