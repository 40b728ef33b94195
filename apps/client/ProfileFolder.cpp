#include "apps/client/ProfileFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace ClientApp {

bool CheckProfileFolder(const std::filesystem::path& folder, std::string& error) {
    const auto refuse = [&](const std::string& what, const std::string& reason) {
        error = "the profile folder " + folder.string() + " cannot be " + what + ": " + reason;
        return false;
    };
    if (folder.empty()) return refuse("used", "it has no name");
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
