// Once a storage has saved twice, its save pass allocates nothing: the content and the record
// are written as text into buffers the storage keeps, its record and bytes reuse their storage,
// and the disk reuses its paths and a copy's bytes; a protected storage encodes and encrypts
// into kept buffers with a kept cipher context. The file holds what a first pass writes.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/StringHelper.h"
#include "core/util/TypeRegistry.h"
#include "framework/app/SystemCore.h"
#include "framework/save/FileStorage.h"
#include "framework/save/FileStorageManager.h"
#include "framework/save/SaveInfo.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObject.h"
#include "platform/base/File.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/engine/Application.h"
#include "testing/CountingAllocator.h"
#include "tests/core/UpdateLoopFixture.h"

using namespace Framework;
using namespace Framework::Save;
using Testing::CountingAllocator;

namespace {

class Progress : public SaveObject {
public:
    int Level() { return GetProperty<int>("Level"); }
    void SetLevel(int v) { SetProperty("Level", v); }
    std::int64_t PlayTime() { return GetProperty<std::int64_t>("PlayTime"); }
    void SetPlayTime(std::int64_t v) { SetProperty("PlayTime", v); }

    static void Reflect(TypeBuilder<Progress>& t) {
        t.Name("SavePassAllocationTests", "Progress").Base<SaveObject>().Constructor<>();
        t.Property("Level", &Progress::Level, &Progress::SetLevel).Property("PlayTime", &Progress::PlayTime, &Progress::SetPlayTime);
    }
};

// Texts longer than a short text, each read by the save pass in its own way: from the bag
// through a getter that copies it (with an in-place reader), from a member through a getter
// that yields a reference, from a field, and the object id.
class Notes : public SaveObject {
public:
    std::optional<std::string> Motto() { return GetProperty<std::optional<std::string>>("Motto"); }
    void SetMotto(const std::string& v) { SetProperty("Motto", v); }
    const std::string& Title() const { return _title; }
    void SetTitle(const std::string& v) { _title = v; }
    std::int64_t Visits() { return GetProperty<std::int64_t>("Visits"); }
    void SetVisits(std::int64_t v) { SetProperty("Visits", v); }

    std::string remark;

    static void Reflect(TypeBuilder<Notes>& t) {
        t.Name("SavePassAllocationTests", "Notes").Base<SaveObject>().Constructor<>();
        t.Property("Motto", &Notes::Motto, &Notes::SetMotto)
            .ReadsInPlace([](Notes& n) {
                static const std::string key = "Motto";
                return n.PropertyInPlace<std::string>(key);
            })
            .Property("Title", &Notes::Title, &Notes::SetTitle)
            .Property("Visits", &Notes::Visits, &Notes::SetVisits)
            .Field("remark", &Notes::remark);
    }

private:
    std::string _title;
};

constexpr const char* Complement = "Quarry";

class SavePassAllocationTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        RegisterSaveModule();
        static const bool registered = [] {
            Module& module = TypeRegistry::Instance().AddModule("SavePassAllocationTests");
            AddType<Progress>(module);
            AddType<Notes>(module);
            return true;
        }();
        (void)registered;
        _temporary.emplace("cellblock-save-alloc-");
        ASSERT_FALSE(_temporary->Path().empty());
        Engine::Application::SetPersistentDataPath(_temporary->Path());
        ASSERT_TRUE(Base::Directory::Create(_temporary->Path() + "/game_save"));
        _complements = SystemCore::config().SavePassPhraseComplements;
        SystemCore::config().SavePassPhraseComplements = {Complement};
        SaveManager::Instance().SetCanSaveLocally(true);
    }
    void TearDown() override {
        SystemCore::config().SavePassPhraseComplements = _complements;
        _temporary.reset();
        UpdateLoopTest::TearDown();
    }

private:
    std::optional<Base::TemporaryFolder> _temporary;
    std::vector<std::string> _complements;
};

// The record text of a save file: behind the byte-order mark, or decrypted with the
// cryptography of the file's name.
std::optional<std::string> RecordOf(const std::vector<std::uint8_t>& bytes, const std::string& file, bool isProtected) {
    if (!isProtected) {
        if (bytes.size() <= 3) return std::nullopt;
        return std::string(bytes.begin() + 3, bytes.end());
    }
    const auto cryptography = FileStorageManager::CreateCryptography(file + Complement);
    return StringHelper::GetString(cryptography->Decrypt(bytes));
}

