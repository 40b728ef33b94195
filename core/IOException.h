#pragma once
// A failed read, write, move or delete of a file or folder that the caller has to hear
// about (the file logger's opening of its file, the download cache's operations). The
// message names what failed and why.

#include <string>

#include "platform/base/Exception.h"

namespace Framework {

class IOException : public Base::Exception {
public:
    explicit IOException(std::string message = "I/O error occurred.") : Base::Exception(std::move(message)) {}
    std::string TypeName() const override { return "IOException"; }
    std::string FullTypeName() const override { return "System.IO.IOException"; }
};

}  // namespace Framework
