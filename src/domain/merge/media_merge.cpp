#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

MediaMaps _mergeIndependentMedia(MergeContext&, Source&) { return {}; }

}  // namespace quorvel::detail
