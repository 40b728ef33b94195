/*
 * Keeps the program's current type detector and lists the types assignable to a given parent.
 * SetCurrent and Current share one slot behind a mutex, and Current falls back to the default
 * detector while the slot is empty. GetTypeByParent takes no lock itself and collects its result
 * anew on each call, module by module.
 */
#include "core/util/TypeDetector.h"

#include <mutex>

#include "core/util/internal/UtilLog.h"

namespace Framework::Reflection {

namespace {

// The detector SetCurrent installed, if any (a singleton slot, made on first use).
struct CurrentSlot {
    std::mutex lock;
    std::shared_ptr<TypeDetector> detector;
};

CurrentSlot& Slot() {
    static CurrentSlot slot;
    return slot;
}

}  // namespace

TypeDetector::TypeDetector(std::shared_ptr<const AssemblyDetector> assemblyDetector)
    : _assemblyDetector(std::move(assemblyDetector)) {}

std::shared_ptr<TypeDetector> TypeDetector::Default() {
    static const std::shared_ptr<TypeDetector> detector =
        std::make_shared<TypeDetector>(std::make_shared<const AssemblyDetector>());
    return detector;
}

std::shared_ptr<TypeDetector> TypeDetector::Current() {
    CurrentSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.lock);
    // Default does not take the slot's mutex, so calling it while the mutex is held cannot
    // deadlock. The returned shared pointer keeps the detector alive for the caller even after
    // SetCurrent replaces it.
    return slot.detector ? slot.detector : Default();
}

void TypeDetector::SetCurrent(std::shared_ptr<TypeDetector> detector) {
    CurrentSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.lock);
    slot.detector = std::move(detector);
}

// `parent` must not be null. A ReflectionTypeLoadException costs just the module it came from;
// another exception ends the whole search.
std::vector<const TypeInfo*> TypeDetector::GetTypeByParent(const TypeInfo* parent, bool excludeNonConcrete) const {
    std::vector<const TypeInfo*> out;
    for (const Module* m : _assemblyDetector->Assemblies()) {
        std::vector<const TypeInfo*> types;
        try {
            types = m->GetTypes();
        } catch (const ReflectionTypeLoadException& e) {
            Internal::UtilLogWarning(m->FullName() + "::" + e.Message());
            continue;
        }
        for (const TypeInfo* t : types) {
            if (!parent->IsAssignableFrom(t)) continue;
            if (excludeNonConcrete && (t->IsAbstract() || t->IsInterface() || t->IsGenericType())) continue;
            out.push_back(t);
        }
    }
    return out;
}

}  // namespace Framework::Reflection
