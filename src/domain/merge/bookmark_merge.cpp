#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

void _mergeBookmarks(MergeContext&, Source&, const IdMap&) {}

void _mergeInputFields(MergeContext&, Source&, const IdMap&) {}

}  // namespace quorvel::detail
