#include "TolvaCore/Date.hpp"

namespace tolva::TolvaCore {

Date Date::now() {
  using namespace std::chrono;
  const auto since = duration_cast<duration<double>>(system_clock::now().time_since_epoch());
  return fromUnixSeconds(since.count());
}

}  // namespace tolva::TolvaCore
