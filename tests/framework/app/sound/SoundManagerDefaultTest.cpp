// The default sound engine: sounds of the game data's records on pooled source objects
// parented to their emitters, clips loaded once through the asset manager, the emitters'
// marker and its count, sounds and music given back or kept, the release of the cached clips,
// a clip that cannot be loaded, and the sound manager's start-up that registers the engine.

#include "framework/app/sound/SoundManagerDefault.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/SoundManager.h"
#include "framework/app/sound/SoundEmitterBehaviour.h"
#include "framework/app/sound/SoundItem.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/SoundDataManager.h"
#include "framework/ui/animation/MainCamFollower.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioListener.h"
#include "tests/framework/app/RecordingSoundEngine.h"
#include "tests/framework/assets/AssetsFixture.h"

namespace SoundManagerDefaultTest {

using Framework::PlayingSoundDefault;
using Framework::SoundEmitterBehaviour;
using Framework::SoundManager;
using Framework::SoundManagerDefault;
using Framework::Data::SoundData;
using Framework::Data::SoundDataManager;

// Runs a default sound engine against a small in-memory data set. SetUp registers four sound
// records with the data broker, maps the clip paths in the asset manager and then builds the
// engine. A test calls Play and gets a handle whose source object stays null until the clip is
// there; RunQueue carries the loads out and Frame moves time on, after which sources, emitters and
// reference counts are inspected. The pools and the list of playing sounds are the shared state,
// and ExpectPoolsFull checks that nothing taken from them was kept.
class SoundManagerDefaultTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        auto sounds = std::make_shared<SoundDataManager>();
        Framework::Data::GameDataBroker::Instance()->RegisterManager(sounds, "");
        auto records = std::make_shared<std::vector<std::shared_ptr<SoundData>>>();
        // The records cover four cases: boom and theme have a clip to load, silent has an empty
        // path so that Play gives null at once, and lost has a path whose load fails only later.
        const std::pair<const char*, const char*> table[] = {
            {"boom", "Sounds/boom.ogg"}, {"theme", "Sounds/theme.ogg"}, {"silent", ""}, {"lost", "Sounds/lost.ogg"}};
        for (const auto& [id, path] : table) {
            auto record = std::make_shared<SoundData>();
            record->ID = id;
            record->SoundPath = path;
            records->push_back(record);
        }
        sounds->UpdateData(Framework::Any(records));
        Resource("Sounds/boom.ogg", "boom", 1);
        Resource("Sounds/theme.ogg", "theme", 1);
        // The path is mapped, but no resource is registered for it. Play can therefore hand out a
        // handle, and the failure shows when the queue runs.
        manager->AddAssetPath("Sounds/lost.ogg", "Sounds/lost.ogg",
                              Framework::AssetManagement::AssetOrigin::Resources);
        // Built after the records and paths are in place and while the scene has no camera, which
        // the creation test relies on when it expects a null camera root.
        engine = std::make_unique<SoundManagerDefault>();
    }
    void TearDown() override {
        Engine::Runtime::Reset();  // while the engine lives: emitters give their sounds back
        // The engine goes before the broker quits and the asset manager is taken down, so both
        // still exist while its destructor runs.
        engine.reset();
        Framework::Data::GameDataBroker::Instance()->OnQuit();
        AssetsTest::TearDown();
    }
    // A clip registered as a resource and mapped under its asset path.
    void Resource(const std::string& path, const std::string& name, float length) {
        // Resources are registered without their extension: cutting four characters turns
        // "Sounds/boom.ogg" into "Sounds/boom". The path must therefore end in a dot and three
        // letters; one shorter than four characters would make the length wrap round.
        Engine::Resources::Register(path.substr(0, path.size() - 4),
                                    Engine::AssetObject::Create<Engine::AudioClip>(name, length));
        manager->AddAssetPath(path, path, Framework::AssetManagement::AssetOrigin::Resources);
    }
    // The cast opens up the default engine's own handle with its SourceObject. The result is null
    // when the engine plays nothing, so a test of a refused play can use it as well.
    std::shared_ptr<PlayingSoundDefault> Play(const std::string& id, bool multiple, Engine::Transform* emitter) {
        return std::dynamic_pointer_cast<PlayingSoundDefault>(engine->Play(id, multiple, emitter, 0));
    }
    // A path the manager does not know also gives 0, so a 0 alone does not tell an unloaded asset
    // from an unmapped one.
    int References(const std::string& path) const {
        const Framework::AssetManagement::AssetInfo* info = manager->GetAssetInfo(path);
        return info != nullptr ? info->RefCount : 0;
    }
    // Every source object and handle is back in its pool.
    void ExpectPoolsFull() {
        // Equality is meant on both counts: a source or handle that was kept makes the number too
        // small, and one put back twice makes it too large.
        EXPECT_EQ(engine->FreeSourceCount(), SoundManagerDefault::StartSize);
        EXPECT_EQ(engine->FreeHandleCount(), SoundManagerDefault::StartSize);
        EXPECT_TRUE(engine->playingSounds().empty());
    }

    std::unique_ptr<SoundManagerDefault> engine;
};

