#pragma once
// An operation result whose data is a list of items, with a callback an operation may call
// for each item as it is decoded.

#include <functional>
#include <utility>
#include <vector>

#include "framework/online/OperationResult.h"

namespace Framework::Online {

template <class T>
class BatchOperationResult : public OperationResult<std::vector<T>> {
public:
    std::function<void(const T&)> ItemCallback;

    // Hands one item to ItemCallback; nothing without one.
    void YieldSingle(const T& item) const {
        if (ItemCallback) ItemCallback(item);
    }
};

}  // namespace Framework::Online
