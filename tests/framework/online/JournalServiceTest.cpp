// The journal service against the stand-in backend's journal routes, logged in as "p1".

#include "framework/online/JournalService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/online/TrackingService.h"
#include "platform/backend/JournalRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
using Base::DateTime;
using Bytes = std::vector<std::uint8_t>;

Bytes JournalBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

const DateTime kNoon(2024, 7, 1, 12, 0, 0, 0, Base::DateTimeKind::Utc);

std::int64_t Ms(const DateTime& time) { return time.ToUnixMs(); }

class JournalServiceTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddJournalRoutes(backend);
        tracking = online->AddComponent<TrackingService>();
        journal = online->AddComponent<JournalService>();
        core->Login("p1", "token1");
    }
    // Entries of journal "j" at noon plus the minutes (kind "Text" unless given), their ids
    // in order.
    std::vector<std::string> Fill(const std::vector<int>& minutes, const std::string& journalId = "j",
                                  const std::string& kind = "Text") {
        std::vector<std::string> ids;
        for (int minute : minutes)
            ids.push_back(Backend::PutJournalEntry(backend.store(), journalId, kind, Ms(kNoon.AddSeconds(60.0 * minute)),
                                                   "bTE="));  // "m1"
        return ids;
    }
    std::string LastBody() const { return backend.Requests().back().body; }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const Event& event : tracking->Events()) events.push_back(event.Kind + " " + event.Properties);
        return events;
    }
    static std::vector<std::string> IdsOf(const std::vector<JournalEntry>& entries) {
        std::vector<std::string> ids;
        for (const JournalEntry& entry : entries) ids.push_back(entry.EntryId.value_or("?"));
        return ids;
    }

    TrackingService* tracking = nullptr;
    JournalService* journal = nullptr;
};

TEST_F(JournalServiceTest, AnAddedEntryGoesOutInTheSharedFormAndComesBackStored) {
    struct Case {
        std::optional<DateTime> time;
        std::string body;
    };
    const Case cases[] = {
        {std::nullopt, R"({"journalId":"j","kind":"Text","payload":"aGk="})"},
        {kNoon, R"({"journalId":"j","kind":"Text","time":"2024-07-01T12:00:00.0000000Z","payload":"aGk="})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        OperationResult<JournalEntry> result;
        int finished = 0;
        result.Callback = [&](OperationResult<JournalEntry>&) { ++finished; };
        Run(journal->AddEntry(JournalEntry{std::nullopt, "j", "Text", c.time, JournalBytes("hi")}, &result));
        EXPECT_EQ(LastBody(), c.body);
        EXPECT_EQ(backend.Requests().back().path, "/api/journal/add");
        EXPECT_EQ(backend.Requests().back().Header("Content-Type"), "application/json");
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(result.Code, 200);
        ASSERT_TRUE(result.HasData());
        EXPECT_TRUE(result.Data->EntryId.has_value());
        EXPECT_EQ(result.Data->Payload, JournalBytes("hi"));
        ASSERT_TRUE(result.Data->Time.has_value());
        if (c.time) {
            EXPECT_EQ(*result.Data->Time, *c.time);
        }
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(JournalAddEntry {"journalId":"j"})",
                                                  R"(JournalAddEntry {"journalId":"j"})"}));
}

