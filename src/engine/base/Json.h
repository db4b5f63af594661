// JSON as a tree, for messages without a fixed shape; records (Record.h) serve all others.
// Objects keep the order of their keys, which is part of the wire format.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Record.h"

namespace Tarvelo {

// Nothing for a text that is no JSON, or is nested deeper than any of our documents.
std::optional<Json> ParseJson(std::string_view text);
std::string JsonText(const Json& json, bool indented = false);

// The member `key` of an object, read as leniently as a record's field. Never throws.
template <class T>
std::optional<T> JsonField(const Json& object, std::string_view key) {
    const Json* member = Records::Member(object, key);
    T value{};
    if (!member || !Records::Read(*member, value)) return std::nullopt;
    return value;
}

}  // namespace Tarvelo
