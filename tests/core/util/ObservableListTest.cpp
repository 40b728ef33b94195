#include "core/util/ObservableList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Exception.h"

namespace ObservableListTest {

using Framework::Any;
using Framework::Collections::INotifyCollectionChanged;
using Framework::Collections::NotifyCollectionChangedAction;
using Framework::Collections::NotifyCollectionChangedEventArgs;
using Framework::Collections::ObservableList;
using Action = NotifyCollectionChangedAction;

// One report as a subscriber sees it; an absent list is nullopt, an absent item "<absent>".
struct Report {
    Action action;
    std::optional<std::vector<std::string>> newItems;
    std::int32_t newIndex;
    std::optional<std::vector<std::string>> oldItems;
    std::int32_t oldIndex;
};

std::optional<std::vector<std::string>> Texts(const NotifyCollectionChangedEventArgs::ItemList& items) {
    if (!items) return std::nullopt;
    std::vector<std::string> out;
    for (const Any& item : *items) out.push_back(item.HasValue() ? item.As<std::string>() : "<absent>");
    return out;
}

// A list of texts a, b, c with one subscriber that records every report and the list's
// content when it ran.
class ObservableListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        list.Add("a");
        list.Add("b");
        list.Add("c");
        list.CollectionChanged().Add([this](const Any& sender, const NotifyCollectionChangedEventArgs& e) {
            EXPECT_EQ(sender.TryGet<ObservableList<std::string>>(), &list);
            reports.push_back({e.Action(), Texts(e.NewItems()), e.NewStartingIndex(), Texts(e.OldItems()),
                               e.OldStartingIndex()});
            seenCounts.push_back(list.Count());
        });
    }
    std::vector<std::string> Content() const { return std::vector<std::string>(list.begin(), list.end()); }

    ObservableList<std::string> list;
    std::vector<Report> reports;
    std::vector<std::int32_t> seenCounts;
};

struct ChangeCase {
    const char* name;
    std::function<void(ObservableList<std::string>&)> change;
    std::vector<std::string> after;
    Report report;
};

using V = std::vector<std::string>;
const ChangeCase kChanges[] = {
    {"AddReportsTheNewPosition", [](auto& l) { l.Add("x"); }, {"a", "b", "c", "x"}, {Action::Add, V{"x"}, 3, {}, 0}},
    {"InsertReportsItsIndex", [](auto& l) { l.Insert(2, "x"); }, {"a", "b", "x", "c"}, {Action::Add, V{"x"}, 2, {}, 0}},
    {"RemoveAtReportsTheRemovedElement", [](auto& l) { l.RemoveAt(1); }, {"a", "c"},
     {Action::Remove, V{"<absent>"}, 0, V{"b"}, 0}},
    {"RemoveReportsAsRemoveAt", [](auto& l) { EXPECT_TRUE(l.Remove("c")); }, {"a", "b"},
     {Action::Remove, V{"<absent>"}, 0, V{"c"}, 0}},
    {"ReplaceReportsTheNewAndTheReplacedValue", [](auto& l) { l.Set(1, "z"); }, {"a", "z", "c"},
     {Action::Replace, V{"z"}, 1, V{"b"}, 0}},
    {"ClearReportsReset", [](auto& l) { l.Clear(); }, {}, {Action::Reset, {}, 0, {}, 0}},
    {"UntypedAddReportsAsAdd", [](auto& l) { EXPECT_EQ(l.UntypedAdd(Any("x")), 3); }, {"a", "b", "c", "x"},
     {Action::Add, V{"x"}, 3, {}, 0}},
};

TEST_F(ObservableListFixture, EachChangeIsReportedOnceAfterItIsMade) {
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.name);
        list.Clear();
        for (const char* s : {"a", "b", "c"}) list.Add(s);
        reports.clear();
        seenCounts.clear();

        c.change(list);
        EXPECT_EQ(Content(), c.after);
        ASSERT_EQ(reports.size(), 1u);
        const Report& r = reports[0];
        EXPECT_EQ(r.action, c.report.action);
        EXPECT_EQ(r.newItems, c.report.newItems);
        EXPECT_EQ(r.newIndex, c.report.newIndex);
        EXPECT_EQ(r.oldItems, c.report.oldItems);
        EXPECT_EQ(r.oldIndex, c.report.oldIndex);
        // The handler already saw the changed list.
        EXPECT_EQ(seenCounts[0], static_cast<std::int32_t>(c.after.size()));
    }
}

