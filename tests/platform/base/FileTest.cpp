/*
 * Exercises whole-file reads and writes, folder operations, path splitting and the buffered append
 * writer against a real temporary folder. Failures are expected as return values: an empty
 * optional, false, or an error kept by the writer until it is asked for. The writer's tests follow
 * text from its buffer to the file, checking the size on disk to tell what has left the buffer.
 * Failing writes are provoked with a device that refuses data, so those tests skip where it cannot
 * be opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/AppendTextWriter.h"
#include "platform/base/File.h"
#include "platform/base/TemporaryFolder.h"

using namespace Base;

namespace {

// A fresh folder per test, removed afterwards.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        _temporary.emplace("cellblock-base-");
        // An empty path means the folder could not be made. A fatal failure here keeps the test
        // body from running, so no test works on paths built from an empty root.
        ASSERT_FALSE(_temporary->Path().empty());
        _root = _temporary->Path();
    }
    void TearDown() override {
        _temporary.reset();
    }
    // The name must be relative: Combine returns an absolute second part alone, which would lead
    // out of the temporary folder.
    std::string In(const std::string& name) const { return Path::Combine(_root, name); }
    const std::string& Root() const { return _root; }

private:
    std::optional<Base::TemporaryFolder> _temporary;
    std::string _root;
};

using Bytes = std::vector<std::uint8_t>;

}  // namespace

TEST_F(FileSystemTest, WholeFilesAreWrittenAndRead) {
    const std::string path = In("a.txt");
    EXPECT_FALSE(File::Exists(path));
    // A missing file has no size, which keeps it distinct from an empty file of size 0.
    EXPECT_FALSE(File::Size(path).has_value());
    EXPECT_FALSE(File::ReadAllText(path).has_value());

    ASSERT_TRUE(File::WriteAllText(path, "h\xC3\xA9llo"));
    EXPECT_TRUE(File::Exists(path));
    // Bytes are counted, not characters: the accented letter takes two.
    EXPECT_EQ(File::Size(path), 6);
    EXPECT_EQ(File::ReadAllText(path), "h\xC3\xA9llo");
    EXPECT_EQ(File::ReadAllBytes(path), (Bytes{'h', 0xC3, 0xA9, 'l', 'l', 'o'}));  // no byte-order mark

    ASSERT_TRUE(File::WriteAllText(path, "x"));  // replaces
    EXPECT_EQ(File::ReadAllText(path), "x");

    // The first three bytes are the UTF-8 byte-order mark, and FF is valid nowhere in UTF-8.
    ASSERT_TRUE(File::WriteAllBytes(path, Bytes{0xEF, 0xBB, 0xBF, 'o', 'k', 0xFF}));
    EXPECT_EQ(File::ReadAllText(path), "ok\xEF\xBF\xBD");  // mark dropped, bad byte replaced

    EXPECT_FALSE(File::WriteAllText(In("missing/a.txt"), "x"));
    EXPECT_FALSE(File::Exists(Root()));  // a folder is not a file
}

TEST_F(FileSystemTest, DeleteAndMove) {
    const std::string a = In("a.txt");
    const std::string b = In("b.txt");
    ASSERT_TRUE(File::WriteAllText(a, "first"));
    ASSERT_TRUE(File::WriteAllText(b, "second"));
    // The target exists already, and Move replaces it.
    EXPECT_TRUE(File::Move(a, b));
    EXPECT_FALSE(File::Exists(a));
    EXPECT_EQ(File::ReadAllText(b), "first");
    EXPECT_FALSE(File::Move(a, b));  // nothing to move

    EXPECT_TRUE(File::Delete(b));
    EXPECT_FALSE(File::Exists(b));
    // Delete succeeds when the file is absent afterwards, whether or not it was there before.
    EXPECT_TRUE(File::Delete(b));  // already gone
    EXPECT_FALSE(File::Delete(Root()));
}

TEST_F(FileSystemTest, FoldersListOnlyTheirOwnFiles) {
    const std::string folder = In("x/y");
    EXPECT_TRUE(Directory::Create(folder));
    EXPECT_TRUE(Directory::Create(folder));  // already there
    EXPECT_TRUE(Directory::Exists(folder));
    ASSERT_TRUE(File::WriteAllText(In("x/b.txt"), "b"));
    ASSERT_TRUE(File::WriteAllText(In("x/a.txt"), "a"));
    ASSERT_TRUE(File::WriteAllText(In("x/y/deep.txt"), "d"));
    // The listing is sorted, though b.txt was written first, and does not descend into x/y.
    EXPECT_EQ(Directory::ListFiles(In("x")), (std::vector<std::string>{In("x/a.txt"), In("x/b.txt")}));
    EXPECT_TRUE(Directory::ListFiles(In("none")).empty());

    // Refused while deep.txt is inside; the same call succeeds once that file is gone.
    EXPECT_FALSE(Directory::DeleteEmpty(folder));
    ASSERT_TRUE(File::Delete(In("x/y/deep.txt")));
    EXPECT_TRUE(Directory::DeleteEmpty(folder));
    EXPECT_FALSE(Directory::Exists(folder));
    EXPECT_FALSE(Directory::DeleteEmpty(In("x/a.txt")));
}

TEST(PathTest, PartsOfPaths) {
    EXPECT_EQ(Path::Combine("/data", "FileLoggers/Log.txt"), "/data/FileLoggers/Log.txt");
    EXPECT_EQ(Path::Combine("/data/", "a"), "/data/a");
    // An absolute second part wins over the first.
    EXPECT_EQ(Path::Combine("/data", "/abs"), "/abs");
    EXPECT_EQ(Path::Combine("", "a"), "a");
    EXPECT_EQ(Path::Combine("a", ""), "a");
    EXPECT_EQ(Path::GetDirectoryName("/data/FileLoggers/Log.txt"), "/data/FileLoggers");
    EXPECT_EQ(Path::GetDirectoryName("Log.txt"), "");
    EXPECT_EQ(Path::GetFileName("/data/FileLoggers/Log.txt"), "Log.txt");
    EXPECT_EQ(Path::GetFileNameWithoutExtension("/data/Log.txt"), "Log");
    // Only the last extension is taken off.
    EXPECT_EQ(Path::GetFileNameWithoutExtension("/data/archive.tar.gz"), "archive.tar");
    EXPECT_EQ(Path::GetExtension("/data/Log.txt"), ".txt");
    EXPECT_EQ(Path::GetExtension("/data/README"), "");
    // GetExtension keeps the dot, so a suffix goes between name and extension without adding one.
    const std::string log = "/data/FileLoggers/Log.txt";
    EXPECT_EQ(Path::Combine(Path::GetDirectoryName(log), Path::GetFileNameWithoutExtension(log) + "-old" +
                                                             Path::GetExtension(log)),
              "/data/FileLoggers/Log-old.txt");
}

TEST_F(FileSystemTest, AppendWriterBuffersUntilFlush) {
    const std::string path = In("logs/Log.txt");
    AppendTextWriter writer;
    // Open does not create missing folders; the caller has to make them first.
    EXPECT_FALSE(writer.Open(path));
    EXPECT_EQ(writer.LastError(), AppendTextWriter::Error::DirectoryNotFound);
    ASSERT_TRUE(Directory::Create(Path::GetDirectoryName(path)));
    ASSERT_TRUE(writer.Open(path));

    EXPECT_TRUE(writer.Write("first \xC3\xA9\n"));
    // Open has created the file, but the text is still in memory.
    EXPECT_EQ(File::Size(path), 0);  // still buffered
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(File::ReadAllText(path), "first \xC3\xA9\n");
    EXPECT_TRUE(writer.Close());

    // Reopening appends; a write larger than the buffer goes out without a flush.
    ASSERT_TRUE(writer.Open(path));
    // Ten bytes over the buffer size, so it cannot simply be held back.
    const std::string big(AppendTextWriter::kBufferBytes + 10, 'z');
    EXPECT_TRUE(writer.Write(big));
    // The 9 bytes are the first line: six for "first ", two for the accented letter, one for the
    // newline.
    EXPECT_EQ(File::Size(path), static_cast<std::int64_t>(9 + big.size()));
    EXPECT_TRUE(writer.Close());
    EXPECT_FALSE(writer.IsOpen());

    // After Close the writer refuses text and records the reason instead of throwing.
    EXPECT_FALSE(writer.Write("late"));
    EXPECT_EQ(writer.LastError(), AppendTextWriter::Error::NotOpen);
    EXPECT_FALSE(writer.Flush());
}

TEST(AppendWriterTest, WriteErrorsAreReturnedNotThrown) {
    AppendTextWriter writer;
    // On Linux this device opens normally and fails writes as if the disk were full.
    if (!writer.Open("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // Succeeds because the text is only buffered; the refusal shows at the flush.
    EXPECT_TRUE(writer.Write("kept"));
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(writer.LastError(), AppendTextWriter::Error::Other);
    EXPECT_FALSE(writer.LastErrorText().empty());
    // Close reports the failure too, yet still leaves the writer closed.
    EXPECT_FALSE(writer.Close());
    EXPECT_FALSE(writer.IsOpen());
}

TEST_F(FileSystemTest, AppendWriterWritesTextBeyondItsBoundThroughAfterWhatIsPending) {
    const std::string path = In("big.txt");
    AppendTextWriter writer;
    ASSERT_TRUE(writer.Open(path));
    ASSERT_TRUE(writer.Write("head\n"));
    // One byte over the bound on pending text. The pending "head" has to go out first, or the file
    // would hold the two in the wrong order.
    const std::string big(AppendTextWriter::kMaxPendingBytes + 1, 'b');
    EXPECT_TRUE(writer.Write(big));
    EXPECT_EQ(writer.LastError(), AppendTextWriter::Error::None);
    EXPECT_EQ(File::ReadAllText(path), "head\n" + big);  // at once, in order
    EXPECT_TRUE(writer.Write("tail"));
    EXPECT_TRUE(writer.Close());
    // 5 bytes of "head" with its newline, the big text, then 4 of "tail".
    EXPECT_EQ(File::Size(path), static_cast<std::int64_t>(5 + big.size() + 4));
}

TEST(AppendWriterTest, TextBeyondTheBoundThatTheFileRefusesIsAnError) {
    AppendTextWriter writer;
    if (!writer.Open("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // Text over the bound is written through, so here Write itself reports the failure, with no
    // flush needed.
    EXPECT_FALSE(writer.Write(std::string(AppendTextWriter::kMaxPendingBytes + 1, 'b')));
    EXPECT_EQ(writer.LastError(), AppendTextWriter::Error::Other);
    EXPECT_FALSE(writer.LastErrorText().empty());
}
