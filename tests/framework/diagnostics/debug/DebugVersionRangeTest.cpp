// The versions between two typed bounds: one-digit components, the bounds' number of
// components kept, refusals logged, and the bound on the number of rows.

#include "framework/diagnostics/debug/DebugVersionRange.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/core/LogFixture.h"

namespace DebugVersionRangeTest {

using Framework::Diagnostics::DebugVersionRange;
using Versions = std::vector<std::string>;

class DebugVersionRangeTest : public LogTests::LogTest {};

TEST_F(DebugVersionRangeTest, BoundsInEitherOrderListEveryVersionHighestFirstWithTheBoundsComponents) {
    struct Case {
        const char* from;
        const char* to;
        Versions versions;
    };
    const Case cases[] = {
        {"1.2.0", "1.1.8", {"1.2.0", "1.1.9", "1.1.8"}},
        {"1.1.8", "1.2.0", {"1.2.0", "1.1.9", "1.1.8"}},
        {"1.0.2", "1.0.2", {"1.0.2"}},
        {"1.0.0", "0.9.8", {"1.0.0", "0.9.9", "0.9.8"}},  // leading zeros kept
        {"0.0.1", "0.0.0", {"0.0.1", "0.0.0"}},
        {"1.0.2.0", "1.0.1.9", {"1.0.2.0", "1.0.1.9"}},
        {"7", "5", {"7", "6", "5"}},
    };
    auto logger = InitializeWithRecorder();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
        EXPECT_EQ(DebugVersionRange::Versions(c.from, c.to), std::optional<Versions>(c.versions));
    }
    EXPECT_TRUE(logger->Messages().empty());
}

TEST_F(DebugVersionRangeTest, ABoundThatIsNoVersionOfOneDigitComponentsIsRefusedWithAWarning) {
    struct Case {
        const char* from;
        const char* to;
        const char* logged;
    };
    const Case cases[] = {
        {"1.10.2", "1.0.0", "'1.10.2'"},  // a two-digit component, not read digit by digit
        {"1.0.0", "12.0.0", "'12.0.0'"},
        {"123", "100", "'123'"},
        {"", "1.0.0", "''"},
        {"1..2", "1.0.2", "'1..2'"},
        {"1.2.", "1.2.0", "'1.2.'"},
        {"1.x.0", "1.0.0", "'1.x.0'"},
        {"-1.0", "1.0", "'-1.0'"},
        {" 1.0", "1.0", "' 1.0'"},
        {"9.9.9.9.9.9.9.9.9.9", "0.0.0.0.0.0.0.0.0.0", "'9.9.9.9.9.9.9.9.9.9'"},  // beyond a 32-bit number
        {"1.2", "1.2.0", "different numbers of components"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
        auto logger = InitializeWithRecorder();
        EXPECT_EQ(DebugVersionRange::Versions(c.from, c.to), std::nullopt);
        ASSERT_EQ(logger->entries.size(), 1u);
        EXPECT_EQ(logger->entries[0].level, Framework::LogSeverity::Warning);
        EXPECT_EQ(logger->Count(c.logged), 1) << logger->entries[0].message;
    }
}

TEST_F(DebugVersionRangeTest, AWideRangeListsTheHighestRowsAndSaysSo) {
    auto logger = InitializeWithRecorder();
    const auto versions = DebugVersionRange::Versions("0.0.0.0.0", "9.9.9.9.9");
    ASSERT_TRUE(versions.has_value());
    ASSERT_EQ(versions->size(), static_cast<std::size_t>(DebugVersionRange::MaxRows));
    EXPECT_EQ(versions->front(), "9.9.9.9.9");
    EXPECT_EQ(versions->back(), "9.9.0.0.0");
    EXPECT_EQ(logger->Count("100000 versions asked for: the highest 1000 are listed"), 1);

    const auto exact = DebugVersionRange::Versions("0.9.9.9", "0.0.0.0");
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->size(), 1000u);
    EXPECT_EQ(exact->back(), "0.0.0.0");
    EXPECT_EQ(logger->entries.size(), 1u);
}

}  // namespace DebugVersionRangeTest
