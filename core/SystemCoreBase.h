#pragma once
// The core's platform switches, made on first use: whether work may go to worker threads,
// whether a thread may block waiting for work, and whether assets come compressed. All
// three follow the platform: the web player (outside the editor) has no threads, must not
// block and uses compressed assets; every other platform threads and blocks freely.

#include "core/LazySingleton.h"

namespace Framework {

class SystemCoreBase : public LazySingleton<SystemCoreBase> {
public:
    SystemCoreBase();

    bool UseCompressedAssets() const { return _useCompressedAssets; }
    bool AllowThreadBlock() const { return _allowThreadBlock; }
    bool AllowThreading() const { return _allowThreading; }

    // Takes the three switches from the platform again (the construction does it once;
    // tests that change the platform call it).
    void ReadPlatform();

private:
    bool _useCompressedAssets = false;
    bool _allowThreadBlock = true;
    bool _allowThreading = true;
};

}  // namespace Framework
