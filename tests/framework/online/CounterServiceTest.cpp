// The counter service against the stand-in backend's counter routes.

#include "framework/online/CounterService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/CounterRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
namespace Online = Framework::Online;
using nlohmann::json;
using Outcome = std::pair<std::int64_t, int>;  // code, finishes

// A record of the category (and item) with every other field at its default.
template <class T>
T Of(const std::string& category, const std::string& item) {
    T record;
    record.Category = category;
    record.ItemId = item;
    return record;
}
// Two string arguments pick the overload above, because a string literal doesn't convert to an
// optional number. A lone category, or a category with bounds, lands here.
template <class T>
T Of(const std::string& category, std::optional<std::int32_t> min = std::nullopt,
     std::optional<std::int32_t> max = std::nullopt) {
    T record;
    record.Category = category;
    // Record types without a Min member, such as GetRange, skip this branch at compile time, so
    // one helper builds them too; bounds passed for such a type would be dropped silently.
    if constexpr (requires { record.Min; }) {
        record.Min = min;
        record.Max = max;
    }
    return record;
}

class CounterServiceTest : public OnlineTests::BackendServiceTest {
protected:
    // The base fixture is set up first, because the lines below use its backend, online and core.
    // The counter routes must be in place before a test sends its first request.
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddCounterRoutes(backend);
        counters = online->AddComponent<CounterService>();
        core->Login("p1", "token1");
    }
    // Runs the call until it ends, with a result that counts its finishes (or with none).
    template <class T, class Start>
    Outcome Finishes(const Start& start, OperationResult<T>* result, bool withResult = true) {
        // The callback is hung on the result even when the call gets a null pointer instead. In
        // that case nothing touches the result, and the outcome is the untouched {0, 0}.
        int finished = 0;
        result->Callback = [&](OperationResult<T>&) { ++finished; };
        Run(start(withResult ? result : static_cast<OperationResult<T>*>(nullptr)));
        // The callback refers to the local counter, while some tests keep the result and pass it
        // in again. Clearing it stops a later finish from writing to a variable that is gone.
        result->Callback = nullptr;
        return {result->Code, finished};
    }
    // A fresh result per call starts with code 0, so a code left by an earlier case can't pass for
    // this one's.
    template <class T, class Start>
    Outcome Refused(bool withResult, const Start& start) {
        OperationResult<T> result;
        return Finishes<T>(start, &result, withResult);
    }
    // Sets a score under "kills" as test preparation. A failed ASSERT in here returns from this
    // helper alone; the calling test carries on, though it is marked as failed.
    void SetScore(const std::string& item, std::int64_t value) {
        ScoreSetRqObj score = Of<ScoreSetRqObj>("kills", item);
        score.Value = value;
        OperationResult<ScoreSetRqObj> result;
        ASSERT_EQ(Finishes<ScoreSetRqObj>([&](auto* r) { return counters->SetScore(score, r); }, &result),
                  (Outcome{200, 1}));
    }
    // A missing list and an empty one both give an empty vector, so a comparison through this
    // helper can't tell them apart. Where that matters, check HasData or the entries themselves.
    static std::vector<std::string> Texts(const std::optional<std::vector<ItemScore>>& entries) {
        std::vector<std::string> texts;
        for (const ItemScore& entry : entries.value_or(std::vector<ItemScore>{})) texts.push_back(entry.ToString());
        return texts;
    }

    CounterService* counters = nullptr;
};

