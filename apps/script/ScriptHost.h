#pragma once
// The host members the runner offers scripts, beyond the language's own types (the lists and
// maps of the built-in types): ScriptHost.Join(separator, list of texts) and a Counter
// object with a Value property (its setter and getter are what the benchmark calls).

#include <cstdint>
#include <string>
#include <vector>

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace ScriptApp {

class ScriptHost {
public:
    static std::string Join(const std::string& separator, const std::vector<std::string>& items);
    static void Reflect(Framework::TypeBuilder<ScriptHost>& t);
};

class Counter {
public:
    std::int32_t Value = 0;
    static void Reflect(Framework::TypeBuilder<Counter>& t);
};

// Registers the language's types, the programs' and these, once.
void RegisterScriptHost();

}  // namespace ScriptApp
