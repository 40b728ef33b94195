#include "core/util/ObservableDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Exception.h"

namespace ObservableDictionaryTest {

using Framework::Any;
using Framework::Collections::IKeyValuePairEventArgs;
using Framework::Collections::NotifyCollectionChangedAction;
using Framework::Collections::NotifyCollectionChangedEventArgs;
using Framework::Collections::ObservableDictionary;
using Action = NotifyCollectionChangedAction;
using Entry = std::pair<std::string, std::string>;

// The single item of a report's list read through the untyped record interface, as the
// save system reads it: nullopt for an absent list or item.
std::optional<Entry> Single(const NotifyCollectionChangedEventArgs::ItemList& items) {
    if (!items) return std::nullopt;
    EXPECT_EQ(items->size(), 1u);
    const auto* record = items->front().TryGet<IKeyValuePairEventArgs>();
    if (!record) return std::nullopt;
    return Entry(record->Key().As<std::string>(), record->Value().As<std::string>());
}

struct Report {
    Action action;
    bool hasNewItems;
    std::optional<Entry> added;
    bool hasOldItems;
    std::optional<Entry> old;
};

class ObservableDictionaryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        map.CollectionChanged().Add([this](const Any&, const NotifyCollectionChangedEventArgs& e) {
            EXPECT_EQ(e.NewStartingIndex(), 0);
            EXPECT_EQ(e.OldStartingIndex(), 0);
            reports.push_back({e.Action(), e.NewItems() != nullptr, Single(e.NewItems()), e.OldItems() != nullptr,
                               Single(e.OldItems())});
        });
    }
    void ExpectOnly(const Report& want) {
        ASSERT_EQ(reports.size(), 1u);
        const Report& r = reports[0];
        EXPECT_EQ(r.action, want.action);
        EXPECT_EQ(r.hasNewItems, want.hasNewItems);
        EXPECT_EQ(r.added, want.added);
        EXPECT_EQ(r.hasOldItems, want.hasOldItems);
        EXPECT_EQ(r.old, want.old);
        reports.clear();
    }

    ObservableDictionary<std::string, std::string> map;
    std::vector<Report> reports;
};

TEST_F(ObservableDictionaryFixture, WritesReportAddThenReplaceWithTheOldValue) {
    map.Set("k", "v");
    ExpectOnly({Action::Add, true, Entry("k", "v"), true, std::nullopt});
    map.Set("k", "w");
    ExpectOnly({Action::Replace, true, Entry("k", "w"), true, Entry("k", "v")});
    EXPECT_EQ(map["k"], "w");
}

TEST_F(ObservableDictionaryFixture, RemoveReportsTheRemovedEntry) {
    map.Add("k", "v");
    reports.clear();
    EXPECT_FALSE(map.Remove("missing"));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(map.Remove("k"));
    ExpectOnly({Action::Remove, true, std::nullopt, true, Entry("k", "v")});
    EXPECT_FALSE(map.ContainsKey("k"));
}

TEST_F(ObservableDictionaryFixture, ClearReportsReset) {
    map.Add("a", "1");
    map.Add("b", "2");
    reports.clear();
    map.Clear();
    ExpectOnly({Action::Reset, false, std::nullopt, false, std::nullopt});
    EXPECT_EQ(map.Count(), 0);
}

TEST_F(ObservableDictionaryFixture, AddOfAPresentKeyFailsBeforeReporting) {
    map.Add("k", "v");
    reports.clear();
    EXPECT_THROW(map.Add("k", "w"), Base::ArgumentException);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(map["k"], "v");
}

TEST_F(ObservableDictionaryFixture, RemoveOfAPairNeedsTheSameValue) {
    map.Add("k", "v");
    reports.clear();
    EXPECT_FALSE(map.Remove(Entry("k", "other")));
    EXPECT_TRUE(map.ContainsKey("k"));
    EXPECT_TRUE(map.Contains(Entry("k", "v")));
    EXPECT_TRUE(map.Remove(Entry("k", "v")));
    EXPECT_EQ(reports.size(), 1u);
}

