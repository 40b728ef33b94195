#pragma once
// What the file utilities hand out for a file or a folder: its absolute path in "/" form and
// live queries on it. Nothing is cached: every query reads the file system again, so an
// object made before a change answers for the state after it.
//
// A symbolic link counts as a file entry (it is never entered as a folder), whatever it
// points at, so that walks over a tree never leave it and never loop.

#include <cstdint>
#include <string>
#include <string_view>

namespace Framework {

class FileInfo {
public:
    FileInfo() = default;
    explicit FileInfo(std::string_view path);

    // The absolute path, "/"-separated, with "." and ".." resolved and no trailing "/".
    const std::string& FullName() const { return _fullName; }
    // "/a/b/c.txt" gives "c.txt".
    std::string Name() const;
    // The folder that holds the file ("/a/b" for "/a/b/c.txt").
    std::string DirectoryName() const;
    // Something that is not a folder is at the path (a dangling link included).
    bool Exists() const;
    // The size in bytes of the file the path leads to; a platform file error when there is
    // no regular file there.
    std::int64_t Length() const;
    // The entry itself is a symbolic link.
    bool IsReparsePoint() const;

    friend bool operator==(const FileInfo& a, const FileInfo& b) { return a._fullName == b._fullName; }

private:
    std::string _fullName;
};

class DirectoryInfo {
public:
    DirectoryInfo() = default;
    explicit DirectoryInfo(std::string_view path);

    // The absolute path, "/"-separated, with "." and ".." resolved and no trailing "/".
    const std::string& FullName() const { return _fullName; }
    std::string Name() const;
    // A folder is at the path (also through a link).
    bool Exists() const;
    // The entry itself is a symbolic link.
    bool IsReparsePoint() const;

    friend bool operator==(const DirectoryInfo& a, const DirectoryInfo& b) { return a._fullName == b._fullName; }

private:
    std::string _fullName;
};

}  // namespace Framework
