#pragma once
// Where routines' coroutine frames live: blocks kept for reuse per size class (multiples of
// 64 bytes up to 2 KiB), so that starting a routine in a warm program allocates nothing; a
// larger frame comes from the heap and goes back to it. A freed block waits on its class's
// list for the next frame of that class; blocks are never given back, and a list has room
// for every block of its class from the moment the block is made, so freeing a frame never
// allocates. Any thread (the lists
// are guarded). Under AddressSanitizer a waiting block is poisoned, so a use of a finished
// frame is still reported.

#include <cstddef>

namespace Engine::Internal {

void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace Engine::Internal
