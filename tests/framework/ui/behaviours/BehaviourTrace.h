#pragma once
// What the scripts of behaviour tests report: BehaviourTrace.Note(behaviour, what) keeps the
// word and the behaviour it was given, Note(behaviour, what, a) and Note(behaviour, what, a,
// b) also the values. Described before any test runs (the script compiler fixes its module
// list on its first search).

#include <string>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"

namespace BehaviourTesting {

struct BehaviourTrace {
    static inline std::vector<std::string> notes;
    static inline std::vector<const void*> behaviours;
    // The values given after the word (none, one or two), note by note.
    static inline std::vector<std::vector<Framework::Any>> values;
    static void Clear() {
        notes.clear();
        behaviours.clear();
        values.clear();
    }
    static void Note(const Framework::Any& behaviour, std::string what, std::vector<Framework::Any> given) {
        behaviours.push_back(behaviour.Data());
        notes.push_back(std::move(what));
        values.push_back(std::move(given));
    }
    static void Reflect(Framework::TypeBuilder<BehaviourTrace>& t) {
        using Framework::Any;
        t.Name("BehaviourTests", "BehaviourTrace")
            .StaticMethod(
                "Note", [](Any behaviour, std::string what) { Note(behaviour, std::move(what), {}); },
                {"behaviour", "what"})
            .StaticMethod(
                "Note", [](Any behaviour, std::string what, const Any& a) { Note(behaviour, std::move(what), {a}); },
                {"behaviour", "what", "a"})
            .StaticMethod(
                "Note",
                [](Any behaviour, std::string what, const Any& a, const Any& b) {
                    Note(behaviour, std::move(what), {a, b});
                },
                {"behaviour", "what", "a", "b"});
    }
};

inline const bool behaviourTraceRegistered = [] {
    Framework::AddType<BehaviourTrace>(Framework::TypeRegistry::Instance().AddModule("BehaviourTests"));
    return true;
}();

}  // namespace BehaviourTesting
