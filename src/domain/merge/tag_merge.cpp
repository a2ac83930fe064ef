#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

IdMap _mergeTags(MergeContext&, Source&) { return {}; }

void _mergeTagMaps(MergeContext&, Source&, const IdMap&, const IdMap&, const IdMap&,
                   const IdMap&) {}

}  // namespace quorvel::detail