TEST_F(JournalServiceTest, QueriesGoOutWithWrittenNullsAndMillisecondsAndGiveTheWindowInOrder) {
    const std::vector<std::string> ids = Fill({0, 10, 20, 30});
    const std::string other = Fill({15}, "j", "Other").front();
    Fill({15}, "k");
    struct Case {
        JournalQuery query;
        std::string body;
        std::vector<std::string> found;
    };
    const std::string noon = std::to_string(Ms(kNoon));
    const std::string noon30 = std::to_string(Ms(kNoon.AddSeconds(1800)));
    const Case cases[] = {
        {JournalQuery{"j", std::nullopt, kNoon, std::nullopt, false},
         R"({"journalId":"j","kind":null,"start":)" + noon + R"(,"end":null,"ascending":false})",
         {ids[3], ids[2], other, ids[1], ids[0]}},
        {JournalQuery{"j", "Text", kNoon.AddSeconds(600), kNoon.AddSeconds(1800), true},
         R"({"journalId":"j","kind":"Text","start":)" + std::to_string(Ms(kNoon.AddSeconds(600))) + R"(,"end":)" +
             noon30 + R"(,"ascending":true})",
         {ids[1], ids[2]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        OperationResult<JournalSegment> segment;
        Run(journal->QueryJournal(c.query, segment));
        EXPECT_EQ(LastBody(), c.body);
        EXPECT_EQ(segment.Code, 200);
        ASSERT_TRUE(segment.HasData());
        EXPECT_EQ(IdsOf(segment.Data->Entries), c.found);
        EXPECT_EQ(segment.Data->StartTime, c.query.StartTime);
        EXPECT_EQ(segment.Data->EndTime, c.query.EndTime);
        EXPECT_TRUE(segment.Data->Complete);
        OperationResult<JournalCount> count;
        Run(journal->CountJournal(c.query, count));
        EXPECT_EQ(LastBody(), c.body);
        ASSERT_TRUE(count.HasData());
        EXPECT_EQ(count.Data->Count, static_cast<std::int64_t>(c.found.size()));
    }
    // An entry of a query answer with its time and payload read.
    OperationResult<JournalSegment> segment;
    Run(journal->QueryJournal(JournalQuery{"j", "Text", kNoon, kNoon.AddSeconds(1), true}, segment));
    ASSERT_TRUE(segment.HasData());
    ASSERT_EQ(segment.Data->Entries.size(), 1u);
    EXPECT_EQ(segment.Data->Entries[0], (JournalEntry{ids[0], "j", "Text", kNoon, JournalBytes("m1")}));
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(JournalQuery {"journalId":"j","count":5})",
                                                  R"(JournalQuery {"journalId":"j","count":2})",
                                                  R"(JournalQuery {"journalId":"j","count":1})"}));
}

TEST_F(JournalServiceTest, ABatchQueryAndAnEntriesLookupGiveWhatTheBackendKnows) {
    const std::vector<std::string> j = Fill({0, 10, 20});
    const std::vector<std::string> k = Fill({5, 25}, "k");
    OperationResult<JournalSegment> all;
    Run(journal->QueryJournalsInBatch(BatchJournalQuery{}, all));
    EXPECT_EQ(LastBody(), R"({"journalIds":[],"limit":0,"kind":null,"refTime":null,"getOlder":true})");
    ASSERT_TRUE(all.HasData());
    EXPECT_TRUE(all.Data->Entries.empty());

    OperationResult<JournalSegment> older;
    Run(journal->QueryJournalsInBatch(BatchJournalQuery{{"j", "k"}, 2, "Text", kNoon.AddSeconds(1200), true}, older));
    ASSERT_TRUE(older.HasData());
    EXPECT_EQ(IdsOf(older.Data->Entries), (std::vector<std::string>{j[1], k[0]}));
    EXPECT_EQ(older.Data->StartTime, kNoon.AddSeconds(300));
    EXPECT_EQ(older.Data->EndTime, kNoon.AddSeconds(600));
    EXPECT_FALSE(older.Data->Complete);

    OperationResult<JournalPack> pack;
    Run(journal->QueryEntries(NamesList({k[1], "e-missing", j[0]}), pack));
    EXPECT_EQ(LastBody(), R"({"context":null,"names":[")" + k[1] + R"(","e-missing",")" + j[0] + R"("]})");
    ASSERT_TRUE(pack.HasData());
    EXPECT_EQ(IdsOf(pack.Data->Entries), (std::vector<std::string>{k[1], j[0]}));
    EXPECT_EQ(pack.Data->Entries[0].Time, kNoon.AddSeconds(1500));
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(JournalBatch {"count":2})"}));
}

