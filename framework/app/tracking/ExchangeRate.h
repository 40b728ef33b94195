#pragma once
// The exchange-rate table purchases are converted with: currency code (three upper-case
// letters, compared exactly) -> units of that currency worth one US dollar. A save object
// of the local storage "Currency" (file "Currency.dat", not cloud-saved). Until a table has
// been stored the built-in table of 170 currencies serves (Load gives a new copy of it each
// time, unstored); an update merges its rates into the stored table, or into the built-in
// one the first time, and stores the result. Codes are never removed. Main thread only.
//
//   ExchangeRate::UpdateRates({{"EUR", 0.9}});
//   const double perDollar = ExchangeRate::Load()->Rates()->At("EUR");

#include <map>
#include <memory>
#include <string>

#include "core/util/Dictionary.h"
#include "framework/data/TypeInstance.h"
#include "framework/save/SaveObject.h"

namespace Framework {

class ExchangeRate : public Save::SaveObject {
public:
    using RateTable = Dictionary<std::string, double>;
    static constexpr const char* StorageName = "Currency";
    static constexpr const char* FileName = "Currency.dat";
    static constexpr const char* LogId = "Revenue";

    ExchangeRate() = default;

    // Never null once loaded (an object stored without a table reads as an empty one).
    std::shared_ptr<RateTable> Rates() { return GetProperty<std::shared_ptr<RateTable>>("Rates"); }
    void SetRates(std::shared_ptr<RateTable> value) { SetProperty("Rates", std::move(value)); }

    // The stored table; else a new object holding the built-in table. A stored object of
    // another kind counts as no table (logged).
    static std::shared_ptr<ExchangeRate> Load();
    // Merges the rates, in order, into Load()'s table and stores it (asynchronously). Only
    // finite rates above 0 are taken; others are logged and skipped.
    static void UpdateRates(const std::map<std::string, double>& newRates);
    // The storage "Currency" exists and holds at least one object.
    static bool IsAvailable();
    // The built-in table, in its order.
    static const RateTable& DefaultRates();

    static void Reflect(TypeBuilder<ExchangeRate>& t);

private:
    void Save();
};

// Registers the analytics types (the exchange-rate table) with the type registry; once.
void RegisterTrackingModule();

}  // namespace Framework

CELLBLOCK_EXTERN_TYPE(::Framework::ExchangeRate)
