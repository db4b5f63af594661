// Conveniences over the JSON form of records.
#pragma once

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace Tarvelo {

namespace JsonHandler {

// Changes only the keys present. False, with nothing changed, for a text that does not fit the record.
template <class T>
bool GetDataFromJson(std::string_view json, T& record) {
    return OverwriteFromJson(json, record);
}

template <class T>
T& GetDataObjFromJson(std::string_view json, T& record) {
    OverwriteFromJson(json, record);
    return record;
}

// False for a web page that came in place of JSON.
inline bool IsJsonValid(std::string_view text) { return text.find("<HTML>") == std::string_view::npos; }

}  // namespace JsonHandler

// Arrays as an object with the single field "Items".
namespace JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;
    RECORD(Items)
};

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    const std::string json = Tarvelo::ToJson(Wrapper<T>{array});
    return prettyPrint ? JsonText(ParseJson(json).value(), true) : json;
}

template <class T>
std::vector<T> FromJson(std::string_view json) {
    Log::Debug("json  :  {}", json);
    return Tarvelo::FromJson<Wrapper<T>>(json).value_or(Wrapper<T>{}).Items;
}

}  // namespace JsonHelper

}  // namespace Tarvelo
