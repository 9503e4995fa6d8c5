#pragma once

#include <functional>
#include <initializer_list>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Fields.h"

namespace engine {

// What a table says of one field, for the content documentation and its check.
struct FieldInfo {
    std::string_view name;
    std::string_view kind;
};

// A part of the component the field sits in (a page's shared settings):
// Part(&CMenuMain::page, &PageSettings::IncludeBackdrop).
template <class Outer, class Inner>
struct Part {
    Outer outer;
    Inner inner;
    constexpr Part(Outer o, Inner i) : outer(o), inner(i) {}
    template <class T>
    auto& operator()(T& c) const {
        return std::invoke(inner, std::invoke(outer, c));
    }
};

// The ways a value is taken; without one a field takes what Fields::Get reads.
// A part the component cannot do without: see Fields::Require.
struct Required {
    static constexpr std::string_view kind = "required";
    template <class M>
    void operator()(Fields& f, std::string_view name, M& out) const {
        f.Require(name, out);
    }
};
inline constexpr Required required{};

// A number no less than `least`; a smaller one is logged as `problem` and the member kept.
template <class N>
struct AtLeast {
    static constexpr std::string_view kind = "number with a least value";
    N least;
    std::string_view problem;
    void operator()(Fields& f, std::string_view name, N& out) const {
        N value = out;
        if (!f.Get(name, value)) return;
        if (value >= least)
            out = value;
        else
            f.Problem(name, problem);
    }
};

template <class N>
AtLeast(N, std::string_view) -> AtLeast<N>;

// One of a few words, each standing for a member of E.
template <class E>
struct Words {
    static constexpr std::string_view kind = "word";
    std::vector<std::pair<std::string_view, E>> words;
    Words(std::initializer_list<std::pair<std::string_view, E>> w) : words(w) {}
    void operator()(Fields& f, std::string_view name, E& out) const {
        std::string text;
        if (!f.Get(name, text)) return;
        for (const auto& [word, value] : words) {
            if (text == word) {
                out = value;
                return;
            }
        }
        std::string expected;
        for (const auto& w : words) {
            if (!expected.empty()) expected += ", ";
            expected += w.first;
        }
        f.Problem(name, "expects one of " + expected);
    }
};

template <class T>
class FieldTable;

// One field of a component T as templates store it: its name, how it is
// read and into which member. The member's own initialiser is its default:
// a field that is absent leaves it, one that does not fit is logged and leaves it.
template <class T>
class FieldRow {
public:
    // name -> member, as Fields::Get reads the member's type.
    template <class Member>
    requires(!std::is_invocable_v<Member, T&, Fields&>)
        FieldRow(std::string_view name, Member member)
        : name_(name),
          kind_("value"),
          read_([name, member](T& c, Fields& f) { f.Get(name, std::invoke(member, c)); }) {}
    // name -> member, taken the way `how` says (required, AtLeast, Words).
    template <class Member, class How>
    requires requires { How::kind; }
    FieldRow(std::string_view name, Member member, How how)
        : name_(name),
          kind_(How::kind),
          read_([name, member, how](T& c, Fields& f) { how(f, name, std::invoke(member, c)); }) {}
    // A field whose value goes through the component (a setter, a resource).
    template <class Read>
    requires std::is_invocable_v<Read, T&, Fields&> FieldRow(std::string_view name, Read read)
        : name_(name), kind_("read"), read_(read) {}
    // A read of its own kind, for the row makers below.
    FieldRow(std::string_view name, std::string_view kind, std::function<void(T&, Fields&)> read)
        : name_(name), kind_(kind), read_(std::move(read)) {}

    // A row that reads several stored fields, listed by `parts`.
    FieldRow(std::vector<FieldInfo> parts, std::function<void(T&, Fields&)> read)
        : kind_("part"), parts_(std::move(parts)), read_(std::move(read)) {}

    // A row of a base class's table, read into the base of T.
    template <class Base>
    requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
        FieldRow(const FieldRow<Base>& row)
        : name_(row.name_),
          kind_(row.kind_),
          parts_(row.parts_),
          read_([row](T& c, Fields& f) { row.Read(c, f); }) {}

    void Read(T& c, Fields& f) const { read_(c, f); }
    // The row's field, or the fields of the part it reads.
    std::vector<FieldInfo> Info() const {
        return parts_.empty() ? std::vector<FieldInfo>{{name_, kind_}} : parts_;
    }

private:
    template <class>
    friend class FieldRow;
    template <class C, class P>
    friend FieldRow<C> Within(P C::*part, const FieldTable<P>& table);

    std::string_view name_;
    std::string_view kind_;
    std::vector<FieldInfo> parts_;
    std::function<void(T&, Fields&)> read_;
};

// The stored fields of a component, a row each, read in the table's order.
// Names are literals: a row keeps a view of its name.
template <class T>
class FieldTable {
public:
    FieldTable(std::initializer_list<FieldRow<T>> rows) : rows_(rows) {}
    explicit FieldTable(std::vector<FieldRow<T>> rows) : rows_(std::move(rows)) {}
    // A base class's rows first, then T's own.
    template <class Base>
    FieldTable(const FieldTable<Base>& base, std::initializer_list<FieldRow<T>> rows)
        : rows_(base.rows_.begin(), base.rows_.end()) {
        rows_.insert(rows_.end(), rows);
    }

