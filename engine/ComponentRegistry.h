#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

class Fields;

// Component types that templates may name, each with the loader that reads
// its fields. Engine and game register their types at start-up.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component&, Fields&)> load;
    };

    template <class T>
    void Register(std::string name, std::function<void(T&, Fields&)> loader = {}) {
        Entry entry;
        entry.name = name;
        entry.create = [] { return std::make_unique<T>(); };
        if (loader) {
            entry.load = [loader](Component& c, Fields& f) { loader(static_cast<T&>(c), f); };
        }
        entries_[std::move(name)] = std::move(entry);
    }

    const Entry* Find(std::string_view name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }

    // A type this build compiles out on purpose: templates may name it, and
    // their copies go without it, where an unknown name is an error.
    void LeaveOut(std::string name) { leftOut_.insert(std::move(name)); }
    bool LeftOut(std::string_view name) const { return leftOut_.find(name) != leftOut_.end(); }

private:
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> leftOut_;
};

}  // namespace engine
