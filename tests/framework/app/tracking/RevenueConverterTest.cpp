// Purchases in US dollars: the built-in table, unsupported codes, updates merged into the
// stored table (by hand and from the stand-in backend's "data-currency-rates" on
// 127.0.0.1), rejected rates, and a foreign object in the "Currency" storage.

#include "framework/app/tracking/RevenueConverter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/TrackingManager.h"
#include "framework/app/tracking/ExchangeRate.h"
#include "framework/online/CloudFunctionService.h"
#include "platform/backend/IdentityRoutes.h"
#include "tests/framework/online/StandInServiceTest.h"
#include "tests/framework/save/MemoryStorage.h"

namespace {

using namespace Framework;

// Each test starts with an empty in-memory rate storage and a cleared event list, so the built-in
// table applies until something is stored. The recording logger is not cleared during a test, so
// its counts add up from call to call.
class RevenueConverterTest : public OnlineTests::StandInServiceTest {
protected:
    void SetUp() override {
        StandInServiceTest::SetUp();
        logger = InitializeWithRecorder();
        RegisterTrackingModule();
        Save::SaveManager::Instance().RemoveStorage(ExchangeRate::StorageName);
        // The save manager takes ownership through the unique_ptr; the member is a borrowed
        // pointer, good until TearDown removes the storage.
        storage = static_cast<SaveTests::MemoryStorage*>(Save::SaveManager::Instance().AddLocalStorage(
            std::make_unique<SaveTests::MemoryStorage>(ExchangeRate::StorageName, TypeOf<ExchangeRate>())));
        TrackingManager::Instance()->Clear();
    }
    void TearDown() override {
        Save::SaveManager::Instance().RemoveStorage(ExchangeRate::StorageName);
        StandInServiceTest::TearDown();
    }
    // Loads the table anew at each call, so a test sees what is stored now rather than a table it
    // fetched earlier.
    static double Rate(const std::string& code) { return ExchangeRate::Load()->Rates()->At(code); }

    std::shared_ptr<LogTests::RecordingLogger> logger;
    SaveTests::MemoryStorage* storage = nullptr;
};

TEST_F(RevenueConverterTest, TheBuiltInTableConvertsAndUnknownCodesComeBackUnchanged) {
    EXPECT_FALSE(RevenueConverter::IsAvailable());
    EXPECT_EQ(ExchangeRate::DefaultRates().Count(), 170);
    // double{0.856905f} is the nearest float widened to double, which differs from the double
    // 0.856905. The exact comparison below passes because the table holds the widened value; a
    // plain literal would fail.
    const std::vector<std::pair<std::string, double>> telling{
        {"USD", 1}, {"BMD", 1}, {"BSD", 1}, {"CUC", 1}, {"PAB", 1}, {"BBD", 2}, {"STN", 21},
        {"EUR", double{0.856905f}}, {"GBP", double{0.755261f}}, {"FKP", double{0.755261f}}, {"SHP", double{0.755261f}},
        {"JPY", double{109.68831f}}, {"XAF", double{562.0926f}}, {"XOF", double{562.0926f}}, {"VEF", 79900},
        {"BTC", double{0.00016069972f}}, {"XAU", double{0.00079498f}}, {"ZWL", 322.355011},
    };
    for (const auto& [code, rate] : telling) EXPECT_EQ(Rate(code), rate) << code;

    struct Case {
        std::optional<std::string> code;
        double amount;
        double expected;
        bool unsupported;
    };
    // Rates are units per dollar, so the amount is divided: 219.37662 / 109.68831 = 2. Codes match
    // by exact case, so "eur" is as unknown as "XYZ", and the amount comes back as it went in.
    const std::vector<Case> cases{
        {"EUR", 0.856905, 1, false}, {"USD", 4.99, 4.99, false}, {"JPY", 219.37662, 2, false},
        {"XYZ", 10, 10, true},       {"eur", 5, 5, true},        {std::nullopt, 3, 3, true},
    };
    for (const Case& c : cases) {
        // Without this, the event of an earlier unsupported code would still be listed and the
        // size check of 1 would fail.
        TrackingManager::Instance()->Clear();
        EXPECT_NEAR(RevenueConverter::ConvertToUSD(c.code, c.amount), c.expected, 1e-6) << c.code.value_or("null");
        const auto& events = TrackingManager::Instance()->Events();
        if (!c.unsupported) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        // A null code is reported as the empty string in both the log and the event. The codes
        // give different texts, so the count is 1 although the log is kept across cases.
        EXPECT_EQ(logger->Count("Unsupported currency: '" + c.code.value_or("") + "'"), 1);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Name, "UnsupportedCurrency");
        EXPECT_EQ(events[0].Properties, (TrackingManager::Properties{{"CurrencyCode", c.code.value_or("")}}));
    }
    EXPECT_FALSE(RevenueConverter::IsAvailable());
}

