// The sound manager: the first registered engine that knows an id plays it, in each form;
// settings and signals reach every engine, the answering operations stop at the first engine
// that takes them, volumes are read from the first engine; the device test.

#include "framework/app/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/app/PlayingSoundClipList.h"
#include "framework/app/PlayingSoundDefault.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SystemInfo.h"
#include "tests/framework/app/RecordingSoundEngine.h"

namespace SoundManagerTest {

using Framework::SoundManager;
using SoundTesting::RecordingSoundEngine;

// Registers recording engines with the process-wide sound manager, calls the manager and reads
// back what reached which engine. List order is what the tests turn on: Play looks for the first
// engine whose HasSoundId answers yes, and signals run down the same list. No test removes its
// engines, so in one process later tests find them in front of their own. That is why the tests
// play ids of their own, count from the current list size, or check results that hold whatever
// engine comes first.
TEST(SoundManagerTest, TheFirstEngineThatKnowsTheIdPlaysIt) {
    // Register passes a priority of 1 << 20, far past the list's length, so each call appends and
    // first stands before second. Both know sm.both, so that order decides who plays it.
    auto first = RecordingSoundEngine::Register({"sm.both", "sm.first"});
    auto second = RecordingSoundEngine::Register({"sm.both", "sm.second"});
    SoundManager* sounds = SoundManager::Instance();

    auto handle = sounds->Play("sm.both");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->owner, first.get());
    EXPECT_EQ(sounds->Play("sm.second")->owner, second.get());
    EXPECT_EQ(first->plays.size(), 1u);
    EXPECT_EQ(second->plays.size(), 1u);

    EXPECT_EQ(sounds->Play(""), nullptr);  // no engine is even asked
    EXPECT_EQ(sounds->Play("sm.nobody"), nullptr);
    EXPECT_EQ(first->plays.size() + second->plays.size(), 2u);
}

TEST(SoundManagerTest, EverySoundAnEngineStartsIsToldWithItsIdAndNoOtherPlay) {
    auto engine = RecordingSoundEngine::Register({"sm.told", "sm.dropped"});
    // sm.dropped is a known id, so the engine is asked and records the play, but it returns a null
    // handle. That separates being asked from having started a sound.
    engine->droppedIds = {"sm.dropped"};
    std::vector<std::string> told;
    // The listener writes to the local told by reference, so the token from Add is kept and the
    // listener removed before the test returns.
    const auto heard = SoundManager::Played().Add([&](const std::string& id) { told.push_back(id); });
    SoundManager* sounds = SoundManager::Instance();
    sounds->Play("sm.told");
    sounds->Play("sm.told", Engine::Vector3(1, 2, 3));
    sounds->Play("sm.dropped");
    sounds->Play("sm.nobody");
    sounds->Play("");
    SoundManager::Played().Remove(heard);
    sounds->Play("sm.told");
    EXPECT_EQ(told, (std::vector<std::string>{"sm.told", "sm.told"}));
}

TEST(SoundManagerTest, EachFormPassesItsInstancesEmitterPositionAndDelay) {
    Engine::Runtime::Reset();
    auto engine = RecordingSoundEngine::Register({"sm.forms"});
    Engine::Transform* emitter = Engine::GameObject::Create("emitter")->transform();
    SoundManager* sounds = SoundManager::Instance();
    // A lone float is a delay, and leaving out the bool asks for multiple instances: this call
    // must arrive as true, no emitter, 0.5.
    sounds->Play("sm.forms", 0.5f);
    sounds->Play("sm.forms", false, 0.25f);
    sounds->Play("sm.forms", Engine::Vector3(1, 2, 3));
    sounds->Play("sm.forms", emitter);
    sounds->Play("sm.forms", false, Engine::Vector3(4, 5, 6), 2.0f);
    sounds->Play("sm.forms", false, emitter, 3.0f);

    struct Expected {
        bool multiple;
        Engine::Transform* emitter;
        bool atPosition;
        float x;
        float delay;
    };
    // One row for each call above, in the same order. A position is checked by x alone: (1, 2, 3)
    // gives 1 and (4, 5, 6) gives 4.
    const Expected expected[] = {{true, nullptr, false, 0, 0.5f}, {false, nullptr, false, 0, 0.25f},
                                 {true, nullptr, true, 1, 0},     {true, emitter, false, 0, 0},
                                 {false, nullptr, true, 4, 2.0f}, {false, emitter, false, 0, 3.0f}};
    ASSERT_EQ(engine->plays.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& play = engine->plays[i];
        EXPECT_EQ(play.multipleInstances, expected[i].multiple) << i;
        EXPECT_EQ(play.emitter, expected[i].emitter) << i;
        EXPECT_EQ(play.atPosition, expected[i].atPosition) << i;
        EXPECT_EQ(play.pos.x, expected[i].x) << i;
        EXPECT_EQ(play.delay, expected[i].delay) << i;
    }
    Engine::Runtime::Reset();
}

