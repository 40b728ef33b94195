// The A/B tests of the profile: the player's ten random groups, each test's value for this
// player, forced values and the report of the assignment.

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/Log.h"
#include "framework/app/TrackingManager.h"
#include "framework/data/ABTestingDataManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/Random.h"

namespace Game {

using Framework::Data::ABTestingData;
using Framework::Data::ABTestingDataManager;

namespace {

// A missing manager gives null, which callers handle just like an unknown test.
std::shared_ptr<ABTestingData> TestRecord(const std::string& testId) {
    ABTestingDataManager* manager = ABTestingDataManager::Instance();
    return manager ? manager->Get(testId) : nullptr;
}

}  // namespace

// Recorded values are compared as text, so both sides of a comparison must come from this
// function: "1" and "1.0" would count as different.
std::string UserData::ValueText(float value) { return fmt::format("{}", value); }

std::optional<float> UserData::ParseValue(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: for "0.5x" parsing stops at the x, ptr differs from end and
    // the result is none.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

void UserData::InitRandomGroups() {
    auto groups = std::make_shared<GroupList>();
    std::string text = "[ABTest] InitRandomGroups:";
    for (std::int32_t i = 0; i < RandomGroupCount; ++i) {
        // The upper bound is excluded. A group's position in the list is the layer it serves, so
        // tests that name the same layer share one draw.
        const std::int32_t group = Engine::Random::Range(0, RandomGroupRange);
        groups->Add(group);
        text += std::to_string(group) + ",";
    }
    setRandomGroups(groups);
    Framework::Log::Error(text);
}

float UserData::StartABTestingValue(const std::string& testId, std::int32_t group) {
    const std::shared_ptr<ABTestingData> test = TestRecord(testId);
    if (!test) {
        Framework::Log::Error("cannot find test named " + testId + " !");
        Framework::Log::Error("tests available:");
        if (ABTestingDataManager* manager = ABTestingDataManager::Instance())
            for (const std::string& id : manager->GetKeys()) Framework::Log::Error(id);
        return 1.0f;
    }
    // A forced value returns before any group is drawn or anything is recorded, so the player's
    // ordinary assignment is untouched. A forced text that is not a number reads as 0.
    std::string forced;
    if (const std::shared_ptr<TextMap> overrides = overrideAllABTesting(); overrides && overrides->TryGetValue(testId, forced))
        return ParseValue(forced).value_or(0.0f);
    // Drawn just when absent; the groups are a saved property, so the player keeps the same ones
    // in later sessions.
    if (!randomGroups()) InitRandomGroups();
    float value = 0;
    // A given group bypasses the layers: 37 asks the test for the value at 37, whatever the
    // player's own groups are.
    if (group >= 0) {
        value = test->GetValue(group);
    } else if (test->randomGroupLayer >= 0 && test->randomGroupLayer < randomGroups()->Count()) {
        value = test->GetValue((*randomGroups())[test->randomGroupLayer]);
    } else {
        // Downloaded data may name a layer the player has no group of: the first value.
        Framework::Log::ErrorCategory(LogId, "A/B test {0}: layer {1} is outside 0..{2}; its first value is used", testId,
                                      test->randomGroupLayer, RandomGroupCount - 1);
        // An empty list or a null first entry gives 0, which is then recorded like any other
        // value.
        value = test->values && !test->values->empty() && test->values->front() ? test->values->front()->numericValue : 0.0f;
    }
    RegisterNewABTesting(testId, ValueText(value));
    return value;
}

void UserData::RegisterNewABTesting(const std::string& testId, const std::string& valueText) {
    std::shared_ptr<TextMap> assigned = allABTesting();
    if (!assigned) {
        assigned = std::make_shared<TextMap>();
        setAllABTesting(assigned);
    }
    // Three cases: a new test is added, an equal text causes no write, and a changed one, say
    // "0.5" to "1", is traced and replaced.
    std::string old;
    if (!assigned->TryGetValue(testId, old)) {
        assigned->Add(testId, valueText);
    } else if (old != valueText) {
        Framework::Log::Trace("ABTestValue Changed:" + testId + "-oldValue=" + old + "newValue:" + valueText);
        assigned->Set(testId, valueText);
    }
}

// Takes effect at the next StartABTestingValue for this test; the value already in allABTesting is
// not changed here.
void UserData::ForceABTest(const std::string& testId, float value) {
    std::shared_ptr<TextMap> overrides = overrideAllABTesting();
    if (!overrides) {
        overrides = std::make_shared<TextMap>();
        setOverrideAllABTesting(overrides);
    }
    overrides->Set(testId, ValueText(value));
}

bool UserData::IsABTestActive(const std::string& testId) {
    const std::shared_ptr<ABTestingData> test = TestRecord(testId);
    return test && test->values && test->values->size() > 1;
}

bool UserData::IsControlGroup(const std::string& testId, const std::string& valueText) {
    const std::shared_ptr<ABTestingData> test = TestRecord(testId);
    if (!test || !test->values) return false;
    // The first value with the same text decides, even if a later one has the same number and
    // another flag. A text that matches none gives false.
    for (const auto& value : *test->values)
        if (value && ValueText(value->numericValue) == valueText) return value->isControlGroup;
    return false;
}

void UserData::StartAllABTest() {
    // Without a manager or data no test is assigned, but the report below is still sent.
    if (ABTestingDataManager* manager = ABTestingDataManager::Instance()) {
        if (const auto& records = manager->GetData()) {
            for (const auto& record : *records) {
                // A record without an ID cannot be looked up or recorded.
                if (!record || !record->ID) continue;
                Framework::Log::Trace("Start AB test : " + *record->ID);
                StartABTestingValue(*record->ID);
            }
        }
    }
    // Built from the recorded assignments after the loop has refreshed them, so forced values do
    // not appear in it. A recorded test that is no longer in the data is inactive and left out.
    // For example, an active test "a" with value 0.5 outside the control group adds "a:0.5:1;".
    std::string fullstring;
    if (const std::shared_ptr<TextMap> assigned = allABTesting()) {
        for (const auto& [id, text] : *assigned)
            if (IsABTestActive(id)) fullstring += id + ":" + text + ":" + (IsControlGroup(id, text) ? "0" : "1") + ";";
    }
    Framework::TrackingManager::Instance()->LogEvent("abtestassigned", Framework::TrackingManager::Pair{"fullstring", fullstring});
}

}  // namespace Game
