#include "infrastructure/sqlite/value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quorvel::sqlite {

std::string Value::textForm() const {
    switch (type()) {
        case Type::Null:
            return "null";
        case Type::Integer:
            return std::to_string(integer());
        case Type::Real: {
            // SQLite's own conversion of a REAL to text uses 15 significant digits and keeps
            // a ".0" on whole numbers.
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.15g", real());
            std::string text = buffer;
            const std::size_t exponent = std::min(text.find_first_of("eE"), text.size());
            if (std::isfinite(real()) && text.find('.') >= exponent) {
                text.insert(exponent, ".0");  // "1e+20" is "1.0e+20" to SQLite
            }
            return text;
        }
        case Type::Text:
            return text();
        case Type::Blob:
            return std::string(blob().bytes.begin(), blob().bytes.end());
    }
    return {};
}

}  // namespace quorvel::sqlite
