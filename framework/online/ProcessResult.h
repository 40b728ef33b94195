#pragma once
// A result of the same form as OperationResult, without ForceSuccess.

#include "framework/online/internal/ResultState.h"

namespace Framework::Online {

template <class T>
class ProcessResult : public Internal::ResultState<ProcessResult<T>, T> {
public:
    using Internal::ResultState<ProcessResult<T>, T>::ResultState;
};

}  // namespace Framework::Online
