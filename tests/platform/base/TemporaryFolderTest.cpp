/*
 * Makes temporary folders from a name prefix and checks that they are distinct, start empty and
 * are deleted with their contents at the end of their scope, and that a failed creation leaves an
 * empty path.
 */
#include "platform/base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(TemporaryFolder, IsAFreshFolderRemovedWithWhatItHoldsWhenItGoes) {
    // Declared outside the block so that it outlives the folder it names.
    std::string path;
    {
        Base::TemporaryFolder first("cellblock-temp-test-");
        Base::TemporaryFolder second("cellblock-temp-test-");
        path = first.Path();
        ASSERT_FALSE(path.empty());
        EXPECT_NE(path, second.Path());
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_TRUE(std::filesystem::is_empty(path));
        EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("cellblock-temp-test-", 0), 0u);
        std::filesystem::create_directories(first.In("inner/deeper"));
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the folder is removed.
        std::ofstream(first.In("inner/deeper/file.txt")) << "kept until the folder goes";
        EXPECT_EQ(first.In("a.txt"), path + "/a.txt");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TemporaryFolder, IsEmptyWhenNoFolderCanBeMade) {
    Base::TemporaryFolder folder("no-such-parent/cellblock-");
    EXPECT_TRUE(folder.Path().empty());
}

}  // namespace
