#include "framework/online/JournalRecords.h"

namespace Framework::Online {

JournalQuery JournalQuery::MakeQueryForNextTimespan(TimeSpan span) const {
    JournalQuery next;
    next.JournalId = JournalId;
    next.Kind = Kind;
    if (Ascending) {
        next.StartTime = EndTime;
        if (EndTime) next.EndTime = EndTime->AddTicks(span.count());
    } else {
        next.EndTime = StartTime;
        if (StartTime) next.StartTime = StartTime->AddTicks(-span.count());
    }
    return next;
}

}  // namespace Framework::Online
