#pragma once
// Room in a kept list for at least `count` items, grown by doubling: lists whose needs climb
// one item at a time to new highs grow a few times, not at every new high.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine::Internal {

template <class T, class A>
void GrowRoom(std::vector<T, A>& list, std::size_t count) {
    if (list.capacity() < count) list.reserve(std::max(2 * list.capacity(), count));
}

}  // namespace Engine::Internal
