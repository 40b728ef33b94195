#pragma once
// TemporaryFolder: a fresh folder of its own in the system's temporary folder (named from a
// prefix and six random characters), removed with everything in it when the object goes.
//
//   Base::TemporaryFolder folder("cellblock-client-streaming-");
//   if (folder.Path().empty()) ...;  // no folder could be made
//   WriteAll(folder.In("Config.json"), text);

#include <string>
#include <string_view>

namespace Base {

class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Empty when no folder could be made.
    const std::string& Path() const { return _path; }
    // The path of `name` inside the folder.
    std::string In(std::string_view name) const;

private:
    std::string _path;
};

}  // namespace Base
