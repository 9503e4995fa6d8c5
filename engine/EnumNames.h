#pragma once

#include <span>
#include <string_view>

// An enum declared once, as a list of X(NAME, number) rows (templates and
// saves store the numbers): the enumerators and their names both expand
// from it, so a call record or a log line can say the name.
//   #define ZANDREL_CLOUD_ACTIONS(X) X(LOAD, 0) X(SAVE, 1)
//   enum eCloudAction : int { ZANDREL_CLOUD_ACTIONS(ZANDREL_ENUM_MEMBER) };
//   constexpr engine::EnumName kNames[] = {ZANDREL_CLOUD_ACTIONS(ZANDREL_ENUM_NAME)};
#define ZANDREL_ENUM_MEMBER(name, value) name = value,
#define ZANDREL_ENUM_NAME(name, value) {value, #name},
// The names alone, for a list numbered from 0 without gaps.
#define ZANDREL_ENUM_TEXT(name, value) #name,
// A class's NameOf() for one of its enums, from the enum's list; "?" for a
// number without a name.
#define ZANDREL_NAME_OF(owner, type, list)                                      \
    std::string_view owner::NameOf(type value) {                                \
        static constexpr engine::EnumName kNames[] = {list(ZANDREL_ENUM_NAME)}; \
        return engine::NameIn(kNames, value);                                   \
    }

namespace engine {

struct EnumName {
    int value;
    std::string_view name;
};

// The name of `value` in `names`; "?" for a number without one.
constexpr std::string_view NameIn(std::span<const EnumName> names, int value) {
    for (const EnumName& n : names) {
        if (n.value == value) return n.name;
    }
    return "?";
}

}  // namespace engine
