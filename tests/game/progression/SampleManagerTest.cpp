// The sample game logic through the real save manager: made at the first start in its own
// storage, and its properties, not its plain field, read back at the next start. The
// missions' counters come from their data file.

#include "game/progression/SampleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/progression/MissionsData.h"
#include "tests/game/progression/ProfileFixture.h"

namespace {

using Game::SampleManager;

class SampleManagerTest : public ProgressionTests::ProfileTest {};

// The components are compared exactly. Values such as -0.5 and 9 have exact binary forms, so a
// save and a load must return equal numbers with no tolerance.
bool Same(const SampleManager::Vector& a, const SampleManager::Vector& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

TEST_F(SampleManagerTest, EveryStartHoldsOneInItsOwnStorageEmptyTheFirstTime) {
    Start();
    std::shared_ptr<SampleManager> sample = SampleManager::Instance();
    ASSERT_NE(sample, nullptr);
    EXPECT_FALSE(sample->FromSave());
    EXPECT_EQ(sample->Storage(), SampleManager::StorageName);
    // The storage is looked up by name in the save manager itself, so a manager that merely
    // reports the right name does not pass.
    EXPECT_NE(Framework::Save::SaveManager::Instance().GetStorage(SampleManager::StorageName), nullptr);
    EXPECT_EQ(sample->sampleDuration(), 0);
    // The list and the map start as null, not as empty containers, so code that wants to add to
    // them has to set one first, as the next test does.
    EXPECT_EQ(sample->sampleList(), nullptr);
    EXPECT_EQ(sample->sampleDict(), nullptr);
}

TEST_F(SampleManagerTest, ThePropertiesSurviveASaveAndALoadAndThePlainFieldDoesNot) {
    Start();
    std::shared_ptr<SampleManager> sample = SampleManager::Instance();
    ASSERT_NE(sample, nullptr);
    sample->setSampleDuration(2.5f);
    auto list = std::make_shared<SampleManager::VectorList>();
    list->Add(SampleManager::Vector(1, 2, 3));
    list->Add(SampleManager::Vector(-0.5f, 0, 4));
    sample->setSampleList(list);
    auto map = std::make_shared<SampleManager::VectorMap>();
    map->Set("spawn", SampleManager::Vector(7, 8, 9));
    sample->setSampleDict(map);
    // A value other than the default 0, so that reading 0 after the second start shows the field
    // was not carried over.
    sample->variableThatShouldNotBeSaved = 42;
    Quit();
    EXPECT_TRUE(Exists(SampleManager::FileName));

    Start();
    // The pointer taken before the quit still owns the earlier object. It has to be fetched again,
    // or the checks below would read the values set above instead of the loaded ones.
    sample = SampleManager::Instance();
    ASSERT_NE(sample, nullptr);
    ASSERT_TRUE(sample->FromSave());
    EXPECT_EQ(sample->sampleDuration(), 2.5f);
    ASSERT_NE(sample->sampleList(), nullptr);
    ASSERT_EQ(sample->sampleList()->Count(), 2);
    EXPECT_TRUE(Same((*sample->sampleList())[0], SampleManager::Vector(1, 2, 3)));
    EXPECT_TRUE(Same((*sample->sampleList())[1], SampleManager::Vector(-0.5f, 0, 4)));
    ASSERT_NE(sample->sampleDict(), nullptr);
    ASSERT_EQ(sample->sampleDict()->Count(), 1);
    EXPECT_TRUE(Same((*sample->sampleDict())["spawn"], SampleManager::Vector(7, 8, 9)));
    EXPECT_EQ(sample->variableThatShouldNotBeSaved, 0);
    // The zero above shows the value is not restored; this shows that the field has no entry among
    // the properties at all.
    EXPECT_FALSE(sample->HasProperty("variableThatShouldNotBeSaved"));
}

TEST_F(SampleManagerTest, TheMissionsDataFileDeclaresNoDailyCounters) {
    Game::MissionsData* missions = Game::MissionsData::Instance();
    ASSERT_NE(missions, nullptr);
    EXPECT_TRUE(missions->dailycounters.empty());
    // A second call gives back the same object, so the pointer can be compared and callers share
    // one set of data.
    EXPECT_EQ(Game::MissionsData::Instance(), missions);
}

}  // namespace
