#pragma once
// The singleton form whose one instance comes into being with its class: it is made the
// first time Instance or Exists is used, and lives to the end of the process.
//
//   class LocalizationManager : public Framework::Singleton<LocalizationManager> { ... };
//   LocalizationManager::Instance()->Translate("ok");
//
// T needs a public parameterless constructor. Nothing stops other code from making more
// instances of T. Meant for the main thread (the first use is safe from any thread).

namespace Framework {

template <class T>
class Singleton {
public:
    static T* Instance() { return Storage(); }
    // True once the class is in use (a failing constructor of T reaches the caller instead).
    static bool Exists() { return Storage() != nullptr; }

protected:
    Singleton() = default;

private:
    static T* Storage() {
        static T* const _instance = new T();  // never released
        return _instance;
    }
};

}  // namespace Framework