TEST_F(SoundManagerDefaultTest, CreationMakesTheHiddenRootWithItsPoolsAndNoPositionPlays) {
    Engine::GameObject* root = engine->root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "SoundManager");
    EXPECT_TRUE(root->survivesSceneChanges());
    EXPECT_EQ(root->childCount(), SoundManagerDefault::StartSize);
    // The pooled sources wait as inactive children of the root, each with its audio source and a
    // SoundItem that points back to this engine, through which a source finds its owner.
    for (Engine::GameObject* child : root->children()) {
        EXPECT_EQ(child->name(), "AvailableSound");
        EXPECT_FALSE(child->activeSelf());
        EXPECT_NE(child->GetComponent<Engine::AudioSource>(), nullptr);
        EXPECT_EQ(child->GetComponent<Framework::SoundItem>()->soundManager, engine.get());
    }
    EXPECT_EQ(engine->cameraRoot(), nullptr) << "no main camera";
    ExpectPoolsFull();

    EXPECT_TRUE(engine->HasSoundId("boom"));
    EXPECT_FALSE(engine->HasSoundId("nothing"));
    EXPECT_EQ(engine->Play("boom", true, Engine::Vector3(1, 2, 3), 0), nullptr) << "no position plays";
    // The cast picks the Transform overload, so the null comes from the empty clip path and not
    // from the position overload, which gives null even for the known id above.
    EXPECT_EQ(engine->Play("silent", true, static_cast<Engine::Transform*>(nullptr), 0), nullptr) << "no clip path";
    EXPECT_EQ(engine->Play("nothing", true, static_cast<Engine::Transform*>(nullptr), 0), nullptr);
    EXPECT_FALSE(engine->LoadBank("bank"));

    Engine::GameObject* camera = Engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    // A second engine is needed because the camera root is made at creation, and the one from
    // SetUp was built before this camera existed. It is a local, so it is gone before TearDown
    // resets the scene.
    SoundManagerDefault withCamera;
    ASSERT_NE(withCamera.cameraRoot(), nullptr);
    EXPECT_EQ(withCamera.cameraRoot()->parent(), camera);
    EXPECT_EQ(withCamera.cameraRoot()->name(), "SoundManager");
    EXPECT_NE(camera->GetComponent<Engine::AudioListener>(), nullptr) << "a listener on the camera";
}

TEST_F(SoundManagerDefaultTest, TwoPlaysBeforeTheClipIsLoadedStoreItOnceReleaseOneReferenceAndBothPlay) {
    Engine::Transform* emitter = Engine::GameObject::Create("emitter")->transform();
    // Played while another load is under way, both plays queue a load of their own.
    std::shared_ptr<PlayingSoundDefault> first;
    std::shared_ptr<PlayingSoundDefault> second;
    // Both plays are made inside the handler of another load, which runs within RunQueue. The
    // handler captures locals by reference, which holds because it runs before the test body ends;
    // the null checks after RunQueue also prove that it ran at all.
    manager->GetAssetAsync("Sounds/theme.ogg",
                           std::make_shared<Framework::AssetManagement::AssetHandler>(
                               [&](const Framework::AssetManagement::LoadAssetResult&) {
                                   first = Play("boom", false, emitter);
                                   second = Play("boom", false, emitter);
                                   EXPECT_EQ(first->SourceObject(), nullptr) << "waits for its clip";
                                   EXPECT_FALSE(engine->IsCached("Sounds/boom.ogg"));
                               }));
    RunQueue();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(engine->IsCached("Sounds/boom.ogg"));
    // Two loads of boom take two references, but the cache has one entry for the path and keeps
    // one reference for it. Without giving the other back, the clip could not be freed by
    // releasing the cache once.
    EXPECT_EQ(References("Sounds/boom.ogg"), 1) << "the second load's reference is given back";
    for (const auto& sound : {first, second}) {
        ASSERT_NE(sound->SourceObject(), nullptr);
        EXPECT_EQ(sound->SourceObject()->name(), "boom");
        EXPECT_EQ(sound->SourceObject()->parent(), emitter->gameObject());
        EXPECT_TRUE(sound->SourceObject()->GetComponent<Engine::AudioSource>()->isPlaying());
    }
    EXPECT_NE(first->SourceObject(), second->SourceObject());
    EXPECT_EQ(engine->playingSounds().size(), 2u);
    // No RunQueue follows this play, so the source object can only be there because the cached
    // clip was used directly. The count staying at 1 shows that references belong to the cache and
    // not to the plays.
    auto third = Play("boom", true, emitter);
    EXPECT_NE(third->SourceObject(), nullptr) << "a cached clip plays at once";
    EXPECT_EQ(References("Sounds/boom.ogg"), 1);
}