struct Case {
    const char* storage;
    const char* file;
    bool isProtected;
};

// What a warm storage's save pass made: its allocations, whether it left the storage dirty,
// and the content of the record in the file it wrote (none when the file or its record
// cannot be read, or the record's digest is wrong).
struct WarmPass {
    std::uint64_t made = 0;
    bool dirty = true;
    std::optional<std::string> content;
};

// Passes before the counted one: by then every backup slot has had its first write (the one
// that sweeps it for leftovers), and the disk has set replaced backups' files aside and
// written passes over them, so that its buffers for those have grown.
constexpr int WarmPasses = 8;

// Binds `object` to a new storage of the case and counts the allocations of its save pass
// after WarmPasses. `change(i)` changes the object before pass i (the counted one is pass
// WarmPasses).
template <class T>
WarmPass CountWarmPass(const Case& c, const std::shared_ptr<T>& object, const std::function<void(int)>& change) {
    using Storage = FileStorage<T>;
    auto* storage = static_cast<Storage*>(
        SaveManager::Instance().AddLocalStorage(std::make_unique<Storage>(c.storage, c.file, c.isProtected)));
    storage->Initialize();
    storage->LoadSync();
    storage->Enable();
    object->SetStorage(storage->Name());
    for (int i = 0; i < WarmPasses; ++i) {
        change(i);
        storage->Save(false);
    }
    change(WarmPasses);
    WarmPass pass;
    const std::uint64_t before = CountingAllocator::Allocations();
    storage->Save(false);
    pass.made = CountingAllocator::Allocations() - before;
    pass.dirty = storage->IsDirty();

    const std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(storage->FullPath());
    const std::optional<std::string> text = bytes ? RecordOf(*bytes, c.file, c.isProtected) : std::nullopt;
    const std::optional<SaveInfo> record = text ? SaveInfo::FromJson(*text) : std::nullopt;
    if (record && record->HasValidDigest()) pass.content = record->Content();
    object->SetStorage(std::nullopt);
    return pass;
}

}  // namespace

TEST_F(SavePassAllocationTest, AWarmStoragesSavePassAllocatesNothing) {
    for (const Case c : {Case{"SavePassAllocations", "Progress.dat", false},
                         Case{"ProtectedSavePassAllocations", "ProtectedProgress.dat", true}}) {
        SCOPED_TRACE(c.file);
        auto progress = std::make_shared<Progress>();
        progress->SetLevel(3);
        const WarmPass pass = CountWarmPass<Progress>(c, progress, [&](int i) {
            progress->SetPlayTime(i < WarmPasses ? 1'000'000 + i : 2'000'000);
        });
        EXPECT_EQ(pass.made, 0u);
        EXPECT_FALSE(pass.dirty);
        EXPECT_EQ(pass.content, std::optional<std::string>(R"([{"Level":3,"PlayTime":2000000}])"));
    }
}

TEST_F(SavePassAllocationTest, AWarmSavePassOfLongTextsAllocatesNothing) {
    const std::string motto = "Keep your head down and your tray clean";
    const std::string title = "Second-floor librarian of the east block";
    const std::string remark = "Owes three cigarettes to the cook since Tuesday";
    const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const std::string expected = R"([{"Motto":")" + motto + R"(","Title":")" + title +
                                 R"(","Visits":2000000,"remark":")" + remark + R"(","ObjectId":")" + id + R"("}])";
    for (const Case c : {Case{"TextSavePassAllocations", "Notes.dat", false},
                         Case{"ProtectedTextSavePassAllocations", "ProtectedNotes.dat", true}}) {
        SCOPED_TRACE(c.file);
        auto notes = std::make_shared<Notes>();
        notes->SetMotto(motto);
        notes->SetTitle(title);
        notes->remark = remark;
        notes->SetObjectId(id);
        const WarmPass pass = CountWarmPass<Notes>(c, notes, [&](int i) {
            notes->SetVisits(i < WarmPasses ? 1'000'000 + i : 2'000'000);
        });
        EXPECT_EQ(pass.made, 0u);
        EXPECT_FALSE(pass.dirty);
        EXPECT_EQ(pass.content, std::optional<std::string>(expected));
    }
}
