#pragma once
// The backend's map from social-network ids to game profile ids (service "idmapper"):
// registers that a social id belongs to a profile and looks up the profiles of social ids.
// Bodies and answers are MessagePack; the ids go out as given.
//
//   service->GetIdMapping("fb:123", &result);  // result.Data->IdMapping: social id -> profile id

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/online/OperationResult.h"
#include "framework/online/TrackedService.h"

namespace Framework::Online {

struct SetIDMappingAnswer {
    std::int32_t Count = 0;

    static auto MessagePackKeys() { return MessagePackObject(Key("count", &SetIDMappingAnswer::Count)); }
};

struct GetIDMappingAnswer {
    // Only the ids the backend knows.
    std::map<std::string, std::string> IdMapping;

    static auto MessagePackKeys() { return MessagePackObject(Key("map", &GetIDMappingAnswer::IdMapping)); }
};

class IdMapperService : public TrackedService<IdMapperService> {
public:
    static constexpr std::string_view serviceName = "idmapper";

    struct SetIDMappingRequest {
        std::string GameId;
        std::string SocialId;

        static auto MessagePackKeys() {
            return MessagePackObject(Key("game_id", &SetIDMappingRequest::GameId),
                                     Key("social_id", &SetIDMappingRequest::SocialId));
        }
    };
    struct GetIDMappingRequest {
        std::vector<std::string> Ids;

        static auto MessagePackKeys() { return MessagePackObject(Key("social_ids", &GetIDMappingRequest::Ids)); }
    };

    // Starts SetIdMap on the service's object. An empty id sends nothing: a given result
    // finishes with code 200 and no data.
    void RegisterIdMapping(const std::string& socialId, const std::string& gameId,
                           OperationResult<SetIDMappingAnswer>* result);
    // Start GetIdsMapping for one id, or for the list as it is (an empty one included).
    void GetIdMapping(const std::string& socialId, OperationResult<GetIDMappingAnswer>* result);
    void GetIdMapping(std::vector<std::string> socialIds, OperationResult<GetIDMappingAnswer>* result);

    // POST of the record to "/socialmap-set" or "/socialmap-get"; on 200 the envelope's data
    // (none when it does not decode), then the result finishes. The result must outlive the
    // routine; without one the routine uses its own.
    Engine::Routine SetIdMap(SetIDMappingRequest request, OperationResult<SetIDMappingAnswer>* result);
    Engine::Routine GetIdsMapping(GetIDMappingRequest request, OperationResult<GetIDMappingAnswer>* result);

private:
    template <class Request, class Answer>
    Engine::Routine Exchange(std::string_view path, Request request, OperationResult<Answer>* result);
};

}  // namespace Framework::Online
