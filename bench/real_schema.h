#pragma once

namespace quorvel::bench {

// The schema 14 userData.db of JW Library (iOS), in three scripts to run in this order on an
// empty database: tables and indexes, the seeded rows, the triggers.
extern const char* const kSchema14Tables;
extern const char* const kSchema14Seed;
extern const char* const kSchema14Triggers;

}  // namespace quorvel::bench