TEST_F(RevenueConverterTest, AnUpdateIsMergedIntoTheDefaultsAndBadRatesAreSkipped) {
    // EUR replaces a default and NEW adds a code, so 170 + 1 = 171. The other four are refused one
    // by one: a rate must be finite and above zero.
    ExchangeRate::UpdateRates({{"EUR", 0.9},
                               {"NEW", 2},
                               {"ZER", 0},
                               {"NEG", -1},
                               {"INF", std::numeric_limits<double>::infinity()},
                               {"NAN", std::numeric_limits<double>::quiet_NaN()}});
    EXPECT_TRUE(RevenueConverter::IsAvailable());
    EXPECT_EQ(ExchangeRate::Load()->Rates()->Count(), 171);
    EXPECT_EQ(Rate("EUR"), 0.9);
    EXPECT_EQ(Rate("GBP"), double{0.755261f});
    EXPECT_EQ(logger->Count("Rejected exchange rate"), 4);
    for (const char* code : {"ZER", "NEG", "INF", "NAN"}) EXPECT_FALSE(ExchangeRate::Load()->Rates()->Find(code)) << code;
    // 0.9 is stored as a double with no float step, so a much tighter tolerance holds here.
    EXPECT_NEAR(RevenueConverter::ConvertToUSD("EUR", 0.9), 1, 1e-12);

    // A later update merges into the stored table.
    ExchangeRate::UpdateRates({{"NEW", 4}});
    EXPECT_EQ(Rate("NEW"), 4);
    // Merging into the defaults instead would have put EUR back to 0.856905.
    EXPECT_EQ(Rate("EUR"), 0.9);
}

TEST_F(RevenueConverterTest, TheBackendsRatesAreMergedAndAFailedCallChangesNothing) {
    online->AddComponent<Online::CloudFunctionService>();
    // No answer is set on the backend yet, so this first call ends without rates. The wait is for
    // a log line that is written after a failure too.
    RevenueConverter::ScheduleUpdate();
    RunUntil([&] { return logger->Count("RevenueConverter init finished with status") == 1; });
    EXPECT_FALSE(RevenueConverter::IsAvailable());

    const nlohmann::json answer = {{"status", 200}, {"data", {{"rates", {{"EUR", 0.8}, {"AUD", 1.5}}}}}};
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(answer);
    // The reply is binary MessagePack; std::string carries its length, so zero bytes inside do not
    // cut it short.
    Backend::SetFunctionAnswer(backend.store(), "prod-data-currency-rates", std::string(bytes.begin(), bytes.end()));
    RevenueConverter::UpdateRates();
    RunUntil([&] { return logger->Count("RevenueConverter init finished with status") == 2; });
    EXPECT_EQ(backend.Requests().back().path, "/prod-data-currency-rates");
    EXPECT_TRUE(RevenueConverter::IsAvailable());
    EXPECT_EQ(Rate("EUR"), 0.8);
    EXPECT_EQ(Rate("AUD"), 1.5);
    // EUR and AUD are both among the defaults, so the merge adds no code.
    EXPECT_EQ(ExchangeRate::Load()->Rates()->Count(), 170);
}

// The backend answers from the data folder's files, as cellblock-backend does.
class RevenueConverterFromDataTest : public RevenueConverterTest {
protected:
    void AddFirstRoutes() override { AddDataFolderFunctions(); }
};

TEST_F(RevenueConverterFromDataTest, TheBackendsDataFileUpdatesTheStoredRates) {
    const nlohmann::json rates =
        nlohmann::json::parse(std::ifstream(DataFolder() / "backend" / "data-currency-rates.json"))["data"]["rates"];
    // The const operator[] used further down is undefined for a missing key, so the test stops
    // here if EUR is absent.
    ASSERT_TRUE(rates.contains("EUR"));
    online->AddComponent<Online::CloudFunctionService>();
    RevenueConverter::ScheduleUpdate();
    RunUntil([&] { return logger->Count("RevenueConverter init finished with status: True") == 1; });
    EXPECT_TRUE(RevenueConverter::IsAvailable());
    for (const auto& [code, rate] : rates.items()) EXPECT_EQ(Rate(code), rate.get<double>()) << code;
    EXPECT_NEAR(RevenueConverter::ConvertToUSD("EUR", rates["EUR"].get<double>() * 10), 10, 1e-9);
}

TEST_F(RevenueConverterTest, AForeignObjectInTheStorageCountsAsNoTable) {
    // IsAvailable goes by something being stored, whatever its type, so it is true here, while the
    // conversion falls back to the built-in rate: 0.856905 / 0.856905 is about 1.
    storage->PushData(Any(std::string("not a table")));
    EXPECT_TRUE(RevenueConverter::IsAvailable());
    EXPECT_NEAR(RevenueConverter::ConvertToUSD("EUR", 0.856905), 1, 1e-6);
    EXPECT_EQ(logger->Count("holds no exchange-rate table"), 1);
}

}  // namespace
