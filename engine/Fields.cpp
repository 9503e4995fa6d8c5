/*
 * Turns the text values of one template component into typed values and reports whatever doesn't
 * fit. A getter looks its field up with Find, which also marks it as read, then hands the text to
 * a fieldparse function and stores the result. Values that name scene objects can't be resolved
 * yet, so Reference, Required and References queue closures in the shared context's fixups, to be
 * run once the tree exists. When a Fields object is destroyed it warns about fields and record
 * lists nobody asked for, so a loader has to finish its reads within that lifetime. Messages pass
 * through InstantiateContext::Report, which drops repeats.
 */
#include "engine/Fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace fieldparse {

// Only finite numbers: "nan" and "inf" parse, but would poison a transform or a clock.
bool Float(std::string_view text, float& out) {
    if (text.empty()) return false;
    // from_chars accepts a minus sign but no plus, so "+1.5" needs the sign stripped first. It
    // skips no leading spaces either, so " 1.5" is refused.
    if (text.front() == '+') text.remove_prefix(1);
    float v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end pointer check refuses trailing text: "1.5m" parses as 1.5 but stops before the "m".
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// `out` is written directly, so "12abc" returns false with 12 already stored. GetScalar and
// GetList therefore parse into a local and copy only on success.
bool Int(std::string_view text, int& out) {
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool Bool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

// Reads exactly `count` comma-separated numbers. With count 3, "1,2" fails at the second part for
// want of a comma, and "1,2,3,4" fails at the third because one is left over. Parts before the
// failure are already in `out`, so callers should pass scratch storage.
bool Vec(std::string_view text, float* out, int count) {
    for (int i = 0; i < count; ++i) {
        const auto comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        if (!Float(part, out[i])) return false;
        if (i + 1 < count) {
            if (comma == std::string_view::npos) return false;
            text.remove_prefix(comma + 1);
        } else if (comma != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool Color(std::string_view text, Vector4& out) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
        if (text.size() != 6 && text.size() != 8) return false;
        unsigned value = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), value, 16);
        if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
        // Six digits carry no alpha, so they move up a byte and get a full one: "#FF8000" becomes
        // 0xFF8000FF, giving 1, about 0.502, 0 and alpha 1.
        if (text.size() == 6) value = (value << 8) | 0xFFu;
        out = {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f,
               ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f};
        return true;
    }
    float v[4] = {0, 0, 0, 1};
    // The four-part attempt on "1,0,0" fails at the missing third comma, before it writes v[3], so
    // the default alpha of 1 survives into the three-part attempt.
    if (Vec(text, v, 4) || Vec(text, v, 3)) {
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return false;
}

}  // namespace fieldparse

// The text alone is the key, so the same words at another level are dropped too. Logging comes
// before the insert because the insert moves the text away.
void InstantiateContext::Report(Log::Level level, std::string text) {
    if (reported.count(text) != 0) return;
    Log::Write(level, text);
    reported.insert(std::move(text));
}

// Only failures are remembered here; a path that loads goes back to `resources` on every call.
std::shared_ptr<const Template> InstantiateContext::LoadTemplate(std::string_view path) {
    if (unloadable.count(path) != 0) return nullptr;
    auto loaded = resources.LoadTemplate(path);
    if (!loaded) unloadable.emplace(path);
    return loaded;
}

// The two flag vectors run parallel to the component's fields and records by index. The component
// is held by reference, so it must outlive this object and keep both lists unchanged.
Fields::Fields(const TemplateComponent& component, InstantiateContext& context,
               SceneObject& templateRoot)
    : component_(component),
      context_(context),
      root_(templateRoot),
      used_(component.fields.size(), false),
      recordsRead_(component.records.size(), false) {}

// Reports through the context, which therefore has to outlive every Fields built on it. A field
// that was found but held a bad value counts as read and isn't reported again here.
Fields::~Fields() {
    for (std::size_t i = 0; i < used_.size(); ++i) {
        if (used_[i]) continue;
        const auto& f = component_.fields[i];
        context_.Report(Log::Level::Warning,
                        fmt::format("# # # TEMPLATE ERROR: {}:{}: {} has no field '{}'",
                                    context_.source, f.line, component_.type, f.key));
    }

    for (std::size_t i = 0; i < recordsRead_.size(); ++i) {
        if (recordsRead_[i]) continue;
        const auto& r = component_.records[i];
        context_.Report(Log::Level::Warning,
                        fmt::format("# # # TEMPLATE ERROR: {}:{}: {} has no record list '{}'",
                                    context_.source, r.line, component_.type, r.type));
    }
}

std::size_t Fields::ForEachRecord(std::string_view list, const std::function<void(Fields&)>& read) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < component_.records.size(); ++i) {
        const TemplateComponent& record = component_.records[i];
        if (record.type != list) continue;
        recordsRead_[i] = true;
        ++count;
        // Each record gets its own Fields, destroyed at the end of the iteration, so its unread
        // fields are reported then and `read` must not keep the reference. The same root is passed
        // on, so "@path" inside a record still starts at the template's top object.
        Fields fields(record, context_, root_);
        read(fields);
    }
    return count;
}

