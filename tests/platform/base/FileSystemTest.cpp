#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/DiskFileSystem.h"
#include "platform/base/FaultyFileSystem.h"
#include "platform/base/File.h"
#include "platform/base/FileSystem.h"
#include "platform/base/TemporaryFolder.h"

using namespace Base;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Op = FaultyFileSystem::Operation;

Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A fresh folder per test, removed afterwards.
class FileSystemFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _temporary.emplace("cellblock-fs-");
        ASSERT_FALSE(_temporary->Path().empty());
        _root = _temporary->Path();
    }
    void TearDown() override {
        FileSystem::SetCurrent(nullptr);
        _temporary.reset();
    }
    std::string In(const std::string& name) const { return Path::Combine(_root, name); }
    const std::string& Root() const { return _root; }

private:
    std::optional<Base::TemporaryFolder> _temporary;
    std::string _root;
};

}  // namespace

TEST_F(FileSystemFolderTest, DiskReadsWritesCopiesAndDeletesWholeFiles) {
    DiskFileSystem disk;
    const std::string a = In("a.dat");
    const std::string b = In("b.dat");
    FileError error;
    EXPECT_FALSE(disk.Exists(a));
    EXPECT_FALSE(disk.ReadAllBytes(a, &error));
    EXPECT_EQ(error.Kind, FileErrorKind::Other);
    EXPECT_NE(error.Message.find(a), std::string::npos);

    ASSERT_TRUE(disk.WriteAllBytes(a, B("first")));
    ASSERT_TRUE(disk.WriteAllBytes(a, B("second, longer")));  // replaces
    EXPECT_EQ(disk.ReadAllBytes(a), B("second, longer"));
    ASSERT_TRUE(disk.WriteAllBytes(b, B("")));
    EXPECT_EQ(disk.ReadAllBytes(b), Bytes{});
    ASSERT_TRUE(disk.Copy(a, b));  // over an existing file
    EXPECT_EQ(disk.ReadAllBytes(b), B("second, longer"));
    EXPECT_FALSE(disk.Copy(In("none.dat"), b));
    EXPECT_EQ(disk.ReadAllBytes(b), B("second, longer"));

    // Nothing is left beside the targets.
    EXPECT_EQ(disk.ListFiles(Root()), (std::vector<std::string>{a, b}));

    const std::optional<DateTime> written = disk.LastWriteTime(a);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Kind(), DateTimeKind::Local);
    EXPECT_LE(std::abs(written->ToUnixMs() - Clock::UtcNowMs()), 60'000);
    EXPECT_FALSE(disk.LastWriteTime(In("none.dat")));

    EXPECT_TRUE(disk.Delete(a));
    EXPECT_FALSE(disk.Exists(a));
    EXPECT_TRUE(disk.Delete(a));  // already gone
    EXPECT_FALSE(disk.Delete(Root(), &error));  // a folder is not a file

    EXPECT_FALSE(disk.WriteAllBytes(In("missing/a.dat"), B("x"), &error));
    EXPECT_EQ(error.Kind, FileErrorKind::Other);
    EXPECT_FALSE(disk.DirectoryExists(In("missing")));
    EXPECT_TRUE(disk.CreateDirectory(In("missing/deeper")));
    EXPECT_TRUE(disk.CreateDirectory(In("missing/deeper")));  // already there
    EXPECT_TRUE(disk.DirectoryExists(In("missing/deeper")));
    EXPECT_FALSE(disk.CreateDirectory(In("b.dat/sub"), &error));  // under a file
    EXPECT_TRUE(disk.ListFiles(In("nowhere")).empty());
}

