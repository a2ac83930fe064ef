#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

IdMap _mergeLocations(MergeContext&, Source&) { return {}; }

}  // namespace quorvel::detail
