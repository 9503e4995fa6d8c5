/*
 * Builds a tree of objects and components in memory and prints it as indented template text.
 * Callers start from a root TObject, fill it through setters that return references for chaining,
 * and pass it to Write, which walks the tree depth first. Values are turned into text when they
 * are set and are printed unchanged, so text that needs quotes must go through Quoted first; only
 * object names are quoted while printing. The references handed out for new components, records
 * and children point into vectors, so finish with one before adding its next sibling.
 */
#include "tools/content/TemplateText.h"

#include <fmt/format.h>

#include <cmath>

namespace zandrel::content {

// Rounds to thousandths and trims: 1.25 prints as "1.250" and becomes "1.25". NaN and infinity are
// written as 0.
std::string Num(float v) {
    if (!std::isfinite(v)) v = 0.0f;
    float rounded = std::round(v * 1000.0f) / 1000.0f;
    // Negative zero compares equal to zero, so this assignment swaps it for plain zero. Without it
    // -0.0002 would come out as "-0".
    if (rounded == 0.0f) rounded = 0.0f;  // no "-0"
    std::string s = fmt::format("{:.3f}", rounded);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    // The point stops the loop above, so "10.000" shrinks to "10." and then "10" rather than "1".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string Vec(const engine::Vector3& v) {
    return Vec(v.x, v.y, v.z);
}

// No blanks after the commas, because Inline separates fields with spaces and writes values
// without quotes.
std::string Vec(float x, float y, float z) {
    return Num(x) + "," + Num(y) + "," + Num(z);
}

// For example, 2 gives "1.6,2.4".
std::string Spread(float v) {
    return Num(v * 0.8f) + "," + Num(v * 1.2f);
}

// Puts a backslash before quotes and backslashes, so a"b becomes "a\"b". Other characters, line
// breaks included, pass through as they are.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Setting a key again replaces its value in place, so keys stay unique and print in the order they
// were first set.
TComponent& TComponent::Set(std::string key, std::string value) {
    for (auto& [k, v] : fields) {
        if (k == key) {
            v = std::move(value);
            return *this;
        }
    }
    fields.emplace_back(std::move(key), std::move(value));
    return *this;
}

// Appends even when the list name was used before, since several records share one name. The next
// Record on this component may move the storage and leave the returned reference dangling.
TComponent& TComponent::Record(std::string list) {
    records.push_back({std::move(list), {}, {}});
    return records.back();
}

TObject& TObject::Set(std::string key, std::string value) {
    for (auto& [k, v] : properties) {
        if (k == key) {
            v = std::move(value);
            return *this;
        }
    }
    properties.emplace_back(std::move(key), std::move(value));
    return *this;
}

// Goes through Set, as do Turned and Scaled, so a second call replaces the first position instead
// of adding one.
TObject& TObject::At(const engine::Vector3& position) {
    return Set("position", Vec(position));
}

TObject& TObject::Turned(const engine::Vector3& degrees) {
    return Set("rotation", Vec(degrees));
}

TObject& TObject::Scaled(const engine::Vector3& scale) {
    return Set("scale", Vec(scale));
}

TComponent& TObject::Add(std::string type) {
    components.push_back({std::move(type), {}, {}});
    return components.back();
}

// Does not look for an existing child of that name; Group does. A later Child, Instance or Group
// on the same parent may invalidate the reference.
TObject& TObject::Child(std::string childName) {
    children.push_back({});
    children.back().name = std::move(childName);
    return children.back();
}

TObject& TObject::Instance(std::string childName, std::string path) {
    TObject& child = Child(std::move(childName));
    child.templatePath = std::move(path);
    return child;
}

TObject& TObject::Group(const std::string& childName) {
    for (TObject& child : children) {
        // Instances are passed over, so grouping under a name that only an instance has makes a
        // new plain child beside it.
        if (child.name == childName && child.templatePath.empty()) return child;
    }
    return Child(childName);
}

// Counts this object and its descendants in the tree. An instance counts as one plus the children
// added to it here; what its template holds is not included.
std::size_t TObject::ObjectCount() const {
    std::size_t n = 1;
    for (const TObject& child : children)
        n += child.ObjectCount();
    return n;
}

namespace {

// Quotes names that are empty or hold a character that would break up the statement: "Wall" stays
// bare, "Left Wall" gets quotes.
std::string Word(const std::string& name) {
    const bool plain = !name.empty() && name.find_first_of(" \t\"=#[]") == std::string::npos;
    return plain ? name : Quoted(name);
}

std::string Inline(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [key, value] : fields)
        out += " " + key + "=" + value;
    return out;
}

// Short field lists stay on their statement's line; long ones go below it.
void WriteFields(std::string& out, const std::string& head,
                 const std::vector<std::pair<std::string, std::string>>& fields, int depth) {
    const std::string line = Inline(fields);
    // The limit of 100 includes the indentation of two spaces per depth: at depth 2 with a head of
    // 15, fields of 81 characters still fit and 82 go below.
    if (head.size() + line.size() + static_cast<std::size_t>(depth) * 2 <= 100) {
        out += fmt::format("{:{}}{}{}\n", "", depth * 2, head, line);
        return;
    }
    out += fmt::format("{:{}}{}\n", "", depth * 2, head);
    for (const auto& [key, value] : fields)
        out += fmt::format("{:{}}{}={}\n", "", (depth + 1) * 2, key, value);
}

void WriteComponent(std::string& out, const TComponent& c, int depth) {
    WriteFields(out, "component " + c.type, c.fields, depth);
    // Records stay on one line whatever their length, and only their own fields are printed;
    // records nested inside a record are not.
    for (const TComponent& r : c.records)
        out += fmt::format("{:{}}record {}{}\n", "", (depth + 1) * 2, r.type, Inline(r.fields));
}

// Properties come first, then components, then children, the last two one step deeper than the
// object.
void WriteObject(std::string& out, const TObject& o, int depth) {
    const std::string head = o.templatePath.empty()
                                 ? "object " + Word(o.name)
                                 : "template " + o.templatePath + " name=" + Word(o.name);
    WriteFields(out, head, o.properties, depth);
    for (const TComponent& c : o.components)
        WriteComponent(out, c, depth + 1);
    for (const TObject& child : o.children)
        WriteObject(out, child, depth + 1);
}

}  // namespace

std::string Write(const TObject& root, std::string_view header) {
    std::string out;
    std::size_t start = 0;
    // Gives each header line its own "# " mark. An empty header writes nothing, and a final line
    // break does not add an empty comment line.
    while (start < header.size()) {
        const std::size_t end = header.find('\n', start);
        const std::string_view line =
            header.substr(start, end == std::string_view::npos ? header.npos : end - start);
        out += fmt::format("# {}\n", line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    WriteObject(out, root, 0);
    return out;
}

}  // namespace zandrel::content
