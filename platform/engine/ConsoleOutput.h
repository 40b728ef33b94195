#pragma once
// How the engine console (ConsoleLogHandler) writes. Where messages of level Log go: to
// standard output by default; a program whose standard output holds only its results sends
// them to standard error with the other levels. Verbose: every message whole, its stack
// trace included, instead of the short form (ConsoleText); a program's --verbose sets it.
// Process-wide, like the console; safe from any thread.

namespace Engine::ConsoleOutput {

void SetLogToStandardError(bool value);
bool LogToStandardError();
void SetVerbose(bool value);
bool Verbose();

}  // namespace Engine::ConsoleOutput
