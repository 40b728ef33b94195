/*
 * Drives the IOUtils functions with literal paths and with real files, and checks what they
 * return, log and leave on disk. Tests that need files use the IOUtilsFiles fixture, which gives
 * each of them a new temporary folder and a new record of the engine's log. Such a test builds a
 * small tree with tmp.Write and tmp.Folder, makes its call, then compares the result through Tree
 * and Read. The change tests look at the source, or at the whole temporary folder, as well as at
 * the target, so leftovers and losses show too.
 */
#include "framework/util/IOUtils.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UtilTestSupport.h"
#include "framework/util/TimeoutException.h"
#include "platform/base/File.h"

namespace {

using Framework::DirectoryInfo;
using Framework::FileInfo;
using Framework::IOUtils;
using FrameworkUtilTests::EngineLog;
using FrameworkUtilTests::TempFolder;
namespace fs = std::filesystem;

// A file that can't be read gives the text "<missing>", so a failed expectation shows what
// happened and no empty optional is dereferenced.
std::string Read(const std::string& path) { return Base::File::ReadAllText(path).value_or("<missing>"); }

// The paths under a folder, relative and sorted, folders marked with a trailing "/".
std::vector<std::string> Tree(const std::string& root) {
    std::vector<std::string> out;
    // By default the iterator does not descend into linked folders, so a link is one entry here
    // and its target's content is not listed.
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::string rel = fs::relative(e.path(), root).generic_string();
        // is_directory() follows links, so without the second test a link to a folder would be
        // marked as a folder itself.
        if (e.is_directory() && !e.is_symlink()) rel += "/";
        out.push_back(rel);
    }
    // The iterator gives entries in no fixed order; sorting makes the lists comparable. A folder
    // comes just before its content: "sub/" sorts before "sub/b.txt".
    std::sort(out.begin(), out.end());
    return out;
}

// ---- Paths ----------------------------------------------------------------------------

struct NormalizeCase {
    // Used as the suffix of the test's name, so it has to be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    const char* input;
    const char* expected;
};

class IOUtilsNormalize : public ::testing::TestWithParam<NormalizeCase> {};

// In the first case the literal holds two backslashes, so "a\\b///c" first becomes "a//b///c". One
// pass then turns each pair of slashes into one: the pair after "a" gives "a/b", and of the three
// after "b" two collapse and the third stays, giving "a/b//c".
TEST_P(IOUtilsNormalize, BackslashesBecomeSlashesThenDoubleSlashesCollapseInOnePass) {
    EXPECT_EQ(IOUtils::Normalize(GetParam().input), GetParam().expected);
}

