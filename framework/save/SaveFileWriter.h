#pragma once
// Writes a text file as UTF-8 with a byte-order mark, replacing it atomically (through the
// file system's write). A failure is logged under "Save" and answered false.

#include <functional>
#include <string>

namespace Framework::Save {

class SaveFileWriter {
public:
    // Writes on a worker thread (Loom::RunAsync), then calls the callback, when there is one,
    // on that worker thread.
    static void SaveFileAsync(std::string filePath, std::string content, std::function<void()> callback);
    // Writes at once on the caller's thread.
    static bool SaveToFileAsync(const std::string& filePath, const std::string& content);
};

}  // namespace Framework::Save
