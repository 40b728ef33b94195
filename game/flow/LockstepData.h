#pragma once
// The client data readers of the connection-state machine's files: the configuration lists
// ("GameConfigList") and the version ("LockstepVersion"). Called once at start-up, before
// the client data folder is registered; later calls do nothing.

namespace Game {

void RegisterLockstepDataReaders();

}  // namespace Game