TEST(SoundManagerTest, APriorityBelowTheEngineCountInsertsOtherwiseAppends) {
    // Engines left by earlier tests shift the positions, so indices are counted from the size
    // found here.
    const int base = static_cast<int>(SoundManager::interfaces().size());
    auto a = RecordingSoundEngine::Register({});
    auto b = RecordingSoundEngine::Register({});
    auto inserted = std::make_shared<RecordingSoundEngine>(std::set<std::string>{});
    // The list holds base + 2 engines now, with b at base + 1. Priority base + 1 is below that
    // count, so it serves as an index and b moves to base + 2. The base + 10 used next is past the
    // end and only appends, at base + 3.
    SoundManager::AddSoundInterface(inserted, base + 1);  // before b
    auto appended = std::make_shared<RecordingSoundEngine>(std::set<std::string>{});
    SoundManager::AddSoundInterface(appended, base + 10);
    const auto& engines = SoundManager::interfaces();
    ASSERT_EQ(engines.size(), static_cast<std::size_t>(base + 4));
    EXPECT_EQ(engines[base], a);
    EXPECT_EQ(engines[base + 1], inserted);
    EXPECT_EQ(engines[base + 2], b);
    EXPECT_EQ(engines[base + 3], appended);
}

TEST(SoundManagerTest, AClipListSoundHandsOutTheSourceThatPlaysItUntilItsObjectGoes) {
    Engine::Runtime::Reset();
    auto engine = RecordingSoundEngine::Register({"sm.clips", "sm.plain"});
    engine->clipListIds = {"sm.clips"};
    Engine::Transform* emitter = Engine::GameObject::Create("emitter")->transform();

    auto played = SoundManager::Instance()->Play("sm.clips", emitter);
    auto* clipList = dynamic_cast<Framework::PlayingSoundClipList*>(played.get());
    ASSERT_NE(clipList, nullptr);
    Engine::AudioSource* source = clipList->source();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    // Changed through one pointer and read through a new call to source(), which shows both are
    // the same source: 128 at the start, less 32, is 96.
    source->SetPriority(source->priority() - 32);
    EXPECT_EQ(clipList->source()->priority(), 96);
    EXPECT_EQ(dynamic_cast<Framework::PlayingSoundClipList*>(SoundManager::Instance()->Play("sm.plain").get()),
              nullptr);

    // A frame runs after Destroy so that the object is gone by the check. The handle is still held
    // and must answer null, not the old pointer.
    Engine::Object::Destroy(source->gameObject());
    Engine::Runtime::RunFrame();
    EXPECT_EQ(clipList->source(), nullptr);
    Engine::Runtime::Reset();
}

// Notes each operation it is asked for, as "<label> <operation>", in the journal while it has
// one, and takes what it is told to. (Engines stay registered after their test: the test ends
// by taking both away.)
class SoundFanOutEngine : public RecordingSoundEngine {
public:
    // The empty id set keeps this engine out of the id search. Sharing one journal puts the notes
    // of several engines in a single order of calls.
    SoundFanOutEngine(std::shared_ptr<std::vector<std::string>> journal, std::string label, bool takes)
        : RecordingSoundEngine({}), journal(std::move(journal)), takes(takes), _label(std::move(label)) {}

    std::shared_ptr<std::vector<std::string>> journal;
    bool takes;

