// The achievements manager over the scripted game platform and the file in a temporary
// persistent folder: reading the file, the fetch after sign-in with its merge, completing
// and reporting.

#include "framework/user/AchievementsManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/FileSystem.h"
#include "tests/framework/user/AchievementsFixture.h"

namespace {

using namespace Framework::User;
using Report = Social::ScriptedSocialPlatform::Report;

// The manager is a plain member here and not the shared instance, so each test begins with an
// empty map and no platform. Files go to the temporary folder of the base fixture.
class AchievementsManagerTest : public UserTests::AchievementsTest {
protected:
    void SetUp() override {
        AchievementsTest::SetUp();
        // Turns each event into one text, such as "x unlocked reported", so a test can compare the
        // number of events, their order and both flags in a single check.
        unlocked = [this](AchievementsManager*, const AchievementEventArgs& e) {
            events.push_back(e.Id + (e.Unlocked ? " unlocked" : "") + (e.Reported ? " reported" : ""));
        };
        manager.Unlocked.Add(unlocked);
    }
    void WriteFile(const Records& records) { AchievementsSource().WriteAchievements(records); }
    // A failed ASSERT in a helper ends the helper only; the test itself runs on. The same holds
    // for Start below.
    void WriteBytes(const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(Base::FileSystem::Current()->WriteAllBytes(AchievementsSource::FilePath(), bytes));
    }
    // Reads the file, switches the platform part on and runs frames until the fetch.
    void Start() {
        // The file is read before the platform is switched on, because the fetch merges into the
        // records that are already in the map. The loop stops after 20 frames, so a fetch that
        // never finishes fails the test and does not hang it.
        manager.Initialize(std::make_shared<AchievementsSource>());
        manager.EnableAchievement(platform);
        for (int i = 0; i < 20 && !manager.AchievementsFetched(); ++i) Frame();
        ASSERT_TRUE(manager.AchievementsFetched());
    }
    // The map as "id percent" texts, in its order.
    std::vector<std::string> InProgress() const {
        std::vector<std::string> out;
        // The cast cuts off any fraction of the percentage; the tests use whole numbers.
        for (const auto& [id, record] : manager.InProgress())
            out.push_back(id + " " + std::to_string(static_cast<int>(record->PercentCompleted())));
        return out;
    }
    // Sets the ids the platform knows. A record whose id is not among them is dropped, both by the
    // fetch and on completing, so a test has to describe the ids it wants to keep.
    void Describe(const std::vector<std::string>& ids) {
        Social::ISocialPlatform::Descriptions descriptions;
        for (const std::string& id : ids) {
            Social::AchievementDescription description;
            description.id = id;
            description.title = "title of " + id;
            descriptions.push_back(description);
        }
        platform->SetDescriptions(descriptions);
    }

    AchievementsManager manager;
    Framework::Handler<AchievementsManager*, const AchievementEventArgs&> unlocked;
    std::vector<std::string> events;
};

TEST_F(AchievementsManagerTest, AMissingEmptyOrDamagedFileHoldsNoRecordsAndAWrittenOneReadsBack) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::uint8_t>> bytes;
        int errors;
    };
    // Field 1 announcing 16 bytes of record where the file ends after one.
    const std::vector<std::uint8_t> damaged = {0x0A, 0x10, 0x0A};
    // All three cases end without records, but only damaged data is worth an error in the log.
    const Case cases[] = {{"missing", std::nullopt, 0}, {"empty", std::vector<std::uint8_t>{}, 0}, {"damaged", damaged, 1}};
    for (const Case& c : cases) {
        // Clears what the previous case left behind, so that "missing" and "empty" are really
        // different states on disk.
        Base::FileSystem::Current()->Delete(AchievementsSource::FilePath());
        if (c.bytes) WriteBytes(*c.bytes);
        const int errorsBefore = LoggedWith("do not decode");
        EXPECT_FALSE(AchievementsSource().ReadAchievements()) << c.name;
        manager.Initialize(std::make_shared<AchievementsSource>());
        EXPECT_TRUE(manager.InProgress().Empty()) << c.name;
        // Every case reads the file twice, once directly and once through Initialize, so the
        // damaged one logs 2 * 1 = 2 errors.
        EXPECT_EQ(LoggedWith("do not decode") - errorsBefore, 2 * c.errors) << c.name;
    }
    EXPECT_EQ(LoggedWith("in-progress/unlocked found"), 0);

    // Written records read back; a later record of an id replaces the earlier one.
    WriteFile({Record("a", 20, true), Record("b", 100), Record("a", 70)});
    EXPECT_EQ(FileLines(), (std::vector<std::string>{"a 20 reported", "b 100", "a 70"}));
    manager.Initialize(std::make_shared<AchievementsSource>());
    EXPECT_EQ(InProgress(), (std::vector<std::string>{"a 70", "b 100"}));
    EXPECT_EQ(LoggedWith("2 achievements in-progress/unlocked found"), 1);
}

