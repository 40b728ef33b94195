#include "apps/client/ProfileFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace ClientApp {

bool CheckProfileFolder(const std::filesystem::path& folder, std::string& error) {
    const auto refuse = [&](const std::string& what, const std::string& reason) {
        error = "the profile folder " + folder.string() + " cannot be " + what + ": " + reason;
        return false;
    };
    if (folder.empty()) return refuse("used", "it has no name");
    // The folders made for the check are removed again: the start makes the folder once the
    // rest of it has gone well, so a start that stops later leaves no empty profile behind.
    std::vector<std::filesystem::path> madeHere;
    for (std::filesystem::path missing = folder; !missing.empty() && !std::filesystem::exists(missing);
         missing = missing.parent_path()) {
        madeHere.push_back(missing);
        if (missing == missing.parent_path()) break;
    }
    struct Unmake {
        const std::vector<std::filesystem::path>& folders;
        ~Unmake() {
            std::error_code ignored;
            for (const std::filesystem::path& made : folders) std::filesystem::remove(made, ignored);
        }
    } unmake{madeHere};
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) return refuse("made", made.message());
    if (!std::filesystem::is_directory(folder, made)) return refuse("used", "it is not a folder");
    std::string probe = (folder / ".cellblock-write-check-XXXXXX").string();
    const int file = mkstemp(probe.data());
    if (file < 0) return refuse("written", std::strerror(errno));
    const char byte = '\n';
    const bool written = ::write(file, &byte, 1) == 1;
    const int writeError = errno;
    ::close(file);
    ::unlink(probe.c_str());
    if (!written) return refuse("written", std::strerror(writeError));
    return true;
}

}  // namespace ClientApp
