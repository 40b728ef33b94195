/*
 * Checks the device-name tables as plain data: their sizes, spelling, order, repeats and the
 * entries two lists share. The helpers copy a table into a vector of strings and compare entries,
 * and the Android and detection tests run their tables through them. Two sets of excused entries,
 * AndroidGiven and DetectionGiven, name the pairs that may hold one another, so a new overlap
 * between two lists fails. One test runs the manager's own duplicates check and expects the same
 * shared entries as the Android table test, so an edit of a table usually has to be matched in
 * several places here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "framework/diagnostics/quality/DevicePerformanceDetection.h"
#include "framework/diagnostics/quality/DevicesLists_Android.h"
#include "framework/diagnostics/quality/DevicesLists_IOS.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "tests/core/LogFixture.h"

namespace Framework::Diagnostics {
namespace {

using Entries = std::vector<std::string>;

// Takes a table of whatever type has begin and end, as long as its elements can construct a
// std::string, so the other helpers need to handle one type.
template <class List>
Entries ListsEntriesOf(const List& list) {
    return Entries(list.begin(), list.end());
}

// Drops one leading "#": "#pixel" gives "pixel", and an empty entry comes back as it is because
// front() must not be called on it. The result is a view into the argument and must not outlive
// it.
std::string_view ListsCompared(std::string_view entry) { return !entry.empty() && entry.front() == '#' ? entry.substr(1) : entry; }

// The pairs of entries of two different lists where one holds the other (names compared
// without a leading "#"), leaving out pairs of two entries the game's tables were given with.
std::vector<std::string> ListsContainments(const std::vector<Entries>& lists, const std::set<std::string>& given) {
    std::vector<std::string> found;
    // Starting k at i + 1 visits each pair of lists once and never compares a list with itself.
    // The sets drop repeats, so a pair of names is reported once per pair of lists.
    for (std::size_t i = 0; i < lists.size(); ++i)
        for (std::size_t k = i + 1; k < lists.size(); ++k)
            for (const std::string& a : std::set<std::string>(lists[i].begin(), lists[i].end()))
                for (const std::string& b : std::set<std::string>(lists[k].begin(), lists[k].end())) {
                    // Both entries must be excused. A new entry that overlaps an excused one is
                    // still reported.
                    if (given.contains(a) && given.contains(b)) continue;
                    const std::string_view x = ListsCompared(a), y = ListsCompared(b);
                    // Looks both ways because either name may be the longer one: "sm-g973" lies
                    // inside "sm-g9730". Equal names hold each other too, so an entry present in
                    // both lists is also found.
                    if (x.find(y) != std::string_view::npos || y.find(x) != std::string_view::npos)
                        found.push_back(a + " / " + b);
                }
    return found;
}

// The size less this number is the count of surplus copies, for example 352 - 336 = 16.
std::size_t ListsDistinct(const Entries& list) { return std::set<std::string>(list.begin(), list.end()).size(); }

// The predicate is a plain function pointer, so a lambda passed here must not capture anything.
std::size_t ListsCount(const Entries& list, bool (*pred)(const std::string&)) {
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), pred));
}

// Compares whole entries with the "#" kept, so "#pixel" does not count as "pixel".
bool ListsHas(const Entries& list, const std::string& entry) { return std::find(list.begin(), list.end(), entry) != list.end(); }

// The Android tables' entries named with their form and tiers.
const std::set<std::string> AndroidGiven = {
    "#pixel", "#xiaomi mi 8", "asus_i001de", "google pixel 3", "hd1901", "hmd global nokia 4.2", "huawei sne-lx1",
    "lex722", "mi 9", "motorola moto g (5s)", "pixel", "pixel 2", "pixel 2 xl", "pixel xl", "redmi note 9 pro",
    "samsung-sm-g928a", "sc-03l", "scv41", "sm-a260", "sm-a515f", "sm-a515u", "sm-a515u1", "sm-a515w", "sm-a5160",
    "sm-g973", "sm-g9730", "sm-g9738", "sm-g973c", "sm-g973f", "sm-g973n", "sm-g973u", "sm-g975", "sm-g975f",
    "sm-m305f", "sm-m305m", "sm-m3070", "sm-m307f", "sm-m307fn", "sm-m315f", "sm-m317f", "sm-m405f", "sm-s515dl",
    "xiaomi mi 8 lite", "xiaomi mi a2"};

// Serves twice in the detection test: as the excuse for overlaps such as "xiaomi mi 8" inside
// "xiaomi mi 8 lite", and as a list of entries that must each be in exactly one of the two lists.
const std::set<std::string> DetectionGiven = {
    "asus_z01qd", "blackshark awm-a0", "essential products ph-1", "google mediatek mtk8173 chromebook",
    "google pixel 3 xl", "huawei clt-l09", "huawei hry-lx1", "huawei ine-lx1", "huawei jkm-lx1", "k88", "lge lg-g710",
    "mi 6", "motorola moto g(7) power", "motorola moto z3", "oneplus a6000", "oppo cph1613", "ph-1", "samsung-sm-g928a",
    "sc-03k", "scv39", "sm-g920f", "sm-g920p", "sm-g925f", "sm-g9350", "sm-g935l", "sm-g935u", "sm-g970f", "sm-n950f",
    "sm-n960f", "sm-n960u", "sony g8141", "thor", "u10", "xiaomi mi 8", "xiaomi mi 8 lite", "xiaomi pocophone f1",
    "zte blade v0710", "zte t610", "zuk z1"};

// Accepts the form of a lower-cased, trimmed model name. A "#" passes at the front, where it is
// stripped first, and fails anywhere else.
bool ListsIsModelText(const std::string& e) {
    const std::string_view name = ListsCompared(e);
    // The empty test comes first because front() and back() need at least one character.
    return !name.empty() && name.front() != ' ' && name.back() != ' ' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || std::string_view(" -_().+").find(c) != std::string_view::npos;
           });
}

TEST(DevicesListsTest, TheAndroidTablesHaveTheirSizesFormBeginningsAndRepeats) {
    const struct {
        const char* name;
        Entries list;
        // All entries, and the entries left when repeats are dropped.
        std::size_t size, distinct;
        Entries begins;
        // The complete run of "#" entries in table order, not a sample.
        Entries exactOnly;
    } lists[] = {
        {"veryHighQuality", ListsEntriesOf(DevicesLists_Android::veryHighQuality), 352, 336,
         {"sc-03l", "scv41", "sm-g973f", "sm-g973n", "sm-g9730", "sm-g9738", "sm-g973c", "sm-g973u"}, {"#xiaomi mi 8"}},
        {"highQuality", ListsEntriesOf(DevicesLists_Android::highQuality), 281, 274,
         {"sm-a515f", "sm-a515u", "sm-a515u1", "sm-a515w", "sm-s515dl", "sm-a5160"}, {"#pixel"}},
        {"normalQuality", ListsEntriesOf(DevicesLists_Android::normalQuality), 988, 979,
         {"sm-m305f", "sm-m305m", "sm-m3070", "sm-m307f", "sm-m307fn", "sm-m315f", "sm-m317f", "sm-m405f", "sm-a260",
          "hmd global nokia 4.2", "motorola moto g (5s)", "lex722"},
         {}},
    };
    // Maps an entry to the indices of the lists that have it. A repeat inside one list adds
    // nothing to the set, so a size above one means different lists.
    std::map<std::string, std::set<std::size_t>> listsOf;
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        const auto& l = lists[i];
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.list.size(), l.size);
        EXPECT_EQ(ListsDistinct(l.list), l.distinct);
        // Compares as many entries as begins has, so the table must be at least that long.
        EXPECT_TRUE(std::equal(l.begins.begin(), l.begins.end(), l.list.begin()));
        Entries exactOnly;
        for (const std::string& e : l.list) {
            EXPECT_TRUE(ListsIsModelText(e)) << e;
            EXPECT_GE(e.size(), 3u) << e;
            EXPECT_LE(e.size(), 34u) << e;
            if (e.find('#') != std::string::npos) exactOnly.push_back(e);
            listsOf[e].insert(i);
        }
        EXPECT_EQ(exactOnly, l.exactOnly);
    }
    // Catches an excuse whose entry has left the tables. For a missing entry operator[] adds an
    // empty set, which fails here and is passed over by the size test below.
    for (const std::string& e : AndroidGiven) EXPECT_FALSE(listsOf[e].empty()) << e;
    // "#pixel" and "pixel" are different keys in listsOf, so this pair does not show up in inTwo.
    EXPECT_TRUE(ListsHas(lists[2].list, "pixel"));
    EXPECT_TRUE(ListsHas(lists[0].list, "mi 9") && ListsHas(lists[0].list, "sm-g975") && ListsHas(lists[2].list, "xiaomi mi 8 lite"));

    std::map<std::string, std::set<std::size_t>> inTwo;
    for (const auto& [entry, where] : listsOf)
        if (where.size() > 1) inTwo[entry] = where;
    // The numbers are positions in lists: 0 very high, 1 high, 2 normal.
    const std::map<std::string, std::set<std::size_t>> expected = {
        {"sc-03l", {0, 1}},  {"huawei sne-lx1", {1, 2}}, {"pixel 2", {1, 2}},     {"pixel 2 xl", {1, 2}},
        {"pixel xl", {1, 2}}, {"sm-m405f", {1, 2}},      {"xiaomi mi a2", {1, 2}}};
    EXPECT_EQ(inTwo, expected);
    EXPECT_EQ(ListsContainments({lists[0].list, lists[1].list, lists[2].list}, AndroidGiven), std::vector<std::string>{});
}

// Whole vectors are compared, so order and capitals count. "iphone1" lies inside "iphone10",
// "iphone11" and "iphone12", so the tier of those phones depends on which list is searched first.
TEST(DevicesListsTest, TheIOSTablesAreAsGiven) {
    EXPECT_EQ(ListsEntriesOf(DevicesLists_IOS::lowQuality),
              (Entries{"ipad1", "ipad2", "iphone1", "iphone2", "iphone3", "iphone4", "iphone5", "iPhone7,1", "iPhone7,2"}));
    EXPECT_EQ(ListsEntriesOf(DevicesLists_IOS::normalQuality), (Entries{"ipad3", "ipad4", "ipad5,1", "ipad5,2", "iPad5,3", "iPad5,4"}));
    EXPECT_EQ(ListsEntriesOf(DevicesLists_IOS::veryHighQuality),
              (Entries{"ipad7", "ipad8", "iPad11", "iphone8", "iphone9", "iphone10", "iphone11", "iphone12"}));
}

TEST(DevicesListsTest, TheDuplicatesCheckWarnsOncePerPairOfExactlyTheEntriesInTwoLists) {
    auto logger = LogTests::RecordLog();
    QualitySettingsManager::LogDuplicatesAndroid();
    // The same seven entries as in the map of the Android table test; the two change together.
    const Entries expected = {"sc-03l is present in quality lists 0 and 1",       "huawei sne-lx1 is present in quality lists 1 and 2",
                              "pixel 2 is present in quality lists 1 and 2",      "pixel 2 xl is present in quality lists 1 and 2",
                              "pixel xl is present in quality lists 1 and 2",     "sm-m405f is present in quality lists 1 and 2",
                              "xiaomi mi a2 is present in quality lists 1 and 2"};
    // Kept in the order of logging, because DuplicatesAndroid() is compared unsorted below. The
    // expected texts are compared through sorted copies, so their order here is free.
    Entries warned;
    for (const auto& entry : logger->entries)
        if (entry.level == LogSeverity::Warning) warned.push_back(entry.message);
    Entries sortedWarned = warned, sortedExpected = expected;
    std::sort(sortedWarned.begin(), sortedWarned.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(sortedWarned, sortedExpected);
    EXPECT_EQ(QualitySettingsManager::DuplicatesAndroid(), warned);
    Framework::Internal::ResetLogForTests();
}

TEST(DevicesListsTest, TheDetectionListsHaveTheirSizesFormAndNoEntryInBoth) {
    const Entries& high = DevicePerformanceDetection::highQuality();
    const Entries& normal = DevicePerformanceDetection::normalQuality();
    EXPECT_EQ(&high, &DevicePerformanceDetection::highQuality());  // built once
    // rfind from position 0 can match only at the start, so "samsung-sm-g928a" is not counted.
    const auto sm = [](const std::string& e) { return e.rfind("sm-", 0) == 0; };
    const auto shortEntry = [](const std::string& e) { return e.size() <= 4; };
    EXPECT_EQ(high.size(), 194u);
    EXPECT_EQ(ListsDistinct(high), 192u);
    EXPECT_EQ(normal.size(), 986u);
    EXPECT_EQ(ListsDistinct(normal), 977u);
    EXPECT_EQ(ListsCount(high, sm), 72u);
    EXPECT_EQ(ListsCount(normal, sm), 240u);
    EXPECT_EQ(ListsCount(normal, shortEntry), 37u);
    // The iterators are dereferenced, so the list must not be empty.
    const auto lengths = [](const Entries& list) {
        const auto [lo, hi] = std::minmax_element(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
        return std::pair(lo->size(), hi->size());
    };
    using Range = std::pair<std::size_t, std::size_t>;
    EXPECT_EQ(lengths(high), Range(5, 34));
    EXPECT_EQ(lengths(normal), Range(3, 32));
    for (const Entries* list : {&high, &normal})
        for (const std::string& e : *list) EXPECT_TRUE(ListsIsModelText(e) && e.find('#') == std::string::npos) << e;

    // Also fails on an entry present three times or more. With two as the limit, the number of
    // repeated entries equals size less distinct: 986 - 977 = 9.
    const auto twice = [](const Entries& list) {
        std::map<std::string, int> counts;
        for (const std::string& e : list) ++counts[e];
        std::set<std::string> repeated;
        for (const auto& [e, n] : counts) {
            EXPECT_LE(n, 2) << e;
            if (n == 2) repeated.insert(e);
        }
        return repeated;
    };
    EXPECT_EQ(twice(high), (std::set<std::string>{"sc-03k", "scv39"}));
    const std::set<std::string> normalTwice = twice(normal);
    EXPECT_EQ(normalTwice.size(), 9u);
    for (const char* e : {"sm-g920p", "sm-g925f", "samsung-sm-g928a"}) EXPECT_TRUE(normalTwice.contains(e)) << e;

    // The temporary Entries lives until the end of the full expression, so its iterator stays
    // valid during the comparison.
    EXPECT_TRUE(std::equal(high.begin(), high.begin() + 4, Entries{"sm-n960u", "sm-n960f", "sm-n950f", "sm-g970f"}.begin()));
    EXPECT_TRUE(std::equal(high.end() - 3, high.end(), Entries{"sm-g935l", "sm-g9350", "sm-g935u"}.begin()));
    EXPECT_TRUE(std::equal(normal.begin(), normal.begin() + 3, Entries{"huawei ine-lx1", "huawei jkm-lx1", "huawei hry-lx1"}.begin()));
    EXPECT_TRUE(std::equal(normal.end() - 3, normal.end(), Entries{"zte blade v0710", "zte t610", "zuk z1"}.begin()));
    // Unequal booleans mean one list has the entry and the other does not; in both or in neither
    // fails.
    for (const std::string& e : DetectionGiven) EXPECT_NE(ListsHas(high, e), ListsHas(normal, e)) << e;  // in exactly one
    EXPECT_EQ(ListsContainments({high, normal}, DetectionGiven), std::vector<std::string>{});
}

}  // namespace
}  // namespace Framework::Diagnostics
