#pragma once
// Makes the resolver chain of MessagePackResolver.h the default of every MessagePackHelper.
// The online layer calls Install once when it starts, before any service encodes or decodes;
// encoding or decoding before that is an InvalidOperationException (a programming error).

namespace Framework::Online {

class MessagePackProtocol {
public:
    // Idempotent; the chain is then fixed for the life of the process.
    static void Install();
    static bool IsInstalled();
    // Throws InvalidOperationException when Install has not run.
    static void RequireInstalled();
};

}  // namespace Framework::Online
