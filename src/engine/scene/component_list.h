#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace tavo {

/// The components that a system works on, in the order they joined. They join in OnEnable and leave in OnDisable, also
/// in the middle of a walk.
template <class T>
class ComponentList {
public:
    void Add(T& item) {
        if (indices_.emplace(&item, items_.size()).second) items_.push_back(&item);
    }

    void Remove(T& item) {
        const auto entry = indices_.find(&item);
        if (entry == indices_.end()) return;
        items_[entry->second] = nullptr;
        indices_.erase(entry);
        if (items_.size() > 2 * indices_.size()) CloseGaps();
    }

    size_t Size() const { return indices_.size(); }

    /// Visits those that were there when the walk began and still are.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(*this);
        for (size_t i = 0, count = items_.size(); i < count; ++i) {
            if (T* item = items_[i]) visit(*item);
        }
    }

private:
    struct Walk {
        explicit Walk(ComponentList& list) : List(list) { ++List.walks_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            --List.walks_;
            List.CloseGaps();
        }

        ComponentList& List;
    };

    void CloseGaps() {
        if (walks_ > 0 || items_.size() == indices_.size()) return;
        std::erase(items_, nullptr);
        for (size_t i = 0; i < items_.size(); ++i) indices_[items_[i]] = i;
    }

    std::vector<T*> items_;
    std::unordered_map<const T*, size_t> indices_;
    int walks_ = 0;
};

}  // namespace tavo
