#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldTable.h"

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
        std::vector<FieldInfo> fields;  // what its table reads, in order; empty without one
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

    // A type whose fields are read by its table.
    template <class T>
    void Register(std::string name, FieldTable<T> table) {
        std::vector<FieldInfo> fields = table.Info();
        Register<T>(name, [table = std::move(table)](T& c, Fields& f) { table.Read(c, f); });
        entries_[name].fields = std::move(fields);
    }

    const Entry* Find(std::string_view name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }

    const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }

    // A type this build compiles out on purpose: templates may name it, and
    // their copies go without it, where an unknown name is an error.
    void LeaveOut(std::string name) { leftOut_.insert(std::move(name)); }
    bool LeftOut(std::string_view name) const { return leftOut_.find(name) != leftOut_.end(); }

private:
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> leftOut_;
};

}  // namespace engine
