#pragma once
#include "Records/SqlValue.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::Records {

// One fetched row, copied out of the statement so that reading it never
// holds a statement open. Columns are found by name. The readers are strict:
// a missing column, NULL where a value is required, another storage class or
// a blob that is no 16-byte identifier is RecordsError::unreadableRecord.
class Row {
 public:
  Row(std::shared_ptr<const std::vector<std::string>> names, std::vector<SqlValue> values)
      : names_(std::move(names)), values_(std::move(values)) {}

  const SqlValue& value(std::string_view column) const;
  const SqlValue& value(std::size_t index) const;
  std::size_t size() const { return values_.size(); }

  bool isNull(std::string_view column) const;
  std::int64_t integer(std::string_view column) const;
  // A REAL column; an INTEGER stored in it reads as its value.
  double real(std::string_view column) const;
  std::optional<double> optionalReal(std::string_view column) const;
  std::string text(std::string_view column) const;
  const Bytes& blob(std::string_view column) const;
  std::optional<Bytes> optionalBlob(std::string_view column) const;
  TolvaCore::Uuid uuid(std::string_view column) const;
  std::optional<TolvaCore::Uuid> optionalUuid(std::string_view column) const;
  TolvaCore::Date date(std::string_view column) const { return TolvaCore::Date{real(column)}; }
  std::optional<TolvaCore::Date> optionalDate(std::string_view column) const;

 private:
  std::shared_ptr<const std::vector<std::string>> names_;
  std::vector<SqlValue> values_;
};

}  // namespace tolva::Records
