#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A key-value store of preferences kept per user by the platform.
//
// Reads answer at once from the store's copy in memory and give none when the key is absent
// or holds a value of another type than asked for. Writes return once the value is stored;
// a write that fails is not reported (the store keeps its earlier value). Used on the
// window's thread only.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<bool> readBool(std::string_view key) const = 0;
    virtual std::optional<std::string> readText(std::string_view key) const = 0;

    virtual void writeBool(std::string_view key, bool value) = 0;
    virtual void writeText(std::string_view key, std::string_view value) = 0;
};

// Obtains the preference store. May be asked more than once and then yields the same store.
using PreferenceStoreSource = std::function<std::shared_ptr<PreferenceStore>()>;

}  // namespace quorvel
