#pragma once
// Prices in any currency converted to US dollars with the exchange-rate table
// (ExchangeRate), and the update of that table from the backend's "data-currency-rates"
// function. A code that is not in the table (codes are case-sensitive) and is not "USD" is
// logged as an error and reported as the analytics event "UnsupportedCurrency"; the amount
// then comes back unchanged. Main thread only.
//
//   const double usd = RevenueConverter::ConvertToUSD("EUR", 4.99);

#include <optional>
#include <string>

namespace Framework {

class RevenueConverter {
public:
    static constexpr const char* FunctionName = "data-currency-rates";

    // amount divided by the code's rate; the amount itself for "USD" without a rate and for
    // an unsupported (or absent) code.
    static double ConvertToUSD(const std::optional<std::string>& currencyCode, double amount);
    // Whether a table is stored.
    static bool IsAvailable();
    // UpdateRates when the cloud-function service is available; otherwise nothing.
    static void ScheduleUpdate();
    // Asks the backend for fresh rates and merges them into the table when the answer
    // carries some; logs "RevenueConverter init finished with status: <success>".
    static void UpdateRates();
};

}  // namespace Framework
