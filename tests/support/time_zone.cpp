/*
 * Swaps the process-wide TZ variable in the constructor and puts it back in the destructor, so
 * nested objects must end in reverse order.
 */
#include "support/time_zone.h"

#include <cstdlib>
#include <ctime>

namespace quorvel::test {

bool ScopedTimeZone::supported() {
#ifdef _WIN32
    return false;
#else
    return true;
#endif
}

ScopedTimeZone::ScopedTimeZone(const std::string& zone) {
#ifndef _WIN32
    if (const char* previous = std::getenv("TZ")) {
        _previous = previous;
    }
    ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
#else
    (void)zone;
#endif
}

ScopedTimeZone::~ScopedTimeZone() {
#ifndef _WIN32
    // An unset TZ differs from an empty one, so it is removed again.
    if (_previous) {
        ::setenv("TZ", _previous->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
#endif
}

}  // namespace quorvel::test
