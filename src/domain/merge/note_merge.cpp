#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

IdMap _mergeNotes(MergeContext&, Source&, const IdMap&, const IdMap&) { return {}; }

}  // namespace quorvel::detail
