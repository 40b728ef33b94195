/*
 * Divides amounts by the rates that ExchangeRate holds and refreshes those rates through a cloud
 * function. No state is kept here: a conversion reads the table ExchangeRate loads at that moment,
 * and the update's callback writes back to ExchangeRate.
 */
#include "framework/app/tracking/RevenueConverter.h"

#include "core/Log.h"
#include "framework/app/TrackingManager.h"
#include "framework/app/tracking/ExchangeRate.h"
#include "framework/app/tracking/ExchangeRatesPack.h"
#include "framework/data/ServiceResponse.h"
#include "framework/online/CloudFunctionService.h"
#include "framework/online/DummyResult.h"

namespace Framework {

double RevenueConverter::ConvertToUSD(const std::optional<std::string>& currencyCode, double amount) {
    if (currencyCode) {
        const std::shared_ptr<ExchangeRate::RateTable> table = ExchangeRate::Load()->Rates();
        // Rates are units per dollar, hence the division: at a rate of 0.5 an amount of 4 gives 8.
        // The lookup comes before the USD check, so a stored rate for USD takes precedence.
        if (const double* rate = table->Find(*currencyCode)) return amount / *rate;
        if (*currencyCode == "USD") return amount;
    }
    const std::string code = currencyCode.value_or("");
    Log::Error("Unsupported currency: '" + code + "'");
    TrackingManager::Instance()->LogEvent("UnsupportedCurrency", {"CurrencyCode", code});
    return amount;
}

bool RevenueConverter::IsAvailable() { return ExchangeRate::IsAvailable(); }

void RevenueConverter::ScheduleUpdate() {
    if (Online::CloudFunctionService::Available()) UpdateRates();
}

void RevenueConverter::UpdateRates() {
    using Answer = Online::ServiceResponse<ExchangeRatesPack>;
    Online::CloudFunctionService::CallCore<std::optional<Online::DummyResult>, Answer>(
        FunctionName, std::nullopt, [](Online::OperationResult<Answer>& result) {
            Log::TraceCategory(ExchangeRate::LogId, "RevenueConverter init finished with status: {0}", result.Successful());
            // A failed call, an answer without data or one without rates leaves the table as it
            // was.
            if (result.Successful() && result.Data && result.Data->Data.Rates) ExchangeRate::UpdateRates(*result.Data->Data.Rates);
        });
}

}  // namespace Framework
