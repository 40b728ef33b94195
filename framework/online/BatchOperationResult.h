#pragma once
// Results whose data is a list of items, with a callback an operation may call for each item
// as it is decoded. Callers set ItemCallback themselves.

#include <functional>
#include <vector>

#include "framework/online/OperationResult.h"
#include "framework/online/ProcessResult.h"

namespace Framework::Online {

namespace Internal {
template <class Base, class T>
class BatchOf : public Base {
public:
    std::function<void(const T&)> ItemCallback;

    // Hands one item to ItemCallback; nothing without one.
    void YieldSingle(const T& item) const {
        if (ItemCallback) ItemCallback(item);
    }
};
}  // namespace Internal

template <class T>
class BatchOperationResult : public Internal::BatchOf<OperationResult<std::vector<T>>, T> {};

template <class T>
class BatchProcessResult : public Internal::BatchOf<ProcessResult<std::vector<T>>, T> {};

}  // namespace Framework::Online
