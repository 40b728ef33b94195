// The A/B tests of the profile over the game data's test records, and the records file the
// game ships.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "framework/app/TrackingManager.h"
#include "framework/data/ABTestingDataManager.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "game/progression/ABTestRecords.h"
#include "tests/game/progression/ProfileFixture.h"

namespace {

using Framework::Data::ABTestingData;
using Framework::Data::ABTestingDataManager;
using Framework::Data::ABTestingValue;
using Game::UserData;

// One value with the range of groups that receive it. In {0, 50} and {50, 100} the shared bound
// belongs to the second range: group 50 gets 2.25, not 1.5.
struct Interval {
    std::int32_t min;
    std::int32_t max;
    float value;
    bool control = false;
};

// Builds a test record whose values keep the order of the intervals. That order matters, because
// the first value is the fallback for a group that no interval covers.
std::shared_ptr<ABTestingData> MakeTest(const std::string& id, std::int32_t layer, std::vector<Interval> intervals) {
    auto test = std::make_shared<ABTestingData>();
    test->ID = id;
    test->randomGroupLayer = layer;
    // values has to be given an empty list first, since the loop below appends through it.
    test->values = std::vector<std::shared_ptr<ABTestingValue>>{};
    for (const Interval& i : intervals) {
        auto v = std::make_shared<ABTestingValue>();
        v->randomGroup.min = i.min;
        v->randomGroup.max = i.max;
        v->numericValue = i.value;
        v->isControlGroup = i.control;
        test->values->push_back(v);
    }
    return test;
}

class ABTestingTest : public ProgressionTests::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        auto* broker = Framework::Data::GameDataBroker::Instance();
        // The manager can still be there from an earlier test, so it is registered just when there
        // is none.
        if (!ABTestingDataManager::Instance()) broker->RegisterManager(std::make_shared<ABTestingDataManager>(), "");
        // Records are in place before the profile starts. "gap" lists its upper interval first and
        // leaves 10 to 90 uncovered, so a fallback to the first value (7) can be told apart from
        // the lowest interval (3).
        Records({MakeTest("speed", 1, {{0, 50, 1.5f, true}, {50, 100, 2.25f}}),
                 MakeTest("offlineMode", 0, {{0, 100, 0.0f}}),
                 MakeTest("gap", 0, {{90, 100, 7.0f}, {0, 10, 3.0f}})});
        // Drops the events tracked by earlier tests, so that the last event seen in a test is its
        // own.
        Framework::TrackingManager::Instance()->Clear();
        profile = Start();
        // Fixed groups, indexed by layer, make the results predictable: layer 0 has group 37,
        // layer 1 group 5 and layer 2 group 60. They are set after Start(), which supplies the
        // profile.
        profile->setRandomGroups(std::make_shared<UserData::GroupList>(std::initializer_list<std::int32_t>{37, 5, 60, 0, 0, 0, 0, 0, 0, 0}));
    }
    static void Records(std::vector<std::shared_ptr<ABTestingData>> records) {
        ABTestingDataManager* manager = ABTestingDataManager::Instance();
        // The old data is reset before the new list is handed over, so a test that calls Records
        // again works with its own records and not with those of SetUp.
        Framework::Data::GameDataBroker::Instance()->ResetData<ABTestingData>();
        manager->UpdateData(Framework::Any::Shared(std::make_shared<ABTestingDataManager::List>(std::move(records))));
    }
    // Reads the text stored for a test without assigning one. A missing table and a missing entry
    // both give "(none)".
    std::string Recorded(const std::string& id) {
        std::string text;
        return profile->allABTesting() && profile->allABTesting()->TryGetValue(id, text) ? text : "(none)";
    }

    std::shared_ptr<UserData> profile;
};