TEST_F(SoundManagerDefaultTest, AnEmittersMarkerCountsItsSoundsAndGoesAfterTheLastIsReleased) {
    Engine::GameObject* emitter = Engine::GameObject::Create("emitter");
    auto first = Play("theme", false, emitter->transform());
    auto second = Play("theme", false, emitter->transform());
    RunQueue();
    auto* marker = emitter->GetComponent<SoundEmitterBehaviour>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->RefCount, 2);
    // The object is remembered before the release, because the handle forgets its source when it
    // is reset.
    Engine::GameObject* firstObject = first->SourceObject();
    first->Release();
    EXPECT_EQ(marker->RefCount, 1);
    EXPECT_EQ(firstObject->parent(), engine->root());
    EXPECT_EQ(firstObject->name(), "AvailableSound");
    EXPECT_FALSE(firstObject->activeSelf());
    EXPECT_EQ(firstObject->GetComponent<Engine::AudioSource>()->clip(), nullptr);
    EXPECT_EQ(first->SourceObject(), nullptr) << "reset";
    second->Release();
    // The marker's count has reached 0 with the second release; its removal is looked for after a
    // frame has passed.
    Frame();
    EXPECT_EQ(emitter->GetComponent<SoundEmitterBehaviour>(), nullptr);
    // A handle already given back must not enter the pool again; a second entry would push the
    // free count past StartSize in the check below.
    first->Release();  // once more: nothing
    ExpectPoolsFull();
}

TEST_F(SoundManagerDefaultTest, DestroyingAnEmitterMidSoundGivesTheHandleBackAndKeepsTheSourceUnderTheRoot) {
    Engine::GameObject* emitter = Engine::GameObject::Create("emitter");
    auto sound = Play("theme", false, emitter->transform());
    RunQueue();
    // The handle can be asked whether the object still lives after the frame, which a raw pointer
    // could not answer.
    const Engine::Handle<Engine::GameObject> source(sound->SourceObject());
    ASSERT_TRUE(source.IsAlive());
    // The playing source is a child of the emitter and would be destroyed together with it, so it
    // has to be moved back under the root first.
    Engine::Object::Destroy(emitter);
    Frame();
    ASSERT_TRUE(source.IsAlive()) << "the source object survives its emitter";
    EXPECT_EQ(source.Get()->parent(), engine->root());
    EXPECT_EQ(sound->SourceObject(), nullptr);
    ExpectPoolsFull();
    auto again = Play("theme", true, nullptr);
    EXPECT_NE(again->SourceObject(), nullptr) << "the pooled source is used again";
}

TEST_F(SoundManagerDefaultTest, MusicLoopsAndIsKeptWhileASoundComesBackByItselfAtItsEnd) {
    Engine::Transform* emitter = Engine::GameObject::Create("emitter")->transform();
    // The second argument makes the difference between these two: false gives a looping sound that
    // is kept, true gives a sound that plays once and returns to the pool.
    auto music = Play("theme", false, emitter);
    auto sound = Play("boom", true, emitter);
    RunQueue();
    ASSERT_NE(sound->SourceObject(), nullptr);
    int musicPasses = 0;
    music->Finished().Add([&] { ++musicPasses; });
    EXPECT_TRUE(music->SourceObject()->GetComponent<Engine::AudioSource>()->loop());
    EXPECT_FLOAT_EQ(sound->SourceObject()->GetComponent<Engine::AudioSource>()->spatialBlend(), 0.3f);
    int frames = 0;
    // The limit of ten frames turns a sound that never comes back into a failed count instead of
    // an endless loop.
    while (sound->SourceObject() != nullptr && frames < 10) {
        Frame();
        ++frames;
    }
    // A frame lasts 0.25 seconds, so the clip of one second ends in the fourth.
    EXPECT_EQ(frames, 4) << "given back in the frame its second has passed";
    Frames(8);
    // Four frames in the loop and eight more make 12 * 0.25 = 3 seconds, which is three passes of
    // the one-second theme. Finished fires at the end of a pass, although the music goes on.
    EXPECT_EQ(musicPasses, 3);
    ASSERT_NE(music->SourceObject(), nullptr) << "music is kept";
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(engine->playingSounds().size(), 1u);
    music->Release();
    ExpectPoolsFull();
}

