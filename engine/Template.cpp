/*
 * Reads indented template text line by line and builds a tree of objects, components and records
 * from it. Parse measures a line's indent, pops the stack of open frames down to that line's
 * parent, and hands the rest to a LineParser, which cuts words, key=value pairs, quoted texts and
 * lists off the front of one string_view. The results move into vectors owned by the parent, and a
 * new element becomes a frame for deeper lines. Syntax and nesting errors are logged and end the
 * parse with a null result, while a component type the registry does not find is logged and
 * parsing goes on.
 */
#include "engine/Template.h"

#include <optional>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

namespace engine {
namespace {

bool IsSpace(char c) {
    // A carriage return counts as space, so lines ending in \r\n parse like those ending in \n.
    return c == ' ' || c == '\r' || c == '\t';
}

void SkipSpaces(std::string_view& s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
}

// A cursor over one line: the readers consume rest_ from the front, so they must be called in the
// order of the text. It holds a view and a reference, so the text and the source name must outlive
// it.
class LineParser {
public:
    LineParser(std::string_view text, const std::string& source, int line)
        : rest_(text), source_(source), line_(line) {}

    // A '#' starts a comment just where a new token would begin. In color=#ff0000 the '#' is
    // consumed by Value, so it stays part of the text.
    bool AtEnd() {
        SkipSpaces(rest_);
        return rest_.empty() || rest_.front() == '#';
    }

