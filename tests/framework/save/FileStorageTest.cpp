/*
 * Runs file storages against a real temporary folder and checks what is on disk after each pass,
 * load, failure and recovery. A pass serialises the objects, copies the present file into the next
 * of five backup slots and then replaces the file; a load that finds the file damaged goes to the
 * newest backup that works. Tests usually write with one storage and open a second on the same
 * file to see what a later start would load. Disk errors come from a faulty file system put in
 * place just before the step under test, and the fixture restores the file system, settings and
 * manager afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/HashHelper.h"
#include "core/util/StringHelper.h"
#include "core/ITask.h"
#include "core/util/TypeRegistry.h"
#include "framework/app/SystemCore.h"
#include "framework/save/FileStorage.h"
#include "framework/save/FileStorageManager.h"
#include "framework/save/SaveFileWriter.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObject.h"
#include "framework/util/JsonConverter.h"
#include "platform/base/CountdownLatch.h"
#include "platform/base/FaultyFileSystem.h"
#include "platform/base/File.h"
#include "platform/base/FileSystem.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/base/Thread.h"
#include "platform/engine/Application.h"
#include "tests/core/UpdateLoopFixture.h"

using namespace Framework;
using namespace Framework::Save;
using Base::FileErrorKind;
using Bytes = std::vector<std::uint8_t>;
using Op = Base::FaultyFileSystem::Operation;

namespace {

class StoredProfile : public SaveObject {
public:
    int Level() { return GetProperty<int>("Level"); }
    void SetLevel(int v) { SetProperty("Level", v); }
    // Optional, so that an object whose nick was not set is written without the member:
    // {"Level":7}.
    std::optional<std::string> Nick() { return GetProperty<std::optional<std::string>>("Nick"); }
    void SetNick(const std::string& v) { SetProperty("Nick", v); }

    static void Reflect(TypeBuilder<StoredProfile>& t) {
        t.Name("FileStorageTests", "Profile").Base<SaveObject>().Constructor<>();
        t.Property("Level", &StoredProfile::Level, &StoredProfile::SetLevel).Property("Nick", &StoredProfile::Nick, &StoredProfile::SetNick);
    }
};
using ProfilePtr = std::shared_ptr<StoredProfile>;
using Storage = FileStorage<StoredProfile>;

// Added to the file name to make the pass phrase: "Profile1.dat" is encrypted with
// "Profile1.datQuarry".
constexpr const char* kComplement = "Quarry";

// Keeps the changes the dispatcher passes on; leaves the dispatcher when it goes.
struct Listener : IStorage {
    // The dispatcher is given a plain pointer, so a listener that went away without leaving it
    // would be called after its end.
    ~Listener() override { SaveManager::Instance().ChangesDispatcher().RemoveListener(this); }
    void NotifyChanges(const SaveChangesInfo& change) override { changes.push_back(change); }
    std::vector<SaveChangesInfo> changes;
};

class FileStorageTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        RegisterSaveModule();
        static const bool registered = [] {
            AddType<StoredProfile>(TypeRegistry::Instance().AddModule("FileStorageTests"));
            return true;
        }();
        (void)registered;
        _temporary.emplace("cellblock-save-");
        ASSERT_FALSE(_temporary->Path().empty());
        _root = _temporary->Path();
        Engine::Application::SetPersistentDataPath(_root);
        ASSERT_TRUE(Base::Directory::Create(_root + "/game_save"));
        // The configuration is shared by the whole process; the old list is kept here for TearDown
        // to put back.
        _complements = SystemCore::config().SavePassPhraseComplements;
        SystemCore::config().SavePassPhraseComplements = {kComplement};
        SaveManager::Instance().Reset();
    }
    void TearDown() override {
        // The storages are dropped first, before the file system, the pass phrases and the folder
        // they work with are taken away.
        SaveManager::Instance().Reset();
        // Tests that stop at a failed ASSERT may leave a faulty file system in place; this puts
        // the normal one back for the next test.
        Base::FileSystem::SetCurrent(nullptr);
        SystemCore::config().SavePassPhraseComplements = _complements;
        _temporary.reset();
        UpdateLoopTest::TearDown();
    }

    // A new file name (the cryptographies are kept per file name for the whole process).
    static std::string NewFile() {
        static int count = 0;
        return "Profile" + std::to_string(++count) + ".dat";
    }
    // A storage of the file as a start makes it: registered, initialised, loaded, enabled.
    Storage* Open(const std::string& file, bool protect = true) {
        // The storage name is new on each call while the file may be the same, so several storages
        // of one file can be registered in the manager at once. The manager owns them; the
        // returned pointer is good as long as it keeps them.
        static int count = 0;
        auto* storage = static_cast<Storage*>(SaveManager::Instance().AddLocalStorage(
            std::make_unique<Storage>("FileStorage" + std::to_string(++count), file, protect)));
        storage->Initialize();
        storage->LoadSync();
        storage->Enable();
        return storage;
    }
    static ProfilePtr Add(Storage* storage, int level) {
        auto profile = std::make_shared<StoredProfile>();
        profile->SetLevel(level);
        // The object joins the storage by its name. Nothing reaches the disk until a pass runs.
        profile->SetStorage(storage->Name());
        return profile;
    }
    // One object written at each level in turn: slot 0 then holds the first level, slot 1
    // the second, ..., the file the last.
    static ProfilePtr SaveLevels(Storage* storage, std::initializer_list<int> levels) {
        // For {1, 2, 3} the first pass finds no file and makes no backup, the second copies level
        // 1 to slot 0, the third copies level 2 to slot 1, and the file ends with level 3.
        ProfilePtr profile = Add(storage, *levels.begin());
        for (int level : levels) {
            profile->SetLevel(level);
            storage->Save(false);
        }
        return profile;
    }
    static std::vector<int> Levels(const Storage* storage) {
        std::vector<int> levels;
        for (const ProfilePtr& p : storage->Objects()) levels.push_back(p->Level());
        return levels;
    }
    std::string Path(const std::string& name) const { return _root + "/game_save/" + name; }
    static std::string Backup(const std::string& file, int slot) { return "_backup_" + std::to_string(slot) + "_" + file; }
    // A missing or unreadable file reads as no bytes, the same as an empty one; tests that must
    // tell them apart look at the file list or at Exists.
    Bytes Read(const std::string& name) const { return Base::File::ReadAllBytes(Path(name)).value_or(Bytes{}); }
    void Write(const std::string& name, const Bytes& bytes) const { ASSERT_TRUE(Base::File::WriteAllBytes(Path(name), bytes)); }
    // Sets the file's last-write time to that many seconds ago (writes in one test come
    // closer together than the file system's clock tells apart).
    void Age(const std::string& name, int seconds) const {
        std::error_code ec;
        std::filesystem::last_write_time(Path(name), std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds), ec);
        ASSERT_FALSE(ec) << ec.message();
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const std::string& p : Base::Directory::ListFiles(_root + "/game_save")) names.push_back(Base::Path::GetFileName(p));
        return names;
    }

    // The bytes of a protected file holding this record text.
    static Bytes Protected(const std::string& file, const std::string& recordJson, const std::string& complement = kComplement) {
        return FileStorageManager::CreateCryptography(file + complement)->Encrypt(StringHelper::GetBytes(recordJson));
    }
    // The three bytes in front are the UTF-8 byte-order mark that an unprotected storage writes
    // too.
    static Bytes Plain(const std::string& recordJson) {
        Bytes bytes{0xEF, 0xBB, 0xBF};
        bytes.insert(bytes.end(), recordJson.begin(), recordJson.end());
        return bytes;
    }
    // The record text of a protected file.
    static std::string Decrypted(const std::string& file, const Bytes& bytes) {
        // Uses a new cryptography with the standard salt, so it cannot open a file written after a
        // change of salt.
        return StringHelper::GetString(FileStorageManager::CreateCryptography(file + kComplement)->Decrypt(bytes));
    }
    // The digest is set together with the content, so a record made here passes the digest check
    // whatever its content is, even one that is not JSON.
    static std::string RecordOf(const std::string& content) {
        SaveInfo info;
        info.SetContent(content);
        return info.ToJson();
    }

private:
    std::optional<Base::TemporaryFolder> _temporary;
    std::string _root;
    std::vector<std::string> _complements;
};

}  // namespace

TEST_F(FileStorageTest, ObjectsRoundTripInBothForms) {
    for (const bool protect : {false, true}) {
        SCOPED_TRACE(protect ? "protected" : "unprotected");
        const std::string file = NewFile();
        Storage* storage = Open(file, protect);
        EXPECT_TRUE(storage->Data().empty());
        EXPECT_EQ(storage->FullPath(), Path(file));
        EXPECT_EQ(SaveManager::Instance().GetStorage<StoredProfile>(storage->Name()), storage);
        ProfilePtr first = Add(storage, 3);
        // An accented letter and quotes test the UTF-8 and the two levels of JSON escaping.
        first->SetNick("Gr\xC3\xA9gory \"G\"");
        Add(storage, 7);
        storage->Save(false);
        EXPECT_FALSE(storage->IsSaving());
        EXPECT_FALSE(storage->IsDirty());

        const Bytes bytes = Read(file);
        std::string record;
        if (protect) {
            // The smallest protected file has 33 bytes: one for the IV length, 16 for the IV and
            // one block of 16.
            ASSERT_GE(bytes.size(), 33u);
            EXPECT_EQ(bytes[0], 16);  // the IV length, then the IV, then whole blocks
            EXPECT_EQ((bytes.size() - 17) % 16, 0u);
            record = Decrypted(file, bytes);
        } else {
            ASSERT_GE(bytes.size(), 3u);
            EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 3), (Bytes{0xEF, 0xBB, 0xBF}));
            record = std::string(bytes.begin() + 3, bytes.end());
        }
        const Json json = Json::parse(record);
        const std::string content = json["Content"].get<std::string>();
        EXPECT_EQ(content, R"([{"Level":3,"Nick":"Grégory \"G\""},{"Level":7}])");
        // The digest covers the inner content text exactly as it is stored, not the record around
        // it.
        EXPECT_EQ(json["ContentVersion"], HashHelper::ComputeMD5Hash(content));

        // The second storage loads from disk although the first is still registered, so what it
        // holds has come through the file and not from shared objects.
        Storage* again = Open(file, protect);
        EXPECT_EQ(Levels(again), (std::vector<int>{3, 7}));
        EXPECT_EQ(again->Objects()[0]->Nick(), "Gr\xC3\xA9gory \"G\"");
        EXPECT_TRUE(again->Objects()[0]->FromSave());
        EXPECT_EQ(again->Objects()[0]->Storage(), again->Name());
        EXPECT_EQ(again->Objects()[0]->RootStorage(), again);
        EXPECT_EQ(again->GetSave(), content);
        EXPECT_EQ(SaveData::LoadLocally<StoredProfile>(false, again->Name())->size(), 2u);
        EXPECT_EQ(LoggedWith("[Save]"), 0);  // nothing was reported
    }
}

// A pass hands its recorded changes on, then the record text it wrote; a pass that wrote
// nothing hands on its changes alone.
TEST_F(FileStorageTest, APassDispatchesItsChangesAndTheWrittenRecord) {
    Listener listener;
    // The operation kinds are bits that combine into a mask. An enum class has no built-in |
    // operator, hence the casts through int.
    SaveManager::Instance().ChangesDispatcher().AddListener(
        &listener, static_cast<SaveOperationType>(static_cast<int>(SaveOperationType::ItemAdded) | static_cast<int>(SaveOperationType::StorageUpdated)));
    const std::string file = NewFile();
    Storage* storage = Open(file, false);
    Add(storage, 1);
    storage->Save(false);
    ASSERT_EQ(listener.changes.size(), 2u);
    EXPECT_EQ(listener.changes[0].Operation(), SaveOperationType::ItemAdded);
    EXPECT_EQ(listener.changes[1].Operation(), SaveOperationType::StorageUpdated);
    EXPECT_EQ(listener.changes[1].Storage(), storage);
    const Bytes bytes = Read(file);
    // The dispatched text is the record without the byte-order mark, so the first three bytes of
    // the file are skipped.
    EXPECT_EQ(listener.changes[1].Data().As<std::string>(), std::string(bytes.begin() + 3, bytes.end()));

    listener.changes.clear();
    // A lone 0xFF byte is not valid UTF-8, so the JSON serialiser refuses it and the pass ends
    // without writing.
    Add(storage, 2)->SetNick("\xFF");  // cannot be serialised
    storage->Save(false);
    std::vector<int> operations;
    for (const SaveChangesInfo& change : listener.changes) operations.push_back(static_cast<int>(change.Operation()));
    EXPECT_EQ(operations, (std::vector<int>{1, 1}));  // the object, then its new entry; no StorageUpdated
}

TEST_F(FileStorageTest, EmptyStorageWritesAnEmptyListAndLoadsBackEmpty) {
    const std::string file = NewFile();
    Storage* storage = Open(file);
    EXPECT_EQ(Files(), std::vector<std::string>{});  // a first start writes nothing
    // A storage with no objects still writes when asked to: its content is the list "[]", and a
    // later load takes that as a good file and not as damage that calls for a backup.
    storage->Save(false);
    EXPECT_EQ(Json::parse(Decrypted(file, Read(file)))["Content"], "[]");

    Storage* again = Open(file);
    EXPECT_TRUE(again->Data().empty());
    EXPECT_EQ(again->GetSave(), "[]");
    EXPECT_EQ(LoggedWith("Restored"), 0);
    EXPECT_EQ(LoggedWith("ReadSaveInfo"), 0);
}

TEST_F(FileStorageTest, PlainRecordInAProtectedStorageLoadsAndIsWrittenProtectedNextTime) {
    const std::string file = NewFile();
    const Bytes plain = Plain(RecordOf(R"([{"Level":12}])"));
    Write(file, plain);
    Storage* storage = Open(file, true);
    EXPECT_EQ(Levels(storage), std::vector<int>{12});
    storage->Objects()[0]->SetLevel(13);
    storage->Save(false);
    const Bytes bytes = Read(file);
    EXPECT_EQ(bytes[0], 16);
    EXPECT_EQ(Json::parse(Decrypted(file, bytes))["Content"], R"([{"Level":13}])");
    // The backup is a byte copy of the old file. It stays plain although the storage now writes
    // the protected form, so a restore must be able to read both.
    EXPECT_EQ(Read(Backup(file, 0)), plain);
    EXPECT_EQ(Levels(Open(file, true)), std::vector<int>{13});
}

TEST_F(FileStorageTest, BackupsRotateThroughFiveSlotsAndFollowARecovery) {
    const std::string file = NewFile();
    Storage* storage = Open(file, false);
    ProfilePtr profile = Add(storage, 0);
    storage->Save(false);  // no file yet: no backup
    // -1 means that no slot has been used yet; the next backup then goes to slot 0.
    EXPECT_EQ(storage->CurrentBackupIndex(), -1);
    std::vector<int> slots;
    for (int level = 1; level <= 6; ++level) {
        const Bytes before = Read(file);
        profile->SetLevel(level);
        storage->Save(false);
        slots.push_back(storage->CurrentBackupIndex());
        EXPECT_EQ(Read(Backup(file, slots.back())), before);  // the file as it was before the write
    }
    // The sixth backup comes round to slot 0 and overwrites level 0 with level 5. Slots 0 to 4
    // then hold levels 5, 1, 2, 3 and 4, and the file holds level 6.
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    // Gives slot 1 an age of 40 s, slot 2 30 s, slot 3 20 s and slot 4 10 s, to match the order in
    // which they were written.
    for (int slot = 1; slot <= 4; ++slot) Age(Backup(file, slot), 10 * (5 - slot));  // 0 newest, then 4, 3, 2, 1

    // Slot 0 is the newest backup but damaged too: slot 4 (level 4) replaces the file; the
    // next write goes after the newest slot, to slot 1.
    Write(file, Plain("not a record"));
    Write(Backup(file, 0), Plain("not a record either"));
    Age(Backup(file, 0), 0);
    Storage* again = Open(file, false);
    EXPECT_EQ(Levels(again), std::vector<int>{4});
    // The index follows the newest slot by time, not the slot the data came from. Had it been set
    // to 4, the next backup would have gone to slot 0 and not to slot 1.
    EXPECT_EQ(again->CurrentBackupIndex(), 0);
    EXPECT_EQ(LoggedWith("Restored Success"), 1);
    EXPECT_EQ(LoggedWith("details: " + Base::Path::GetFileNameWithoutExtension(Backup(file, 4))), 1);
    const Bytes restored = Read(file);
    again->Save(false);
    EXPECT_EQ(again->CurrentBackupIndex(), 1);
    EXPECT_EQ(Read(Backup(file, 1)), restored);
}

// Each damage is reported, and the newest backup takes the file's place.
TEST_F(FileStorageTest, DamagedFilesAreReportedAndTheNewestLoadingBackupTakesTheirPlace) {
    const std::string good = R"([{"Level":9}])";
    // A hundred lists inside each other are valid JSON, so the refusal comes from the reader's
    // depth limit and not from the syntax.
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += "[";
    for (int i = 0; i < 100; ++i) deep += "]";
    struct Case {
        const char* name;
        std::string record;  // the record text of the damaged file ("" with cut)
        int cut;             // bytes kept of the good file; -1: the record instead; -2: unreadable once
        const char* report;
    };
    // The cases differ in how far a load gets. Some fail on reading or decrypting the bytes, some
    // on the digest, and the "content" and "member" ones carry a correct digest from RecordOf and
    // fail only when the objects are built.
    const Case cases[] = {
        {"content changed without its digest",
         R"({"Content":"[{\"Level\":99}]","ContentVersion":")" + HashHelper::ComputeMD5Hash(good) +
             R"(","CreationTime":"2026-01-01T00:00:00"})",
         -1, "ReadSaveInfo Hash failed"},
        {"digest written before the content",
         R"({"ContentVersion":")" + HashHelper::ComputeMD5Hash(good) + R"(","Content":"[{\"Level\":99}]"})", -1,
         "ReadSaveInfo Hash failed"},
        {"no digest", R"({"Content":"[{\"Level\":99}]"})", -1, "ReadSaveInfo Hash failed"},
        {"zero length", "", 0, "ReadSaveInfo could not DeserializeObject"},
        {"truncated", "", 40, "ReadSaveInfo Failed to load save"},
        {"content not JSON", RecordOf("[{\"Level\":"), -1, "ReadData Exception"},
        {"content of another shape", RecordOf(R"({"Level":3})"), -1, "ReadData Exception"},
        {"member of another type", RecordOf(R"([{"Level":"three"}])"), -1, "ReadData Exception"},
        {"content nested past the limit", RecordOf(deep), -1, "ReadData Exception"},
        {"unreadable", "", -2, "PrepareDataForRead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logger->entries.clear();
        const std::string file = NewFile();
        Storage* storage = Open(file);
        // Leaves level 3 in the file, level 1 in slot 0 and level 2 in slot 1. The ages set next
        // make slot 1 the newer one, which is why level 2 is expected for each kind of damage.
        SaveLevels(storage, {1, 2, 3});
        Age(Backup(file, 0), 20);
        Age(Backup(file, 1), 10);
        auto disk = std::make_shared<Base::FaultyFileSystem>();
        Base::FileSystem::SetCurrent(disk);
        if (c.cut >= 0) {
            // Zero bytes make an empty file. Forty bytes hold the 17 bytes of IV length and IV and
            // then 23 of encrypted data, which is not a whole number of 16-byte blocks.
            ASSERT_TRUE(disk->Truncate(Path(file), static_cast<std::size_t>(c.cut)));
        } else if (c.cut == -2) {
            disk->Fail(Op::Read, Path(file), FileErrorKind::AccessDenied, 1);
        } else {
            Write(file, Protected(file, c.record));
        }
        const Bytes damaged = Read(file);

        Storage* again = Open(file);
        EXPECT_EQ(LoggedWith(c.report), 1);
        // Each save report made during the load names this file, so the two counts must agree
        // however many reports a case makes.
        EXPECT_EQ(LoggedWith("context: " + file), LoggedWith("[Save]"));
        EXPECT_EQ(Levels(again), std::vector<int>{2});
        // Restoring copies slot 1 over the file byte for byte and leaves the slot itself in place.
        EXPECT_EQ(Read(file), Read(Backup(file, 1)));
        EXPECT_EQ(again->CurrentBackupIndex(), 1);
        EXPECT_NE(Read(file), damaged);
        Base::FileSystem::SetCurrent(nullptr);
    }
}

TEST_F(FileStorageTest, WithoutUsableBackupsTheStorageStartsEmptyAndKeepsTheBadFileFirst) {
    const std::string file = NewFile();
    const Bytes bad = Protected(file, R"({"Content":"[{\"Level\":5}]"})");  // no digest
    Write(file, bad);
    Storage* storage = Open(file);
    EXPECT_TRUE(storage->Data().empty());
    EXPECT_GE(LoggedWith("ReadSaveInfo Hash failed"), 1);  // read first, and again after the backups
    EXPECT_EQ(LoggedWith("Restored Success"), 0);
    EXPECT_EQ(Read(file), bad);  // left as it is until the next pass

    Add(storage, 6);
    storage->Save(false);
    // The file that did not load is backed up like a good one before the first write replaces it,
    // so its bytes are not lost by starting empty.
    EXPECT_EQ(Read(Backup(file, 0)), bad);
    EXPECT_EQ(Levels(Open(file)), std::vector<int>{6});

    // The older single backup is taken when no slot loads.
    const std::string other = NewFile();
    // This file has no numbered slots at all, just a backup whose name carries no slot number.
    Write(other, Bytes{});
    Write("_backup_" + other, Protected(other, RecordOf(R"([{"Level":8}])")));
    EXPECT_EQ(Levels(Open(other)), std::vector<int>{8});
}

TEST_F(FileStorageTest, FailedWritesLoseNothingAndAreReportedWithTheirKind) {
    struct Case {
        const char* name;
        Op operation;
        bool onBackup;  // the rule names the backup slot (else the save file)
        FileErrorKind kind;
    };
    // A rule matches an operation on one path. For a rename or a copy that is the path being
    // written to, which is how the same operation can be made to fail for the save file or for its
    // backup slot.
    const Case cases[] = {
        {"write", Op::Write, false, FileErrorKind::OutOfSpace},
        {"backup copy", Op::Copy, true, FileErrorKind::AccessDenied},
        {"rename of the write", Op::Rename, false, FileErrorKind::Other},
        {"rename of the backup copy", Op::Rename, true, FileErrorKind::OutOfSpace},
        {"read of the file to back up", Op::Read, false, FileErrorKind::AccessDenied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logger->entries.clear();
        const std::string file = NewFile();
        Storage* storage = Open(file);
        ProfilePtr profile = Add(storage, 1);
        storage->Save(false);
        const Bytes before = Read(file);

        auto disk = std::make_shared<Base::FaultyFileSystem>();
        // The last argument limits the rule to one failure, so the second pass below meets a
        // working disk without any change to the set-up.
        disk->Fail(c.operation, c.onBackup ? Path(Backup(file, 0)) : Path(file), c.kind, 1);
        Base::FileSystem::SetCurrent(disk);
        profile->SetLevel(2);
        storage->Save(false);

        // Proves that the failure really happened; without this a rule that matched nothing would
        // let the case pass for the wrong reason.
        EXPECT_EQ(disk->Given().size(), 1u);
        EXPECT_EQ(LoggedWith("WriteData Exception"), 1);
        EXPECT_EQ(LoggedWith("exceptionType: FileError." + std::string(Base::ToString(c.kind))), 1);
        EXPECT_EQ(LoggedWith("(" + std::string(Base::ToString(c.kind)) + ")"), 2);  // the report and the check
        EXPECT_EQ(Read(file), before);
        // Data is first written under a temporary name with ".tmp-" in it and then renamed. None
        // may be left behind, whichever step failed.
        for (const std::string& name : Files()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
        // The storage must stay dirty after a failed pass, or a timed save would find nothing to
        // do and the change to level 2 would stay in memory alone.
        EXPECT_TRUE(storage->IsDirty());
        EXPECT_FALSE(storage->IsSaving());
        EXPECT_EQ(Levels(Open(file)), std::vector<int>{1});

        storage->Save(false);  // the rule is spent: the pass goes through
        EXPECT_EQ(Read(Backup(file, storage->CurrentBackupIndex())), before);
        EXPECT_EQ(Levels(Open(file)), std::vector<int>{2});
        Base::FileSystem::SetCurrent(nullptr);
    }
}

// A pass flushes the save folder once, after its last rename: the save file's replace makes
// the backup copy's new name durable with its own, and a pass that stops after the backup
// copy flushes the folder itself.
TEST_F(FileStorageTest, APassFlushesTheSaveFolderOnceAfterItsLastRename) {
    struct Case {
        const char* name;
        std::optional<Op> failing;  // on the save file (the copy: onto the backup slot)
        std::size_t flushes;
    };
    // When the write or its rename fails, the backup copy has already got its new name, which
    // takes a flush of its own. When the backup copy fails, no name has changed and there is
    // nothing to flush.
    const Case cases[] = {
        {"a whole pass", std::nullopt, 1},
        {"the write fails", Op::Write, 1},
        {"the rename of the write fails", Op::Rename, 1},
        {"the backup copy fails", Op::Copy, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = NewFile();
        Storage* storage = Open(file);
        ProfilePtr profile = Add(storage, 1);
        // This first pass runs on the normal disk, so the flushes counted later come from the
        // second pass alone.
        storage->Save(false);
        const Bytes before = Read(file);
        const bool copyFails = c.failing == Op::Copy;

        auto disk = std::make_shared<Base::FaultyFileSystem>();
        if (c.failing) disk->Fail(*c.failing, copyFails ? Path(Backup(file, 0)) : Path(file), FileErrorKind::Other, 1);
        Base::FileSystem::SetCurrent(disk);
        profile->SetLevel(2);
        storage->Save(false);
        Base::FileSystem::SetCurrent(nullptr);

        // Flushes name the save file: its folder is the backups' too.
        EXPECT_EQ(disk->FolderSyncs(), std::vector<std::string>(c.flushes, Path(file)));
        // The slot does not exist when the copy failed, and Read gives no bytes for a missing
        // file. In the other cases the backup is complete even though the save itself may have
        // failed.
        EXPECT_EQ(Read(Backup(file, 0)), copyFails ? Bytes{} : before);
        // The file is unchanged exactly in the cases where a step was made to fail, and the
        // storage is dirty in the same ones.
        EXPECT_EQ(Read(file) == before, c.failing.has_value());
        EXPECT_EQ(storage->IsDirty(), c.failing.has_value());
    }
}

TEST_F(FileStorageTest, FailedSerialisationAbortsThePassAndKeepsTheFiles) {
    const std::string file = NewFile();
    Storage* storage = Open(file);
    ProfilePtr profile = SaveLevels(storage, {1, 2});
    const std::vector<std::string> files = Files();
    const Bytes saved = Read(file);
    const Bytes backup = Read(Backup(file, 0));

    // Serialising comes before the backup, so the failure leaves both files, the list of files and
    // the backup index as they were. If the backup were made first, each failed attempt would use
    // up a slot.
    profile->SetNick("bad \xFF byte");  // no JSON text holds it
    storage->Save(false);
    EXPECT_EQ(LoggedWith("PrepareDataForWrite Exception"), 1);
    EXPECT_EQ(LoggedWith("WriteData"), 0);
    EXPECT_TRUE(storage->IsDirty());
    EXPECT_FALSE(storage->IsSaving());
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(Read(file), saved);
    EXPECT_EQ(Read(Backup(file, 0)), backup);
    EXPECT_EQ(storage->CurrentBackupIndex(), 0);
}

TEST_F(FileStorageTest, FailedRestoreIsReportedWithItsKind) {
    const std::string file = NewFile();
    Storage* storage = Open(file);
    ProfilePtr profile = SaveLevels(storage, {1, 2});
    // An empty file does not load, which sends the next open to the backups.
    Write(file, Bytes{});

    auto disk = std::make_shared<Base::FaultyFileSystem>();
    // The rule names the save file as the target of a copy, so it hits the restore from slot 0 and
    // not the making of a backup. It is set before the open because the restore happens during the
    // load.
    disk->Fail(Op::Copy, Path(file), FileErrorKind::AccessDenied, 1);
    Base::FileSystem::SetCurrent(disk);
    logger->entries.clear();
    Storage* again = Open(file);
    EXPECT_EQ(LoggedWith("RestoreBackup Exception"), 1);
    EXPECT_EQ(LoggedWith("(AccessDenied)"), 2);
    EXPECT_TRUE(again->Data().empty());  // slot 0 was the only backup
}

TEST_F(FileStorageTest, EveryComplementReadsAndTheFirstWrites) {
    SystemCore::config().SavePassPhraseComplements = {"First", "Second"};
    const std::string file = NewFile();
    // Written with the second pass phrase, as if the list had since been given a new first entry.
    Write(file, Protected(file, RecordOf(R"([{"Level":4}])"), "Second"));
    Storage* storage = Open(file);
    EXPECT_EQ(Levels(storage), std::vector<int>{4});
    storage->Save(false);
    const Bytes bytes = Read(file);
    // The pass has moved the file to the first pass phrase, so a file changes over on its next
    // write while older ones stay readable.
    const auto first = FileStorageManager::CreateCryptography(file + "First");
    EXPECT_EQ(Json::parse(StringHelper::GetString(first->Decrypt(bytes)))["Content"], R"([{"Level":4}])");
}

TEST_F(FileStorageTest, WithoutComplementsNothingIsWrittenAndTheFilesStayAsTheyAre) {
    const std::string file = NewFile();
    const Bytes stored = Protected(file, RecordOf(R"([{"Level":4}])"));
    Write(file, stored);
    // Has to happen before the storage is opened, since the storage gets its cryptographies from
    // this list.
    SystemCore::config().SavePassPhraseComplements.clear();
    Storage* storage = Open(file);
    EXPECT_EQ(LoggedWith(std::string(FileStorageBase::NoPassPhraseWarning)), 1);
    EXPECT_TRUE(storage->Data().empty());  // the protected file does not open without its key
    Add(storage, 5);
    storage->Save(false);
    storage->Save(false);
    // Both passes are refused and reported, and both stop before the backup step: the list below
    // shows no backup slot beside the untouched file.
    EXPECT_EQ(LoggedWith("WriteData NullPointer"), 2);
    EXPECT_EQ(LoggedWith("details: _cryptography"), 2);
    EXPECT_EQ(Files(), std::vector<std::string>{file});
    EXPECT_EQ(Read(file), stored);

    // A plain file still loads.
    const std::string plain = NewFile();
    Write(plain, Plain(RecordOf(R"([{"Level":6}])")));
    EXPECT_EQ(Levels(Open(plain)), std::vector<int>{6});
}

TEST_F(FileStorageTest, SaltChangesRewriteTheFileOnlyWhenThereIsOne) {
    const std::string file = NewFile();
    Storage* storage = Open(file);
    // With no file there is nothing to encrypt again: the call succeeds and creates none.
    EXPECT_TRUE(storage->UpdateSalt("a new salt text"));
    EXPECT_EQ(Files(), std::vector<std::string>{});

    Add(storage, 3);
    storage->Save(false);
    const Bytes before = Read(file);

    // A failed write keeps the old file and the salt that reads it.
    auto disk = std::make_shared<Base::FaultyFileSystem>();
    disk->Fail(Op::Rename, Path(file), FileErrorKind::OutOfSpace, 1);
    Base::FileSystem::SetCurrent(disk);
    EXPECT_FALSE(storage->UpdateSalt("a new salt text"));
    EXPECT_EQ(Read(file), before);
    // Loading again is what proves that the old salt is still in use; comparing the file's bytes
    // alone would not show whether the storage can read them.
    storage->LoadSync();
    EXPECT_EQ(Levels(storage), std::vector<int>{3});

    EXPECT_TRUE(storage->UpdateSalt("a new salt text"));
    EXPECT_NE(Read(file), before);
    // The rewrite goes straight to the file: unlike a pass it leaves no backup slot behind.
    EXPECT_EQ(Files(), std::vector<std::string>{file});
    storage->LoadSync();  // the writing cryptography reads it under its new salt
    EXPECT_EQ(Levels(storage), std::vector<int>{3});
}

TEST_F(FileStorageTest, ReplaceDeleteAndGetSave) {
    const std::string file = NewFile();
    Storage* storage = Open(file);
    EXPECT_EQ(storage->GetSave(), std::nullopt);
    ProfilePtr old = SaveLevels(storage, {1, 2});
    const Bytes saved = Read(file);
    Age(Backup(file, 0), 20);

    // No digest check: a record from elsewhere replaces the objects; nothing is written.
    storage->ReplaceData(R"({"Content":"[{\"Level\":20},{\"Level\":21}]"})");
    EXPECT_EQ(Levels(storage), (std::vector<int>{20, 21}));
    EXPECT_EQ(old->RootStorage(), nullptr);
    EXPECT_EQ(storage->Objects()[0]->RootStorage(), storage);
    EXPECT_EQ(Read(file), saved);
    storage->Save(false);
    EXPECT_EQ(Levels(Open(file)), (std::vector<int>{20, 21}));

    // Deleting leaves the backups: the next load restores the newest.
    Age(Backup(file, 1), 10);
    storage->Delete();
    EXPECT_FALSE(Base::File::Exists(Path(file)));
    EXPECT_EQ(storage->GetSave(), std::nullopt);
    EXPECT_EQ(Levels(Open(file)), std::vector<int>{2});
    // A missing file goes to the backups without a damage report, unlike an empty one.
    EXPECT_EQ(LoggedWith("ReadSaveInfo"), 0);
}

TEST_F(FileStorageTest, SaveFileWriterWritesUtf8WithItsMarkAtOnceOrOnAWorker) {
    const Bytes marked{0xEF, 0xBB, 0xBF, 'n', 0xC3, 0xA9, 'w'};
    EXPECT_TRUE(SaveFileWriter::SaveToFileAsync(Path("now.txt"), "old"));
    EXPECT_TRUE(SaveFileWriter::SaveToFileAsync(Path("now.txt"), "n\xC3\xA9w"));  // replaces
    EXPECT_EQ(Read("now.txt"), marked);
    // The writer does not create missing folders: it returns false and logs the failure.
    EXPECT_FALSE(SaveFileWriter::SaveToFileAsync(Path("missing/now.txt"), "x"));
    EXPECT_EQ(LoggedWith("Cannot write"), 1);

    Base::CountdownLatch written(1);
    std::atomic<bool> onWorker{false};
    SaveFileWriter::SaveFileAsync(Path("later.txt"), "n\xC3\xA9w", [&] {
        // The flag is set before the count goes down, so it has its final value once the wait
        // below returns. The test waits because the callback refers to its locals.
        onWorker = !Base::MainThread::IsCurrent();
        written.CountDown();
    });
    ASSERT_TRUE(written.WaitFor(10'000));
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(Read("later.txt"), marked);
}

TEST_F(FileStorageTest, ANewSaveIdEncryptsTheFileAgainWithTheIdAsSalt) {
    const std::string file = NewFile();
    Storage* storage = Open(file);
    SaveLevels(storage, {7});
    const Bytes before = Read(file);
    SaveManager::GetInitializeTask()->Start();  // the save configuration with its id
    SaveManager& manager = SaveManager::Instance();
    ASSERT_TRUE(manager.Id());
    // A change to some other setting must not cause a rewrite; the file keeps its very bytes.
    storage->SaveConfigChange("Other");
    EXPECT_EQ(Read(file), before);

    // Setting the id rewrites the file at once, without a pass being asked for.
    manager.SetId("a changed save id");
    const Bytes after = Read(file);
    EXPECT_NE(after, before);
    // The pass phrase is the same as before; the salt alone has to be replaced for the new file to
    // open.
    const auto salted = FileStorageManager::CreateCryptography(file + kComplement);
    salted->SetSalt("a changed save id");
    EXPECT_EQ(Json::parse(StringHelper::GetString(salted->Decrypt(after)))["Content"], R"([{"Level":7}])");
}

// The newest backup is the slot written last, wherever it is and however coarse the times.
TEST_F(FileStorageTest, TheNewestBackupIsFoundInEverySlotAndAmongEqualTimes) {
    struct Case {
        const char* name;
        std::map<int, int> levels;  // slot to the level its record holds; other slots missing
        std::map<int, int> ages;    // slot to the age of its file, in seconds
        bool sameRecordTimes;       // else a record's time grows with its level
        int level;                  // loaded
    };
    // File times decide first, then the times inside the records, then the rotation. In the third
    // case slots 0 and 1 tie on both times, and since 1 follows 0 it was written last: level 7. In
    // the fourth, slots 0 and 4 tie, and after 4 the rotation returns to 0: level 6. In the fifth,
    // slots 1 and 3 tie with slot 2 missing, and 3 comes later: level 4.
    const Case cases[] = {
        {"a missing slot hides nothing after it", {{1, 7}, {2, 3}, {3, 4}, {4, 5}},
         {{1, 10}, {2, 40}, {3, 30}, {4, 20}}, false, 7},
        {"equal file times: the record made last", {{0, 6}, {1, 7}, {2, 3}, {3, 4}, {4, 5}},
         {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}}, false, 7},
        {"equal times inside too: the slot the rotation wrote last", {{0, 6}, {1, 7}, {2, 3}, {3, 4}, {4, 5}},
         {{0, 10}, {1, 10}, {2, 40}, {3, 30}, {4, 20}}, true, 7},
        {"the rotation across its turn", {{0, 6}, {1, 2}, {2, 3}, {3, 4}, {4, 5}},
         {{0, 10}, {1, 50}, {2, 40}, {3, 30}, {4, 10}}, true, 6},
        {"the rotation over a missing slot", {{0, 1}, {1, 2}, {3, 4}},
         {{0, 50}, {1, 10}, {3, 10}}, true, 4},
    };
    // Read once for all files, so that equal ages give exactly equal times. Reading the clock for
    // each file would break the ties these cases are about.
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = NewFile();
        Open(file);  // registers the file's cryptography
        Write(file, Plain("not a record"));
        for (const auto& [slot, level] : c.levels) {
            SaveInfo record;
            record.SetContent("[{\"Level\":" + std::to_string(level) + "}]");
            // The level serves as the seconds of the record's time, so level 7 is made at 12:00:07
            // and counts as later than level 6. With equal times all records say 12:00:00.
            record.SetCreationTime(Base::DateTime(2026, 1, 1, 12, 0, c.sameRecordTimes ? 0 : level));
            Write(Backup(file, slot), Protected(file, record.ToJson()));
        }
        for (const auto& [slot, age] : c.ages)
            std::filesystem::last_write_time(Path(Backup(file, slot)), now - std::chrono::seconds(age));
        Storage* storage = Open(file);
        EXPECT_EQ(Levels(storage), std::vector<int>{c.level});
        // The levels within a case are all different, so the loaded level points to one slot, and
        // the index must name that same slot for the rotation to go on from there.
        std::optional<int> slotOfLevel;
        for (const auto& [slot, level] : c.levels)
            if (level == c.level) slotOfLevel = slot;
        EXPECT_EQ(storage->CurrentBackupIndex(), slotOfLevel);
    }
}

// A folder where the save file belongs is damage like an unreadable file: the newest backup
// takes its place, and the folder is kept under another name.
TEST_F(FileStorageTest, AFolderInTheSaveFilesPlaceIsMovedAsideAndTheNewestBackupRestored) {
    const std::string file = NewFile();
    // No ages are set, so the two backups may have equal file times; slot 1 with level 2 must
    // still be found as the newest.
    SaveLevels(Open(file), {1, 2, 3});
    ASSERT_TRUE(Base::File::Delete(Path(file)));
    ASSERT_TRUE(Base::Directory::Create(Path(file)));
    // A file inside makes the folder non-empty, so the test can tell a folder that was moved from
    // one that was deleted and made anew.
    Write(file + "/inside.txt", Bytes{'k'});

    logger->entries.clear();
    Storage* storage = Open(file);
    EXPECT_EQ(LoggedWith("A folder is in the save file's place"), 1);
    EXPECT_EQ(Levels(storage), std::vector<int>{2});
    EXPECT_EQ(Read(file), Read(Backup(file, 1)));
    EXPECT_EQ(Read(file + ".damaged-1/inside.txt"), Bytes{'k'});
    storage->Save(false);
    EXPECT_EQ(Levels(Open(file)), std::vector<int>{2});

    // Without backups the storage starts empty, and its first write takes the place.
    const std::string lone = NewFile();
    ASSERT_TRUE(Base::Directory::Create(Path(lone)));
    // With ".damaged-1" in use the folder must go to ".damaged-2"; what was set aside earlier is
    // not overwritten.
    ASSERT_TRUE(Base::Directory::Create(Path(lone + ".damaged-1")));  // the first name is taken
    Storage* empty = Open(lone);
    EXPECT_TRUE(empty->Data().empty());
    Add(empty, 6);
    empty->Save(false);
    // A clean storage shows that the pass went through, so the folder no longer blocked the file's
    // name.
    EXPECT_FALSE(empty->IsDirty());
    EXPECT_TRUE(Base::Directory::Exists(Path(lone + ".damaged-2")));
    EXPECT_EQ(Levels(Open(lone)), std::vector<int>{6});
}