    bool LoadBank(const std::string& bank) override { return Note("LoadBank " + bank); }
    bool Stop(const Framework::PlayInfo& info) override { return Note("Stop " + info.ClipName); }
    std::shared_ptr<Framework::PlayingSound> InitSound(const std::string& soundId, Engine::Transform*) override {
        return Note("InitSound " + soundId) ? std::make_shared<Framework::PlayingSoundDefault>(this) : nullptr;
    }
    std::shared_ptr<Framework::PlayingSound> GetSound(const std::string& name) override {
        return Note("GetSound " + name) ? std::make_shared<Framework::PlayingSoundDefault>(this) : nullptr;
    }
    // Each overload notes a different word, since the name alone would not show whether 0.5f and 2
    // reached the float or the integer form, with or without an object.
    bool SetGameParameter(const std::string& name, float) override { return Note("float " + name); }
    bool SetGameParameter(const std::string& name, std::int32_t) override { return Note("int " + name); }
    bool SetGameParameter(const std::string& name, float, Engine::GameObject*) override { return Note("float on " + name); }
    bool SetGameParameter(const std::string& name, std::int32_t, Engine::GameObject*) override {
        return Note("int on " + name);
    }
    void ReleaseSound(Framework::PlayingSound* sound) override { Note("ReleaseSound " + sound->name); }
    void OnSoundBankUpdated(const std::string& package) override { Note("OnSoundBankUpdated " + package); }
    void SessionStart() override { Note("SessionStart"); }
    void SessionEnd() override { Note("SessionEnd"); }
    void ReleaseSounds() override { Note("ReleaseSounds"); }
    void SetGlobalState(const std::string& group, const std::string& state) override {
        Note("SetGlobalState " + group + "=" + state);
    }
    void PostEvent(const std::string& name) override { Note("PostEvent " + name); }
    void PostSpecialEvent(const std::string& name) override { Note("PostSpecialEvent " + name); }
    void PauseAllMusic() override { Note("PauseAllMusic"); }
    void ResumePausedMusic() override { Note("ResumePausedMusic"); }
    void SetMusicEnabledState(bool enabled) override { Note(std::string("music ") + (enabled ? "on" : "off")); }
    void SetSfxEnabledState(bool enabled) override { Note(std::string("sfx ") + (enabled ? "on" : "off")); }
    void StopAllSoundsExcept(const std::vector<std::string>& exceptions) override {
        Note("StopAllSoundsExcept " + std::to_string(exceptions.size()));
    }
    void ClearAll() override { Note("ClearAll"); }

private:
    // The note is written before the answer is given, so an engine that refuses still shows up as
    // asked. A null journal turns noting off; the void operations ignore the answer.
    bool Note(const std::string& what) {
        if (journal) journal->push_back(_label + " " + what);
        return takes;
    }
    std::string _label;
};

TEST(SoundManagerTest, SignalsReachEveryEngineAndAnsweringOperationsStopAtTheFirstThatTakesThem) {
    auto notes = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& journal = *notes;
    // a refuses, so the search must pass it; b takes and must end it; c would take as well, so a
    // note from c means the manager went on too far.
    auto refusing = std::make_shared<SoundFanOutEngine>(notes, "a", false);
    auto taking = std::make_shared<SoundFanOutEngine>(notes, "b", true);
    auto last = std::make_shared<SoundFanOutEngine>(notes, "c", true);
    for (const auto& engine : {refusing, taking, last}) SoundManager::AddSoundInterface(engine, 1 << 20);
    SoundManager* sounds = SoundManager::Instance();
    Engine::GameObject* target = nullptr;

    // operation is the note without its label, and everyEngine says whether c has to appear.
    // LoadBank x must leave notes from a and b; SessionStart leaves a third from c.
    const struct {
        const char* operation;
        std::function<void()> call;
        bool everyEngine;
    } cases[] = {
        {"LoadBank x", [&] { EXPECT_TRUE(sounds->LoadBank("x")); }, false},
        {"Stop s.ogg", [&] { EXPECT_TRUE(sounds->Stop(Framework::PlayInfo("s.ogg"))); }, false},
        {"InitSound s", [&] { EXPECT_EQ(sounds->InitSound("s", nullptr)->owner, taking.get()); }, false},
        {"GetSound s", [&] { EXPECT_EQ(sounds->GetSound("s")->owner, taking.get()); }, false},
        {"float p", [&] { sounds->SetGameParameter("p", 0.5f); }, false},
        {"int p", [&] { sounds->SetGameParameter("p", 2); }, false},
        {"float on p", [&] { sounds->SetGameParameter("p", 0.5f, target); }, false},
        {"int on p", [&] { sounds->SetGameParameter("p", 2, target); }, false},
        {"OnSoundBankUpdated pack", [&] { SoundManager::OnSoundBankUpdated("pack"); }, true},
        {"SessionStart", [&] { sounds->SessionStart(); }, true},
        {"SessionEnd", [&] { sounds->SessionEnd(); }, true},
        {"ReleaseSounds", [&] { sounds->ReleaseSounds(); }, true},
        {"SetGlobalState g=s", [&] { sounds->SetGlobalState("g", "s"); }, true},
        {"PostEvent e", [&] { sounds->PostEvent("e"); }, true},
        {"PostSpecialEvent e", [&] { sounds->PostSpecialEvent("e"); }, true},
        {"PauseAllMusic", [&] { sounds->PauseAllMusic(); }, true},
        {"ResumePausedMusic", [&] { sounds->ResumePausedMusic(); }, true},
        {"music off", [&] { sounds->SetMusicEnabledState(false); }, true},
        {"sfx on", [&] { sounds->SetSfxEnabledState(true); }, true},
        {"StopAllSoundsExcept 2", [&] { sounds->StopAllSoundsExcept({"x", "y"}); }, true},
        {"ClearAll", [&] { sounds->ClearAll(); }, true},
    };
    for (const auto& c : cases) {
        journal.clear();
        c.call();
        std::vector<std::string> expected = {std::string("a ") + c.operation, std::string("b ") + c.operation};
        if (c.everyEngine) expected.push_back(std::string("c ") + c.operation);
        EXPECT_EQ(journal, expected) << c.operation;
    }

    journal.clear();
    // The handle names last as its owner, the engine furthest down, so a release that walked the
    // list would note a or b first.
    Framework::PlayingSoundDefault handle(last.get());
    handle.name = "h";
    sounds->ReleaseSound(&handle);
    EXPECT_EQ(journal, (std::vector<std::string>{"c ReleaseSound h"})) << "only the owner";
    // These engines stay in front of those of later tests. With takes still true, b would accept
    // LoadBank and break the volumes test's check that every engine refuses.
    for (const auto& engine : {refusing, taking, last}) {
        engine->takes = false;
        engine->journal = nullptr;
    }
}

