#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

IdMap _mergePlaylists(MergeContext&, Source&, const IdMap&, const MediaMaps&) { return {}; }

}  // namespace quorvel::detail
