#pragma once

#include <string_view>

// For vocabularies declared once as X-macro lists of (name, value) rows:
// ZANDREL_ENUMERATOR expands a row to an enumerator inside the enum's braces,
// and ZANDREL_NAME_OF defines the class's NameOf() for one of its enums, a
// case per row, "?" for a number without a name.
#define ZANDREL_ENUMERATOR(name, value) name = value,
#define ZANDREL_NAME_CASE(name, value) \
    case name:                         \
        return #name;
#define ZANDREL_NAME_OF(owner, type, list)         \
    std::string_view owner::NameOf(type value) {   \
        switch (value) { list(ZANDREL_NAME_CASE) } \
        return "?";                                \
    }