// A shared copy is the source's file under a second name: it keeps the source's time, and
// replacing either name afterwards leaves the other as it was. What cannot be shared fails
// as a copy of the bytes does.
TEST_F(FileSystemFolderTest, ASharedCopyIsTheSourcesFileUntilOneOfThemIsReplaced) {
    DiskFileSystem disk;
    const std::string a = In("a.dat");
    const std::string b = In("b.dat");
    const auto share = [&](const std::string& from, const std::string& to, FileError* error = nullptr) {
        return disk.Copy(from, to, error, FolderSync::Now, CopyForm::SharedFile);
    };
    ASSERT_TRUE(disk.WriteAllBytes(a, B("saved first")));
    ASSERT_TRUE(disk.WriteAllBytes(b, B("older")));
    std::filesystem::last_write_time(a, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(share(a, b));
    EXPECT_EQ(disk.ReadAllBytes(b), B("saved first"));
    const std::optional<DateTime> saved = disk.LastWriteTime(a);
    ASSERT_TRUE(saved);
    EXPECT_GE(Clock::UtcNowMs() - saved->ToUnixMs(), 3'000'000);
    EXPECT_EQ(disk.LastWriteTime(b), saved);
    // Onto a name of the same file, from either side.
    ASSERT_TRUE(share(a, b));
    ASSERT_TRUE(share(b, b));
    EXPECT_EQ(disk.ReadAllBytes(b), B("saved first"));
    // The file b had is kept aside for a later write.
    const std::vector<std::string> files = disk.ListFiles(Root());
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(files.begin(), files.begin() + 2), (std::vector<std::string>{a, b}));
    EXPECT_TRUE(files[2].starts_with(b + std::string(DiskFileSystem::TemporarySuffix)));
    EXPECT_EQ(disk.ReadAllBytes(files[2]), B("older"));

    ASSERT_TRUE(disk.WriteAllBytes(a, B("saved second")));
    EXPECT_EQ(disk.ReadAllBytes(b), B("saved first"));
    EXPECT_EQ(disk.ListFiles(Root()), (std::vector<std::string>{a, b}));
    ASSERT_TRUE(disk.WriteAllBytes(b, B("other")));
    EXPECT_EQ(disk.ReadAllBytes(a), B("saved second"));

    for (const std::string& source : {In("none.dat"), Root()}) {
        SCOPED_TRACE(source);
        FileError shared, own;
        EXPECT_FALSE(share(source, b, &shared));
        EXPECT_FALSE(disk.Copy(source, b, &own));
        EXPECT_EQ(shared.Kind, own.Kind);
        EXPECT_EQ(shared.Message, own.Message);
        EXPECT_EQ(disk.ReadAllBytes(b), B("other"));
    }
    EXPECT_EQ(disk.ListFiles(Root()), (std::vector<std::string>{a, b}));
}

namespace {

// The file's inode number; 0 when there is none.
ino_t InodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The folder's files whose names hold a temporary suffix.
std::vector<std::string> TemporariesIn(DiskFileSystem& disk, const std::string& folder) {
    std::vector<std::string> found;
    for (const std::string& path : disk.ListFiles(folder))
        if (path.find(DiskFileSystem::TemporarySuffix) != std::string::npos) found.push_back(path);
    return found;
}

}  // namespace

// The file that a shared copy replaces, when nothing else names it, is kept and written over
// by a later write into the folder, once a flush of the folder has come between; the disk
// removes those it still keeps when it goes.
TEST_F(FileSystemFolderTest, AFileASharedCopyReplacesHoldsALaterWriteOnceItsFolderIsFlushed) {
    const std::string save = In("save.dat");
    const std::string slot = In("slot.dat");
    const std::string other = In("other.dat");
    {
        DiskFileSystem disk;
        ASSERT_TRUE(disk.WriteAllBytes(slot, B("the oldest backup, longer than what follows")));
        ASSERT_TRUE(disk.WriteAllBytes(save, B("save one")));
        const ino_t oldest = InodeOf(slot);

        // As a save pass does it: the backup copy, its folder left unflushed, then the write.
        ASSERT_TRUE(disk.Copy(save, slot, nullptr, FolderSync::Later, CopyForm::SharedFile));
        std::vector<std::string> kept = TemporariesIn(disk, Root());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(InodeOf(kept[0]), oldest);
        ASSERT_TRUE(disk.WriteAllBytes(save, B("save two")));
        EXPECT_NE(InodeOf(save), oldest);  // not before the folder's flush
        EXPECT_EQ(disk.ReadAllBytes(kept[0]), B("the oldest backup, longer than what follows"));

        ASSERT_TRUE(disk.WriteAllBytes(other, B("short")));
        EXPECT_EQ(InodeOf(other), oldest);
        EXPECT_EQ(disk.ReadAllBytes(other), B("short"));
        EXPECT_TRUE(TemporariesIn(disk, Root()).empty());

        // A kept file that has gained another name meanwhile is left to that name.
        const ino_t first = InodeOf(slot);
        ASSERT_TRUE(disk.Copy(save, slot, nullptr, FolderSync::Now, CopyForm::SharedFile));
        kept = TemporariesIn(disk, Root());
        ASSERT_EQ(kept.size(), 1u);
        ASSERT_EQ(::link(kept[0].c_str(), In("linked.dat").c_str()), 0);
        ASSERT_TRUE(disk.WriteAllBytes(other, B("written anew")));
        EXPECT_NE(InodeOf(other), first);
        EXPECT_EQ(disk.ReadAllBytes(In("linked.dat")), B("save one"));
        EXPECT_TRUE(TemporariesIn(disk, Root()).empty());

        // Left kept at the end.
        ASSERT_TRUE(disk.Copy(slot, other, nullptr, FolderSync::Now, CopyForm::SharedFile));
        EXPECT_EQ(TemporariesIn(disk, Root()).size(), 1u);
    }
    DiskFileSystem after;
    EXPECT_EQ(after.ListFiles(Root()), (std::vector<std::string>{In("linked.dat"), other, save, slot}));
    EXPECT_EQ(after.ReadAllBytes(other), B("save two"));
}