TEST(ObservableDictionaryRecords, ARecordKeptPastItsReportReadsTheDefaults) {
    ObservableDictionary<std::string, std::string> map;
    std::vector<Any> kept;
    std::vector<std::string> keysSeen;
    map.CollectionChanged().Add([&](const Any&, const NotifyCollectionChangedEventArgs& e) {
        kept.push_back(e.NewItems()->front());
        keysSeen.push_back(kept.back().TryGet<IKeyValuePairEventArgs>()->Key().As<std::string>());
    });
    map.Add("k", "v");
    EXPECT_EQ(keysSeen, std::vector<std::string>{"k"});
    const auto* record = kept[0].TryGet<IKeyValuePairEventArgs>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Key().As<std::string>(), "");
    EXPECT_EQ(record->Value().As<std::string>(), "");
    // Later reports hand out the same records again (two in turn).
    map.Add("j", "w");
    map.Add("i", "u");
    EXPECT_FALSE(kept[1].ReferenceEquals(kept[0]));
    EXPECT_TRUE(kept[2].ReferenceEquals(kept[0]));
}

TEST(ObservableDictionaryRecords, RecordsGoBackWhenAHandlerThrows) {
    ObservableDictionary<int, bool> map;
    std::vector<Any> seen;
    map.CollectionChanged().Add([&](const Any&, const NotifyCollectionChangedEventArgs& e) {
        seen.push_back(e.NewItems()->front());
        throw Base::InvalidOperationException("handler");
    });
    EXPECT_THROW(map.Set(1, true), Base::InvalidOperationException);
    EXPECT_TRUE(map[1]);
    EXPECT_THROW(map.Set(2, true), Base::InvalidOperationException);
    EXPECT_THROW(map.Set(3, true), Base::InvalidOperationException);
    // The two records of the pool serve in turn: none was lost to the failures.
    EXPECT_TRUE(seen[2].ReferenceEquals(seen[0]));
}

TEST(ObservableDictionaryViews, KeysAndValuesAreLiveAndEnumerationRefusesChanges) {
    ObservableDictionary<std::string, int> map;
    auto keys = map.Keys();
    auto values = map.Values();
    map.Add("a", 1);
    map.Add("b", 2);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(std::vector<int>(values.begin(), values.end()), (std::vector<int>{1, 2}));
    EXPECT_THROW(
        {
            for (const auto& entry : map) map.Set(entry.first + "x", 0);
        },
        Base::InvalidOperationException);
}

TEST(ObservableDictionaryUntyped, KeysAndValuesOfAnotherTypeFailToCast) {
    ObservableDictionary<std::string, int> map;
    map.UntypedAdd(Any("a"), Any(1));
    EXPECT_EQ(map.UntypedGet(Any("a")).As<int>(), 1);
    EXPECT_TRUE(map.UntypedContains(Any("a")));
    EXPECT_THROW(map.UntypedAdd(Any(3), Any(1)), Base::InvalidCastException);
    EXPECT_THROW(map.UntypedSet(Any("a"), Any("one")), Base::InvalidCastException);
    EXPECT_THROW(map.UntypedGet(Any("none")), Base::KeyNotFoundException);
    Framework::Array<Any> target(1);
    EXPECT_THROW(map.UntypedCopyTo(target, 0), Base::NotImplementedException);
    EXPECT_FALSE(target[0].HasValue());
}

TEST(ObservableDictionaryConstruction, CopiesADictionaryInItsOrder) {
    const Framework::Dictionary<std::string, int> source{{"b", 2}, {"a", 1}};
    ObservableDictionary<std::string, int> map(&source);
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map.begin()->first, "b");
    ObservableDictionary<std::string, int> none(nullptr);
    EXPECT_EQ(none.Count(), 0);
}

}  // namespace ObservableDictionaryTest
