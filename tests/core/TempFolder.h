#pragma once
// A fresh folder in the system's temporary folder, removed with everything in it when the
// object goes; a test that cannot have one fails.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/TemporaryFolder.h"

namespace CoreTests {

class TempFolder {
public:
    TempFolder() {
        if (_folder.Path().empty()) ADD_FAILURE() << "no temporary folder";
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _folder.Path(); }
    std::string In(const std::string& name) const { return _folder.In(name); }

private:
    Base::TemporaryFolder _folder{"cellblock-core-"};
};

}  // namespace CoreTests
