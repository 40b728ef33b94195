/*
 * Counting, reading and resetting all go through one function-local static, so the whole process
 * shares a single count.
 */
#include "platform/engine/MemoryManager.h"

namespace Engine {

namespace {
int& CollectCount() {
    static int count = 0;
    return count;
}
}  // namespace

void MemoryManager::Collect() { ++CollectCount(); }

int MemoryManager::collectCount() { return CollectCount(); }

void MemoryManager::Reset() { CollectCount() = 0; }

}  // namespace Engine
