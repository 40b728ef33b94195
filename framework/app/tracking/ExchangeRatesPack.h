#pragma once
// The answer payload of the backend's "data-currency-rates" function: currency code ->
// units of that currency per US dollar, in the answer's order.

#include <map>
#include <optional>
#include <string>

#include "framework/data/KeyedRecordFormatter.h"

namespace Framework {

struct ExchangeRatesPack {
    std::optional<std::map<std::string, double>> Rates;

    static auto MessagePackKeys() { return Online::MessagePackObject(Online::Key("rates", &ExchangeRatesPack::Rates)); }
};

}  // namespace Framework
