#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

namespace tavo::KeshServer {

/// A map that keeps its entries in the order they were added or received. Change a value through `[]` or Find.
template <class Key, class Value>
class Dictionary : public tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                           std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>> {
public:
    using Dictionary::ordered_map::ordered_map;

    /// The value of `key`, or `fallback` when there is none.
    Value Get(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    const Value* Find(const Key& key) const {
        const auto entry = this->find(key);
        return entry == this->end() ? nullptr : &entry->second;
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The (key, value) pairs, in order.
    const std::vector<std::pair<Key, Value>>& Entries() const { return this->values_container(); }
};

}  // namespace tavo::KeshServer
