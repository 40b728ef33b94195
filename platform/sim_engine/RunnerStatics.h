#pragma once
// The engine side's once-per-run start of the simulation runner: InitStatics starts the
// engine-side asset database through the start the game registered (its data folder and
// asset classes), unless the database is started already. Main thread only.
//
//   Lockstep::RunnerStatics::SetDatabaseStart([folder] { return ...Start(folder)...; });
//   Lockstep::RunnerStatics::InitStatics();   // at the game's START

#include <functional>

namespace Lockstep {

class RunnerStatics {
public:
    // Answers whether the database started.
    using DatabaseStart = std::function<bool()>;

    static void SetDatabaseStart(DatabaseStart start);
    // True when the database is started (now or before); false, logged, when no start is
    // registered or it failed.
    static bool InitStatics();
};

}  // namespace Lockstep
