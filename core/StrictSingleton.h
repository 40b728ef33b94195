#pragma once
// The singleton form whose one instance is made by Instantiate and dropped by Release.
//
//   SystemCore::Instantiate();          // makes it (a second call returns the same one)
//   SystemCore::Instance()->Start();
//   SystemCore::Release();              // destroys it; Instance is nullptr again
//
// Release destroys the instance: pointers to it are invalid afterwards, and the next
// Instantiate makes a new one. T needs a public parameterless constructor. Main thread
// only: there is no lock.

#include <memory>

namespace Framework {

template <class T>
class StrictSingleton {
public:
    static T* Instantiate() {
        if (_instance == nullptr) _instance = std::make_unique<T>();
        return _instance.get();
    }
    static void Release() { _instance.reset(); }
    // nullptr before Instantiate and after Release.
    static T* Instance() { return _instance.get(); }
    static bool Exists() { return _instance != nullptr; }

protected:
    StrictSingleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Framework