// The first field with the key wins. A later duplicate keeps its flag unset and ends up in the
// destructor's warnings.
const TemplateField* Fields::Find(std::string_view key) {
    for (std::size_t i = 0; i < component_.fields.size(); ++i) {
        if (component_.fields[i].key == key) {
            used_[i] = true;
            return &component_.fields[i];
        }
    }
    return nullptr;
}

// Doesn't mark the field as read: a loader that only tests for a field still gets the unread
// warning.
bool Fields::Has(std::string_view key) const {
    for (const auto& f : component_.fields) {
        if (f.key == key) return true;
    }
    return false;
}

void Fields::Problem(std::string_view key, std::string_view message) const {
    int line = component_.line;
    for (const auto& f : component_.fields) {
        if (f.key == key) line = f.line;
    }
    context_.Report(Log::Level::Error,
                    fmt::format("# # # TEMPLATE ERROR: {}:{}: {}.{}: {}", context_.source, line,
                                component_.type, key, message));
}

namespace {
// Find runs while the arguments are evaluated, so the field is marked as read before its value is
// judged. Parsing goes into `v`, which keeps `out` unchanged when the text is bad.
template <class T, class Parse>
bool GetScalar(Fields& self, const TemplateField* f, std::string_view key, T& out, Parse parse,
               const char* what) {
    if (!f) return false;
    T v{};
    if (f->value.isList || !parse(f->value.text, v)) {
        self.Problem(key, std::string("expected ") + what + ", got '" + f->value.text + "'");
        return false;
    }
    out = v;
    return true;
}
}  // namespace

bool Fields::Get(std::string_view key, float& out) {
    return GetScalar(*this, Find(key), key, out, fieldparse::Float, "a number");
}

// Goes through the float getter, so the result has float precision and range: "0.1" arrives as
// about 0.10000000149.
bool Fields::Get(std::string_view key, double& out) {
    float v = 0;
    if (!Get(key, v)) return false;
    out = v;
    return true;
}

bool Fields::Get(std::string_view key, int& out) {
    return GetScalar(*this, Find(key), key, out, fieldparse::Int, "a whole number");
}

bool Fields::Get(std::string_view key, bool& out) {
    return GetScalar(*this, Find(key), key, out, fieldparse::Bool, "true or false");
}

bool Fields::Get(std::string_view key, std::string& out) {
    const TemplateField* f = Find(key);
    if (!f) return false;
    if (f->value.isList) {
        Problem(key, "expected a text, got a list");
        return false;
    }
    out = f->value.text;
    return true;
}

bool Fields::Get(std::string_view key, Vector2& out) {
    // Vec fills the vector as an array starting at x, so the members must stay adjacent floats in
    // declaration order.
    auto parse = [](std::string_view t, Vector2& v) { return fieldparse::Vec(t, &v.x, 2); };
    return GetScalar(*this, Find(key), key, out, parse, "x,y");
}

bool Fields::Get(std::string_view key, Vector3& out) {
    auto parse = [](std::string_view t, Vector3& v) { return fieldparse::Vec(t, &v.x, 3); };
    return GetScalar(*this, Find(key), key, out, parse, "x,y,z");
}

bool Fields::Get(std::string_view key, Vector4& out) {
    return GetScalar(*this, Find(key), key, out, fieldparse::Color, "a colour");
}

bool Fields::Get(std::string_view key, Quaternion& out) {
    Vector3 euler{};
    auto parse = [](std::string_view t, Vector3& v) { return fieldparse::Vec(t, &v.x, 3); };
    if (!GetScalar(*this, Find(key), key, euler, parse, "euler degrees x,y,z")) return false;
    out = math::Euler(euler);
    return true;
}

namespace {
// All or nothing: items collect in a local vector, and one bad item leaves `out` as it was. An
// empty list is valid and empties `out`.
template <class T, class Parse>
bool GetList(Fields& self, const TemplateField* f, std::string_view key, std::vector<T>& out,
             Parse parse) {
    if (!f) return false;
    if (!f->value.isList) {
        self.Problem(key, "expected a [list]");
        return false;
    }
    std::vector<T> values;
    for (const auto& item : f->value.items) {
        T v{};
        if (item.isList || !parse(item.text, v)) {
            self.Problem(key, "bad list item '" + item.text + "'");
            return false;
        }
        values.push_back(std::move(v));
    }
    out = std::move(values);
    return true;
}
}  // namespace

bool Fields::Get(std::string_view key, std::vector<float>& out) {
    return GetList(*this, Find(key), key, out, fieldparse::Float);
}

bool Fields::Get(std::string_view key, std::vector<int>& out) {
    return GetList(*this, Find(key), key, out, fieldparse::Int);
}

bool Fields::Get(std::string_view key, std::vector<std::string>& out) {
    auto parse = [](std::string_view t, std::string& v) {
        v = std::string(t);
        return true;
    };
    return GetList(*this, Find(key), key, out, parse);
}

