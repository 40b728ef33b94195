// The id mapper against the stand-in backend's id-mapper routes.

#include "framework/online/IdMapperService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/IdMapperRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;

class IdMapperServiceTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddIdMapperRoutes(backend);
        mapper = online->AddComponent<IdMapperService>();
        core->Login("p1", "token1");
    }
    template <class T>
    void WaitFor(const OperationResult<T>& result, const bool& finished) {
        RunFramesWhile([&] { return !finished; });
        ASSERT_TRUE(finished) << result.Code;
    }

    IdMapperService* mapper = nullptr;
};

TEST_F(IdMapperServiceTest, AnEmptyIdFinishesWithSuccessAndSendsNothing) {
    for (const auto& [social, game] : std::vector<std::pair<std::string, std::string>>{{"", "p1"}, {"fb:1", ""}}) {
        OperationResult<SetIDMappingAnswer> result;
        bool finished = false;
        result.Callback = [&](OperationResult<SetIDMappingAnswer>&) { finished = true; };
        mapper->RegisterIdMapping(social, game, &result);
        EXPECT_TRUE(finished);
        EXPECT_EQ(result.Code, 200);
        EXPECT_FALSE(result.HasData());
    }
    mapper->RegisterIdMapping("", "p1", nullptr);
    Frames(3);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(IdMapperServiceTest, MappingsAreRegisteredAndALookupGivesOnlyTheKnownIds) {
    for (const auto& [social, game] : std::vector<std::pair<std::string, std::string>>{{"fb:1", "p1"}, {"fb:2", "p2"}}) {
        OperationResult<SetIDMappingAnswer> set;
        bool finished = false;
        set.Callback = [&](OperationResult<SetIDMappingAnswer>&) { finished = true; };
        mapper->RegisterIdMapping(social, game, &set);
        WaitFor(set, finished);
        ASSERT_TRUE(set.HasData());
        EXPECT_EQ(set.Data->Count, 1);
        EXPECT_EQ(LastMessagePackBody(), (nlohmann::json{{"game_id", game}, {"social_id", social}}));
        EXPECT_EQ(backend.Requests().back().Header("Content-Type"), "application/x-msgpack");
    }
    struct Case {
        std::vector<std::string> ids;
        std::map<std::string, std::string> found;
    };
    for (const Case& c : {Case{{"fb:2", "fb:9", "fb:1"}, {{"fb:1", "p1"}, {"fb:2", "p2"}}}, Case{{}, {}}}) {
        SCOPED_TRACE(c.ids.size());
        OperationResult<GetIDMappingAnswer> get;
        bool finished = false;
        get.Callback = [&](OperationResult<GetIDMappingAnswer>&) { finished = true; };
        mapper->GetIdMapping(c.ids, &get);
        WaitFor(get, finished);
        EXPECT_EQ(LastMessagePackBody(), (nlohmann::json{{"social_ids", c.ids}}));
        ASSERT_TRUE(get.HasData());
        EXPECT_EQ(get.Data->IdMapping, c.found);
    }
    OperationResult<GetIDMappingAnswer> one;
    bool finished = false;
    one.Callback = [&](OperationResult<GetIDMappingAnswer>&) { finished = true; };
    mapper->GetIdMapping(std::string("fb:1"), &one);
    WaitFor(one, finished);
    EXPECT_EQ(LastMessagePackBody(), (nlohmann::json{{"social_ids", std::vector<std::string>{"fb:1"}}}));
}

TEST_F(IdMapperServiceTest, AFailedLookupFinishesWithItsCodeAndNoData) {
    backend.Script("POST", "/api/idmapper/socialmap-get", {{503, "busy"}});
    OperationResult<GetIDMappingAnswer> get;
    bool finished = false;
    get.Callback = [&](OperationResult<GetIDMappingAnswer>&) { finished = true; };
    mapper->GetIdMapping(std::string("fb:1"), &get);
    WaitFor(get, finished);
    EXPECT_EQ(get.Code, 503);
    EXPECT_FALSE(get.HasData());
}

}  // namespace
