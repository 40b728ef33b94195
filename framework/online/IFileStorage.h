#pragma once
// A storage of named blobs. Each operation is a routine that does nothing until it is
// started or awaited; it sends at most one request, fills the result and, as its last step,
// finishes it (unless the operation says otherwise). The result must outlive the routine;
// without one the routine makes its own, which nobody sees.

#include <string>
#include <vector>

#include "framework/online/BatchOperationResult.h"
#include "framework/online/Blob.h"
#include "framework/online/OperationResult.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class IFileStorage {
public:
    virtual ~IFileStorage() = default;
    // On success Data is a Blob with the name and the answer's bytes.
    virtual Engine::Routine GetBlob(std::string name, OperationResult<Blob>* result) = 0;
    // One request for all the names; Data gets one Blob per file the storage returned.
    virtual Engine::Routine GetBatch(std::vector<std::string> names, BatchOperationResult<Blob>* result) = 0;
    // Writes the blob below the logged-in player's own folder ("<profile id>/..."); any
    // other name is refused (logged, the result left unfinished). The answer is not read.
    virtual Engine::Routine PutPlayerBlob(Blob blob, OperationResult<Blob>* result) = 0;
    // Application blobs are not written from the game: ends at once, the result untouched.
    virtual Engine::Routine PutApplicationBlob(Blob blob, OperationResult<Blob>* result) = 0;
};

}  // namespace Framework::Online
