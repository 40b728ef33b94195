#pragma once
// The result of one backend operation: the HTTP status of its answer (or a code the
// operation sets itself), the answer's bytes, the decoded data, a callback run when the
// operation finishes and the retry status of its policy. Made by the caller (or by the
// operation when the caller gives none) and handed to exactly one operation; new results
// carry no retries.
//
//   OperationResult<Blob> result([](OperationResult<Blob>& r) { if (r.Successful()) ... });
//   result.ApplyRetryOptions(RetryOptions::RetryWithDefaults());

#include "framework/online/internal/ResultState.h"

namespace Framework::Online {

template <class T>
class OperationResult : public Internal::ResultState<OperationResult<T>, T> {
public:
    using Internal::ResultState<OperationResult<T>, T>::ResultState;

    void ForceSuccess() { this->Code = 200; }
};

}  // namespace Framework::Online
