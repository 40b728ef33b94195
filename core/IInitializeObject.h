#pragma once
// An object that is made ready by an explicit call once it is created or loaded.

namespace Framework {

class IInitializeObject {
public:
    virtual ~IInitializeObject() = default;
    virtual void Initialize() = 0;
};

}  // namespace Framework
