#pragma once
// Bytes and text of a raw source (a finished Engine::WebRequest or an AssetFileReader, told
// apart by their exact class), for processors and for callers that load files unprocessed.

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/Any.h"

namespace Framework::AssetManagement {

class ProcessorHelper {
public:
    // Another kind of source is an invalid operation "Invalid data source provided"; no
    // source an argument-null error.
    static std::vector<std::uint8_t> GetBytes(const Any& source);
    static std::string GetText(const Any& source);
};

}  // namespace Framework::AssetManagement
