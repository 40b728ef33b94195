#pragma once
// The callbacks of a download; either may be empty.

#include <functional>

namespace Framework::Download {

class DownloadResult;

struct DownloadParameters {
    std::function<void(DownloadResult&)> onStarted;
    std::function<void(DownloadResult&)> onFinished;
};

}  // namespace Framework::Download
