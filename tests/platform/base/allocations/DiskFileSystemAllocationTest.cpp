// Once a target has been written, writing it again and copying onto it allocate nothing: the
// disk keeps its paths, temporary names and a copy's bytes in buffers it reuses, and sweeps a
// target for leftovers only on its first write. The files come out as a first write makes them.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DiskFileSystem.h"
#include "platform/base/File.h"
#include "platform/base/TemporaryFolder.h"
#include "testing/CountingAllocator.h"

namespace {

using Testing::CountingAllocator;

TEST(DiskFileSystemAllocations, AWriteAndACopyOntoTargetsAlreadyWrittenAllocateNothing) {
    Base::TemporaryFolder folder("cellblock-fs-alloc-");
    ASSERT_FALSE(folder.Path().empty());
    const std::string file = Base::Path::Combine(folder.Path(), "UserData.dat");
    const std::string backup = Base::Path::Combine(folder.Path(), "_backup_0_UserData.dat");
    Base::DiskFileSystem disk;
    std::vector<std::uint8_t> bytes(1249, 0x5A);
    // A save pass: the file copied over its backup slot, then written.
    const auto pass = [&](std::uint8_t mark) {
        bytes.front() = mark;
        Base::FileError error;
        const bool copied = disk.Copy(file, backup, &error, Base::FolderSync::Later);
        const bool written = disk.WriteAllBytes(file, bytes, &error);
        const bool found = disk.Exists(file) && !disk.DirectoryExists(file);
        return copied && written && found;
    };
    ASSERT_TRUE(disk.WriteAllBytes(file, bytes));
    ASSERT_TRUE(pass(1));
    ASSERT_TRUE(pass(2));

    const std::uint64_t before = CountingAllocator::Allocations();
    const bool third = pass(3);
    const std::uint64_t made = CountingAllocator::Allocations() - before;
    ASSERT_TRUE(third);
    EXPECT_EQ(made, 0u);

    const std::optional<std::vector<std::uint8_t>> written = Base::File::ReadAllBytes(file);
    const std::optional<std::vector<std::uint8_t>> kept = Base::File::ReadAllBytes(backup);
    ASSERT_TRUE(written && kept);
    EXPECT_EQ(*written, bytes);
    EXPECT_EQ(kept->front(), 2);
    EXPECT_EQ(disk.ListFiles(folder.Path()).size(), 2u);
}

}  // namespace
