#include "core/util/TypeDetector.h"

#include <mutex>

#include "core/util/internal/UtilLog.h"

namespace Framework::Reflection {

namespace {
std::mutex g_lock;
std::shared_ptr<TypeDetector> g_current;
}  // namespace

TypeDetector::TypeDetector(std::shared_ptr<const AssemblyDetector> assemblyDetector)
    : _assemblyDetector(std::move(assemblyDetector)) {}

std::shared_ptr<TypeDetector> TypeDetector::Default() {
    static const std::shared_ptr<TypeDetector> detector =
        std::make_shared<TypeDetector>(std::make_shared<const AssemblyDetector>());
    return detector;
}

std::shared_ptr<TypeDetector> TypeDetector::Current() {
    std::lock_guard<std::mutex> lock(g_lock);
    return g_current ? g_current : Default();
}

void TypeDetector::SetCurrent(std::shared_ptr<TypeDetector> detector) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_current = std::move(detector);
}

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
