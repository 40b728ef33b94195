#pragma once
// Finds the types deriving from a given type over the modules of an AssemblyDetector. One
// detector is the current one for the whole program: the default one covers every module,
// until start-up installs one that leaves out the system modules.

#include <memory>
#include <vector>

#include "core/util/AssemblyDetector.h"
#include "core/util/Registration.h"

namespace Framework::Reflection {

class TypeDetector {
public:
    explicit TypeDetector(std::shared_ptr<const AssemblyDetector> assemblyDetector);

    // The detector over every module (made on first use).
    static std::shared_ptr<TypeDetector> Default();
    static std::shared_ptr<TypeDetector> Current();
    // Setting none restores the default detector.
    static void SetCurrent(std::shared_ptr<TypeDetector> detector);

    // The types of the detector's modules, in order, assignable to `parent` (`parent`
    // included); with `excludeNonConcrete`, not abstract, not interfaces, not generic. A
    // module whose types partly failed to load is logged as a warning and skipped.
    std::vector<const TypeInfo*> GetTypeByParent(const TypeInfo* parent, bool excludeNonConcrete) const;
    template <class T>
    std::vector<const TypeInfo*> GetTypeByParent(bool excludeNonConcrete) const {
        return GetTypeByParent(TypeOf<T>(), excludeNonConcrete);
    }

    const AssemblyDetector& Assemblies() const { return *_assemblyDetector; }

private:
    std::shared_ptr<const AssemblyDetector> _assemblyDetector;
};

}  // namespace Framework::Reflection
