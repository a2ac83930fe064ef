#pragma once

// Reading the rows of one statement by column position instead of by name. The mergers read
// hundreds of thousands of rows; finding a column by name in each of them would cost more than
// the rest of the work on the row.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "domain/merge/internal/merge_context.h"
#include "infrastructure/sqlite/database.h"

namespace quorvel::detail {

// The positions of a fixed list of column names in the rows of one statement. Resolved from the
// first row it is given (every row of a statement has the same columns) and again whenever a
// row of another statement comes along. A name the rows lack reads as NULL, like Row::operator[].
class RowColumns {
public:
    explicit RowColumns(std::initializer_list<std::string_view> names) : _names(names) {}
    explicit RowColumns(std::span<const std::string_view> names)
        : _names(names.begin(), names.end()) {}

    // Resolves the positions for `row` when needed; call once per row before reading it.
    void attach(const sqlite::Row& row) {
        const std::vector<std::string>* columns = &row.columns();
        if (columns == _resolvedFor) return;
        _resolvedFor = columns;
        _positions.assign(_names.size(), kMissing);
        for (std::size_t i = 0; i < _names.size(); ++i) {
            for (std::size_t j = 0; j < columns->size(); ++j) {
                if ((*columns)[j] == _names[i]) {
                    _positions[i] = j;
                    break;
                }
            }
        }
    }

    // The value of the `index`-th name of the list in `row` (attached before).
    const sqlite::Value& get(const sqlite::Row& row, std::size_t index) const {
        const std::size_t position = _positions[index];
        return position == kMissing ? _null : row.at(position);
    }

    // An integer that must be there: a NULL or another storage class fails the merge with the
    // same error as _requireInteger.
    std::int64_t integer(const sqlite::Row& row, std::size_t index, std::string_view table) const {
        const sqlite::Value& value = get(row, index);
        if (!value.isInteger()) return _requireInteger(row, table, _names[index]);
        return value.integer();
    }

    // A text that must be there, failing like _requireText.
    const std::string& text(const sqlite::Row& row, std::size_t index, std::string_view table) const {
        const sqlite::Value& value = get(row, index);
        if (!value.isText()) return _requireText(row, table, _names[index]);
        return value.text();
    }

private:
    static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

    std::vector<std::string_view> _names;
    std::vector<std::size_t> _positions;
    const std::vector<std::string>* _resolvedFor = nullptr;
    sqlite::Value _null;
};

}  // namespace quorvel::detail