TEST_F(AchievementsManagerTest, TheFetchAfterSignInKeepsLocalRecordsAheadDropsUndescribedIdsAndReportsTheRest) {
    // One record for each outcome of the merge: "ahead" has 60 against the platform's 40, "equal"
    // has 40 on both sides, and "gone" is unknown to the platform. "new" exists on the platform
    // only.
    WriteFile({Record("ahead", 60), Record("equal", 40, true), Record("gone", 30)});
    platform->SetPlayerAchievements(Social::ScriptedSocialPlatform::Progress{{"ahead", 40}, {"equal", 40}, {"new", 10}});
    Describe({"ahead", "equal", "new"});
    // Sign-in takes three frames, so after the first two the manager is still off and has loaded
    // nothing; after four, the sign-in and the fetch are both done.
    platform->AuthenticateAfterFrames(3);
    manager.Initialize(std::make_shared<AchievementsSource>());
    manager.EnableAchievement(platform);
    manager.EnableAchievement(platform);  // nothing more once switched on
    Frames(2);
    EXPECT_FALSE(manager.Enabled());
    EXPECT_EQ(platform->AchievementLoads(), 0);
    Frames(2);
    ASSERT_TRUE(manager.AchievementsFetched());
    EXPECT_TRUE(manager.Enabled());
    EXPECT_EQ(platform->AchievementLoads(), 1);

    // The local 60 % stays; the platform's equal record replaces the local one; "gone" has
    // no description and is dropped before any report.
    EXPECT_EQ(InProgress(), (std::vector<std::string>{"ahead 60", "equal 40", "new 10"}));
    // The local record that was kept must have received the platform's object, since its 60 % has
    // to be reported there.
    EXPECT_NE(manager.GetAchievement("ahead")->SocialAchievement(), nullptr);
    // "equal" is reported too, although the file had it marked as reported. The order is that of
    // the map.
    EXPECT_EQ(platform->Reports(), (std::vector<Report>{{"ahead", 60, true}, {"equal", 40, true}, {"new", 10, true}}));
    EXPECT_EQ(FileLines(), (std::vector<std::string>{"ahead 60 reported", "equal 40 reported", "new 10 reported"}));
    EXPECT_EQ(LoggedWith("3 available / 3 In-progress/unlocked"), 1);
    EXPECT_EQ(LoggedWith("3 achievements will be sync with servers"), 1);
    // None of the three reaches 100 %, so a sync with accepted reports raises no event.
    EXPECT_TRUE(events.empty());

    // Initialize after the merge takes the file's records again.
    WriteFile({Record("ahead", 90)});
    // Initialize replaces the whole map and does not add to it: "equal" and "new" are gone, and
    // only the record just written remains.
    manager.Initialize(std::make_shared<AchievementsSource>());
    EXPECT_EQ(InProgress(), (std::vector<std::string>{"ahead 90"}));
}