bool Fields::Get(std::string_view key, std::vector<Vector3>& out) {
    auto parse = [](std::string_view t, Vector3& v) { return fieldparse::Vec(t, &v.x, 3); };
    return GetList(*this, Find(key), key, out, parse);
}

// An empty text or "none" is a valid way to clear the target and returns true. A failed load
// returns false but has also set `out` to null.
bool Fields::Get(std::string_view key, std::shared_ptr<const Template>& out) {
    const TemplateField* f = Find(key);
    if (!f) return false;
    if (f->value.isList) {
        Problem(key, "expected a template path");
        return false;
    }
    if (f->value.text.empty() || f->value.text == "none") {
        out.reset();
        return true;
    }
    out = context_.LoadTemplate(f->value.text);
    return out != nullptr;
}

bool Fields::Get(std::string_view key, std::vector<std::shared_ptr<const Template>>& out) {
    const TemplateField* f = Find(key);
    if (!f) return false;
    if (!f->value.isList) {
        Problem(key, "expected a [list] of template paths");
        return false;
    }
    out.clear();
    for (const auto& item : f->value.items) {
        // A "none" or a failed load stays as a null entry, so indexes still match the template's
        // list; callers must check each entry.
        out.push_back(item.text == "none" ? nullptr : context_.LoadTemplate(item.text));
    }
    return true;
}

// Static and given everything it needs, because it runs from fix-ups after the Fields object may
// be gone. "@" yields the root itself, and "@a/b" asks the root to find "a/b".
SceneObject* Fields::ResolvePath(SceneObject& root, InstantiateContext& context,
                                 const std::string& source, const TemplateValue& value, int line) {
    const std::string& text = value.text;
    if (text.empty() || text == "none") return nullptr;
    if (text.front() != '@') {
        context.Report(Log::Level::Error,
                       fmt::format("# # # TEMPLATE ERROR: {}:{}: expected @path, got '{}'", source,
                                   line, text));
        return nullptr;
    }
    if (text.size() == 1) return &root;
    SceneObject* found = root.Find(std::string_view(text).substr(1));
    if (!found) {
        context.Report(
            Log::Level::Error,
            fmt::format("# # # TEMPLATE ERROR: {}:{}: no object at '{}'", source, line, text));
    }
    return found;
}

// True means only that the fix-up was queued. `assign` runs later, with null if nothing resolves,
// so whatever it writes to must still exist at the same address by then.
bool Fields::Reference(std::string_view key, std::function<void(SceneObject*)> assign) {
    const TemplateField* f = Find(key);
    if (!f) return false;
    if (f->value.isList) {
        Problem(key, "expected @path");
        return false;
    }
    // The fix-ups run while the context is alive (Resources::InstantiateAs).
    context_.fixups.push_back([value = f->value, line = f->line, assign = std::move(assign),
                               root = &root_, context = &context_, source = context_.source] {
        assign(ResolvePath(*root, *context, source, value, line));
    });
    return true;
}

// Problems show up at two moments: an absent field or a list is reported right away, while a
// missing object or component is found only when the fix-up runs.
bool Fields::Required(std::string_view key, std::function<bool(SceneObject*)> assign) {
    const TemplateField* f = Find(key);
    if (!f || f->value.isList) {
        Problem(key, f ? "expected @path" : "required, not bound");
        return false;
    }
    context_.fixups.push_back([value = f->value, line = f->line, assign = std::move(assign),
                               root = &root_, context = &context_, source = context_.source,
                               name = component_.type + "." + std::string(key)] {
        SceneObject* object = ResolvePath(*root, *context, source, value, line);
        // `assign` returns whether the object had the wanted component.
        if (object && !assign(object)) {
            context->Report(Log::Level::Error,
                            fmt::format("# # # TEMPLATE ERROR: {}:{}: {}: '{}' lacks the part",
                                        source, line, name, value.text));
        } else if (!object) {
            // Clears the target; a path that names no object was already logged by ResolvePath.
            assign(nullptr);
        }
    });
    return true;
}

bool Fields::References(std::string_view key, std::function<void(std::size_t)> resize,
                        std::function<void(std::size_t, SceneObject*)> assign) {
    const TemplateField* f = Find(key);
    if (!f) return false;
    if (!f->value.isList) {
        Problem(key, "expected a [list] of @paths");
        return false;
    }
    // Sizing happens now, ahead of the fix-ups, because each one writes to its own index. The
    // target must not shrink before they run.
    resize(f->value.items.size());
    for (std::size_t i = 0; i < f->value.items.size(); ++i) {
        // `assign` is copied rather than moved, as every item's fix-up needs one. In a list of
        // three whose second item is "none", index 1 receives null and the others keep their
        // places.
        context_.fixups.push_back([item = f->value.items[i], line = f->line, assign, i,
                                   root = &root_, context = &context_, source = context_.source] {
            assign(i, ResolvePath(*root, *context, source, item, line));
        });
    }
    return true;
}

}  // namespace engine
