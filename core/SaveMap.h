#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace zandrel {

// A map of the save record: keys are unique, iteration follows insertion
// order (the stored key and value lists keep it), and entries never move, so
// an owner may keep a reference to its entry for the life of the record.
template <class V>
class SaveMap {
public:
    struct Entry {
        std::string key;
        V value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool Contains(std::string_view key) const { return index_.count(std::string(key)) != 0; }

    V* Find(std::string_view key) {
        auto it = index_.find(std::string(key));
        return it == index_.end() ? nullptr : &entries_[it->second].value;
    }
    const V* Find(std::string_view key) const {
        auto it = index_.find(std::string(key));
        return it == index_.end() ? nullptr : &entries_[it->second].value;
    }

    // Adds the pair unless the key is taken; false (and no change) when it is.
    bool TryAdd(std::string key, V value) {
        if (index_.count(key) != 0) return false;
        index_.emplace(key, entries_.size());
        entries_.push_back(Entry{std::move(key), std::move(value)});
        return true;
    }

    // The entry under `key`, replaced by `value` when it exists, else added.
    V& Set(std::string key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        TryAdd(key, std::move(value));
        return entries_.back().value;
    }

    // The entry under `key`, added with a default value when missing.
    V& operator[](const std::string& key) {
        if (V* existing = Find(key)) return *existing;
        TryAdd(key, V{});
        return entries_.back().value;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const SaveMap& a, const SaveMap& b) { return a.entries_ == b.entries_; }

private:
    std::deque<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace zandrel
