#pragma once
// Where the engine console (ConsoleLogHandler) writes messages of level Log: to standard
// output by default. A program whose standard output holds only its results sends them to
// standard error with the other levels. Process-wide, like the console; safe from any thread.

namespace Engine::ConsoleOutput {

void SetLogToStandardError(bool value);
bool LogToStandardError();

}  // namespace Engine::ConsoleOutput
