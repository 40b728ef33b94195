/*
 * Checks the file cache against a real folder on disk: names go through FileCache, and the outcome
 * is often read back through Base::File or Base::Directory, so that a mistake in name handling
 * cannot hide behind itself. The fixture gives each test its own persistent folder and clears the
 * cache's shared state before and after. Names are relative to the cache folder; one that leads
 * outside, by parent steps or through a symbolic link, is treated as if nothing were there.
 * Reading a missing file gives an empty optional, while deleting a folder with content raises
 * IOException.
 */
#include "core/FileCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/IOException.h"
#include "core/internal/FileCacheState.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"

namespace {

using Framework::IO::FileCache;
using Bytes = std::vector<std::uint8_t>;

// The persistent data folder is a fresh temporary folder; the cache is its "cache" folder.
class FileCacheTest : public ::testing::Test {
protected:
    // The cache state is dropped after the new persistent path is set, so the first use in a test
    // finds its folder from this test's path and not from an earlier one.
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Application::SetPersistentDataPath(folder.Path());
        Framework::IO::Internal::ResetFileCacheForTests();
    }
    // Runs while the temporary folder still exists, because members are destroyed after TearDown.
    void TearDown() override {
        Framework::IO::Internal::ResetFileCacheForTests();
        Engine::Runtime::Reset();
    }
    std::string Cached(const std::string& name) const { return folder.In("cache/" + name); }

    CoreTests::TempFolder folder;
    const Bytes bytes{1, 2, 3};
};

TEST_F(FileCacheTest, TheCacheIsTheCacheFolderOfThePersistentFolderMadeOnFirstUse) {
    EXPECT_EQ(FileCache::CachePath(), folder.In("cache"));
    EXPECT_TRUE(Base::Directory::Exists(folder.In("cache")));
}

TEST_F(FileCacheTest, WriteReadAndContains) {
    EXPECT_FALSE(FileCache::Contains("a.bin"));
    EXPECT_EQ(FileCache::Read("a.bin"), std::nullopt);
    FileCache::Write("a.bin", bytes);
    EXPECT_TRUE(FileCache::Contains("a.bin"));
    EXPECT_EQ(FileCache::Read("a.bin"), bytes);
    // A shorter write replaces the file whole: one byte remains, with no tail of the earlier
    // three.
    FileCache::Write("a.bin", Bytes{9});
    EXPECT_EQ(FileCache::Read("a.bin"), Bytes{9});
}

TEST_F(FileCacheTest, WriteCreatesTheFoldersOfTheName) {
    FileCache::Write("images/avatars/p.png", bytes);
    EXPECT_TRUE(Base::Directory::Exists(Cached("images/avatars")));
    EXPECT_EQ(Base::File::ReadAllBytes(Cached("images/avatars/p.png")), bytes);
}

TEST_F(FileCacheTest, LeadingSeparatorsAreDropped) {
    FileCache::Write("img/a.png", bytes);
    for (const char* name : {"/img/a.png", "//img/a.png", "\\img/a.png", "/\\/img/a.png"}) {
        EXPECT_TRUE(FileCache::Contains(name)) << name;
        EXPECT_EQ(FileCache::Read(name), bytes) << name;
    }
    // So an absolute-looking name stays inside the cache.
    FileCache::Write("/etc/x", bytes);
    EXPECT_EQ(Base::File::ReadAllBytes(Cached("etc/x")), bytes);
}

TEST_F(FileCacheTest, NamesLeadingOutsideTheCacheAddressNothing) {
    const Bytes outside{7, 7};
    ASSERT_TRUE(Base::File::WriteAllBytes(folder.In("x"), outside));
    ASSERT_TRUE(Base::Directory::Create(folder.In("cache2")));
    ASSERT_TRUE(Base::File::WriteAllBytes(folder.In("cache2/x"), outside));
    // "a/../../x" goes into a, back to the cache and then one level above it. "../cache2/x" names
    // a sibling whose path begins with the same text as the cache's, so comparing the paths as
    // bare string prefixes would let it in.
    for (const char* name : {"../x", "a/../../x", "./../x", "/../x", "../cache2/x", ".."}) {
        EXPECT_FALSE(FileCache::Contains(name)) << name;
        EXPECT_EQ(FileCache::Read(name), std::nullopt) << name;
        FileCache::Write(name, bytes);
        FileCache::Delete(name);
        // A refused name has size 0, whereas a missing folder inside the cache raises an
        // exception.
        EXPECT_EQ(FileCache::GetSize(name), 0) << name;
    }
    EXPECT_EQ(Base::File::ReadAllBytes(folder.In("x")), outside);
    EXPECT_EQ(Base::File::ReadAllBytes(folder.In("cache2/x")), outside);
    // Parent steps that stay inside are fine.
    FileCache::Write("a/../b.bin", bytes);
    EXPECT_TRUE(FileCache::Contains("b.bin"));
}

