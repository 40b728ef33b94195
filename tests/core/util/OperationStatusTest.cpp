#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/util/OperationStatus.h"

using Varnok::Async::OperationStatus;

namespace {

struct CodeCase {
    std::int64_t code;
    const char* outcome;  // ToString, which names the one flag that is set
};

}  // namespace

TEST(OperationStatus, NewStatusIsUnstartedAndSuccessful) {
    const OperationStatus s;
    EXPECT_EQ(s.State(), OperationStatus::RunState::NotStarted);
    EXPECT_FALSE(s.Finished());
    EXPECT_TRUE(s.Successful());
    EXPECT_FALSE(s.Failed());
    EXPECT_FALSE(s.Message().has_value());
    EXPECT_EQ(s.ToString(), "Success");
}

TEST(OperationStatus, HttpCodeSetsExactlyOneOutcome) {
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    const CodeCase cases[] = {
        {min, "ClientFailed"}, {-1, "ClientFailed"}, {0, "ClientFailed"},
        {1, "ServerFailed"}, {199, "ServerFailed"},
        {200, "Success"}, {299, "Success"},
        {300, "ServerFailed"}, {399, "ServerFailed"},
        {400, "ClientFailed"}, {499, "ClientFailed"},
        {500, "ServerFailed"}, {501, "ServerFailed"},
        {502, "ServerUnavailable"}, {503, "ServerUnavailable"},
        {504, "ServerFailed"}, {max, "ServerFailed"},
        {(std::int64_t{1} << 32) + 200, "ServerFailed"},  // the whole 64-bit code counts
    };
    for (const auto& [code, outcome] : cases) {
        OperationStatus s(false, false, false, "kept");
        s.SetHttpStatus(code);
        const std::string expected = outcome;
        EXPECT_EQ(s.ToString(), expected) << code;
        EXPECT_EQ(s.ClientFailed(), expected == "ClientFailed") << code;
        EXPECT_EQ(s.ServerFailed(), expected == "ServerFailed") << code;
        EXPECT_EQ(s.ServerUnavailable(), expected == "ServerUnavailable") << code;
        EXPECT_EQ(s.Successful(), expected == "Success") << code;
        EXPECT_EQ(s.Failed(), expected != "Success") << code;
        EXPECT_TRUE(s.Finished()) << code;
        EXPECT_EQ(s.Message(), "kept") << code;
    }
}

TEST(OperationStatus, SecondHttpCodeReplacesTheFirstOutcome) {
    OperationStatus s;
    s.SetHttpStatus(503);
    s.SetHttpStatus(200);
    EXPECT_TRUE(s.Successful());
    EXPECT_FALSE(s.ServerUnavailable());
}

TEST(OperationStatus, TextNamesClientThenUnavailableThenServerFailure) {
    EXPECT_EQ(OperationStatus(true, true, true, std::nullopt).ToString(), "ClientFailed");
    EXPECT_EQ(OperationStatus(false, true, true, std::nullopt).ToString(), "ServerUnavailable");
    EXPECT_EQ(OperationStatus(false, true, false, std::nullopt).ToString(), "ServerFailed");
}

TEST(OperationStatus, MakeOrResetResetsTheGivenStatusOrMakesOne) {
    auto given = std::make_shared<OperationStatus>(true, false, true, "boom");
    given->SetHttpStatus(404);
    const auto same = OperationStatus::MakeOrReset(given);
    EXPECT_EQ(same, given);
    EXPECT_EQ(same->State(), OperationStatus::RunState::NotStarted);
    EXPECT_FALSE(same->Failed());
    EXPECT_FALSE(same->Message().has_value());

    const auto made = OperationStatus::MakeOrReset(nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->State(), OperationStatus::RunState::NotStarted);
    EXPECT_TRUE(made->Successful());
    EXPECT_FALSE(made->Message().has_value());
}