    void Read(T& c, Fields& f) const {
        for (const FieldRow<T>& row : rows_)
            row.Read(c, f);
    }
    std::vector<FieldInfo> Info() const {
        std::vector<FieldInfo> info;
        for (const FieldRow<T>& row : rows_) {
            for (const FieldInfo& field : row.Info())
                info.push_back(field);
        }
        return info;
    }

private:
    template <class>
    friend class FieldTable;

    std::vector<FieldRow<T>> rows_;
};

// The records of list `name`, each read by `table` into an element of `list`.
template <class T, class R>
FieldRow<T> Records(std::string_view name, std::vector<R> T::*list, FieldTable<R> table) {
    return FieldRow<T>(name, "records", [name, list, table](T& c, Fields& f) {
        f.ForEachRecord(name, [&](Fields& r) { table.Read((c.*list).emplace_back(), r); });
    });
}

// The records of list `name`, each kept when its own Read(Fields&) accepts it.
template <class T, class R>
FieldRow<T> Records(std::string_view name, std::vector<R> T::*list) {
    return FieldRow<T>(name, "records", [name, list](T& c, Fields& f) {
        f.ForEachRecord(name, [&](Fields& r) {
            if (R record; record.Read(r)) (c.*list).push_back(std::move(record));
        });
    });
}

// A value handed to the component's setter, which keeps its state in step.
template <class T, class V, class R>
FieldRow<T> Setter(std::string_view name, R (T::*set)(V)) {
    return FieldRow<T>(name, "value", [name, set](T& c, Fields& f) {
        if (std::decay_t<V> value{}; f.Get(name, value)) (c.*set)(value);
    });
}

// The fields of a part of T (a colour block, a settings struct), read from
// T's own fields by the part's table.
template <class T, class P>
FieldRow<T> Within(P T::*part, const FieldTable<P>& table) {
    FieldRow<T> row("", "part", [part, table](T& c, Fields& f) { table.Read(c.*part, f); });
    row.parts_ = table.Info();
    return row;
}

// One field per name, each into the element of `member` it names, `suffix`
// added to the stored name: an array by position, a vector by position once sized
// to the names (references resolve into storage that stays put), a map by the name.
template <class T, class Container>
FieldRow<T> Each(std::span<const char* const> names, Container T::*member,
                 std::string_view suffix = "") {
    return FieldRow<T>(names.empty() ? "" : names.front(), "fields by name",
                       [names, member, suffix](T& c, Fields& f) {
                           Container& elements = c.*member;
                           if constexpr (requires { elements.assign(names.size(), {}); })
                               elements.assign(names.size(), {});
                           for (std::size_t i = 0; i < names.size(); ++i) {
                               const std::string key = std::string(names[i]) + std::string(suffix);
                               if constexpr (requires { elements[key]; })
                                   f.Get(key, elements[names[i]]);
                               else
                                   f.Get(key, elements[i]);
                           }
                       });
}

// A name built at start-up, kept for the program's life: rows and the
// registry's field lists hold views of their names.
inline std::string_view KeptName(std::string name) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> kept;
    const std::lock_guard lock(guard);
    return *kept.insert(std::move(name)).first;
}

// One column of a Family: the stored name is `pattern` with the family
// member's name in place of "{}", read into the element of `member` at the
// name's position, optionally the way `how` says. `member` is an array, or a
// Part whose outer is the list and inner the element's member:
// Part(&CMenuShop::groups, &Group::Panel).
template <class T>
class Column {
public:
    template <class Member>
    Column(std::string_view pattern, Member member)
        : pattern_(pattern), row_([member](std::string_view name, std::size_t i) {
              return FieldRow<T>(
                  name, [ member, i ](T & c) -> auto& { return At(member, c, i); });
          }) {}
    template <class Member, class How>
    requires requires { How::kind; }
    Column(std::string_view pattern, Member member, How how)
        : pattern_(pattern), row_([member, how](std::string_view name, std::size_t i) {
              return FieldRow<T>(
                  name, [ member, i ](T & c) -> auto& { return At(member, c, i); }, how);
          }) {}

    // The row of the family member `name`, the `index`th of its family.
    FieldRow<T> Row(std::string_view name, std::size_t index) const {
        std::string stored(pattern_);
        if (const std::size_t at = stored.find("{}"); at != std::string::npos)
            stored.replace(at, 2, name);
        return row_(KeptName(std::move(stored)), index);
    }

private:
    template <class Member>
    static auto& At(const Member& member, T& c, std::size_t i) {
        if constexpr (std::is_member_object_pointer_v<Member>)
            return (c.*member)[i];
        else
            return std::invoke(member.inner, std::invoke(member.outer, c)[i]);
    }

    std::string_view pattern_;
    std::function<FieldRow<T>(std::string_view, std::size_t)> row_;
};

// Fields that come in a family (a page's tabs, each with a button and a
// panel): for each name, in order, a row per column. One row per stored
// field, listed by name on the fields page.
template <class T>
FieldRow<T> Family(std::span<const char* const> names, std::initializer_list<Column<T>> columns) {
    std::vector<FieldRow<T>> rows;
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (const Column<T>& column : columns)
            rows.push_back(column.Row(names[i], i));
    }
    FieldTable<T> table(std::move(rows));
    return FieldRow<T>(table.Info(), [table](T& c, Fields& f) { table.Read(c, f); });
}

}  // namespace engine
