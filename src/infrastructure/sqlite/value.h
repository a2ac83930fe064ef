#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::sqlite {

// The bytes of a BLOB value.
struct Blob {
    std::vector<unsigned char> bytes;
    bool operator==(const Blob&) const = default;
};

// One SQLite value with its storage class, carried unchanged from a read to a bind.
class Value {
public:
    enum class Type { Null, Integer, Real, Text, Blob };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::int64_t v) : _v(v) {}
    Value(int v) : _v(static_cast<std::int64_t>(v)) {}
    Value(double v) : _v(v) {}
    Value(std::string v) : _v(std::move(v)) {}
    Value(const char* v) : _v(std::string(v)) {}
    Value(Blob v) : _v(std::move(v)) {}

    Type type() const noexcept { return static_cast<Type>(_v.index()); }
    bool isNull() const noexcept { return type() == Type::Null; }
    bool isInteger() const noexcept { return type() == Type::Integer; }
    bool isText() const noexcept { return type() == Type::Text; }

    // Accessors for a value of that storage class; calling one on another class is a bug.
    std::int64_t integer() const { return std::get<std::int64_t>(_v); }
    double real() const { return std::get<double>(_v); }
    const std::string& text() const { return std::get<std::string>(_v); }
    const Blob& blob() const { return std::get<Blob>(_v); }

    // The text form used in identity keys: an integer in decimal, a text unchanged, NULL as the
    // four letters "null". A real is written as SQLite itself prints it, a blob as its bytes.
    std::string textForm() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string, Blob> _v;
};

}  // namespace quorvel::sqlite
