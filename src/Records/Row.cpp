#include "Records/Row.hpp"

#include "Records/RecordsError.hpp"

namespace tolva::Records {

namespace {

template <class T>
const T& as(const SqlValue& value) {
  if (const auto* held = std::get_if<T>(&value)) return *held;
  throw RecordsError::unreadableRecord();
}

}  // namespace

const SqlValue& Row::value(std::string_view column) const {
  for (std::size_t i = 0; i < names_->size(); ++i)
    if ((*names_)[i] == column) return values_[i];
  throw RecordsError::unreadableRecord();
}

const SqlValue& Row::value(std::size_t index) const {
  if (index >= values_.size()) throw RecordsError::unreadableRecord();
  return values_[index];
}

bool Row::isNull(std::string_view column) const {
  return std::holds_alternative<std::monostate>(value(column));
}

std::int64_t Row::integer(std::string_view column) const { return as<std::int64_t>(value(column)); }

double Row::real(std::string_view column) const {
  const auto& held = value(column);
  if (const auto* number = std::get_if<std::int64_t>(&held)) return static_cast<double>(*number);
  return as<double>(held);
}

std::optional<double> Row::optionalReal(std::string_view column) const {
  if (isNull(column)) return std::nullopt;
  return real(column);
}

std::string Row::text(std::string_view column) const { return as<std::string>(value(column)); }

const Bytes& Row::blob(std::string_view column) const { return as<Bytes>(value(column)); }

std::optional<Bytes> Row::optionalBlob(std::string_view column) const {
  if (isNull(column)) return std::nullopt;
  return blob(column);
}

TolvaCore::Uuid Row::uuid(std::string_view column) const {
  const auto& bytes = blob(column);
  if (auto id = TolvaCore::Uuid::fromBytes(bytes.data(), bytes.size())) return *id;
  throw RecordsError::unreadableRecord();
}

std::optional<TolvaCore::Uuid> Row::optionalUuid(std::string_view column) const {
  if (isNull(column)) return std::nullopt;
  return uuid(column);
}

std::optional<TolvaCore::Date> Row::optionalDate(std::string_view column) const {
  if (auto seconds = optionalReal(column)) return TolvaCore::Date{*seconds};
  return std::nullopt;
}

}  // namespace tolva::Records
