#pragma once
// One recorded script call (ScriptUtils' scheduling of program and element functions): the
// callable the update loop runs, the program or element whose function it calls, the
// function's name, the arguments as the caller gave them, and the update loop's id of the
// call (InvalidCall when it ran at once).

#include <cstdint>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/util/Any.h"

namespace QuorScript::Host {

struct CallAction {
    Framework::Action action;
    Framework::Any target;
    std::string function;
    std::vector<Framework::Any> args;
    std::int64_t id = 0;
};

}  // namespace QuorScript::Host
