#pragma once
// Where the core utilities write their log lines: conversion failures of configuration
// trees go to the log front (Log::Error); failures while searching modules go through the
// lower library's facade (CoreLog), as the rest of the reflection code does.

#include <exception>
#include <string>

namespace Framework::Internal {

// An error line through the log front, taken literally (no format arguments).
void UtilLogError(const std::string& message);
// A warning line through CoreLog, taken literally.
void UtilLogWarning(const std::string& message);
// An exception with an introduction line through CoreLog.
void UtilLogException(const std::exception& error, const std::string& intro);

}  // namespace Framework::Internal
