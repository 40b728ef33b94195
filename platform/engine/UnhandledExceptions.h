#pragma once
// The process-wide notification of an exception that escaped a behaviour's hook, a routine or
// a scene's builder. With no handler the exception is logged through the log handler with the
// object as context (Debug::LogException), as always; once handlers are added, they receive
// it instead, in the order they were added, with the object it escaped from (nullptr when
// none). Runtime::Reset removes every handler. Main thread only.
//
//   const int key = Engine::UnhandledExceptions::Add([](const Engine::Object* sender, std::exception_ptr e) {...});
//   Engine::UnhandledExceptions::Remove(key);

#include <exception>
#include <functional>

namespace Engine {

class Object;

class UnhandledExceptions {
public:
    using Handler = std::function<void(const Object* sender, const std::exception_ptr& exception)>;

    // Answers the key that removes the handler.
    static int Add(Handler handler);
    static void Remove(int key);
    static int Count();
    // Runtime side: hands an escaped exception to the handlers, or logs it when there are none.
    static void Report(const std::exception_ptr& exception, const Object* sender);
    static void Reset();
};

}  // namespace Engine
