#pragma once
// Files a disk has set aside to hold later writes: a file that a replace would have removed
// (its only name taken by another file) is kept under a temporary name instead, and a later
// write into the same folder puts its bytes into it rather than into a new file. Removing a
// file and making one both cost the disk more than writing over one that stands.
//
// A file set aside may be written over only once its folder has been flushed since: until
// then a power cut can bring back the name it had, and that name must find its old content
// whole. Settle marks the files a flush made safe; Take hands out only those.
//
// Few are kept (a save pass sets one aside and takes one); the paths are the owner's buffers,
// moved in and out, so that keeping and taking allocate nothing. Safe from several threads.

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base::Internal {

class SpareFiles {
public:
    // A stamp to give Settle: the files kept before it was read.
    std::uint64_t Now();
    // Keeps the file; false (the path left with the caller) when there is no room.
    bool Keep(std::string&& path);
    // Marks the files of the folder kept before the stamp as safe to write over.
    void Settle(std::string_view folder, std::uint64_t before);
    // A file of the folder that is safe to write over, no longer kept; nothing when there is
    // none.
    std::optional<std::string> Take(std::string_view folder);
    // Every file still kept, no longer kept.
    std::vector<std::string> TakeAll();

private:
    struct Entry {
        std::string path;
        std::uint64_t keptAt = 0;
        bool used = false;
        bool settled = false;
    };
    std::mutex _lock;
    std::uint64_t _clock = 0;
    std::array<Entry, 2> _entries;
};

}  // namespace Base::Internal
