/*
 * Covers three small helpers: indexed access and flag tests on EnumerableHelper, copying a set
 * into an array, and turning editable string pairs into a dictionary. The indexed access runs one
 * table of cases over a typed list and over untyped Any elements, which must agree. The remaining
 * tests concentrate on absent input, wrong types and duplicates.
 */
#include "core/util/EnumerableHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/util/EditableStringPair.h"
#include "core/util/HashSetHelper.h"
#include "platform/base/Exception.h"

namespace EnumerableHelperTest {

using Framework::Any;
using Framework::EnumerableHelper;

struct IndexCase {
    std::int32_t index;
    int expected;
};
// With three elements, -1 is position 2 (30) and -3 is position 0 (10). Both -4 and 3 are out of
// range and give 0, the default of int.
constexpr IndexCase kIndexCases[] = {{0, 10}, {-1, 30}, {-3, 10}, {-4, 0}, {3, 0}, {1, 20}};

TEST(EnumerableHelperGetIndexed, NegativePositionsCountFromTheEnd) {
    const std::list<int> walked{10, 20, 30};  // a sequence without positions of its own
    const std::vector<Any> untyped{Any(10), Any(20), Any(30)};
    for (const IndexCase& c : kIndexCases) {
        EXPECT_EQ(EnumerableHelper::GetIndexed(walked, c.index), c.expected) << c.index;
        EXPECT_EQ(EnumerableHelper::GetIndexed<int>(untyped, c.index), c.expected) << c.index;
    }
}

// An absent element and one of the wrong type are treated differently: the first gives the
// default, the second throws. Index -3 means position 0, which holds a proper 10, yet it throws
// because "x" is met while counting.
TEST(EnumerableHelperGetIndexed, UntypedElementsMustBeOfTheType) {
    const std::vector<Any> mixed{Any(10), Any(), Any("x")};
    EXPECT_EQ(EnumerableHelper::GetIndexed<int>(mixed, 1), 0);  // absent: the default
    EXPECT_THROW(EnumerableHelper::GetIndexed<int>(mixed, 2), Base::InvalidCastException);
    // Counting for a negative position takes every element as the type too.
    EXPECT_THROW(EnumerableHelper::GetIndexed<int>(mixed, -3), Base::InvalidCastException);
}

// Six is 0b0110 and so contains the bit of Four but not that of One. One shared bit is enough; the
// flag need not be fully present.
enum class Bits : std::int32_t { None = 0, One = 1, Four = 4, Six = 6 };
// High occupies bit 63, which would be lost if the values were narrowed to 32 bits before the
// test.
enum class Wide : std::uint64_t { Low = 1, High = 1ull << 63 };
// An enum over bool is refused with an exception, even when both values are equal.
enum class Flag : bool { No = false, Yes = true };

TEST(EnumerableHelperHasFlag, AnyCommonBitCounts) {
    EXPECT_TRUE(EnumerableHelper::HasFlag(Bits::Four, Bits::Six));
    EXPECT_FALSE(EnumerableHelper::HasFlag(Bits::One, Bits::Six));
    EXPECT_FALSE(EnumerableHelper::HasFlag(Bits::None, Bits::Six));
    EXPECT_TRUE(EnumerableHelper::HasFlag(static_cast<Bits>(3), Bits::Six));  // 0b0011 and 0b0110
    EXPECT_TRUE(EnumerableHelper::HasFlag(Wide::High, static_cast<Wide>(~0ull)));
    EXPECT_THROW(EnumerableHelper::HasFlag(Flag::Yes, Flag::Yes), Base::NotImplementedException);
}

TEST(HashSetHelperToArray, CopiesTheSetOrGivesNoneForNoSet) {
    const std::unordered_set<std::string> set{"a", "b", "c"};
    const auto array = Framework::HashSetHelper::ToArray(&set);
    ASSERT_TRUE(array.has_value());
    ASSERT_EQ(array->Length(), 3u);
    // Compared as sets, because an unordered set promises no particular order for its elements.
    EXPECT_EQ(std::unordered_set<std::string>(array->begin(), array->end()), set);
    EXPECT_FALSE(Framework::HashSetHelper::ToArray(static_cast<const std::unordered_set<std::string>*>(nullptr)).has_value());
}

// Both parts are optional, so a test can tell an absent name or value from an empty one.
std::shared_ptr<Framework::EditableStringPair> Pair(std::optional<std::string> name, std::optional<std::string> value) {
    auto p = std::make_shared<Framework::EditableStringPair>();
    p->Name = std::move(name);
    p->Value = std::move(value);
    return p;
}

TEST(EditableStringPairToDictionary, AddsThePairsInOrder) {
    using Framework::EditableStringPairExtension;
    // No array at all gives an empty dictionary, not an error.
    EXPECT_EQ(EditableStringPairExtension::ToDictionary(nullptr).Count(), 0u);
    const Framework::Array<std::shared_ptr<Framework::EditableStringPair>> pairs{Pair("a", "1"), Pair("b", std::nullopt)};
    const auto dict = EditableStringPairExtension::ToDictionary(&pairs);
    ASSERT_EQ(dict.Count(), 2u);
    EXPECT_EQ(dict.At("a"), "1");
    // An absent value is allowed and stays absent under its key; only an absent name is refused,
    // as shown below.
    EXPECT_EQ(dict.At("b"), std::nullopt);

    // A repeated name throws instead of replacing the earlier value, unlike Dictionary's Set.
    const Framework::Array<std::shared_ptr<Framework::EditableStringPair>> twice{Pair("a", "1"), Pair("a", "2")};
    EXPECT_THROW(EditableStringPairExtension::ToDictionary(&twice), Base::ArgumentException);
    const Framework::Array<std::shared_ptr<Framework::EditableStringPair>> unnamed{Pair(std::nullopt, "1")};
    EXPECT_THROW(EditableStringPairExtension::ToDictionary(&unnamed), Base::ArgumentNullException);
    const Framework::Array<std::shared_ptr<Framework::EditableStringPair>> hole{nullptr};
    EXPECT_THROW(EditableStringPairExtension::ToDictionary(&hole), Base::NullReferenceException);
}

}  // namespace EnumerableHelperTest
