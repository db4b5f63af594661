// A dictionary with two keys: table[row][column]. Reading a missing row adds it, empty.
#pragma once

#include <map>

namespace Tarvelo {

template <class T1, class T2, class T3>
struct MultiKeyDictionary : std::map<T1, std::map<T2, T3>> {
    bool ContainsKey(const T1& key1, const T2& key2) const {
        const auto row = this->find(key1);
        return row != this->end() && row->second.contains(key2);
    }
};

}  // namespace Tarvelo
