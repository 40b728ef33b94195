/*
 * Drives the save manager through its life on a temporary folder: the "Saves" task makes a storage
 * for each declaration on the test classes, objects bound by storage name raise changes, and
 * frames, pause or quit write the files. After a start, local saving is held until
 * SetCanSaveLocally(true), and changes made before that wait in a pending list. The manager is a
 * singleton and the failure handlers are static, so the tests rely on the fixture's reset and
 * clear the handlers they set. Further tests cover timer creation, the checks of a declaration and
 * the throttling of reported file errors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/TypeRegistry.h"
#include "framework/save/ClockTimer.h"
#include "framework/save/FileStorageFactory.h"
#include "framework/save/FrameTimer.h"
#include "framework/save/SaveConfiguration.h"
#include "framework/save/SaveManagerInitializer.h"
#include "framework/save/SaveObject.h"
#include "platform/base/Exception.h"
#include "platform/base/FaultyFileSystem.h"
#include "tests/framework/save/SaveManagerFixture.h"

namespace {

using namespace Framework;
using namespace Framework::Save;
using SaveTests::SaveFolderTest;

// The class saved by a clock timer. Its level lives in the property map, so SetLevel raises a
// change once the object is bound to a storage, and a level that was never set reads as 0.
class Profile : public SaveObject {
public:
    int Level() { return GetProperty<int>("Level"); }
    void SetLevel(int v) { SetProperty("Level", v); }
    static void Reflect(TypeBuilder<Profile>& t) {
        t.Name("SaveManagerTests", "Profile").Base<SaveObject>().Constructor<>();
        t.Property("Level", &Profile::Level, &Profile::SetLevel);
        t.TypeAttribute(DeclareStorage<Profile>("Profile", "Profile.dat", SaveFrequency::Seconds, 0.8f));
    }
};

class Wallet : public SaveObject {
public:
    int Gold() { return GetProperty<int>("Gold"); }
    void SetGold(int v) { SetProperty("Gold", v); }
    static void Reflect(TypeBuilder<Wallet>& t) {
        t.Name("SaveManagerTests", "Wallet").Base<SaveObject>().Constructor<>();
        t.Property("Gold", &Wallet::Gold, &Wallet::SetGold);
        // A frequency of 0.01 frames is cut to an interval of 0, so a dirty wallet is due on every
        // frame. The final false does not turn protection off: the start test finds Protect() true
        // for this storage as well.
        t.TypeAttribute(DeclareStorage<Wallet>("Wallet", "Wallet.dat", SaveFrequency::Frame, 0.01f, false));
    }
};

// Two declarations, in order; a subclass inherits them but declares none of its own.
class Journal : public SaveObject {
public:
    // The 3.7 frames become an interval of 3, while the second storage counts in seconds. The
    // order of the two attributes is the order in which StorageAttribute::Of and the manager list
    // them.
    static void Reflect(TypeBuilder<Journal>& t) {
        t.Name("SaveManagerTests", "Journal").Base<SaveObject>().Constructor<>();
        t.TypeAttribute(DeclareStorage<Journal>("JournalA", "JournalA.dat", SaveFrequency::Frame, 3.7f));
        t.TypeAttribute(DeclareStorage<Journal>("JournalB", "JournalB.dat", SaveFrequency::Seconds, 2));
    }
};
class OldJournal : public Journal {
public:
    static void Reflect(TypeBuilder<OldJournal>& t) {
        t.Name("SaveManagerTests", "OldJournal").Base<Journal>().Constructor<>();
    }
};

class SaveManagerTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // The type registry outlives a single test, so the static flag keeps later tests in the
        // same process from adding the module and its types again.
        static const bool registered = [] {
            Module& m = SaveTests::AddTestModule("SaveManagerTests");
            // The storage names expected after a start follow this order of registration.
            AddType<Profile>(m);
            AddType<Wallet>(m);
            AddType<Journal>(m);
            AddType<OldJournal>(m);
            return true;
        }();
        (void)registered;
        // Has to come after the registration to see these types, and is repeated for each test
        // because TearDown clears the current detector.
        FreshDetector({"SaveManagerTests"});
    }

    // Runs the "Saves" task.
    void StartSaves() {
        // The task finishes inside Start(), so no frame has to run before the storages can be
        // used. A failing ASSERT leaves only this helper, and the calling test goes on.
        std::shared_ptr<ITask> task = SaveManager::GetInitializeTask();
        ASSERT_EQ(task->Name(), std::optional<std::string>("Saves"));
        task->Start();
        ASSERT_TRUE(task->IsFinished());
    }
    void WriteProfile(int level) {
        // Written with protection on, as the declared storage is protected too. It must run before
        // StartSaves, which is what loads the file.
        auto profile = std::make_shared<Profile>();
        profile->SetLevel(level);
        WriteSaveFile("Profile", true, profile);
    }
    // The pointer is not owned by the caller and is null for a name that is not registered.
    static LocalStorage* Storage(const char* name) { return SaveManager::Instance().GetStorage(std::string(name)); }
    static std::shared_ptr<Profile> TheProfile() {
        // The false asks for the object already in memory, without reading the file again.
        return SaveData::LoadSingleInstanceLocally<Profile>(false, "Profile");
    }

    // Reset clears the singleton in place, so this reference stays good across it.
    SaveManager& manager = SaveManager::Instance();
};

TEST_F(SaveManagerTest, TheSavesTaskMakesLoadsAndEnablesEveryDeclaredStorageAfterTheConfiguration) {
    WriteProfile(7);
    StartSaves();

    std::vector<std::string> names;
    for (const auto& [name, storage] : manager.Storages()) names.push_back(name);
    // SaveConfig stands first although none of the test classes declares it. OldJournal adds no
    // entry, since it has no declaration of its own.
    EXPECT_EQ(names, (std::vector<std::string>{"SaveConfig", "Profile", "Wallet", "JournalA", "JournalB"}));
    EXPECT_EQ(manager.SavePath(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // The timers of the declarations; none for the configuration.
    EXPECT_EQ(Storage("SaveConfig")->Timer(), nullptr);
    auto* profileTimer = dynamic_cast<ClockTimer*>(Storage("Profile")->Timer());
    ASSERT_TRUE(profileTimer);
    EXPECT_FLOAT_EQ(profileTimer->Interval(), 0.8f);
    auto* walletTimer = dynamic_cast<FrameTimer*>(Storage("Wallet")->Timer());
    ASSERT_TRUE(walletTimer);
    EXPECT_EQ(walletTimer->FrameInterval(), 0);
    auto* journalTimer = dynamic_cast<FrameTimer*>(Storage("JournalA")->Timer());
    ASSERT_TRUE(journalTimer);
    // The 3.7 of the declaration is truncated to 3, not rounded to 4.
    EXPECT_EQ(journalTimer->FrameInterval(), 3);
    EXPECT_TRUE(dynamic_cast<ClockTimer*>(Storage("JournalB")->Timer()));

    for (const auto& [name, storage] : manager.Storages()) {
        EXPECT_TRUE(storage->CanSave()) << name;
        EXPECT_TRUE(storage->Protect()) << name;
    }
    // A manager that was only reset allows local saving; the start turns it off. Each storage
    // already reports CanSave() at this point, so the hold lies in the manager alone.
    EXPECT_FALSE(manager.CanSaveLocally());
    EXPECT_FALSE(manager.CanSaveOnline());

    // The earlier run's profile was loaded; a new configuration got a new id.
    ASSERT_TRUE(TheProfile());
    EXPECT_EQ(TheProfile()->Level(), 7);
    EXPECT_TRUE(TheProfile()->FromSave());
    ASSERT_TRUE(manager.Id());
    // The id has the usual text form of a GUID: 32 hex digits in groups of 8, 4, 4, 4 and 12 with
    // four hyphens make 36 characters, the first hyphen at index 8.
    EXPECT_EQ(manager.Id()->size(), 36u);
    EXPECT_EQ((*manager.Id())[8], '-');
    EXPECT_TRUE(manager.PendingChanges().empty());

    // The manager joined the update loop: once local saving is allowed, a frame saves the
    // dirty wallet (its frame timer fires every frame).
    auto wallet = std::make_shared<Wallet>();
    // Binding already raises a change, which waits while local saving is held, so allowing it on
    // the next line is what makes the storage dirty.
    wallet->SetStorage(std::string("Wallet"));
    manager.SetCanSaveLocally(true);
    EXPECT_FALSE(Exists("Wallet.dat"));
    Frame();
    EXPECT_TRUE(Exists("Wallet.dat"));
}

TEST_F(SaveManagerTest, ChangesBeforeLocalSavingIsAllowedArriveInOrderOnceItIs) {
    StartSaves();
    auto wallet = std::make_shared<Wallet>();
    wallet->SetStorage(std::string("Wallet"));
    wallet->SetGold(5);
    TheProfile();
    auto profile = std::make_shared<Profile>();
    profile->SetStorage(std::string("Profile"));
    profile->SetLevel(2);

    // The wallet's binding and its gold, then the profile's binding and its level, make four. The
    // TheProfile() call between them raises nothing.
    ASSERT_EQ(manager.PendingChanges().size(), 4u);
    // While saving is held, neither the dirty flag nor the storage's own queue is touched.
    EXPECT_FALSE(Storage("Wallet")->IsDirty());
    EXPECT_EQ(Storage("Wallet")->Changes().CurrentQueue().Count(), 0);

    manager.SetCanSaveLocally(true);
    EXPECT_TRUE(manager.PendingChanges().empty());
    EXPECT_TRUE(Storage("Wallet")->IsDirty());
    EXPECT_TRUE(Storage("Profile")->IsDirty());
    std::vector<SaveOperationType> walletOps;
    // Dequeuing empties the queue and so shows the order of arrival: first the binding as
    // ItemAdded, then the gold as ItemUpdated.
    auto& queue = Storage("Wallet")->Changes().CurrentQueue();
    while (queue.Count() > 0) walletOps.push_back(queue.Dequeue().Operation());
    EXPECT_EQ(walletOps, (std::vector<SaveOperationType>{SaveOperationType::ItemAdded, SaveOperationType::ItemUpdated}));
}

TEST_F(SaveManagerTest, PauseSavesEveryDirtyStorageAtOnceAndTheFirstStartKeepsItsNewId) {
    StartSaves();
    manager.SetCanSaveLocally(true);
    // Copied before any save, to be looked for in the written file further down.
    const std::optional<std::string> id = manager.Id();
    auto profile = std::make_shared<Profile>();
    profile->SetStorage(std::string("Profile"));
    auto wallet = std::make_shared<Wallet>();
    wallet->SetStorage(std::string("Wallet"));

    // False means that the game resumes, which writes nothing even though both storages are dirty.
    manager.OnPause(false);
    EXPECT_FALSE(Exists("Profile.dat"));
    manager.OnPause(true);
    // SaveConfig is written without any change made by the test, because the id created at the
    // start already made it dirty.
    for (const char* file : {"SaveConfig.dat", "Profile.dat", "Wallet.dat"}) EXPECT_TRUE(Exists(file)) << file;
    // A storage without changes gets no file, not even an empty one.
    EXPECT_FALSE(Exists("JournalA.dat"));
    for (const char* name : {"SaveConfig", "Profile", "Wallet"}) EXPECT_FALSE(Storage(name)->IsDirty()) << name;

    // The configuration file holds the id made at this start.
    const auto content = manager.GetSaveFilesContent({"SaveConfig", "Profile.dat", "Nothing"});
    ASSERT_TRUE(content.at("SaveConfig"));
    // The id can be found as plain text although the storage is protected, so the content comes
    // back decoded.
    EXPECT_NE(content.at("SaveConfig")->find(*id), std::string::npos) << *content.at("SaveConfig");
    EXPECT_TRUE(content.at("Profile.dat"));
    EXPECT_FALSE(content.at("Nothing"));
}

TEST_F(SaveManagerTest, AVetoStopsTimedSavesOnlyAndNothingIsSavedWhileLocalSavingIsHeld) {
    StartSaves();
    auto wallet = std::make_shared<Wallet>();
    wallet->SetStorage(std::string("Wallet"));
    manager.SetCanSaveLocally(true);
    bool allow = false;
    // The lambda holds allow by reference, so the test changes the answer later without setting
    // the delegate again.
    manager.SetAllowStorageAutoSaveDelegate([&] { return allow; });
    EXPECT_FALSE(manager.AllowStorageAutoSave());
    // The wallet is due in each of these frames, so only the veto keeps its file from appearing.
    Frames(3);
    EXPECT_FALSE(Exists("Wallet.dat"));
    // Quitting saves without asking the delegate.
    manager.OnQuit();
    EXPECT_TRUE(Exists("Wallet.dat"));

    // Gold 3 makes the storage dirty while saving is still allowed; gold 4 arrives during the hold
    // and waits as a pending change.
    wallet->SetGold(3);
    allow = true;
    manager.SetCanSaveLocally(false);
    wallet->SetGold(4);
    manager.OnPause(true);
    Frames(2);
    const std::int32_t saves = Storage("Wallet")->SaveCount();
    manager.SetCanSaveLocally(true);
    Frame();
    // The first frame after the release writes both changes in one pass, so the count goes up by
    // exactly one.
    EXPECT_EQ(Storage("Wallet")->SaveCount(), saves + 1);
    // Without a delegate, timed saves are allowed.
    manager.SetAllowStorageAutoSaveDelegate(nullptr);
    EXPECT_TRUE(manager.AllowStorageAutoSave());
}

TEST_F(SaveManagerTest, StoragesAreFoundByNameTypeAndFileAndTheFirstOfANameStays) {
    StartSaves();
    // The lookup by type goes by the objects a storage holds, not by its declaration, so the
    // Profile storage needs an object before it can be found that way.
    auto profile = std::make_shared<Profile>();
    profile->SetStorage(std::string("Profile"));
    EXPECT_EQ(manager.GetStorage<Profile>(std::string("Profile")), Storage("Profile"));
    // The name exists, but its storage is of another class, and that gives null instead of a
    // wrongly typed pointer.
    EXPECT_EQ(manager.GetStorage<Wallet>(std::string("Profile")), nullptr);
    EXPECT_EQ(manager.GetStorage(std::string()), nullptr);
    EXPECT_EQ(manager.GetStorage(std::optional<std::string>()), nullptr);
    EXPECT_EQ(manager.GetStorage<Profile>(), Storage("Profile"));
    EXPECT_EQ(manager.GetStorage<SaveConfiguration>(), Storage("SaveConfig"));
    EXPECT_EQ(manager.GetStorage<Wallet>(), nullptr);  // the wallet storage holds nothing yet
    EXPECT_EQ(manager.GetStorage(static_cast<const TypeInfo*>(nullptr)), nullptr);
    EXPECT_EQ(manager.GetStorageByFilename("Wallet.dat"), Storage("Wallet"));
    EXPECT_EQ(manager.GetStorageByFilename(""), nullptr);

    // A second storage of a taken name is made but not registered.
    LocalStorage* first = Storage("Wallet");
    // The call returns the storage it has just made, not the registered one, so a caller must not
    // take the result for the storage known by that name.
    LocalStorage* second = manager.AddStorage<Wallet>("Wallet", "Other.dat", false, false, SaveFrequency::Frame, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(Storage("Wallet"), first);
    EXPECT_EQ(manager.GetStorageByFilename("Other.dat"), nullptr);

    const auto statistics = manager.GetLocalStorageStatistics();
    // The configuration and four declared storages make five; the second Wallet storage is not
    // counted. Index 1 is the profile because the list keeps the order of registration.
    ASSERT_EQ(statistics.size(), 5u);
    EXPECT_EQ(statistics[1].name, "Profile");
    // Local saving is still held here, so no pass has run.
    EXPECT_EQ(statistics[1].nSavesSinceGameStarted, 0);

    // The result tells whether a storage of that name was there, so a repeated call is harmless
    // and gives false.
    EXPECT_TRUE(manager.RemoveStorage("JournalB"));
    EXPECT_FALSE(manager.RemoveStorage("JournalB"));
    EXPECT_EQ(Storage("JournalB"), nullptr);

    // Gives the parameter named by the exception, or "none" when nothing is thrown, so that a
    // check that stopped working shows up as a plain text difference.
    const auto missing = [&](const std::string& name, const std::string& file) -> std::string {
        try {
            manager.AddStorage<Wallet>(name, file, false, false, std::nullopt, 0);
        } catch (const Base::ArgumentNullException& e) {
            return e.ParamName();
        }
        return "none";
    };
    EXPECT_EQ(missing("", "x.dat"), "name");
    EXPECT_EQ(missing("x", ""), "file");
}

TEST_F(SaveManagerTest, FilesOfTheSaveFolderGiveTheLastSaveDateAndDeleteAllRemovesTheSaveFiles) {
    StartSaves();
    // The start creates the folder but writes no file, and without files the date is the zero
    // DateTime.
    EXPECT_EQ(manager.GetLastLocalSaveDate(), Base::DateTime());
    manager.SetCanSaveLocally(true);
    auto profile = std::make_shared<Profile>();
    profile->SetStorage(std::string("Profile"));
    manager.OnPause(true);
    const Base::DateTime last = manager.GetLastLocalSaveDate();
    EXPECT_NE(last, Base::DateTime());
    EXPECT_EQ(last.Kind(), Base::DateTimeKind::Local);

    manager.DeleteAll();
    EXPECT_FALSE(Exists("Profile.dat"));
    EXPECT_FALSE(Exists("SaveConfig.dat"));

    manager.DeleteAndQuit();
    profile->SetLevel(9);
    Frames(2);
    EXPECT_FALSE(Exists("Profile.dat"));
}

TEST_F(SaveManagerTest, ResetLeavesTheManagerAsMadeKeepsItsStoragesAliveAndANewStartMakesThemAgain) {
    StartSaves();
    const std::optional<std::string> firstId = manager.Id();
    // The pointer is kept across the reset on purpose: it is still read afterwards and compared
    // with the storage that the second start makes.
    LocalStorage* wallet = Storage("Wallet");
    manager.SetAllowStorageAutoSaveDelegate([] { return false; });
    manager.RegisterPendingChange(SaveChangesInfo());
    int told = 0;
    // The handler is static and survives Reset, so it also receives the second failure below. It
    // refers to a local variable and must be cleared before the test ends.
    SaveManager::OnUnauthorizedException = [&](const Base::FileError&) { ++told; };
    SaveManager::CheckException({Base::FileErrorKind::AccessDenied, "a"});

    manager.Reset();
    EXPECT_TRUE(manager.Storages().empty());
    EXPECT_EQ(manager.GetStorage<Wallet>(), nullptr);
    EXPECT_EQ(wallet->Name(), "Wallet") << "a storage taken out stays alive";
    EXPECT_FALSE(manager.Id());
    EXPECT_TRUE(manager.PendingChanges().empty());
    EXPECT_TRUE(manager.AllowStorageAutoSave());
    // Allowed again, unlike after a start, which holds local saving.
    EXPECT_TRUE(manager.CanSaveLocally());
    EXPECT_FALSE(manager.CanSaveOnline());
    EXPECT_TRUE(manager.SavePath().empty());
    // The failure throttle starts over: the same failure at the same moment is told again.
    SaveManager::CheckException({Base::FileErrorKind::AccessDenied, "b"});
    EXPECT_EQ(told, 2);
    SaveManager::OnUnauthorizedException = nullptr;

    // A second start finds what a first start finds, with the configuration saved by none.
    StartSaves();
    std::vector<std::string> names;
    for (const auto& [name, storage] : manager.Storages()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"SaveConfig", "Profile", "Wallet", "JournalA", "JournalB"}));
    // The old storage is still alive, so its address cannot have been used again and the two
    // pointers must differ.
    EXPECT_NE(Storage("Wallet"), wallet);
    ASSERT_TRUE(manager.Id());
    // Nothing was written before the reset, so the second start finds no stored id and makes
    // another.
    EXPECT_NE(manager.Id(), firstId);
}

TEST(SaveManagerTimerTest, TimersFollowTheUnitAndTruncateFrames) {
    struct Case {
        SaveFrequency unit;
        float frequency;
        int frames;  // -1: a clock timer
    };
    // The frame unit drops the fraction, so 2.9 gives 2 and 0.01 gives 0, while the seconds unit
    // keeps 0.8 as it is.
    for (const Case& c : {Case{SaveFrequency::Frame, 0.01f, 0}, Case{SaveFrequency::Frame, 0, 0},
                          Case{SaveFrequency::Frame, 2.9f, 2}, Case{SaveFrequency::Seconds, 0.8f, -1}}) {
        std::unique_ptr<IStorageTimer> timer = SaveManager::CreateTimer(c.unit, c.frequency);
        if (c.frames < 0) {
            auto* clock = dynamic_cast<ClockTimer*>(timer.get());
            ASSERT_TRUE(clock);
            EXPECT_FLOAT_EQ(clock->Interval(), c.frequency);
        } else {
            auto* frames = dynamic_cast<FrameTimer*>(timer.get());
            ASSERT_TRUE(frames) << c.frequency;
            EXPECT_EQ(frames->FrameInterval(), c.frames);
        }
    }
    // A unit outside the enum gives no timer and does not throw.
    EXPECT_EQ(SaveManager::CreateTimer(static_cast<SaveFrequency>(7), 1), nullptr);
}

TEST(StorageAttributeTest, TheSettersRefuseEmptyNamesAndNegativeFrequencies) {
    // Turns the outcome into one string: "null|" and the parameter for a missing argument, the
    // message and the parameter for a bad one, "none" when the call succeeds.
    const auto failure = [](auto&& make) -> std::string {
        try {
            make();
        } catch (const Base::ArgumentNullException& e) {
            return "null|" + e.ParamName();
        } catch (const Base::ArgumentException& e) {
            return std::string(e.what()) + "|" + e.ParamName();
        }
        return "none";
    };
    // The parameter names are capitalised here, whereas AddStorage reports the same two as "name"
    // and "file".
    EXPECT_EQ(failure([] { StorageAttribute("", "a.dat", nullptr); }), "null|Name");
    EXPECT_EQ(failure([] { StorageAttribute("a", "", nullptr); }), "null|File");
    EXPECT_EQ(failure([] { StorageAttribute("a", "a.dat", nullptr).SetFrequency(-0.5f); }),
              "Frequency must be greater than zero|value");
    // Zero is accepted, and it is also the frequency a new declaration starts with.
    EXPECT_EQ(failure([] { StorageAttribute("a", "a.dat", nullptr).SetFrequency(0); }), "none");
    StorageAttribute defaults("a", "a.dat", nullptr);
    EXPECT_EQ(defaults.GetSaveFrequency(), SaveFrequency::Frame);
    EXPECT_EQ(defaults.Frequency(), 0);
    EXPECT_TRUE(defaults.CloudSaved());

    // Declarations are read from the class itself only, in order.
    std::vector<std::string> names;
    for (const auto& d : StorageAttribute::Of(TypeOf<Journal>())) names.push_back(d->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"JournalA", "JournalB"}));
    EXPECT_TRUE(StorageAttribute::Of(TypeOf<OldJournal>()).empty());
}

// Needs only the fixture's settable clock and its reset of the throttle, so no storages are
// started.
class CheckExceptionTest : public SaveFolderTest {};

TEST_F(CheckExceptionTest, EachKindIsToldAtMostOncePerThrottleDelay) {
    std::vector<std::string> told;
    SaveManager::OnUnauthorizedException = [&](const Base::FileError& e) { told.push_back("denied " + e.Message); };
    SaveManager::OnOutOfMemoryException = [&](const Base::FileError& e) { told.push_back("full " + e.Message); };
    const auto fail = [&](Base::FileErrorKind kind, const char* what, std::int64_t atSeconds) {
        // Sets the clock to an absolute offset from the base moment, so the calls need not run in
        // order of time: the sixth one steps back from 319 s to 300 s.
        nowMs = 1'700'000'000'000 + atSeconds * 1000;
        SaveManager::CheckException({kind, what});
    };
    // Each kind has its own delay of 300 s. Denied: "a" at 0 is told, "b" at 10 is dropped, "f" at
    // exactly 300 is told, so a dropped failure does not restart the wait. Full: "c" at 20 is
    // told, "e" comes 299 s later and is dropped, "g" comes 300 s later and is told. The kind
    // Other reaches neither handler.
    fail(Base::FileErrorKind::AccessDenied, "a", 0);
    fail(Base::FileErrorKind::AccessDenied, "b", 10);
    fail(Base::FileErrorKind::OutOfSpace, "c", 20);
    fail(Base::FileErrorKind::Other, "d", 30);
    fail(Base::FileErrorKind::OutOfSpace, "e", 319);
    fail(Base::FileErrorKind::AccessDenied, "f", 300);
    fail(Base::FileErrorKind::OutOfSpace, "g", 320);
    EXPECT_EQ(told, (std::vector<std::string>{"denied a", "full c", "denied f", "full g"}));
    // Both handlers refer to the local list and must not outlive it.
    SaveManager::OnUnauthorizedException = nullptr;
    SaveManager::OnOutOfMemoryException = nullptr;
}

}  // namespace

namespace {

TEST_F(SaveManagerTest, AccessDeniedTwiceWithinTheThrottleNotifiesOnceAndTheStorageStaysDirty) {
    StartSaves();
    manager.SetCanSaveLocally(true);
    auto disk = std::make_shared<Base::FaultyFileSystem>();
    // Only writes to this one file fail. The disk is put in place after StartSaves, so the start
    // itself is not affected.
    disk->Fail(Base::FaultyFileSystem::Operation::Write, folder + "/Wallet.dat", Base::FileErrorKind::AccessDenied);
    Base::FileSystem::SetCurrent(disk);
    int told = 0;
    SaveManager::OnUnauthorizedException = [&](const Base::FileError&) { ++told; };

    auto wallet = std::make_shared<Wallet>();
    wallet->SetStorage(std::string("Wallet"));
    manager.OnPause(true);
    // Ten seconds later is still inside the delay, so the second failed write is not told.
    nowMs += 10'000;
    wallet->SetGold(1);
    manager.OnPause(true);
    EXPECT_EQ(told, 1);
    // A failed write leaves the storage dirty, which is what lets a later pass try again without a
    // new change.
    EXPECT_TRUE(Storage("Wallet")->IsDirty());
    EXPECT_FALSE(Exists("Wallet.dat"));

    // This is now 310 s after the first failure, past the delay, so a further failure would be
    // told. The count staying at 1 therefore shows that the write succeeded.
    nowMs += 300'000;
    disk->Clear();
    manager.OnQuit();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Exists("Wallet.dat"));
    SaveManager::OnUnauthorizedException = nullptr;
}

}  // namespace
