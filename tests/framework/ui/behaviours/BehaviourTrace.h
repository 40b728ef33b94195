#pragma once
// What the scripts of behaviour tests report: BehaviourTrace.Note(behaviour, what) keeps the
// word and the behaviour it was given. Described before any test runs (the script compiler
// fixes its module list on its first search).

#include <string>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"

namespace BehaviourTesting {

struct BehaviourTrace {
    static inline std::vector<std::string> notes;
    static inline std::vector<const void*> behaviours;
    static void Clear() {
        notes.clear();
        behaviours.clear();
    }
    static void Reflect(Framework::TypeBuilder<BehaviourTrace>& t) {
        t.Name("BehaviourTests", "BehaviourTrace")
            .StaticMethod(
                "Note",
                [](Framework::Any behaviour, std::string what) {
                    behaviours.push_back(behaviour.Data());
                    notes.push_back(std::move(what));
                },
                {"behaviour", "what"});
    }
};

inline const bool behaviourTraceRegistered = [] {
    Framework::AddType<BehaviourTrace>(Framework::TypeRegistry::Instance().AddModule("BehaviourTests"));
    return true;
}();

}  // namespace BehaviourTesting
