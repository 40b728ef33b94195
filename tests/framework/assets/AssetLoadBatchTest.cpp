/*
 * Checks how a batch groups bundle members under one entry for their bundle, drops a repeated id,
 * and gives its entries back to the shared pool.
 */
#include <gtest/gtest.h>

#include "framework/assets/AssetLoadBatch.h"
#include "framework/assets/PathHelper.h"

namespace {

using namespace Framework::AssetManagement;

std::shared_ptr<AssetPath> Member(const std::string& id, const std::shared_ptr<AssetPath>& bundle) {
    auto path = PathHelper::GetPathInfo(id);
    path->SetBundle(bundle);
    return path;
}

TEST(AssetLoadBatch, MembersGroupUnderOneBundleEntryAndEntriesGoBackOnce) {
    auto bundle = std::make_shared<AssetPath>("p.bdlpack");
    bundle->SetSource("file:///x/p.bdlpack");
    auto& pool = AssetLoadBatch::loadInfoPool();
    const int freeBefore = pool.FreeItemsCount();

    const std::string a = "p.bdlpack#a.txt", b = "p.bdlpack#b.png", self = "p.bdlpack";
    AssetLoadBatch batch;
    // The ids are a, the bundle itself, a again and b. The repeat is dropped, leaving three in
    // order of first request, and the two members become children of the bundle's entry.
    batch.PrepareBatch({{a, Member(a, bundle)}, {self, bundle}, {a, Member(a, bundle)}, {b, Member(b, bundle)}},
                       LoadPriority::High, nullptr);
    EXPECT_EQ(batch.Count(), 3);
    ASSERT_EQ(batch.AssetsBatch().size(), 1u);
    const auto& top = batch.AssetsBatch()[0];
    EXPECT_EQ(top->Id(), "p.bdlpack");
    EXPECT_TRUE(top->IsBundled());
    ASSERT_EQ(top->children.size(), 2u);
    EXPECT_EQ(top->children[0]->Id(), a);
    EXPECT_EQ(top->children[1]->Id(), b);
    EXPECT_EQ(std::vector<std::string>(batch.AssetsId().begin(), batch.AssetsId().end()),
              (std::vector<std::string>{a, self, b}));
    EXPECT_FALSE(top->IsLoaded());
    top->children[0]->SetData(Framework::Any(1));
    top->children[1]->SetData(Framework::Any(2));
    EXPECT_TRUE(top->IsLoaded());  // a bundle entry is loaded once all its members are

    batch.Reset();
    // With 1 entry free before, 4 must be free now; with 6 before, 6 again. An entry returned
    // twice would push the count higher.
    EXPECT_EQ(pool.FreeItemsCount(), std::max(freeBefore, 4));
    EXPECT_EQ(batch.Count(), 0);
    EXPECT_TRUE(batch.AssetsId().empty());
}

}  // namespace
