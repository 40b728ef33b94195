/*
 * Keeps the currency rates in a local storage and registers their type for saving. Load is the one
 * way to a table: it takes the stored object or builds a fresh one from the built-in rates.
 * UpdateRates starts from that result, merges the accepted rates and saves, so the first update
 * also stores the built-in ones. The save module has to be registered before the storage is used.
 */
#include "framework/app/tracking/ExchangeRate.h"

#include <cmath>
#include <mutex>

#include "core/Log.h"
#include "framework/data/DataModule.h"
#include "framework/save/FileStorageFactory.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveModule.h"

namespace Framework {

namespace {

Save::LocalStorage* ExchangeRateStorage() {
    return Save::SaveManager::Instance().GetStorage(std::string(ExchangeRate::StorageName));
}

std::shared_ptr<ExchangeRate> ExchangeRateWithDefaults() {
    auto rate = std::make_shared<ExchangeRate>();
    rate->SetRates(std::make_shared<ExchangeRate::RateTable>(ExchangeRate::DefaultRates()));
    return rate;
}

}  // namespace

std::shared_ptr<ExchangeRate> ExchangeRate::Load() {
    if (Save::LocalStorage* storage = ExchangeRateStorage()) {
        const std::vector<Any> data = storage->GetData();
        if (!data.empty()) {
            // Only the first object of the storage is looked at.
            if (data.front().Is<ExchangeRate>()) {
                std::shared_ptr<ExchangeRate> stored = data.front().AsShared<ExchangeRate>();
                // An object without a table gets an empty one, not the built-in rates, so lookups
                // in it find no currency.
                if (!stored->Rates()) stored->SetRates(std::make_shared<RateTable>());
                return stored;
            }
            Log::ErrorCategory(LogId, "The storage {0} holds no exchange-rate table: the built-in rates are used",
                               StorageName);
        }
    }
    return ExchangeRateWithDefaults();
}

bool ExchangeRate::IsAvailable() {
    Save::LocalStorage* storage = ExchangeRateStorage();
    return storage != nullptr && !storage->GetData().empty();
}

void ExchangeRate::UpdateRates(const std::map<std::string, double>& newRates) {
    std::shared_ptr<ExchangeRate> rate = Load();
    std::shared_ptr<RateTable> table = rate->Rates();
    for (const auto& [code, value] : newRates) {
        // The finite check is needed besides the comparison, since NaN <= 0 is false. Given
        // {"EUR": 0.9, "USD": 0}, EUR is set and USD keeps its previous rate.
        if (!std::isfinite(value) || value <= 0) {
            Log::ErrorCategory(LogId, "Rejected exchange rate {0} for '{1}'", value, code);
            continue;
        }
        table->Set(code, value);
    }
    rate->SetRates(table);
    // Runs even when every rate was rejected.
    rate->Save();
}

void ExchangeRate::Save() { SaveLocally<ExchangeRate>(true, StorageName); }

void ExchangeRate::Reflect(TypeBuilder<ExchangeRate>& t) {
    t.Name("Framework", "ExchangeRate").Base<Save::SaveObject>().Constructor<>();
    t.TypeAttribute(Save::DeclareStorage<ExchangeRate>(StorageName, FileName, Save::SaveFrequency::Frame, 0, false));
    // The name must match the "Rates" string the accessors pass to GetProperty and SetProperty.
    t.Property("Rates", &ExchangeRate::Rates, &ExchangeRate::SetRates);
}

void RegisterTrackingModule() {
    static std::once_flag once;
    std::call_once(once, [] {
        Save::RegisterSaveModule();
        Module& module = TypeRegistry::Instance().AddModule("Calder-Framework-Tracking");
        AddType<ExchangeRate>(module);
    });
}

}  // namespace Framework

CELLBLOCK_INSTANTIATE_TYPE(::Framework::ExchangeRate)