// The installed default disk is never destroyed: it removes what it kept aside when the
// process ends normally. The process that ends is a new run of this test program, which
// runs this test from its start and finds the folder by the variable.
TEST(InstalledDiskTest, RemovesWhatItKeptAsideWhenTheProcessEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static constexpr const char* Variable = "CELLBLOCK_TEST_SPARES_FOLDER";
    std::optional<TemporaryFolder> made;
    if (std::getenv(Variable) == nullptr) {
        made.emplace("cellblock-fs-");
        ASSERT_FALSE(made->Path().empty());
        ASSERT_EQ(::setenv(Variable, made->Path().c_str(), 1), 0);
    }
    const std::string folder = std::getenv(Variable);
    const std::string save = Path::Combine(folder, "save.dat");
    const std::string slot = Path::Combine(folder, "slot.dat");
    if (made) {
        ASSERT_TRUE(File::WriteAllText(save, "save"));
        ASSERT_TRUE(File::WriteAllText(slot, "backup"));
    }
    EXPECT_EXIT(
        {
            const std::shared_ptr<IFileSystem> disk = FileSystem::Current();
            const bool kept = disk->Copy(save, slot, nullptr, FolderSync::Now, CopyForm::SharedFile) &&
                              disk->ListFiles(folder).size() == 3;
            std::exit(kept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    ASSERT_EQ(::unsetenv(Variable), 0);
    EXPECT_EQ(Directory::ListFiles(folder), (std::vector<std::string>{save, slot}));
    EXPECT_EQ(File::ReadAllText(slot), "save");
}

// A source on another file system cannot be linked beside the target: its bytes are copied.
TEST_F(FileSystemFolderTest, ASharedCopyFromAnotherFileSystemCopiesTheBytes) {
    const std::string source = "/proc/version";
    const std::optional<Bytes> bytes = File::ReadAllBytes(source);
    ASSERT_TRUE(bytes && !bytes->empty());
    DiskFileSystem disk;
    const std::string target = In("copy.dat");
    ASSERT_TRUE(disk.Copy(source, target, nullptr, FolderSync::Now, CopyForm::SharedFile));
    EXPECT_EQ(disk.ReadAllBytes(target), bytes);
    EXPECT_EQ(disk.ListFiles(Root()), std::vector<std::string>{target});
}

// Each failure leaves the target with its previous content, tells its kind, leaves no
// temporary file, and a rule given once lets the next attempt through.
TEST_F(FileSystemFolderTest, InjectedFailuresLeaveThePreviousFileWhole) {
    enum class Call : std::uint8_t { Write, Copy, SharedCopy };
    struct Case {
        const char* name;
        Op operation;
        Call call;  // what the failing call does onto the target
        FileErrorKind kind;
    };
    const Case cases[] = {
        {"write", Op::Write, Call::Write, FileErrorKind::OutOfSpace},
        {"copy", Op::Copy, Call::Copy, FileErrorKind::AccessDenied},
        {"shared copy", Op::Copy, Call::SharedCopy, FileErrorKind::OutOfSpace},
        {"rename of a write", Op::Rename, Call::Write, FileErrorKind::Other},
        {"rename of a copy", Op::Rename, Call::Copy, FileErrorKind::OutOfSpace},
        {"rename of a shared copy", Op::Rename, Call::SharedCopy, FileErrorKind::AccessDenied},
        {"read of the source", Op::Read, Call::Copy, FileErrorKind::AccessDenied},
        {"read of a shared copy's source", Op::Read, Call::SharedCopy, FileErrorKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto disk = std::make_shared<FaultyFileSystem>();
        const std::string target = In("save.dat");
        const std::string source = In("source.dat");
        ASSERT_TRUE(disk->WriteAllBytes(target, B("previous")));
        ASSERT_TRUE(disk->WriteAllBytes(source, B("new content")));
        disk->Fail(c.operation, c.operation == Op::Read ? source : target, c.kind, 1);
        const auto run = [&](FileError* error) {
            switch (c.call) {
                case Call::Write: return disk->WriteAllBytes(target, B("new content"), error);
                case Call::Copy: return disk->Copy(source, target, error);
                case Call::SharedCopy: return disk->Copy(source, target, error, FolderSync::Later, CopyForm::SharedFile);
            }
            return false;
        };

        FileError error;
        EXPECT_FALSE(run(&error));
        EXPECT_EQ(error.Kind, c.kind);
        ASSERT_EQ(disk->Given().size(), 1u);
        EXPECT_EQ(disk->Given()[0].Kind, c.kind);
        EXPECT_EQ(disk->ReadAllBytes(target), B("previous"));
        EXPECT_EQ(disk->ListFiles(Root()), (std::vector<std::string>{target, source}));

        EXPECT_TRUE(run(nullptr));
        EXPECT_EQ(disk->ReadAllBytes(target), B("new content"));
        ASSERT_TRUE(disk->Delete(target));
        ASSERT_TRUE(disk->Delete(source));
    }
}

TEST_F(FileSystemFolderTest, RulesHoldPerPathUntilClearedAndFilesCanBeDamaged) {
    auto disk = std::make_shared<FaultyFileSystem>();
    const std::string a = In("a.dat");
    const std::string b = In("b.dat");
    ASSERT_TRUE(disk->WriteAllBytes(a, B("0123456789")));
    ASSERT_TRUE(disk->WriteAllBytes(b, B("other")));

    disk->MakeUnreadable(a);
    for (int i = 0; i < 3; ++i) {
        FileError error;
        EXPECT_FALSE(disk->ReadAllBytes(a, &error));
        EXPECT_EQ(error.Kind, FileErrorKind::AccessDenied);
    }
    EXPECT_EQ(disk->ReadAllBytes(b), B("other"));  // another path is not concerned
    EXPECT_TRUE(disk->Exists(a));
    disk->Clear();
    EXPECT_EQ(disk->ReadAllBytes(a), B("0123456789"));

    EXPECT_TRUE(disk->Truncate(a, 4));
    EXPECT_EQ(disk->ReadAllBytes(a), B("0123"));
    EXPECT_TRUE(disk->Truncate(a, 0));
    EXPECT_EQ(disk->ReadAllBytes(a), Bytes{});
    EXPECT_FALSE(disk->Truncate(In("none.dat"), 0));

    // The installed file system is the one every caller gets; null puts the disk back.
    FileSystem::SetCurrent(disk);
    EXPECT_EQ(FileSystem::Current().get(), disk.get());
    FileSystem::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<DiskFileSystem*>(FileSystem::Current().get()), nullptr);
    EXPECT_EQ(dynamic_cast<FaultyFileSystem*>(FileSystem::Current().get()), nullptr);
    EXPECT_EQ(ToString(FileErrorKind::OutOfSpace), "OutOfSpace");
}

namespace {

// A disk whose first write of a target writes the target again from inside, while its own
// temporary file is waiting for its rename.
class NestedWriteDisk : public DiskFileSystem {
protected:
    std::optional<std::string> WriteTemporary(const std::string& target, std::span<const std::uint8_t> bytes,
                                              FileError* error) override {
        std::optional<std::string> temporary = DiskFileSystem::WriteTemporary(target, bytes, error);
        if (std::exchange(nest, false)) {
            EXPECT_TRUE(WriteAllBytes(target, B("inner")));
            EXPECT_TRUE(temporary && File::Exists(*temporary));
        }
        return temporary;
    }

public:
    bool nest = true;
};

}  // namespace

// Temporary files that interrupted writes of an earlier run left go with the first write of
// their target that succeeds; a write that fails removes its own.
TEST_F(FileSystemFolderTest, LeftoversOfAnEarlierRunGoWithTheFirstGoodWriteOfTheirTarget) {
    const std::string target = In("save.dat");
    const std::string copied = In("copy.dat");
    ASSERT_TRUE(File::WriteAllText(target, "first"));
    const std::vector<std::string> leftovers = {"save.dat.tmp-Ab12Cd", "save.dat.tmp-000000"};
    const std::vector<std::string> others = {"other.dat.tmp-Ab12Cd", "save.dat.tmp-short", "save.dat.tmp-Ab12Cd.x",
                                             "save.dat.tmp-Ab_2Cd", "xsave.dat.tmp-Ab12Cd", "save.dat.tmp-Ab12Cde"};
    const std::string copyLeftover = "copy.dat.tmp-Xy34Zw";
    for (const auto* names : {&leftovers, &others})
        for (const std::string& name : *names) ASSERT_TRUE(File::WriteAllText(In(name), "cut short"));
    ASSERT_TRUE(File::WriteAllText(In(copyLeftover), "cut short"));
    const auto present = [&](const std::string& name) { return std::filesystem::exists(In(name)); };
    // The file system of this run.
    auto disk = std::make_shared<FaultyFileSystem>();
    ASSERT_TRUE(disk->CreateDirectory(In("save.dat.tmp-Folder")));

    // A write that fails removes nothing, and leaves no temporary file of its own.
    disk->Fail(Op::Rename, target, FileErrorKind::OutOfSpace, 1);
    EXPECT_FALSE(disk->WriteAllBytes(target, B("second")));
    for (const std::string& name : leftovers) EXPECT_TRUE(present(name)) << name;
    EXPECT_EQ(disk->ListFiles(Root()).size(), leftovers.size() + others.size() + 2);

    // The first write that succeeds removes the leftovers of its target only.
    ASSERT_TRUE(disk->WriteAllBytes(target, B("second")));
    for (const std::string& name : leftovers) EXPECT_FALSE(present(name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(present(name)) << name;
    EXPECT_TRUE(present(copyLeftover));
    EXPECT_TRUE(present("save.dat.tmp-Folder"));

    // A copy onto a target too, with the folder's flush left for later.
    ASSERT_TRUE(disk->Copy(In(others[0]), copied, nullptr, FolderSync::Later));
    disk->SyncFolderOf(copied);
    EXPECT_FALSE(present(copyLeftover));
    EXPECT_EQ(disk->ReadAllBytes(copied), B("cut short"));

    // The temporary file of a write still running is not a leftover.
    NestedWriteDisk nested;
    ASSERT_TRUE(nested.WriteAllBytes(target, B("outer")));
    EXPECT_EQ(nested.ReadAllBytes(target), B("outer"));
    std::vector<std::string> expected{target, copied};
    for (const std::string& name : others) expected.push_back(In(name));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(nested.ListFiles(Root()), expected);
}

// The sweep is made once per target: files beside it that look like a temporary of its and
// appear later are not this run's leftovers (this run's failed writes remove their own).
TEST_F(FileSystemFolderTest, TheLeftoverSweepOfATargetRunsOnce) {
    DiskFileSystem disk;
    const std::string target = In("save.dat");
    ASSERT_TRUE(File::WriteAllText(In("save.dat.tmp-Ab12Cd"), "cut short"));
    ASSERT_TRUE(disk.WriteAllBytes(target, B("first")));
    EXPECT_FALSE(disk.Exists(In("save.dat.tmp-Ab12Cd")));
    ASSERT_TRUE(File::WriteAllText(In("save.dat.tmp-Ef56Gh"), "not ours"));
    ASSERT_TRUE(disk.WriteAllBytes(target, B("second")));
    ASSERT_TRUE(disk.Copy(target, target));
    EXPECT_TRUE(disk.Exists(In("save.dat.tmp-Ef56Gh")));
    EXPECT_EQ(disk.ReadAllBytes(target), B("second"));
}

TEST_F(FileSystemFolderTest, RenamingNeverReplaces) {
    DiskFileSystem disk;
    ASSERT_TRUE(disk.WriteAllBytes(In("a.dat"), B("a")));
    ASSERT_TRUE(disk.WriteAllBytes(In("b.dat"), B("b")));
    ASSERT_TRUE(disk.CreateDirectory(In("folder/inner")));
    FileError error;
    EXPECT_FALSE(disk.Rename(In("a.dat"), In("b.dat"), &error));
    EXPECT_NE(error.Message.find(In("b.dat")), std::string::npos);
    EXPECT_FALSE(disk.Rename(In("folder"), In("a.dat")));
    EXPECT_EQ(disk.ReadAllBytes(In("a.dat")), B("a"));
    EXPECT_EQ(disk.ReadAllBytes(In("b.dat")), B("b"));
    EXPECT_TRUE(disk.Rename(In("a.dat"), In("c.dat")));
    EXPECT_EQ(disk.ReadAllBytes(In("c.dat")), B("a"));
    EXPECT_FALSE(disk.Exists(In("a.dat")));
    EXPECT_TRUE(disk.Rename(In("folder"), In("moved")));
    EXPECT_TRUE(disk.DirectoryExists(In("moved/inner")));
    EXPECT_FALSE(disk.Rename(In("none"), In("other"), &error));
}