TEST_F(FileCacheTest, SymbolicLinksLeadingOutsideAreRefused) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(Base::Directory::Create(folder.In("secret")));
    ASSERT_TRUE(Base::File::WriteAllBytes(folder.In("secret/key"), Bytes{42}));
    // The cache folder has to exist before links can be placed in it.
    ASSERT_TRUE(Base::Directory::Create(folder.In("cache/inner")));
    fs::create_directory_symlink(folder.In("secret"), Cached("out"));
    fs::create_symlink(folder.In("secret/key"), Cached("key"));
    fs::create_symlink(folder.In("missing/target"), Cached("dangling"));
    fs::create_directory_symlink(Cached("inner"), Cached("in"));

    EXPECT_FALSE(FileCache::Contains("out/key"));
    EXPECT_EQ(FileCache::Read("out/key"), std::nullopt);
    EXPECT_EQ(FileCache::Read("key"), std::nullopt);
    FileCache::Write("out/new", bytes);
    FileCache::Write("key", bytes);
    // A dangling link has no target, so a test for existence sees nothing there; the write must
    // still not go through it.
    FileCache::Write("dangling", bytes);
    FileCache::Delete("out/key");
    EXPECT_FALSE(Base::File::Exists(folder.In("secret/new")));
    EXPECT_FALSE(Base::File::Exists(folder.In("missing/target")));
    EXPECT_EQ(Base::File::ReadAllBytes(folder.In("secret/key")), Bytes{42});

    // A link that stays inside the cache is followed.
    FileCache::Write("in/f.bin", bytes);
    EXPECT_EQ(Base::File::ReadAllBytes(Cached("inner/f.bin")), bytes);
}

TEST_F(FileCacheTest, DeleteAllRemovesOnlyTheFilesLyingDirectlyInTheCache) {
    FileCache::Write("a.bin", bytes);
    FileCache::Write("b.bin", bytes);
    FileCache::Write("sub/c.bin", bytes);
    FileCache::Delete();
    EXPECT_FALSE(FileCache::Contains("a.bin"));
    EXPECT_FALSE(FileCache::Contains("b.bin"));
    EXPECT_TRUE(FileCache::Contains("sub/c.bin"));
}

TEST_F(FileCacheTest, DeleteOfANameRemovesAFileOrAnEmptyFolder) {
    FileCache::Write("sub/c.bin", bytes);
    EXPECT_THROW(FileCache::Delete("sub"), Framework::IOException);  // not empty
    // With its one file gone the folder is empty, so the second Delete of "sub" succeeds.
    FileCache::Delete("sub/c.bin");
    EXPECT_FALSE(FileCache::Contains("sub/c.bin"));
    FileCache::Delete("sub");
    EXPECT_FALSE(Base::Directory::Exists(Cached("sub")));
    FileCache::Delete("nothing/here");  // neither a file nor a folder: nothing
}

TEST_F(FileCacheTest, GetSizeCountsTheFilesDirectlyInTheFolderInMebibytes) {
    FileCache::Write("big.bin", Bytes(1048576, 0));
    FileCache::Write("sub/more.bin", Bytes(524288, 0));
    // 1048576 bytes are 1 MiB. Counting the 524288 bytes in sub as well would give 1.5.
    EXPECT_DOUBLE_EQ(FileCache::GetSize(), 1.0);
    EXPECT_DOUBLE_EQ(FileCache::GetSize("sub"), 0.5);
    EXPECT_DOUBLE_EQ(FileCache::GetSize("/sub/"), 0.5);
    EXPECT_THROW(FileCache::GetSize("missing"), Framework::IOException);
}

}  // namespace
