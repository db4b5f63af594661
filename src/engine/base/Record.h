// Plain structs that travel as JSON. One field list gives reading, overwriting and writing:
//
//     struct APIBox {
//         std::string strID;
//         int adsWatchCounter = 0;
//         RECORD(strID, adsWatchCounter)
//     };
//
// Fields are flags, numbers, enumerations, texts, records, and vectors or optionals of these. Reading
// leaves absent and null keys alone, replaces arrays, and accepts numbers and flags in quotes. An
// empty optional is not written. A record whose keys are no C++ names spells out Fields() itself.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#define RECORD(...) \
    void Fields(auto&& visit) { ::Tarvelo::Records::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); }

namespace Tarvelo {

using Json = nlohmann::ordered_json;

// The machinery. It reaches the JSON library only through plain functions, which keeps the many
// sources that use records quick to compile.
namespace Records {

std::string_view TakeName(std::string_view& names);
void VisitNamed(auto& visit, std::string_view names, auto&... fields) {
    (visit(TakeName(names), fields), ...);
}

const Json* Member(const Json& object, std::string_view key);
bool IsObject(const Json& json);
bool ForEachElement(const Json& array, const std::function<bool(const Json&)>& read);
bool WithParsed(std::string_view text, const std::function<bool(const Json&)>& read);
bool ReadScalar(const Json& json, bool& value);
bool ReadScalar(const Json& json, std::int64_t& value);
bool ReadScalar(const Json& json, std::uint64_t& value);
bool ReadScalar(const Json& json, double& value);
bool ReadScalar(const Json& json, float& value);
bool ReadScalar(const Json& json, std::string& value);
std::string ScalarText(double value);
std::string ScalarText(float value);
std::string ScalarText(std::string_view value);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// On failure `value` may be partly overwritten.
template <class T>
bool Read(const Json& json, T& value) {
    if constexpr (requires { ReadScalar(json, value); }) {
        return ReadScalar(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!Read(json, number)) return false;
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t wide = 0;
        if (!ReadScalar(json, wide) || !std::in_range<T>(wide)) return false;
        value = static_cast<T>(wide);
        return true;
    } else if constexpr (Optional<T>) {
        if (!value) value = typename T::value_type{};
        return Read(json, *value);
    } else if constexpr (List<T>) {
        value.clear();
        return ForEachElement(json, [&](const Json& element) {
            typename T::value_type item{};
            if (!Read(element, item)) return false;
            value.push_back(std::move(item));
            return true;
        });
    } else {
        bool isSound = IsObject(json);
        value.Fields([&](std::string_view key, auto& field) {
            if (const Json* member = Member(json, key)) isSound = isSound && Read(*member, field);
        });
        return isSound;
    }
}

template <class T>
void Write(std::string& out, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        out += std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(value);
    } else if constexpr (requires { ScalarText(value); }) {
        out += ScalarText(value);
    } else if constexpr (Optional<T>) {
        value ? Write(out, *value) : void(out += "null");
    } else if constexpr (List<T>) {
        out += '[';
        for (const typename T::value_type& element : value) {
            if (out.back() != '[') out += ',';
            Write(out, element);
        }
        out += ']';
    } else {
        out += '{';
        // Fields() also serves reading and so is not const; nothing is changed here.
        const_cast<T&>(value).Fields([&]<class Field>(std::string_view key, const Field& field) {
            if constexpr (Optional<Field>) {
                if (!field) return;
            }
            out.append(out.back() == '{' ? "\"" : ",\"").append(key).append("\":");
            Write(out, field);
        });
        out += '}';
    }
}

}  // namespace Records

// Overwrites the fields that `json` has. All or nothing: if one has the wrong type or range, `record`
// stays as it was and the result is false. Enumerations are not checked against their members.
template <class T>
bool OverwriteFromTree(const Json& json, T& record) {
    T changed = record;
    if (!Records::Read(json, changed)) return false;
    record = std::move(changed);
    return true;
}

template <class T>
bool OverwriteFromJson(std::string_view text, T& record) {
    return Records::WithParsed(text, [&](const Json& json) { return OverwriteFromTree(json, record); });
}

template <class T>
std::optional<T> FromJson(std::string_view text) {
    T record{};
    if (!Records::WithParsed(text, [&](const Json& json) { return Records::Read(json, record); })) {
        return std::nullopt;
    }
    return record;
}

template <class T>
std::string ToJson(const T& record) {
    std::string text;
    Records::Write(text, record);
    return text;
}

}  // namespace Tarvelo
