/*
 * Holds each thread's nesting depth and the one mutex, created on first use.
 */
#include "framework/script/runtime/InterpreterLock.h"

namespace QuorScript {

thread_local int InterpreterLock::_depth = 0;

std::mutex& InterpreterLock::Mutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace QuorScript
