#pragma once
// A storage that receives recorded changes.

namespace Framework::Save {

class SaveChangesInfo;

class IStorage {
public:
    virtual ~IStorage() = default;
    virtual void NotifyChanges(const SaveChangesInfo& change) = 0;
};

}  // namespace Framework::Save