TEST_F(SoundManagerDefaultTest, ReleaseSoundsLetsPlayingSoundsGoOnAndTheNextPlayLoadsAgain) {
    auto sound = Play("theme", false, nullptr);
    RunQueue();
    // The extra reference makes the two owners distinguishable: the count goes from 2 to 1 when
    // the engine lets go of its own, and a release of too much would show as 0.
    manager->GetAsset("Sounds/theme.ogg");  // a reference of someone else's
    ASSERT_EQ(References("Sounds/theme.ogg"), 2);
    engine->ReleaseSounds();
    EXPECT_EQ(References("Sounds/theme.ogg"), 1);
    EXPECT_FALSE(engine->IsCached("Sounds/theme.ogg"));
    Frame();
    EXPECT_TRUE(sound->SourceObject()->GetComponent<Engine::AudioSource>()->isPlaying());
    // The cache entry is gone, so this play has to wait for RunQueue again, and the load takes the
    // count from 1 back to 2.
    auto again = Play("theme", false, nullptr);
    RunQueue();
    EXPECT_NE(again->SourceObject(), nullptr);
    EXPECT_TRUE(engine->IsCached("Sounds/theme.ogg"));
    EXPECT_EQ(References("Sounds/theme.ogg"), 2) << "loaded again";
}

TEST_F(SoundManagerDefaultTest, AClipThatCannotBeLoadedIsLoggedWithItsPathAndItsHandleGoesBack) {
    auto sound = Play("lost", true, nullptr);
    // Play cannot know yet that the load will fail, so the caller does get a handle; after the
    // queue has run, that handle has been reset without ever having had a source.
    ASSERT_NE(sound, nullptr);
    RunQueue();
    EXPECT_EQ(LoggedWith("Sounds/lost.ogg"), 1);
    EXPECT_EQ(sound->SourceObject(), nullptr);
    EXPECT_FALSE(engine->IsCached("Sounds/lost.ogg"));
    ExpectPoolsFull();
}

TEST_F(SoundManagerDefaultTest, InstantiateMakesTheCameraFollowerRegistersTheEngineOnItsFlagAndInitsEveryEngine) {
    struct InitRecorder : SoundTesting::RecordingSoundEngine {
        InitRecorder() : RecordingSoundEngine({}) {}
        void Init(const BankList& banks, const PackageMap& packages) override {
            // One number stands for both arguments: the first call below passes one bank and no
            // package, giving 1, the second two banks and one package, giving 3.
            inits.push_back(banks.size() + packages.size());
        }
        std::vector<std::size_t> inits;
    };
    auto recorder = std::make_shared<InitRecorder>();
    SoundManager::AddSoundInterface(recorder, 1 << 20);
    // Taken after the recorder was added, and used as a base so that engines registered earlier do
    // not matter.
    const std::size_t before = SoundManager::interfaces().size();
    EXPECT_EQ(SoundManager::Instantiate(0, {"a"}, {}), SoundManager::Instance());
    EXPECT_EQ(SoundManager::interfaces().size(), before) << "no flag, no engine";
    Engine::Transform* follower = SoundManager::mainCameraFollower();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->gameObject()->name(), "MainCameraFollower");
    EXPECT_NE(follower->gameObject()->GetComponent<Framework::UI::MainCamFollower>(), nullptr);
    EXPECT_TRUE(follower->gameObject()->survivesSceneChanges());

    SoundManager::Instantiate(SoundManager::SoundInterface_Default | SoundManager::SoundInterface_WWise, {"a", "b"},
                              {{"p", {"x"}}});
    // Two flags are passed but one engine is added, and the cast below shows it to be the default
    // one.
    ASSERT_EQ(SoundManager::interfaces().size(), before + 1);
    auto* registered = dynamic_cast<SoundManagerDefault*>(SoundManager::interfaces().back().get());
    ASSERT_NE(registered, nullptr);
    EXPECT_NE(SoundManager::mainCameraFollower(), follower) << "the newest follower";
    // The recorder was initialised in the first call too, where the flags were 0: the flags decide
    // which engines are added, not which are initialised.
    EXPECT_EQ(recorder->inits, (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(SoundManager::Data(), SoundDataManager::Instance());

    // An id only the default engine knows: no position plays through the front either.
    EXPECT_EQ(SoundManager::Instance()->Play("boom", Engine::Vector3(1, 0, 0)), nullptr);
    auto played = SoundManager::Instance()->Play("boom", static_cast<Engine::Transform*>(nullptr));
    ASSERT_NE(played, nullptr);
    // The fixture's own engine knows the same id, but the front must answer with the engine that
    // Instantiate registered.
    EXPECT_EQ(played->owner, registered);
    // The follower is static state of SoundManager and would otherwise outlast this test.
    SoundManager::SetMainCameraFollower(nullptr);
}

}  // namespace SoundManagerDefaultTest