TEST_F(ABTestingTest, AForcedValueIsReturnedAndNothingRecorded) {
    profile->ForceABTest("speed", 9.5f);
    // The second call replaces the first, so the value returned is 4 and not 9.5. Without a forced
    // value, group 5 would have given 1.5.
    profile->ForceABTest("speed", 4.0f);
    EXPECT_EQ(profile->StartABTestingValue("speed"), 4.0f);
    EXPECT_EQ(Recorded("speed"), "(none)");
    // Forced values live in a table of their own, apart from the recorded ones, and are stored as
    // text: 4.0f becomes "4".
    EXPECT_EQ((*profile->overrideAllABTesting())["speed"], "4");
}

TEST_F(ABTestingTest, TheGroupDecidesTheValueWhichIsRecorded) {
    // The rows share one profile and run in order. A group of -1 means the player's own group for
    // the layer. The last row replaces the 7 recorded just before it with 3, which causes the
    // change message counted below.
    const struct {
        const char* test;
        std::int32_t group;
        float expected;
        const char* text;
    } cases[] = {
        {"speed", -1, 1.5f, "1.5"},    // layer 1: group 5, the first interval
        {"speed", 50, 2.25f, "2.25"},  // an explicit group, used and recorded
        {"gap", -1, 7.0f, "7"},        // layer 0: group 37, in no interval: the first value
        {"gap", 5, 3.0f, "3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profile->StartABTestingValue(c.test, c.group), c.expected) << c.test << " " << c.group;
        EXPECT_EQ(Recorded(c.test), c.text) << c.test << " " << c.group;
    }
    // The change of "gap" from 7 to 3 was logged.
    EXPECT_EQ(logger->Count("ABTestValue Changed:gap-oldValue=7newValue:3"), 1);
}

TEST_F(ABTestingTest, RandomGroupsAreDrawnOnceAndKeptAcrossASaveAndALoad) {
    // Removes the groups set by the fixture, so the next request for a value has to draw new ones.
    profile->setRandomGroups(nullptr);
    profile->StartABTestingValue("speed");
    ASSERT_TRUE(profile->randomGroups());
    // A copy, because profile is replaced further down and the old list could go with it.
    const std::vector<std::int32_t> groups(profile->randomGroups()->begin(), profile->randomGroups()->end());
    ASSERT_EQ(groups.size(), 10u);
    for (std::int32_t g : groups) {
        EXPECT_GE(g, 0);
        EXPECT_LT(g, 100);
    }
    EXPECT_EQ(logger->Count("[ABTest] InitRandomGroups:"), 1);
    // A second test uses the groups already drawn. The count of draw messages, still 1 at the end,
    // covers this call as well as the reload.
    profile->StartABTestingValue("gap");
    // Quit() writes the changed storages and Start() builds the profile again from them, so equal
    // groups afterwards prove that they were saved.
    Quit();
    profile = Start();
    profile->StartAllABTest();
    EXPECT_EQ(std::vector<std::int32_t>(profile->randomGroups()->begin(), profile->randomGroups()->end()), groups);
    EXPECT_EQ(logger->Count("[ABTest] InitRandomGroups:"), 1);
}

TEST_F(ABTestingTest, ATestWithoutARecordLogsTheKnownIdsAndReadsOne) {
    // An unknown id gives 1, an ordinary looking value. A caller can't tell from the result that
    // the record was missing; the log shows it.
    EXPECT_EQ(profile->StartABTestingValue("missing"), 1.0f);
    EXPECT_EQ(logger->Count("cannot find test named missing !"), 1);
    EXPECT_EQ(logger->Count("tests available:"), 1);
    const std::vector<std::string> messages = logger->Messages();
    // Each known id is a message by itself, so the whole message is compared with the id and not
    // searched for it.
    for (const char* id : {"speed", "offlineMode", "gap"})
        EXPECT_NE(std::find(messages.begin(), messages.end(), id), messages.end()) << id;
    EXPECT_EQ(Recorded("missing"), "(none)");
}

TEST_F(ABTestingTest, ALayerOutsideThePlayersGroupsTakesTheFirstValueAndIsLogged) {
    // The player has ten groups, for layers 0 to 9, so 12 lies past the end and -3 before the
    // start. Both must be caught before the list is indexed.
    Records({MakeTest("far", 12, {{0, 50, 5.0f}, {50, 100, 6.0f}}), MakeTest("below", -3, {{0, 100, 8.0f}})});
    EXPECT_EQ(profile->StartABTestingValue("far"), 5.0f);
    EXPECT_EQ(profile->StartABTestingValue("below"), 8.0f);
    // The fallback value is recorded like a normal assignment.
    EXPECT_EQ(Recorded("far"), "5");
    EXPECT_EQ(Recorded("below"), "8");
    EXPECT_EQ(logger->Count("A/B test far: layer 12"), 1);
    EXPECT_EQ(logger->Count("A/B test below: layer -3"), 1);
}

TEST_F(ABTestingTest, AssigningEveryTestReportsTheActiveOnesWithTheirControlMark) {
    profile->StartAllABTest();
    EXPECT_EQ(Recorded("offlineMode"), "0");
    const auto& events = Framework::TrackingManager::Instance()->Events();
    ASSERT_FALSE(events.empty());
    // The mark at the end of each part is 0 for the control group and 1 otherwise: 1.5 is the
    // control value of "speed", and 7 of "gap" is not one.
    EXPECT_EQ(events.back().Name, "abtestassigned");
    // "offlineMode" has one value: recorded, never reported.
    EXPECT_EQ(events.back().Properties, (std::map<std::string, std::string>{{"fullstring", "speed:1.5:0;gap:7:1;"}}));
    // The check goes by the text of a value, not by the player's group, and an id without a record
    // answers false.
    EXPECT_TRUE(profile->IsControlGroup("speed", "1.5"));
    EXPECT_FALSE(profile->IsControlGroup("speed", "2.25"));
    EXPECT_FALSE(profile->IsControlGroup("missing", "1.5"));
    EXPECT_FALSE(profile->IsABTestActive("offlineMode"));
}

TEST_F(ABTestingTest, ValuesBecomeTheirShortestTextAndReadBack) {
    for (float v : {0.0f, 1.0f, 0.25f, 0.1f, -3.5f, 1e-7f, 123456.7f}) {
        const std::string text = UserData::ValueText(v);
        // Compared exactly, without a tolerance: the text has to hold enough digits to give back
        // the same float, also for 1e-7 and 123456.7.
        EXPECT_EQ(UserData::ParseValue(text), v) << text;
    }
    EXPECT_EQ(UserData::ValueText(0.1f), "0.1");
    EXPECT_EQ(UserData::ValueText(2.0f), "2");
    // A text that can't be read as a whole gives no value. "1,5" is not cut down to 1, and an
    // empty text is not taken as 0.
    EXPECT_FALSE(UserData::ParseValue("1,5"));
    EXPECT_FALSE(UserData::ParseValue(""));
}

TEST_F(ABTestingTest, TheShippedRecordsFileIsWhatTheRecordsWriteAndKeepsMatchesOnline) {
    // Opened in binary mode so that no line end translation changes the bytes compared below.
    std::ifstream file(std::string(CELLBLOCK_SOURCE_DIR) + "/data/" + Game::ABTestRecords::File, std::ios::binary);
    ASSERT_TRUE(file);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto written = Game::ABTestRecords::DefaultFile();
    ASSERT_TRUE(written);
    // Changing the default records without writing the file again fails here, and the message
    // names the command that writes it.
    EXPECT_EQ(bytes, *written) << "run write-ab-tests data/" << Game::ABTestRecords::File;

    std::string error;
    auto read = Framework::Data::ProtobufSerializer().ReadList<ABTestingData>(bytes, &error);
    ASSERT_TRUE(read) << error;
    // The shipped records replace those of the fixture, so the value below comes from the file
    // itself.
    Records(*read);
    EXPECT_EQ(profile->StartABTestingValue(Game::ABTestRecords::OfflineMode), 0.0f);
}

}  // namespace