TEST(SoundManagerTest, VolumesAreReadFromTheFirstEngineAndSetOnEveryEngine) {
    SoundManager* sounds = SoundManager::Instance();
    // One program per test under ctest: the list starts empty there.
    if (SoundManager::interfaces().empty()) {
        // Reached only with an empty list: volumes fall back to 1 and the operations report
        // failure, as there is no first engine to read.
        EXPECT_EQ(sounds->SFXVolume(), 1.0f);
        EXPECT_EQ(sounds->BGMVolume(), 1.0f);
        EXPECT_FALSE(sounds->LoadBank("bank")) << "no engine";
        EXPECT_EQ(sounds->GetSound("s"), nullptr);
    }
    auto first = RecordingSoundEngine::Register({});
    auto second = RecordingSoundEngine::Register({});
    EXPECT_FALSE(sounds->LoadBank("bank")) << "every engine refuses";
    sounds->SetSFXVolume(40);
    sounds->SetBGMVolume(70);
    EXPECT_EQ(sounds->SFXVolume(), 40.0f);
    EXPECT_EQ(sounds->BGMVolume(), 70.0f);
    EXPECT_EQ(second->sfxVolume, 40.0f);
    EXPECT_EQ(second->bgmVolume, 70.0f);
    // Written straight into the engine, past the manager. Reading 40 afterwards shows that the
    // value comes from the head of the list, neither from the last engine nor from a mean.
    second->sfxVolume = 5;
    EXPECT_EQ(sounds->SFXVolume(), 40.0f) << "the first engine's";
}

TEST(SoundManagerTest, APriorityInsideALongListInsertsBeforeTheEnginesAtThatIndex) {
    while (SoundManager::interfaces().size() < 12) RecordingSoundEngine::Register({});
    // With at least 12 entries, indices 10 and 11 exist. The pointers are copied, as the insertion
    // moves the entries and can reallocate the vector.
    const auto at10 = SoundManager::interfaces()[10];
    const auto at11 = SoundManager::interfaces()[11];
    auto inserted = std::make_shared<RecordingSoundEngine>(std::set<std::string>{});
    SoundManager::AddSoundInterface(inserted, 10);
    EXPECT_EQ(SoundManager::interfaces()[10], inserted);
    EXPECT_EQ(SoundManager::interfaces()[11], at10);
    EXPECT_EQ(SoundManager::interfaces()[12], at11);
}

TEST(SoundManagerTest, TheDeviceTestIsAPrefixTest) {
    // The rows pin both ends of the match. Text after a listed start still blocks, as with Pixel 2
    // XL; text before it does not, as with XGoogle. Redmi Note 5 followed by a comma may play
    // while Redmi Note 5 Pro may not.
    const struct {
        const char* model;
        bool canPlay;
    } cases[] = {{"Google,Pixel 2", false},
                 {"Google,Pixel 2 XL,taimen", false},
                 {"Sony,Xperia Z5", false},
                 {"Oppo,CPH1803", false},
                 {"Xiaomi,Redmi Note 5 Pro,whyred", false},
                 {"Xiaomi,Redmi Note 4,mido", false},
                 {"Essential Products,PH-1,mata", false},
                 {"XGoogle,Pixel 2", true},
                 {"Google,Pixel 3", true},
                 {"Xiaomi,Redmi Note 5,whyred", true},
                 {"", true}};
    for (const auto& c : cases) EXPECT_EQ(SoundManager::DeviceCanPlayAudio(c.model), c.canPlay) << c.model;
    Engine::Runtime::Reset();
    Engine::SystemInfo::SetDeviceModel("Google,Pixel 2 XL,taimen");
    EXPECT_FALSE(SoundManager::DeviceCanPlayAudio()) << "the engine's device model";
    Engine::Runtime::Reset();
}

}  // namespace SoundManagerTest
