#pragma once
// The singleton form whose one instance is made at the first read of Instance and then
// lives to the end of the process.
//
//   class UIManager : public Framework::LazySingleton<UIManager> { ... };
//   if (UIManager::Exists()) ...;      // never creates it
//   UIManager::Instance()->Show();     // creates it the first time
//
// T needs a public parameterless constructor. Main thread only: there is no lock.

namespace Framework {

template <class T>
class LazySingleton {
public:
    static T* Instance() {
        if (_instance == nullptr) _instance = new T();  // never released
        return _instance;
    }
    static bool Exists() { return _instance != nullptr; }

protected:
    LazySingleton() = default;

private:
    static inline T* _instance = nullptr;
};

}  // namespace Framework