// Runs each bad call twice, with and without a result. With one it finishes once with 400; without
// one the call must still end and log its warning. That makes two warnings per row.
TEST_F(CounterServiceTest, EachGuardWarnsUnderItsCategoryAndGives400WithoutARequest) {
    // A default contribution has the value 1, so the zero has to be set by hand to reach its
    // guard. The same goes for the range below, whose default count is 50.
    Contribution zero = Of<Contribution>("kills", "p1");
    zero.Value = 0;
    Online::GetRange noCount = Of<Online::GetRange>("kills");
    noCount.Count = 0;
    struct Case {
        std::string operation;
        std::function<Outcome(bool withResult)> run;
    };
    // Each row spoils one thing, either the whole record, the category, the item, the value or the
    // count, and leaves the rest valid, so a failing row points at one guard.
    const Case cases[] = {
        {"Contribute", [&](bool with) { return Refused<Contribution>(with, [&](auto* r) { return counters->Contribute(std::nullopt, r); }); }},
        {"Contribute", [&](bool with) { return Refused<Contribution>(with, [&](auto* r) { return counters->Contribute(zero, r); }); }},
        {"Contribute", [&](bool with) { return Refused<Contribution>(with, [&](auto* r) { return counters->Contribute(Of<Contribution>("", "p1"), r); }); }},
        {"Contribute", [&](bool with) { return Refused<Contribution>(with, [&](auto* r) { return counters->Contribute(Of<Contribution>("kills", ""), r); }); }},
        {"SetScore", [&](bool with) { return Refused<ScoreSetRqObj>(with, [&](auto* r) { return counters->SetScore(Of<ScoreSetRqObj>("kills", ""), r); }); }},
        {"SetScore", [&](bool with) { return Refused<ScoreSetRqObj>(with, [&](auto* r) { return counters->SetScore(std::nullopt, r); }); }},
        {"GetItem", [&](bool with) { return Refused<Online::GetItem>(with, [&](auto* r) { return counters->GetItem(Of<Online::GetItem>("", "p1"), r); }); }},
        {"GetItem", [&](bool with) { return Refused<Online::GetItem>(with, [&](auto* r) { return counters->GetItem(Of<Online::GetItem>("kills", ""), r); }); }},
        {"GetRange", [&](bool with) { return Refused<Online::GetRange>(with, [&](auto* r) { return counters->GetRange(noCount, r); }); }},
        {"GetRange", [&](bool with) { return Refused<Online::GetRange>(with, [&](auto* r) { return counters->GetRange(Of<Online::GetRange>(""), r); }); }},
        {"GetScoreRange", [&](bool with) { return Refused<Online::GetScoreRange>(with, [&](auto* r) { return counters->GetScoreRange(Of<Online::GetScoreRange>(""), r); }); }},
        {"GetCount", [&](bool with) { return Refused<Online::GetCount>(with, [&](auto* r) { return counters->GetCount(std::nullopt, r); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        const std::string warning = "Running " + c.operation + " request with bad data";
        // Several rows share an operation and therefore the same warning text, so the check is on
        // growth: the first Contribute row goes from 0 to 2, the second from 2 to 4.
        const int before = logger->Count(warning);
        EXPECT_EQ(c.run(true), (Outcome{400, 1}));
        EXPECT_EQ(c.run(false), (Outcome{0, 0}));
        EXPECT_EQ(logger->Count(warning), before + 2);
        // As many messages carry the service's category as carry the warning text. A guard that
        // warned under another category, or another message from the service, would upset the
        // balance.
        EXPECT_EQ(logger->Count("[CounterService]"), logger->Count("request with bad data"));
    }
    // A few more frames give a request that was queued by mistake the time to go out before the
    // counts are read on both the client's and the backend's side.
    Frames(3);
    EXPECT_EQ(core->RequestsCount, 0);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(CounterServiceTest, DefaultRecordsSendTheirDefaultsAndContributionsAddUp) {
    struct Case {
        std::string path;
        std::function<Outcome()> run;
        json body;
    };
    // These outlive the loop because the lambdas fill them by reference and the checks after the
    // loop read them.
    OperationResult<Contribution> contributed;
    OperationResult<ScoreSetRqObj> set;
    OperationResult<Online::GetItem> item;
    // The order counts: the contribution takes "p1" in "kills" from 0 to 1, and the last row reads
    // that 1 back. The set goes to "wins" so that it doesn't overwrite it.
    const Case cases[] = {
        {"/api/counters/contribute",
         [&] { return Finishes<Contribution>([&](auto* r) { return counters->Contribute(Of<Contribution>("kills", "p1"), r); }, &contributed); },
         {{"category", "kills"}, {"item_id", "p1"}, {"meta", nullptr}, {"value", 1}, {"total", 0}}},
        {"/api/counters/set",
         [&] { return Finishes<ScoreSetRqObj>([&](auto* r) { return counters->SetScore(Of<ScoreSetRqObj>("wins", "p1"), r); }, &set); },
         {{"category", "wins"}, {"item_id", "p1"}, {"meta", nullptr}, {"value", 1}, {"ttl_days", 10}}},
        {"/api/counters/item",
         [&] { return Finishes<Online::GetItem>([&](auto* r) { return counters->GetItem(Of<Online::GetItem>("kills", "p1"), r); }, &item); },
         {{"category", "kills"}, {"item_id", "p1"}, {"get_rank", false}, {"meta", nullptr}, {"score", 0}, {"rank", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.run(), (Outcome{200, 1}));
        EXPECT_EQ(backend.Requests().back().path, c.path);
        EXPECT_EQ(backend.Requests().back().method, "POST");
        EXPECT_EQ(backend.Requests().back().Header("Content-Type"), "application/json");
        // The same record type serves as request and answer, so the answer's fields (total, score,
        // rank) go out as well, still at 0.
        EXPECT_EQ(LastMessagePackBody(), c.body);
    }
    ASSERT_TRUE(contributed.HasData());
    EXPECT_EQ(contributed.Data->Total, 1);
    ASSERT_TRUE(set.HasData());
    EXPECT_EQ(set.Data->Value, 1);
    ASSERT_TRUE(item.HasData());
    EXPECT_EQ(item.Data->Score, 1);
    // A second default contribution counts one more, and the item now reads with its rank
    // and metadata.
    Contribution again = Of<Contribution>("kills", "p1");
    again.MetaData = std::vector<std::uint8_t>{7, 8};
    EXPECT_EQ(Finishes<Contribution>([&](auto* r) { return counters->Contribute(again, r); }, &contributed), (Outcome{200, 1}));
    EXPECT_EQ(contributed.Data->Total, 2);
    // With 5 against the 2 of "p1", "p2" takes first place. The rank of 2 expected below therefore
    // shows that ranks count from 1, highest score first.
    SetScore("p2", 5);
    Online::GetItem ranked = Of<Online::GetItem>("kills", "p1");
    ranked.GetRank = true;
    EXPECT_EQ(Finishes<Online::GetItem>([&](auto* r) { return counters->GetItem(ranked, r); }, &item), (Outcome{200, 1}));
    ASSERT_TRUE(item.HasData());
    EXPECT_EQ(item.Data->Score, 2);
    EXPECT_EQ(item.Data->Rank, 2);
    EXPECT_EQ(item.Data->MetaData, (std::vector<std::uint8_t>{7, 8}));
}

TEST_F(CounterServiceTest, ListsAndCountsFollowTheirBoundsAndOpenBoundsGoOutAsNil) {
    // The scores go in unsorted, so the order b, c, a, d (10, 7, 3, 1) expected below must come
    // from the service's answer and not from the order of insertion.
    for (const auto& [id, score] : std::vector<std::pair<std::string, int>>{{"a", 3}, {"b", 10}, {"c", 7}, {"d", 1}})
        SetScore(id, score);
    OperationResult<Online::GetRange> page;
    EXPECT_EQ(Finishes<Online::GetRange>([&](auto* r) { return counters->GetRange(Of<Online::GetRange>("kills"), r); }, &page),
              (Outcome{200, 1}));
    EXPECT_EQ(LastMessagePackBody(), (json{{"category", "kills"}, {"offset", 0}, {"count", 50}, {"entries", nullptr}}));
    ASSERT_TRUE(page.HasData());
    EXPECT_EQ(Texts(page.Data->Entries), (std::vector<std::string>{"id: b with score : 10", "id: c with score : 7",
                                                                    "id: a with score : 3", "id: d with score : 1"}));
    // Each entry ends with a newline, the last one included; a record without entries gives
    // "empty" instead.
    EXPECT_EQ(page.Data->ToString(), "id: b with score : 10\nid: c with score : 7\nid: a with score : 3\nid: d with score : 1\n");
    EXPECT_EQ(Of<Online::GetRange>("kills").ToString(), "empty");

    struct Case {
        std::optional<std::int32_t> min, max;
        std::vector<std::string> found;
    };
    // Both bounds are inclusive: 3 to 7 keeps "a" with 3 and "c" with 7. A maximum of 0 lies below
    // the lowest score, 1, and must still give a successful answer with data.
    const Case cases[] = {
        {std::nullopt, std::nullopt, {"id: b with score : 10", "id: c with score : 7", "id: a with score : 3", "id: d with score : 1"}},
        {3, 7, {"id: c with score : 7", "id: a with score : 3"}},
        {8, std::nullopt, {"id: b with score : 10"}},
        {std::nullopt, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found.size());
        const auto bound = [](const std::optional<std::int32_t>& v) { return v ? json(*v) : json(nullptr); };
        OperationResult<Online::GetScoreRange> range;
        EXPECT_EQ(Finishes<Online::GetScoreRange>(
                      [&](auto* r) { return counters->GetScoreRange(Of<Online::GetScoreRange>("kills", c.min, c.max), r); }, &range),
                  (Outcome{200, 1}));
        EXPECT_EQ(LastMessagePackBody(),
                  (json{{"category", "kills"}, {"min", bound(c.min)}, {"max", bound(c.max)}, {"entries", nullptr}}));
        ASSERT_TRUE(range.HasData());
        EXPECT_EQ(Texts(range.Data->Entries), c.found);
        OperationResult<Online::GetCount> count;
        EXPECT_EQ(Finishes<Online::GetCount>(
                      [&](auto* r) { return counters->GetCount(Of<Online::GetCount>("kills", c.min, c.max), r); }, &count),
                  (Outcome{200, 1}));
        // The count of 0 is the answer field at its default; the backend's number replaces it in
        // the result and must equal the length of the list for the same bounds.
        EXPECT_EQ(LastMessagePackBody(), (json{{"category", "kills"}, {"min", bound(c.min)}, {"max", bound(c.max)}, {"count", 0}}));
        ASSERT_TRUE(count.HasData());
        EXPECT_EQ(count.Data->Count, static_cast<std::int32_t>(c.found.size()));
    }
}

TEST_F(CounterServiceTest, AFailedAnswerFinishesWithItsCodeAndNoData) {
    // One scripted answer is enough: the 503 is final for a result without retry options. A second
    // attempt would get past the script to the ordinary route.
    backend.Script("POST", "/api/counters/count", {{503, "busy"}});
    OperationResult<Online::GetCount> count;
    EXPECT_EQ(Finishes<Online::GetCount>([&](auto* r) { return counters->GetCount(Of<Online::GetCount>("kills"), r); }, &count),
              (Outcome{503, 1}));
    EXPECT_FALSE(count.HasData());
}

}  // namespace