    // A word or a quoted text.
    std::optional<std::string> Word() {
        SkipSpaces(rest_);
        if (rest_.empty()) return Fail("a name is missing");
        if (rest_.front() == '"') {
            auto v = Quoted();
            if (!v) return std::nullopt;
            return v->text;
        }
        std::size_t n = 0;
        while (n < rest_.size() && !IsSpace(rest_[n]))
            ++n;
        std::string out(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return out;
    }

    // The key must touch its '=': "a = 1" fails because the scan stops at the space. The value may
    // be missing, so "a=" gives a field with empty text.
    std::optional<TemplateField> KeyValue() {
        SkipSpaces(rest_);
        std::size_t n = 0;
        while (n < rest_.size() && rest_[n] != '=' && !IsSpace(rest_[n]))
            ++n;
        if (n == 0 || n >= rest_.size() || rest_[n] != '=') {
            Fail("expected key=value");
            return std::nullopt;
        }
        TemplateField field;
        field.key = std::string(rest_.substr(0, n));
        field.line = line_;
        rest_.remove_prefix(n + 1);
        auto value = Value();
        if (!value) return std::nullopt;
        field.value = std::move(*value);
        return field;
    }

    // Every key=value up to the end of the line.
    bool FieldsToEnd(std::vector<TemplateField>& out) {
        // Fields read before a failure stay in out; Parse drops the whole result in that case.
        while (!AtEnd()) {
            auto field = KeyValue();
            if (!field) return false;
            out.push_back(std::move(*field));
        }
        return true;
    }

    const std::string& error() const { return error_; }

private:
    std::optional<std::string> Fail(std::string message) {
        // The first message is kept, so the innermost reader that failed decides what the log
        // says.
        if (error_.empty()) error_ = std::move(message);
        return std::nullopt;
    }

    // Expects rest_ to start at the opening quote. A backslash makes the next character literal,
    // except that n and t become newline and tab, so \" puts a quote in the text without closing
    // it.
    std::optional<TemplateValue> Quoted() {
        TemplateValue v;
        v.quoted = true;
        rest_.remove_prefix(1);
        while (!rest_.empty() && rest_.front() != '"') {
            char c = rest_.front();
            rest_.remove_prefix(1);
            if (c == '\\' && !rest_.empty()) {
                const char e = rest_.front();
                rest_.remove_prefix(1);
                c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
            }
            v.text.push_back(c);
        }
        if (rest_.empty()) {
            Fail("a quoted text is not closed");
            return std::nullopt;
        }
        rest_.remove_prefix(1);
        return v;
    }

    // Spaces are not skipped here, so in "a= b" the value is empty and b is left to be read as the
    // next field. ListItems skips them itself before each call.
    std::optional<TemplateValue> Value() {
        if (rest_.empty() || IsSpace(rest_.front())) {
            TemplateValue empty;
            return empty;
        }
        if (rest_.front() == '"') return Quoted();
        if (rest_.front() == '[') return List();
        TemplateValue v;
        std::size_t n = 0;
        // Stopping at ']' lets the last word of a list touch its bracket: [a b] gives a and b, and
        // ListItems then sees the ']'.
        while (n < rest_.size() && !IsSpace(rest_[n]) && rest_[n] != ']')
            ++n;
        v.text = std::string(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return v;
    }

    std::optional<TemplateValue> List() {
        // Value, List and ListItems call one another, so this limit also bounds the recursion.
        // With a limit of 8, the eighth '[' is entered at depth 7 and accepted, and a ninth inside
        // it fails.
        if (listDepth_ >= Template::kMaxListDepth) {
            Fail("[lists] nest deeper than " + std::to_string(Template::kMaxListDepth) + " levels");
            return std::nullopt;
        }
        ++listDepth_;
        auto list = ListItems();
        --listDepth_;
        return list;
    }

    std::optional<TemplateValue> ListItems() {
        TemplateValue list;
        list.isList = true;
        rest_.remove_prefix(1);
        // The loop ends because Value is called on a character that is neither space nor ']', so
        // it either consumes something or fails.
        for (;;) {
            SkipSpaces(rest_);
            if (rest_.empty()) {
                Fail("a [list] is not closed");
                return std::nullopt;
            }
            if (rest_.front() == ']') {
                rest_.remove_prefix(1);
                return list;
            }
            auto item = Value();
            if (!item) return std::nullopt;
            list.items.push_back(std::move(*item));
        }
    }

    std::string_view rest_;
    [[maybe_unused]] const std::string& source_;
    int line_;
    int listDepth_ = 0;
    std::string error_;
};

// Checked for object and template lines and for the values below them. Component and record fields
// are stored with whatever key they have.
bool IsObjectProperty(std::string_view key) {
    return key == "name" || key == "tag" || key == "layer" || key == "active" ||
           key == "position" || key == "rotation" || key == "scale";
}

// An element still open for deeper lines. Exactly one of node and component is set. The pointers
// lead into vectors that can reallocate, and they stay good because a vector grows only after the
// frames of its earlier elements were popped.
struct Frame {
    int indent;
    TemplateNode* node;            // set for objects
    TemplateComponent* component;  // set for components and records
    bool record = false;
};

// Counts the node itself and its descendants. A template instance counts as one, since the
// template it names is not expanded here: a park with a ramp and a coin instance gives 3.
std::size_t CountObjects(const TemplateNode& node) {
    std::size_t n = 1;
    for (const auto& c : node.children)
        n += CountObjects(c);
    return n;
}

}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view text, const std::string& source,
                                          const ComponentRegistry& registry) {
    auto result = std::make_shared<Template>();
    result->source_ = source;
    std::vector<Frame> stack;
    bool haveRoot = false;
    int lineNumber = 0;

    // Returns nullptr so that a caller can log and leave in one statement.
    auto fail = [&](int line, const std::string& message) {
        Log::Errorf("# # # TEMPLATE ERROR: {}:{}: {}", source, line, message);
        return nullptr;
    };

    while (!text.empty()) {
        ++lineNumber;
        const auto eol = text.find('\n');
        // Without a final newline eol is npos: substr then takes the whole rest, and the next line
        // empties text, which ends the loop.
        std::string_view raw = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);

        int indent = 0;
        while (indent < static_cast<int>(raw.size()) && raw[indent] == ' ')
            ++indent;
        std::string_view body = raw.substr(indent);
        // A tab has no fixed width in spaces, so an indent holding one could not be compared with
        // the other lines.
        if (!body.empty() && body.front() == '\t')
            return fail(lineNumber, "indent with spaces, not tabs");
        LineParser p(body, source, lineNumber);
        // Blank and comment lines leave before the stack is touched, so their indent closes
        // nothing.
        if (p.AtEnd()) continue;

        // Frames at the same or a deeper indent are finished. With an object at 0 and a component
        // at 2, a line at 4 belongs to the component, while a line at 2 closes it and belongs to
        // the object.
        while (!stack.empty() && stack.back().indent >= indent)
            stack.pop_back();
        Frame* parent = stack.empty() ? nullptr : &stack.back();

        // The trailing space is part of the match, so a field such as record=5 is still read as
        // key=value.
        const bool startsWithKeyword =
            body.rfind("object ", 0) == 0 || body.rfind("component ", 0) == 0 ||
            body.rfind("template ", 0) == 0 || body.rfind("record ", 0) == 0;
        if (!startsWithKeyword) {
            auto field = p.KeyValue();
            if (!field) return fail(lineNumber, p.error());
            if (!p.AtEnd()) return fail(lineNumber, "one key=value per line here");
            if (!parent) return fail(lineNumber, "a value outside any object");
            // Covers records as well, since their frames also point to a TemplateComponent.
            if (parent->component) {
                parent->component->fields.push_back(std::move(*field));
            } else {
                if (!IsObjectProperty(field->key)) {
                    return fail(lineNumber, "unknown object property '" + field->key + "'");
                }
                parent->node->properties.push_back(std::move(*field));
            }
            continue;
        }

        // Reading the optional directly is fine here: the line starts with a keyword, so Word has
        // something to return.
        const auto keyword = *p.Word();
        if (keyword == "component") {
            if (!parent || !parent->node)
                return fail(lineNumber, "a component must sit under an object");
            auto type = p.Word();
            if (!type) return fail(lineNumber, p.error());
            // Neither message stops the parse. The component is stored in both cases, so the
            // fields and records below it still find their parent.
            if (registry.LeftOut(*type)) {
                Log::Infof("{}:{}: component type '{}' is not in this build, skipped", source,
                           lineNumber, *type);
            } else if (!registry.Find(*type)) {
                Log::Errorf("# # # TEMPLATE ERROR: {}:{}: unknown component type '{}', skipped",
                            source, lineNumber, *type);
            }
            TemplateComponent comp;
            comp.type = *type;
            comp.line = lineNumber;
            if (!p.FieldsToEnd(comp.fields)) return fail(lineNumber, p.error());
            parent->node->components.push_back(std::move(comp));
            // The pointer is taken after the push, when the component is at its final place.
            stack.push_back({indent, nullptr, &parent->node->components.back()});
            continue;
        }

        if (keyword == "record") {
            // The record flag is needed because a record's frame has a component pointer too;
            // without it, records could nest inside records.
            if (!parent || !parent->component || parent->record)
                return fail(lineNumber, "a record must sit under a component");
            auto list = p.Word();
            if (!list) return fail(lineNumber, p.error());
            TemplateComponent record;
            record.type = *list;
            record.line = lineNumber;
            if (!p.FieldsToEnd(record.fields)) return fail(lineNumber, p.error());
            parent->component->records.push_back(std::move(record));
            stack.push_back({indent, nullptr, &parent->component->records.back(), true});
            continue;
        }

        // object or template
        if (parent && !parent->node)
            return fail(lineNumber, "an object cannot sit under a component");
        // The check above leaves only object frames on the stack, so its size is the number of
        // enclosing objects. The 64th level is accepted and the 65th fails, which also bounds the
        // recursion in CountObjects.
        if (static_cast<int>(stack.size()) >= kMaxObjectDepth) {
            return fail(lineNumber,
                        "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        }
        if (!parent && haveRoot) return fail(lineNumber, "a template has one top object");
        auto word = p.Word();
        if (!word) return fail(lineNumber, p.error());
        TemplateNode node;
        node.line = lineNumber;
        // An instance keeps an empty node.name; a name=... on its line goes into the properties.
        if (keyword == "template") {
            node.templatePath = *word;
        } else {
            node.name = *word;
        }
        while (!p.AtEnd()) {
            auto field = p.KeyValue();
            if (!field) return fail(lineNumber, p.error());
            if (!IsObjectProperty(field->key)) {
                return fail(lineNumber, "unknown object property '" + field->key + "'");
            }
            node.properties.push_back(std::move(*field));
        }
        TemplateNode* placed;
        if (!parent) {
            // The frame must point at root_, not at the local node, which is moved from here and
            // gone after this iteration.
            result->root_ = std::move(node);
            placed = &result->root_;
            haveRoot = true;
        } else {
            parent->node->children.push_back(std::move(node));
            placed = &parent->node->children.back();
        }
        stack.push_back({indent, placed, nullptr});
    }
    // Reached by text that is empty or holds just comments and blank lines; the line reported is
    // then the last one, or 0 for empty text.
    if (!haveRoot) return fail(lineNumber, "no object in the template");
    result->objectCount_ = CountObjects(result->root_);
    return result;
}

}  // namespace engine
