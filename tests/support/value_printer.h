#pragma once

#include <iomanip>
#include <ostream>

#include "infrastructure/sqlite/value.h"

namespace quorvel::sqlite {

// How GoogleTest shows a Value in a failure message: its storage class and content.
inline void PrintTo(const Value& value, std::ostream* out) {
    switch (value.type()) {
        case Value::Type::Null:
            *out << "NULL";
            return;
        case Value::Type::Integer:
            *out << "integer " << value.integer();
            return;
        case Value::Type::Real:
            *out << "real " << std::setprecision(17) << value.real();
            return;
        case Value::Type::Text:
            *out << "text \"" << value.text() << "\"";
            return;
        case Value::Type::Blob:
            *out << "blob of " << value.blob().bytes.size() << " bytes";
            return;
    }
}

}  // namespace quorvel::sqlite
