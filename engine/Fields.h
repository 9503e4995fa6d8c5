#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace engine {

class Resources;

// What one instantiation shares: where references resolve, the fix-ups that
// run once the whole object tree exists, and what it has already reported.
struct InstantiateContext {
    Resources& resources;
    std::string source;
    std::vector<std::function<void()>> fixups;
    std::vector<Component*> created;
    int depth = 0;
    std::set<std::string, std::less<>> reported;
    std::set<std::string, std::less<>> unloadable;  // template paths that failed already

    explicit InstantiateContext(Resources& r, std::string s) : resources(r), source(std::move(s)) {}
    // Logs `text` once per instantiation: every copy of a nested template
    // would repeat the same line.
    void Report(Log::Level level, std::string text);
    // A template by path; one that failed is tried (and reported) once.
    std::shared_ptr<const Template> LoadTemplate(std::string_view path);
};

// The field values of one component in a template, read by its loader.
// Each getter leaves the target untouched when the field is absent, and logs
// the file and line when a value does not fit.
class Fields {
public:
    Fields(const TemplateComponent& component, InstantiateContext& context,
           SceneObject& templateRoot);
    ~Fields();  // logs fields that no loader read

    bool Has(std::string_view key) const;

    bool Get(std::string_view key, float& out);
    bool Get(std::string_view key, double& out);
    bool Get(std::string_view key, int& out);
    bool Get(std::string_view key, bool& out);
    bool Get(std::string_view key, std::string& out);
    bool Get(std::string_view key, Vector2& out);
    bool Get(std::string_view key, Vector3& out);
    // A colour: #RRGGBB, #RRGGBBAA or r,g,b[,a] in 0..1.
    bool Get(std::string_view key, Vector4& out);
    // Euler angles in degrees.
    bool Get(std::string_view key, Quaternion& out);
    bool Get(std::string_view key, std::vector<float>& out);
    bool Get(std::string_view key, std::vector<int>& out);
    bool Get(std::string_view key, std::vector<std::string>& out);
    bool Get(std::string_view key, std::vector<Vector3>& out);

    template <class E>
    requires std::is_enum_v<E>
    bool Get(std::string_view key, E& out) {
        // Without a fixed underlying type a number outside the members would be
        // undefined behaviour; with one, every stored number is a value to check.
        static_assert(
            requires { E{0}; }, "give the enum a fixed underlying type: enum eX : int");
        int v = 0;
        if (!Get(key, v)) return false;
        out = static_cast<E>(v);
        return true;
    }

    // An object of this template ("@path", "@" for the top), its transform or
    // one of its components; resolved once the whole tree is built.
    template <class T>
    bool Get(std::string_view key, Ref<T>& out) {
        return Reference(key, [&out](SceneObject* o) { Assign(out, o); });
    }
    template <class T>
    bool Get(std::string_view key, std::vector<Ref<T>>& out) {
        return References(
            key, [&out](std::size_t n) { out.assign(n, Ref<T>()); },
            [&out](std::size_t i, SceneObject* o) { Assign(out[i], o); });
    }
    // A part the component cannot do without (a page's label, button or
    // panel): a field that is absent, names no object, or names one without
    // the component is a template error, which the page load test fails on.
    template <class T>
    bool Require(std::string_view key, Ref<T>& out) {
        return Required(key, [&out](SceneObject* o) {
            Assign(out, o);
            return static_cast<bool>(out);
        });
    }
    // Another template by resource path.
    bool Get(std::string_view key, std::shared_ptr<const Template>& out);
    bool Get(std::string_view key, std::vector<std::shared_ptr<const Template>>& out);

    // The records of one list under the component ("record StaticData ..."),
    // in file order: `read` reads each through its own fields. Returns how
    // many there were; a list no loader asks for is logged.
    std::size_t ForEachRecord(std::string_view list, const std::function<void(Fields&)>& read);

    // Logs "<source>:<line>: <message>" for the field.
    void Problem(std::string_view key, std::string_view message) const;
    const std::string& source() const { return context_.source; }

private:
    template <class T>
    static void Assign(Ref<T>& out, SceneObject* o) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            out = o;
        } else if constexpr (std::is_same_v<T, Transform>) {
            out = o ? &o->transform() : nullptr;
        } else {
            out = o ? o->GetComponent<T>() : nullptr;
        }
    }

    const TemplateField* Find(std::string_view key);
    bool Reference(std::string_view key, std::function<void(SceneObject*)> assign);
    bool Required(std::string_view key, std::function<bool(SceneObject*)> assign);
    bool References(std::string_view key, std::function<void(std::size_t)> resize,
                    std::function<void(std::size_t, SceneObject*)> assign);
    static SceneObject* ResolvePath(SceneObject& root, InstantiateContext& context,
                                    const std::string& source, const TemplateValue& value,
                                    int line);

    const TemplateComponent& component_;
    InstantiateContext& context_;
    SceneObject& root_;
    std::vector<bool> used_;
    std::vector<bool> recordsRead_;
};

// Value parsing shared with object properties, meshes, animations and scripts.
namespace fieldparse {
// A finite number; false (and `out` untouched) for anything else, nan and inf included.
bool Float(std::string_view text, float& out);
bool Int(std::string_view text, int& out);
bool Bool(std::string_view text, bool& out);
bool Vec(std::string_view text, float* out, int count);
bool Color(std::string_view text, Vector4& out);
}  // namespace fieldparse

}  // namespace engine
