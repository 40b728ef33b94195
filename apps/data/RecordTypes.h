#pragma once
// The record types cellblock-data decodes: every record key of the game-data type model that
// has a list form, once the modules that register them have started.

#include <string>
#include <vector>

#include "framework/data/proto/ProtobufSerializer.h"

namespace DataApp {

// Starts the modules whose record types the program knows (the data, user and localisation
// modules; each starts once).
void RegisterRecordModules();

// The record type of that simple or full name; nullptr when none.
const Framework::Data::ProtobufSerializer::KeyEntry* FindRecordType(const std::string& name);

// The simple names of every record type, sorted.
std::vector<std::string> RecordTypeNames();

}  // namespace DataApp
