#include "infrastructure/sqlite/value.h"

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
            if (std::isfinite(real()) && text.find_first_of(".eE") == std::string::npos) {
                text += ".0";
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
