/*
 * Follows online saving from its parameters to the storages and requests that result. StartSaves
 * runs the manager's initialisation task, which sets up the enabled online storages;
 * RecordingStorage then keeps the parameters and change records it is given and counts its passes.
 * A local pass on the profile's storage is traced to the JSON record that reaches the online side.
 * The last part sends support requests through the manager, once without a provider and once with
 * EchoProvider, whose file names spell out the arguments it received.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/TypeRegistry.h"
#include "framework/save/ClockTimer.h"
#include "framework/save/FileStorageFactory.h"
#include "framework/save/FrameTimer.h"
#include "framework/save/OnlineStorageAttribute.h"
#include "framework/save/OnlineStorageFactory.h"
#include "framework/save/SaveInfo.h"
#include "framework/save/SaveObject.h"
#include "platform/base/Exception.h"
#include "tests/framework/save/SaveManagerFixture.h"

namespace {

using namespace Framework;
using namespace Framework::Save;
using SaveTests::SaveFolderTest;

class OnlineProfile : public SaveObject {
public:
    int Level() { return GetProperty<int>("Level"); }
    void SetLevel(int v) { SetProperty("Level", v); }
    static void Reflect(TypeBuilder<OnlineProfile>& t) {
        t.Name("OnlineStorageTests", "Profile").Base<SaveObject>().Constructor<>();
        t.Property("Level", &OnlineProfile::Level, &OnlineProfile::SetLevel);
        // Frame with 0 gives this storage a pass on each frame, on which the test below relies
        // when it expects one record per Frame().
        t.TypeAttribute(DeclareStorage<OnlineProfile>("Profile", "Profile.dat", SaveFrequency::Frame, 0));
    }
};

// An online storage of the S3 provider that keeps what it is told.
class RecordingStorage : public OnlineStorage {
public:
    // Records are only stored here and not queued as changes of this storage, so hearing of a
    // local pass does not make it dirty.
    void NotifyChanges(const SaveChangesInfo& change) override { received.push_back(change); }
    void SetParameters(const Parameters& parameters) override { given = parameters; }
    std::vector<SaveChangesInfo> received;
    Parameters given;
    int syncPasses = 0;
    int asyncPasses = 0;

    static void Reflect(TypeBuilder<RecordingStorage>& t) {
        t.Name("OnlineStorageTests", "RecordingStorage").Base<OnlineStorage>().Constructor<>();
        // The factory finds a storage class by this attribute, which names the provider it serves
        // and the kind of change it wants to hear of.
        t.TypeAttribute(OnlineStorageAttribute::Make(OnlineStorageProvider::S3, SaveOperationType::StorageUpdated));
    }

protected:
    // EndSave closes the pass; without it the storage would stay in the middle of saving.
    void SaveSync() override {
        ++syncPasses;
        EndSave();
    }
    void SaveAsync() override {
        ++asyncPasses;
        EndSave();
    }
};

class OnlineStorageTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // Registration lasts for the whole process, so it is done once although SetUp runs for
        // each test.
        static const bool registered = [] {
            AddType<OnlineProfile>(SaveTests::AddTestModule("OnlineStorageTests"));
            // A storage class of the save library's own module, where the factory looks.
            AddType<RecordingStorage>(TypeRegistry::Instance().AddModule("Calder-Framework"));
            return true;
        }();
        (void)registered;
        // Called after the registration, so that the detector is built with the module's types
        // already in place.
        FreshDetector({"OnlineStorageTests"});
    }
    void StartSaves(std::shared_ptr<SaveSystemParameters> parameters) {
        std::shared_ptr<ITask> task = SaveManager::GetInitializeTask(std::move(parameters));
        task->Start();
        // The task is expected to finish inside Start. A failed ASSERT leaves only this helper and
        // not the calling test, so callers check for themselves what they need from the manager.
        ASSERT_TRUE(task->IsFinished());
    }
    // Builds one entry of the online list; with only a provider and the flag it asks for a
    // frame-based frequency of 0 and passes no pairs.
    static OnlineStorageParameters Online(OnlineStorageProvider provider, bool enable, SaveFrequency unit = SaveFrequency::Frame,
                                          float frequency = 0, std::vector<EditableStringPair> pairs = {}) {
        OnlineStorageParameters p;
        p.OnlineProvider = provider;
        p.Enable = enable;
        p.SaveFrequency = unit;
        p.FrequencyValue = frequency;
        p.Parameters = std::move(pairs);
        return p;
    }
    RecordingStorage* Recording() {
        // Gives null both when no S3 storage is registered and when it is of another class.
        return dynamic_cast<RecordingStorage*>(manager.GetOnlineStorage(OnlineStorageProvider::S3));
    }

    SaveManager& manager = SaveManager::Instance();
};

TEST_F(OnlineStorageTest, TheSavesTaskAddsEnabledStoragesOncePerProviderWithTheirParametersAndTimer) {
    auto parameters = std::make_shared<SaveSystemParameters>();
    EditableStringPair bucket;
    bucket.Name = "bucket";
    bucket.Value = "saves";
    // Five entries leave one storage: two are disabled, the second S3 entry comes too late and
    // None names no provider. The disabled GCloud entry must be skipped before a storage is made
    // for it, because the factory throws for that provider.
    parameters->OnlineStorages = {
        Online(OnlineStorageProvider::GCloud, false),  // no class for it, but not enabled
        Online(OnlineStorageProvider::Parse, false),
        Online(OnlineStorageProvider::S3, true, SaveFrequency::Seconds, 2.5f, {bucket}),
        Online(OnlineStorageProvider::S3, true, SaveFrequency::Frame, 1),  // a second one is ignored
        Online(OnlineStorageProvider::None, true),
    };
    StartSaves(parameters);

    ASSERT_EQ(manager.OnlineStorages().size(), 1u);
    EXPECT_EQ(manager.OnlineStorages()[0].first, 2);
    RecordingStorage* storage = Recording();
    ASSERT_TRUE(storage);
    EXPECT_TRUE(storage->CanSave());
    EXPECT_TRUE(storage->IsAsync());
    EXPECT_EQ(storage->ListeningOperations(), SaveOperationType::StorageUpdated);
    // The pair and the interval of 2.5 come from the first S3 entry; the second one, with a
    // frequency of 1 frame and no pairs, has changed nothing.
    ASSERT_EQ(storage->given.Count(), 1u);
    EXPECT_EQ(*storage->given.Find("bucket"), std::optional<std::string>("saves"));
    // A frequency in seconds gives a ClockTimer; the cast would yield null for a timer of another
    // kind.
    auto* timer = dynamic_cast<ClockTimer*>(storage->Timer());
    ASSERT_TRUE(timer);
    EXPECT_FLOAT_EQ(timer->Interval(), 2.5f);
    EXPECT_EQ(manager.GetOnlineStorage(OnlineStorageProvider::GCloud), nullptr);

    // ForceOnlineSave runs a pass whatever the dirty flag.
    EXPECT_FALSE(storage->IsDirty());
    // The argument false asks for a synchronous pass and true for an asynchronous one, so each
    // counter ends at 1.
    manager.ForceOnlineSave(false);
    manager.ForceOnlineSave(true);
    EXPECT_EQ(storage->syncPasses, 1);
    EXPECT_EQ(storage->asyncPasses, 1);
}

TEST_F(OnlineStorageTest, AStorageListeningToStorageUpdatedGetsOneRecordPerLocalPassWithTheRecordsJson) {
    auto parameters = std::make_shared<SaveSystemParameters>();
    parameters->OnlineStorages = {Online(OnlineStorageProvider::S3, true)};
    StartSaves(parameters);
    // Changes made while local saving is off wait in the manager, so it is switched on before the
    // profile is touched.
    manager.SetCanSaveLocally(true);
    RecordingStorage* online = Recording();
    ASSERT_TRUE(online);
    LocalStorage* local = manager.GetStorage(std::string("Profile"));
    ASSERT_TRUE(local);

    auto profile = std::make_shared<OnlineProfile>();
    profile->SetStorage(std::string("Profile"));
    for (int level = 1; level <= 2; ++level) {
        profile->SetLevel(level);
        // Measured anew in each round, so a second record in one frame would fail the test just as
        // a missing one would.
        const std::size_t before = online->received.size();
        Frame();  // the profile's frame timer: one pass
        ASSERT_EQ(online->received.size(), before + 1) << level;
        const SaveChangesInfo& record = online->received.back();
        EXPECT_EQ(record.Operation(), SaveOperationType::StorageUpdated);
        EXPECT_EQ(record.Storage(), local);
        // The record carries the whole save as text: a SaveInfo in JSON whose content equals what
        // the local storage returns from GetSave at that moment.
        const std::optional<SaveInfo> info = SaveInfo::FromJson(record.Data().As<std::string>());
        ASSERT_TRUE(info) << record.Data().As<std::string>();
        EXPECT_EQ(info->Content(), local->GetSave());
        const std::string content = info->Content().value_or("");
        // The level goes from 1 to 2, which shows that each record holds the content of its own
        // pass and not that of the first.
        EXPECT_NE(content.find("\"Level\":" + std::to_string(level)), std::string::npos) << content;
    }
    // Online passes run only while online saving is allowed: the storage is not dirty
    // (it records nothing itself), so Update never saves it.
    manager.SetCanSaveOnline(true);
    Frame();
    EXPECT_EQ(online->syncPasses + online->asyncPasses, 0);
}

TEST_F(OnlineStorageTest, AProviderWithoutAStorageClassFails) {
    try {
        OnlineStorageFactory::CreateProvider(OnlineStorageProvider::GCloud);
        FAIL() << "no error";
    } catch (const Base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Failed to find a storage for online provider GCloud");
    }
    // None is not an error: it gives null, where a real provider without a class throws.
    EXPECT_EQ(OnlineStorageFactory::CreateProvider(OnlineStorageProvider::None), nullptr);
    auto made = OnlineStorageFactory::CreateProvider(OnlineStorageProvider::S3);
    ASSERT_TRUE(std::dynamic_pointer_cast<RecordingStorage>(made));
    EXPECT_EQ(made->ListeningOperations(), SaveOperationType::StorageUpdated);
    // The factory leaves enabling to its caller; after StartSaves the same kind of storage reports
    // CanSave() as true.
    EXPECT_FALSE(made->CanSave());  // made disabled
}

// A provider that answers every request with a file named after the request.
class EchoProvider : public IOnlineSupportProvider {
public:
    void ListFiles(const std::string& user, RequestFilesCallback cb) override { Answer("list " + user, cb); }
    // The bucket is written as "-" when none is given, which makes a missing argument visible in
    // the file name.
    void GetUserSave(const std::string& user, RequestFilesCallback cb, const std::optional<std::string>& bucket) override {
        Answer("save " + user + " " + bucket.value_or("-"), cb);
    }
    void GetUserFile(const std::string& user, const std::string& file, RequestFilesCallback cb,
                     const std::optional<std::string>& bucket) override {
        Answer("file " + user + " " + file + " " + bucket.value_or("-"), cb);
    }
    void GetUserFile(const std::string& user, const std::vector<std::string>& files, RequestFilesCallback cb,
                     const std::optional<std::string>& bucket) override {
        Answer("files " + user + " " + std::to_string(files.size()) + " " + bucket.value_or("-"), cb);
    }
    // Both questions are answered with yes, the opposite of what the manager says without a
    // provider, so the test can tell who answered.
    void HasOnlineSave(const std::string&, std::function<void(bool)> cb) override { cb(true); }
    void HasSupportSaveAsync(const std::string&, std::function<void(bool)> cb) override { cb(true); }
    void GetSupportSaveAsync(const std::string& user, RequestFilesCallback cb) override { Answer("support " + user, cb); }
    void DeleteSupportSaveAsync(const std::string&, std::function<void()> cb) override {
        ++deletions;
        cb();
    }
    int deletions = 0;

private:
    static void Answer(const std::string& name, const RequestFilesCallback& cb) {
        // Only the name is checked; the two bytes and the default date merely fill the file.
        cb(std::vector<OnlineFile>{OnlineFile(name, {1, 2}, Base::DateTime())});
    }
};

TEST_F(OnlineStorageTest, SupportRequestsGoToTheProviderAndWithoutOneAreAnsweredAtOnce) {
    struct Answers {
        std::vector<std::string> files;  // the name of each answer's file, "null" for none
        std::vector<bool> questions;
        int deletions = 0;
    };
    auto ask = [](SaveManager& m) {
        Answers a;
        // The callbacks write into a local by reference, so each answer has to arrive before ask
        // returns. A missing list is noted as "null", whereas an empty one would make at(0) throw.
        auto files = [&a](const std::optional<std::vector<OnlineFile>>& got) {
            a.files.push_back(got ? got->at(0).Name : "null");
        };
        auto question = [&a](bool yes) { a.questions.push_back(yes); };
        m.ListFiles("u1", files);
        m.GetUserSave("u1", files, std::string("bucket"));
        m.GetUserFile("u1", "a.dat", files);
        // The vector type is spelled out because a bare pair of literals in braces could also
        // initialise a std::string from two pointers, which would leave the choice of overload
        // ambiguous.
        m.GetUserFile("u1", std::vector<std::string>{"a", "b"}, files);
        m.GetSupportSaveAsync("u1", files);
        m.HasOnlineSave("u1", question);
        m.HasSupportSaveAsync("u1", question);
        m.DeleteSupportSaveAsync("u1", [&a] { ++a.deletions; });
        return a;
    };

    ASSERT_FALSE(manager.OnlineSupport());
    // Asked before StartSaves, since that call installs the provider.
    const Answers none = ask(manager);
    // Five of the requests deliver files, so five nulls are expected: callers get an answer and
    // are not left waiting.
    EXPECT_EQ(none.files, std::vector<std::string>(5, "null"));
    EXPECT_EQ(none.questions, (std::vector<bool>{false, false}));
    // The callback runs once even though no provider was there to delete anything.
    EXPECT_EQ(none.deletions, 1);
    // Without a provider and without callbacks nothing is called and nothing fails.
    manager.ListFiles("u1", nullptr);
    manager.GetUserFile("u1", "a.dat", nullptr);
    manager.HasOnlineSave("u1", nullptr);
    manager.DeleteSupportSaveAsync("u1", nullptr);

    auto provider = std::make_shared<EchoProvider>();
    auto parameters = std::make_shared<SaveSystemParameters>();
    parameters->SupportProvider = provider;
    StartSaves(parameters);
    ASSERT_EQ(manager.OnlineSupport(), provider);
    const Answers some = ask(manager);
    // Only GetUserSave is given a bucket, so the two GetUserFile answers end in "-". The 2 is the
    // number of files asked for.
    EXPECT_EQ(some.files, (std::vector<std::string>{"list u1", "save u1 bucket", "file u1 a.dat -", "files u1 2 -",
                                                    "support u1"}));
    EXPECT_EQ(some.questions, (std::vector<bool>{true, true}));
    EXPECT_EQ(some.deletions, 1);
    EXPECT_EQ(provider->deletions, 1);
}

}  // namespace