TEST_F(JournalServiceTest, ACaptainLogGoesToTheProfilesJournalAndNeedsAProfileId) {
    OperationResult<JournalEntry> result;
    Run(journal->PushCaptainLog(R"(said "hi")", &result));
    EXPECT_EQ(LastBody(), R"({"journalId":"CaptainLog:p1","kind":"Text","payload":"eyJ0ZXh0Ijoic2FpZCBcImhpXCIifQ=="})");
    ASSERT_TRUE(result.HasData());
    EXPECT_EQ(result.Data->Payload, JournalBytes(R"({"text":"said \"hi\""})"));

    core->ProfileId.clear();
    OperationResult<JournalEntry> without;
    bool finished = false;
    without.Callback = [&](OperationResult<JournalEntry>&) { finished = true; };
    Run(journal->PushCaptainLog("lost", &without));
    journal->CaptainLog("lost too");
    Frames(3);
    EXPECT_EQ(backend.Requests().size(), 1u);
    EXPECT_FALSE(finished);
    EXPECT_EQ(without.Code, 0);
}

TEST_F(JournalServiceTest, AddEntriesSendsEachInTurnAndOfNothingFinishesAtOnce) {
    OperationResult<DummyResult> none;
    bool finished = false;
    none.Callback = [&](OperationResult<DummyResult>&) { finished = true; };
    const Engine::RoutineHandle handle = Loom::Current()->StartCoroutine(journal->AddEntries({}, &none));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(none.Code, 0);
    EXPECT_TRUE(backend.Requests().empty());

    OperationResult<DummyResult> two;
    Run(journal->AddEntries({JournalEntry{std::nullopt, "a", "Text", std::nullopt, JournalBytes("1")},
                             JournalEntry{std::nullopt, "b", "Text", std::nullopt, JournalBytes("2")}},
                            &two));
    EXPECT_EQ(two.Code, 0);
    ASSERT_EQ(backend.Requests().size(), 2u);
    EXPECT_EQ(backend.store().Keys("journal/entry/").size(), 2u);
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(JournalAddEntry {"journalId":"a"})",
                                                  R"(JournalAddEntry {"journalId":"b"})"}));
}

TEST_F(JournalServiceTest, AnAnswerThatDoesNotDecodeOrAFailureGivesNoDataOnceAndCountsZero) {
    struct Case {
        Backend::ScriptedAnswer answer;
        std::int64_t code;
    };
    for (const Case& c : {Case{{200, "not json"}, 200}, Case{{200, R"({"status":200,"data":{"entries":{}}})"}, 200},
                          Case{{503, "busy"}, 503}}) {
        SCOPED_TRACE(c.answer.body);
        backend.ClearRequests();
        backend.Script("POST", "/api/journal/query", {c.answer});
        backend.Script("POST", "/api/journal/entries", {c.answer});
        OperationResult<JournalSegment> segment;
        segment.ApplyRetryOptions(RetryOptions::RetryWithDefaults());
        Run(journal->QueryJournal(JournalQuery{"j", std::nullopt, std::nullopt, std::nullopt, false}, segment));
        OperationResult<JournalPack> pack;
        Run(journal->QueryEntries(NamesList({"e1"}), pack));
        for (const std::int64_t code : {segment.Code, pack.Code}) EXPECT_EQ(code, c.code);
        EXPECT_FALSE(segment.HasData());
        EXPECT_FALSE(pack.HasData());
        EXPECT_EQ(backend.Requests().size(), 2u);  // never sent again
    }
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 6u);
    for (std::size_t i = 0; i < events.size(); i += 2) {
        EXPECT_EQ(events[i], R"(JournalQuery {"journalId":"j","count":0})");
        EXPECT_EQ(events[i + 1], R"(JournalBatch {"count":0})");
    }
}

TEST_F(JournalServiceTest, TrackedIdsWithQuotesStayValidJson) {
    const std::string id = "a\"b\\c";
    Run(journal->AddEntry(JournalEntry{std::nullopt, id, "Text", std::nullopt, JournalBytes("x")}, nullptr));
    OperationResult<JournalSegment> segment;
    Run(journal->QueryJournal(JournalQuery{id, std::nullopt, std::nullopt, std::nullopt, true}, segment));
    ASSERT_TRUE(segment.HasData());
    EXPECT_EQ(segment.Data->Entries.size(), 1u);
    ASSERT_EQ(tracking->Events().size(), 2u);
    for (const Event& event : tracking->Events()) {
        const nlohmann::json properties = nlohmann::json::parse(event.Properties, nullptr, false);
        ASSERT_FALSE(properties.is_discarded()) << event.Properties;
        EXPECT_EQ(properties["journalId"], id);
    }
}

}  // namespace