TEST_F(AchievementsManagerTest, AMissingAnswerOfThePlatformDropsEveryRecord) {
    WriteFile({Record("a", 50)});
    platform->SetPlayerAchievements(Social::ScriptedSocialPlatform::Progress{{"a", 10}});
    // No list at all is a failed answer, unlike a list that is empty. The fetch still counts as
    // finished, which Start insists on, but with nothing described "a" is dropped despite its
    // progress on both sides.
    platform->SetDescriptions(std::nullopt);
    Start();
    EXPECT_EQ(LoggedWith("Achievements can only be fetched when the user is authenticated"), 1);
    EXPECT_TRUE(manager.InProgress().Empty());
    EXPECT_TRUE(platform->Reports().empty());
}

TEST_F(AchievementsManagerTest, CompletingReportsAtOnceUnlocksOnceAndAnUndescribedIdIsDropped) {
    Describe({"x", "y"});
    Start();
    // Without a percentage the call means 100. The second call for "x" stops at the completed
    // record, so there is one report and one event. "y" is reported at 50 but not unlocked, and
    // "nope" has no description and never reaches the platform.
    manager.CompleteAchievement("x");
    manager.CompleteAchievement("x");
    manager.CompleteAchievement("y", 50);
    manager.CompleteAchievement("nope");
    EXPECT_EQ(platform->Reports(), (std::vector<Report>{{"x", 100, true}, {"y", 50, true}}));
    EXPECT_EQ(events, std::vector<std::string>{"x unlocked reported"});
    EXPECT_EQ(LoggedWith("CompleteAchievement(x): already completed"), 1);
    EXPECT_EQ(LoggedWith("Achievement x unlocked"), 1);
    EXPECT_EQ(LoggedWith("nope is not a valid achievements"), 1);
    // Once the platform is there, asking for an unknown id gives null and makes no record.
    EXPECT_EQ(manager.GetAchievement("nope"), nullptr);
    EXPECT_TRUE(manager.IsAchievementCompleted("x"));
    EXPECT_EQ(FileLines(), (std::vector<std::string>{"x 100 reported", "y 50 reported"}));
}

TEST_F(AchievementsManagerTest, ARefusedReportStaysUnreportedAndIsNotWritten) {
    Describe({"x", "y"});
    platform->SetReportAnswer("x", false);
    Start();
    manager.CompleteAchievement("x");
    // A refusal does not take the completion back: the record stays at 100 % and unreported. The
    // event and the writing of the file depend on acceptance, so neither happens here.
    EXPECT_FALSE(manager.GetAchievement("x")->Reported);
    EXPECT_TRUE(manager.GetAchievement("x")->Completed());
    EXPECT_EQ(LoggedWith("ReportAchievementProgress(x): ReportProgress failed"), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(FileLines().empty());
    // The next accepted report writes every record, the refused one unreported.
    manager.CompleteAchievement("y");
    EXPECT_EQ(FileLines(), (std::vector<std::string>{"x 100", "y 100 reported"}));
}

TEST_F(AchievementsManagerTest, BeforeAnyPlatformRecordsAreMadeOnAskingAndReportsCountAsAccepted) {
    manager.Initialize(std::make_shared<AchievementsSource>());
    // EnableAchievement is not called in this test. The first question gives null, and after the
    // two calls here the record for "a" exists, without a platform object.
    EXPECT_EQ(manager.GetAchievement("a"), nullptr);
    EXPECT_FALSE(manager.IsAchievementCompleted("a"));
    ASSERT_NE(manager.GetAchievement("a"), nullptr);
    EXPECT_EQ(manager.GetAchievement("a")->SocialAchievement(), nullptr);
    // 250 is clamped to 100, which unlocks. The report is answered as accepted, yet with no
    // platform object behind it the record stays unreported, so neither the event nor the file
    // line says "reported".
    manager.CompleteAchievement("a", 250);
    EXPECT_EQ(manager.GetAchievement("a")->PercentCompleted(), 100);
    EXPECT_EQ(events, std::vector<std::string>{"a unlocked"});
    EXPECT_EQ(FileLines(), std::vector<std::string>{"a 100"});
}

}  // namespace