// OnePass fixes the limit of the collapse: four slashes are two pairs and leave "//". Repeating
// the replacement until nothing changes would give "/" and fail here.
INSTANTIATE_TEST_SUITE_P(Cases, IOUtilsNormalize,
                         ::testing::Values(NormalizeCase{"DoubleBackslashesAndTripleSlashes", "a\\\\b///c", "a/b//c"},
                                           NormalizeCase{"Backslashes", "a\\b\\c", "a/b/c"},
                                           NormalizeCase{"DoubleSlash", "a//b", "a/b"},
                                           NormalizeCase{"OnePass", "////", "//"},
                                           NormalizeCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The list form edits the strings in place and leaves "c//d" alone, unlike the form for a single
// path, which would give "c/d".
TEST(IOUtilsPaths, ListNormalizeOnlyTurnsBackslashes) {
    std::vector<std::string> paths{"a\\b", "c//d"};
    IOUtils::Normalize(paths);
    EXPECT_EQ(paths, (std::vector<std::string>{"a/b", "c//d"}));
}

TEST(IOUtilsPaths, CleanKeepsDistinctEntriesSortedAndNormalised) {
    EXPECT_EQ(IOUtils::Clean({"b\\x", "a", "b\\x", "c"}), (std::vector<std::string>{"a", "b/x", "c"}));
    // The comparison returns an int whose sign decides the order: for 1 and 3 it gives 2, so 3
    // goes first. The second 1 is dropped as a duplicate.
    const std::vector<int> byDescending =
        IOUtils::Clean<int>({1, 3, 1, 2}, [](const int& a, const int& b) { return b - a; });
    EXPECT_EQ(byDescending, (std::vector<int>{3, 2, 1}));
}

// The inputs lead the order: "a" is contained in "xa" and "ab", then "b" in "b" and "ab". A path
// that contains two inputs is listed twice, so the result is not a set.
TEST(IOUtilsPaths, IntersectListsEachComparedPathContainingAnInput) {
    EXPECT_EQ(IOUtils::Intersect({"a", "b"}, {"xa", "b", "ab"}), (std::vector<std::string>{"xa", "ab", "b", "ab"}));
}

// The path does not have to exist: it is resolved against the current folder as text, "." is
// dropped and "y/.." cancels out, leaving "x/z".
TEST(IOUtilsPaths, GetFullPathIsAbsoluteAndNormalised) {
    const std::string full = IOUtils::GetFullPath("x/./y/../z");
    EXPECT_EQ(full, IOUtils::Normalize(fs::current_path().generic_string() + "/x/z"));
}

// ---- Listing ----------------------------------------------------------------------------

class IOUtilsFiles : public ::testing::Test {
protected:
    TempFolder tmp;
    EngineLog engineLog;
};

TEST_F(IOUtilsFiles, GetFilesOfAFileMissingPathAndFolder) {
    const std::string file = tmp.Write("top.txt", "t");
    tmp.Write("sub/inner.txt", "i");
    // The flag asks for paths relative to the argument. For a file that leaves its bare name, for
    // a folder the path below it; without the flag the full path is returned.
    EXPECT_EQ(IOUtils::GetFiles(file, true), (std::vector<std::string>{"top.txt"}));
    EXPECT_EQ(IOUtils::GetFiles(file, false), (std::vector<std::string>{file}));
    // A missing path is an empty list, not an exception.
    EXPECT_TRUE(IOUtils::GetFiles(tmp.In("missing"), false).empty());
    // A subfolder's files come before the folder's own.
    EXPECT_EQ(IOUtils::GetFiles(tmp.Path(), false), (std::vector<std::string>{tmp.In("sub/inner.txt"), file}));
    EXPECT_EQ(IOUtils::GetFiles(tmp.Path(), true), (std::vector<std::string>{"sub/inner.txt", "top.txt"}));
}

TEST_F(IOUtilsFiles, SizesEmptinessAndNeighbours) {
    tmp.Write("a/one.txt", "12345");
    tmp.Write("a/two.txt", "123");
    tmp.Write("a/deep/three.txt", "12");
    tmp.Folder("empty");
    // The size counts subfolders too: 5 + 3 + 2 bytes.
    EXPECT_EQ(IOUtils::GetDirSize(tmp.In("a")), 10);
    EXPECT_TRUE(IOUtils::IsDirectoryEmpty(tmp.In("empty")));
    EXPECT_FALSE(IOUtils::IsDirectoryEmpty(tmp.In("a")));
    // Neighbours are the other files under the same folder at any depth, without the given file
    // itself.
    EXPECT_EQ(IOUtils::GetNeighbours({tmp.In("a/one.txt")}),
              (std::vector<std::string>{tmp.In("a/deep/three.txt"), tmp.In("a/two.txt")}));
}

TEST_F(IOUtilsFiles, GetTargetedFilesFollowsEachSegmentFromTheFoldersOfThePrevious) {
    // The segments are matched against full paths, so they are chosen not to occur in the
    // temporary folder's own name.
    tmp.Write("root/alpha/=x=/keep.txt", "");
    tmp.Write("root/alpha/y/skip.txt", "");
    tmp.Write("root/beta/=x=/other.txt", "");
    tmp.Write("root/Alpha2/=x=file.txt", "");
    // "**" separates the segments, here the root folder, "alpha" and "=x=". beta/=x= holds the
    // last segment too, but "beta" does not match the second one, so the search never gets there.
    const std::string rule = tmp.In("root") + "**alpha**=x=";
    EXPECT_EQ(IOUtils::GetTargetedFiles(rule, true), (std::vector<std::string>{tmp.In("root/alpha/=x=")}));
    // Without case, "Alpha2" is found by the second segment too; its file matches the third.
    EXPECT_EQ(IOUtils::GetTargetedFiles(rule, false),
              (std::vector<std::string>{tmp.In("root/alpha/=x="), tmp.In("root/Alpha2/=x=file.txt")}));
    // A rule of one segment is the path itself if it exists, and nothing if it doesn't.
    EXPECT_TRUE(IOUtils::GetTargetedFiles(tmp.In("nothing-here"), true).empty());
    EXPECT_EQ(IOUtils::GetTargetedFiles(tmp.In("root"), true), (std::vector<std::string>{tmp.In("root")}));
}

TEST_F(IOUtilsFiles, GetTargetedFilesRegexMatchesOneNameThenTheGivenNameThenAnything) {
    tmp.Write("r/a/name/f.txt", "");
    tmp.Write("r/a/name/sub/g.txt", "");
    tmp.Write("r/a/b/name/h.txt", "");
    tmp.Write("r/a/other/i.txt", "");
    // "*" stands for exactly one name, so r/a/b/name is not reached, and "other" fails the literal
    // "name". The folder "sub" is listed once matched, but the file g.txt inside it is not listed
    // as well.
    const std::vector<std::string> found = IOUtils::GetTargetedFilesRegex(tmp.In("r") + "/*/name/**", true);
    EXPECT_EQ(found, (std::vector<std::string>{tmp.In("r/a/name/sub"), tmp.In("r/a/name/f.txt")}));
}

TEST_F(IOUtilsFiles, GetTargetedFilesRegexTakesLiteralCharactersLiterally) {
    tmp.Write("r/v1.0/a.txt", "");
    tmp.Write("r/v1x0/b.txt", "");
    tmp.Write("r/(x)/c.TXT", "");
    // As a regex wildcard the "." would also match the "x" of v1x0.
    EXPECT_EQ(IOUtils::GetTargetedFilesRegex(tmp.In("r") + "/v1.0/**", true), (std::vector<std::string>{tmp.In("r/v1.0/a.txt")}));
    // The parentheses must not act as a group. The second argument is case sensitivity: with false
    // ".txt" finds "c.TXT", with true it finds nothing.
    EXPECT_EQ(IOUtils::GetTargetedFilesRegex(tmp.In("r") + "/(x)/*.txt", false), (std::vector<std::string>{tmp.In("r/(x)/c.TXT")}));
    EXPECT_TRUE(IOUtils::GetTargetedFilesRegex(tmp.In("r") + "/(x)/*.txt", true).empty());
    EXPECT_TRUE(IOUtils::GetTargetedFilesRegex("", true).empty());
}

TEST(IOUtilsPaths, MatchPaternInPathGivesTheFirstMatchedPart) {
    // "**" crosses slashes, so it covers "a/b/x", while the single "*" in the next check cannot
    // get past "a/". The result starts where the pattern does, without "/p/".
    EXPECT_EQ(IOUtils::MatchPaternInPath("/p/src/a/b/x.txt", "src/**.txt"), std::optional<std::string>("src/a/b/x.txt"));
    EXPECT_EQ(IOUtils::MatchPaternInPath("/p/src/a/x.txt", "src/*.txt"), std::nullopt);
    EXPECT_EQ(IOUtils::MatchPaternInPath("/p/axb", "a.b"), std::nullopt);
    EXPECT_EQ(IOUtils::MatchPaternInPath("/p/a+b(1)", "a+b(1)"), std::optional<std::string>("a+b(1)"));
}

// ---- Checks -----------------------------------------------------------------------------

TEST_F(IOUtilsFiles, SymlinkChecks) {
    const std::string target = tmp.Write("plain/file.txt", "x");
    tmp.Folder("linked");
    // The link lies outside "plain", so that folder stays free of links although its file is the
    // link's target.
    fs::create_symlink(target, tmp.In("linked/link.txt"));
    EXPECT_FALSE(IOUtils::ContainsSymlink(tmp.In("plain")));
    EXPECT_TRUE(IOUtils::ContainsSymlink(tmp.Path()));
    EXPECT_TRUE(IOUtils::ContainsSymlink(tmp.In("linked/link.txt")));
    EXPECT_FALSE(IOUtils::FileIsSymlink(target));
    // A missing path throws here instead of counting as free of links.
    EXPECT_THROW(IOUtils::ContainsSymlink(tmp.In("missing")), fs::filesystem_error);
}

TEST_F(IOUtilsFiles, ContentDigestAndContains) {
    const std::string file = tmp.Write("abc.txt", "abc");
    EXPECT_EQ(IOUtils::GetFileSHA1(file), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // back() on an empty vector is undefined, so the test has to stop here if nothing was logged.
    ASSERT_FALSE(engineLog.messages.empty());
    EXPECT_EQ(engineLog.messages.back(), file + "  FileSHA1: A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_TRUE(IOUtils::FileExistsAndContains(file, "bc"));
    EXPECT_FALSE(IOUtils::FileExistsAndContains(file, "cd"));
    // A folder gives false, as it is no file to read.
    EXPECT_FALSE(IOUtils::FileExistsAndContains(tmp.Path(), "a"));
    EXPECT_THROW(IOUtils::GetFileSHA1(tmp.In("missing")), fs::filesystem_error);
}

TEST_F(IOUtilsFiles, AFileHeldExclusivelyIsLockedAndItsWaitTimesOut) {
    const std::string file = tmp.Write("held.txt", "x");
    EXPECT_FALSE(IOUtils::IsFileLocked(FileInfo(file)));
    EXPECT_FALSE(IOUtils::IsFileLocked(FileInfo(tmp.In("missing"))));
    const int fd = ::open(file.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // flock locks belong to the open file description, so a second open of the file conflicts with
    // this one even within the same process.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(IOUtils::IsFileLocked(FileInfo(file)));
    try {
        // The wait must end in the exception. If it returns normally, the next line records the
        // failure, which no catch would notice.
        IOUtils::WaitFileUpdate(file, true, 20);
        ADD_FAILURE() << "no time-out";
    } catch (const Framework::TimeoutException& e) {
        EXPECT_EQ(e.Message(), "File locked: " + file);
    }
    ::close(fd);
    // Closing the only descriptor released the lock, so the same wait now returns.
    EXPECT_NO_THROW(IOUtils::WaitFileUpdate(file, true, 20));
}

// ---- Changes ----------------------------------------------------------------------------

TEST_F(IOUtilsFiles, CopyOverAnExistingFolderLeavesAnExactCopy) {
    tmp.Write("src/a.txt", "new a");
    tmp.Write("src/sub/b.txt", "b");
    tmp.Write("dst/a.txt", "old a");
    tmp.Write("dst/only-in-target.txt", "gone");
    // Copy replaces the target folder and does not merge into it: only-in-target.txt has to be
    // gone afterwards.
    EXPECT_TRUE(IOUtils::Copy(tmp.In("src"), tmp.In("dst")));
    EXPECT_EQ(Tree(tmp.In("dst")), (std::vector<std::string>{"a.txt", "sub/", "sub/b.txt"}));
    EXPECT_EQ(Read(tmp.In("dst/a.txt")), "new a");
    // Nothing is left beside the target.
    EXPECT_EQ(Tree(tmp.Path()), (std::vector<std::string>{"dst/", "dst/a.txt", "dst/sub/", "dst/sub/b.txt", "src/",
                                                          "src/a.txt", "src/sub/", "src/sub/b.txt"}));
}

TEST_F(IOUtilsFiles, AFailedCopyLeavesTheTargetIntact) {
    tmp.Write("src/a.txt", "new a");
    tmp.Folder("src");
    // Creating a link does not check its target, so this succeeds; copying what it points at
    // cannot, which makes the copy fail partway.
    fs::create_symlink(tmp.In("nowhere"), tmp.In("src/dead-link"));
    tmp.Write("dst/a.txt", "old a");
    tmp.Write("dst/mine.txt", "mine");
    EXPECT_FALSE(IOUtils::Copy(tmp.In("src"), tmp.In("dst")));
    EXPECT_EQ(Tree(tmp.In("dst")), (std::vector<std::string>{"a.txt", "mine.txt"}));
    EXPECT_EQ(Read(tmp.In("dst/a.txt")), "old a");
    // The failure is reported by the return value and the log, not by an exception to the caller.
    EXPECT_FALSE(engineLog.exceptions.empty());
    // The partial copy was removed.
    EXPECT_EQ(Tree(tmp.Path()), (std::vector<std::string>{"dst/", "dst/a.txt", "dst/mine.txt", "src/", "src/a.txt",
                                                          "src/dead-link"}));
    // A missing source is a failed copy too.
    EXPECT_FALSE(IOUtils::Copy(tmp.In("missing"), tmp.In("dst")));
    EXPECT_EQ(Read(tmp.In("dst/mine.txt")), "mine");
}

TEST_F(IOUtilsFiles, CopyOfAFileReplacesTheTargetFile) {
    const std::string from = tmp.Write("from.txt", "1");
    const std::string to = tmp.Write("to/file.txt", "2");
    EXPECT_TRUE(IOUtils::Copy(from, to));
    EXPECT_EQ(Read(to), "1");
    // The folder "made" does not exist yet, so the copy has to create it.
    EXPECT_TRUE(IOUtils::Copy(from, tmp.In("made/new.txt")));
    EXPECT_EQ(Read(tmp.In("made/new.txt")), "1");
}

TEST_F(IOUtilsFiles, CopyDirectoryLogsItsLineAndOverwrites) {
    tmp.Write("src/a.txt", "1");
    tmp.Write("src/sub/b.txt", "2");
    tmp.Write("dst/a.txt", "old");
    tmp.Write("dst/keep.txt", "k");
    // Unlike Copy, this merges: keep.txt survives and a.txt is overwritten. The last argument
    // includes subfolders, so "sub" is missing until the second call passes true.
    EXPECT_TRUE(IOUtils::CopyDirectory(tmp.In("src"), tmp.In("dst"), false));
    EXPECT_EQ(engineLog.messages.back(), "CopyDirectory(" + tmp.In("src") + " => " + tmp.In("dst") + ")");
    EXPECT_EQ(Tree(tmp.In("dst")), (std::vector<std::string>{"a.txt", "keep.txt"}));
    EXPECT_EQ(Read(tmp.In("dst/a.txt")), "1");
    EXPECT_TRUE(IOUtils::CopyDirectory(tmp.In("src"), tmp.In("dst"), true));
    EXPECT_EQ(Read(tmp.In("dst/sub/b.txt")), "2");
}

TEST_F(IOUtilsFiles, MoveOfAFolderOntoAFolderMergesThenDeletesTheSource) {
    tmp.Write("src/a.txt", "a");
    tmp.Write("src/deep/b.txt", "b");
    tmp.Write("dst/c.txt", "c");
    // With both folders present the contents are merged, c.txt stays, and the source is removed.
    IOUtils::Move(tmp.In("src"), tmp.In("dst"));
    EXPECT_FALSE(fs::exists(tmp.In("src")));
    EXPECT_EQ(Tree(tmp.In("dst")), (std::vector<std::string>{"a.txt", "c.txt", "deep/", "deep/b.txt"}));
    IOUtils::Move(tmp.In("dst/a.txt"), tmp.In("elsewhere/a.txt"));
    EXPECT_EQ(Read(tmp.In("elsewhere/a.txt")), "a");
    EXPECT_TRUE(engineLog.exceptions.empty());
}

TEST_F(IOUtilsFiles, RenameReplacesWhatIsAtTheTarget) {
    tmp.Write("one/x.txt", "1");
    tmp.Write("two/y.txt", "2");
    // Rename does not merge as Move does: y.txt is lost with the old target.
    IOUtils::Rename(tmp.In("one"), tmp.In("two"));
    EXPECT_EQ(Tree(tmp.In("two")), (std::vector<std::string>{"x.txt"}));
    IOUtils::Rename(tmp.In("two/x.txt"), tmp.In("three/z.txt"));
    EXPECT_EQ(Read(tmp.In("three/z.txt")), "1");
    // A missing source must be noticed before the target is cleared, or z.txt would be deleted for
    // nothing.
    IOUtils::Rename(tmp.In("missing"), tmp.In("three"));
    EXPECT_TRUE(fs::exists(tmp.In("three/z.txt")));
}

TEST_F(IOUtilsFiles, MovesAndRenamesOntoThemselvesChangeNothing) {
    tmp.Write("tree/a.txt", "a");
    IOUtils::Move(tmp.In("tree"), tmp.In("tree/inner"));
    IOUtils::Rename(tmp.In("tree"), tmp.In("tree"));
    // Replacing the target would first delete the folder that holds the source, and the file with
    // it.
    IOUtils::Rename(tmp.In("tree/a.txt"), tmp.In("tree"));
    EXPECT_EQ(Read(tmp.In("tree/a.txt")), "a");
    EXPECT_EQ(Tree(tmp.In("tree")), (std::vector<std::string>{"a.txt"}));
    // Each of the three refused calls logs one exception and throws none.
    EXPECT_EQ(engineLog.exceptions.size(), 3u);
}

TEST_F(IOUtilsFiles, DeletionsAndEmptying) {
    tmp.Write("tree/a.txt", "");
    tmp.Write("tree/sub/b.txt", "");
    // Only the content goes, subfolders included; the folder itself stays.
    IOUtils::EmptyDirectory(tmp.In("tree"));
    EXPECT_TRUE(fs::is_directory(tmp.In("tree")));
    EXPECT_TRUE(IOUtils::IsDirectoryEmpty(tmp.In("tree")));
    IOUtils::Delete(tmp.In("tree"));
    EXPECT_FALSE(fs::exists(tmp.In("tree")));
    const std::string file = tmp.Write("f.txt", "");
    IOUtils::Delete(file);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NO_THROW(IOUtils::Delete(tmp.In("nothing")));
}

TEST_F(IOUtilsFiles, DeletingATreeRemovesLinksWithoutTouchingWhatTheyPointAt) {
    const std::string outside = tmp.Write("outside/precious.txt", "keep");
    tmp.Folder("tree");
    // Following this link while deleting would remove precious.txt, which lies outside the tree.
    fs::create_directory_symlink(tmp.In("outside"), tmp.In("tree/to-outside"));
    IOUtils::DeleteDirectory(tmp.In("tree"), false, true);
    EXPECT_FALSE(fs::exists(tmp.In("tree")));
    EXPECT_EQ(Read(outside), "keep");
}

TEST_F(IOUtilsFiles, EnsureDirectoryAndCreateDirectory) {
    const std::string file = tmp.Write("has/file.txt", "");
    IOUtils::EnsureDirectoryExist(file, false);  // an existing file stands for its folder
    EXPECT_TRUE(fs::is_regular_file(file));
    // Only the folders above the file are made, not the file.
    IOUtils::EnsureDirectoryExistsForFile(tmp.In("x/y/z.txt"));
    EXPECT_TRUE(fs::is_directory(tmp.In("x/y")));
    EXPECT_FALSE(fs::exists(tmp.In("x/y/z.txt")));
    EXPECT_TRUE(IOUtils::CreateDirectory(tmp.In("made/deep")).Exists());
}

TEST_F(IOUtilsFiles, WriteFileAndForceLineEnding) {
    const std::string file = tmp.In("new/lines.txt");
    // The text mixes endings on purpose: "\n" becomes "\r\n", the existing "\r\n" is not doubled,
    // and the last line, which has none, gets one.
    IOUtils::WriteFile(file, std::string_view("one\ntwo\r\nthree"));
    IOUtils::ForceLineEnding(file);
    EXPECT_EQ(Read(file), "one\r\ntwo\r\nthree\r\n");
    // Writing again replaces the old text. The line already ends in a break, so no empty line may
    // be added after it.
    IOUtils::WriteFile(file, std::string_view("a\n"));
    IOUtils::ForceLineEnding(file);
    EXPECT_EQ(Read(file), "a\r\n");
}

}  // namespace
