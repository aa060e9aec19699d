// BalanceRecordJson: a balance record as JSON, the form in which one run's data reaches the merge tool
// (harvest --report-data, read by harvest-balance). Reading checks every field, so a damaged or foreign
// file is refused with a message naming the field instead of drawing nonsense.
#pragma once

#include "App/Report/BalanceRecord.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace HarvestReport {

/// A data file that is not a balance record; the message names the field and the problem.
class BalanceDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The record as one JSON object (samples as rows of numbers in the order of "sampleColumns").
nlohmann::json ToJson(const BalanceRecord& record);

/// The record read back; throws BalanceDataError on a missing, mistyped or non-finite field.
BalanceRecord FromJson(const nlohmann::json& data);

} // namespace HarvestReport
