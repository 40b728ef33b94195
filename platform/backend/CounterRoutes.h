#pragma once
// The stand-in's counters, on its route table: POST "/api/counters/<path>" of a MessagePack
// record, answered by the MessagePack envelope around the same record filled in. Per
// category a table of items {score, meta}, ranked by score (highest first, then by item id;
// rank 1 is the top):
// - "/contribute" {"category","item_id","meta","value"}: adds value to the item's score (a
//   new item starts at 0), keeps meta when given; answers with "total" the new score.
// - "/set" {"category","item_id","meta","value","ttl_days"}: the item's score becomes value.
// - "/item" {"category","item_id","get_rank"}: "score" and "meta" of the item (nil for an
//   unknown one), and "rank" when get_rank (nil for an unknown item).
// - "/range" {"category","offset","count"}: "entries", count items by rank from offset, each
//   {"item_id","score","meta"}.
// - "/range/score" {"category","min","max"} and "/count" {...}: the items with min <= score
//   <= max (nil: open), by rank, as "entries", or their number as "count".
// A body without a text "category" gets 400. Tables are kept in the store under
// "counters/<category>" as MessagePack {item id: {"score", "meta"}}.

#include <string>

namespace Backend {

class BackendServer;

void AddCounterRoutes(BackendServer& server);

}  // namespace Backend