TEST_F(ObservableListFixture, RemovingAMissingElementReportsNothing) {
    EXPECT_FALSE(list.Remove("zz"));
    list.UntypedRemove(Any(7));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(ObservableListFixture, AFailingHandlerLetsItsErrorThroughAfterTheChange) {
    list.CollectionChanged().Add([](const Any&, const NotifyCollectionChangedEventArgs&) {
        throw std::runtime_error("handler");
    });
    EXPECT_THROW(list.Add("x"), std::runtime_error);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ObservableListFixture, EnumeratingAChangingListFails) {
    EXPECT_THROW(
        {
            for (const std::string& item : list) {
                if (item == "a") list.Add("late");
            }
        },
        Base::InvalidOperationException);
}

TEST_F(ObservableListFixture, OutOfRangePositionsAreRefused) {
    EXPECT_THROW(list[3], Base::ArgumentOutOfRangeException);
    EXPECT_THROW(list.Set(-1, "x"), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(4, "x"), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(3), Base::ArgumentOutOfRangeException);
    EXPECT_TRUE(reports.empty());
}

TEST(ObservableListConstruction, ANegativeCapacityIsRefused) {
    try {
        ObservableList<int> list(-1);
        FAIL() << "expected ArgumentException";
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Capacity cannot be inferior to zero");
        EXPECT_EQ(e.ParamName(), "capacity");
    }
}

TEST(ObservableListConstruction, ACollectionIsCopiedInOrder) {
    const std::vector<int> source{3, 1, 2};
    ObservableList<int> list(source);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), source);
    EXPECT_EQ(list.IndexOf(2), 2);
    EXPECT_EQ(list.IndexOf(9), -1);
}

TEST(ObservableListUntyped, AValueOfAnotherTypeFailsToCast) {
    ObservableList<std::string> list;
    try {
        list.UntypedAdd(Any(5));
        FAIL() << "expected ArgumentException";
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Failed to cast to System.String");
        EXPECT_EQ(e.ParamName(), "value");
    }
    EXPECT_THROW(list.UntypedAdd(Any()), Base::ArgumentException);
    EXPECT_EQ(list.Count(), 0);
    list.Add("x");
    EXPECT_FALSE(list.UntypedContains(Any(5)));
    EXPECT_EQ(list.UntypedIndexOf(Any(5)), -1);
    EXPECT_EQ(list.UntypedIndexOf(Any("x")), 0);
    EXPECT_EQ(list.UntypedGet(0).As<std::string>(), "x");
}

TEST(ObservableListUntyped, ObjectListsTakeAnAbsentValueAsNull) {
    ObservableList<std::shared_ptr<int>> list;
    EXPECT_EQ(list.UntypedAdd(Any()), 0);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_TRUE(list.UntypedContains(Any()));
}

TEST(ObservableListRegistry, IsAnUntypedListThatAnnouncesChanges) {
    using L = ObservableList<std::string>;
    const Framework::TypeInfo* type = Framework::TypeOf<L>();
    EXPECT_EQ(type->GetGenericTypeDefinition()->FullName(), "Framework.Collections.ObservableList`1");
    EXPECT_TRUE(type->ImplementsInterface(Framework::TypeRegistry::Instance().GetType("System.Collections.IList")));

    auto list = std::make_shared<L>();
    list->Add("x");
    const Any boxed = Any::Shared(list);
    auto* announcer = boxed.TryGet<INotifyCollectionChanged>();
    ASSERT_NE(announcer, nullptr);
    int reports = 0;
    announcer->CollectionChanged().Add([&](const Any&, const NotifyCollectionChangedEventArgs&) { ++reports; });
    // The registry's element access goes through the list's own operations.
    EXPECT_EQ(type->Ops().length(boxed.Data()), 1u);
    EXPECT_EQ(type->Ops().getItem(boxed, boxed.Data(), 0).As<std::string>(), "x");
    type->Ops().setItem(boxed.Data(), 0, Any("y"));
    EXPECT_EQ((*list)[0], "y");
    EXPECT_EQ(reports, 1);
}

}  // namespace ObservableListTest
