#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

IdMap _mergeUserMarks(MergeContext&, Source&, const IdMap&) { return {}; }

}  // namespace quorvel::detail
