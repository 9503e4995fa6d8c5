/*
 * Finds resource files in a list of root folders and turns templates into live scene objects.
 * LoadTemplate parses a file once and caches it; InstantiateAs then counts the objects a copy
 * needs, builds the tree, runs the collected fixups and finally wakes the components. That order
 * matters, because fixups need the finished tree and Awake needs the finished fields. One
 * InstantiateContext carries the source name, nesting depth, fixups and created components through
 * the whole copy, nested templates included.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/Fields.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr const char* kTemplateExtension = ".tpl";
// Both CountWithinBudget and Build stop at this depth; they have to agree, or the count would not
// match what gets built.
constexpr int kMaxNesting = 16;
// Objects one copy may make. The nesting limit bounds depth, not work: a
// template that holds itself four times would make 4^16 objects.
constexpr std::size_t kObjectBudget = 100000;
}  // namespace

Resources::Resources(World& world, std::string assetsDir) : world_(world) {
    roots_.push_back(std::move(assetsDir));
}

void Resources::AddRoot(std::string dir) {
    // Searches run from the front, so the newest root overrides the older ones. The template cache
    // is not touched: a template loaded earlier stays in use until it is released.
    roots_.insert(roots_.begin(), std::move(dir));
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    // The path is checked part by part, so "a/../b" is refused while "a..b" passes. With a
    // trailing slash, start ends up equal to size(), which substr still accepts and returns as an
    // empty part.
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // A NUL would cut the name short once it reaches system calls that take C strings, so the file
    // opened would differ from the path checked.
    return path.find('\0') == std::string_view::npos;
}

// Text resources are named without their extension, as the game asks for them.
std::optional<std::string> Resources::ResolveFile(std::string_view path) const {
    return ResolveFile(path, {".txt", ".xml", ".json", ".tsv", ".bytes"});
}

std::optional<std::string> Resources::ResolveFile(
    std::string_view path, std::initializer_list<const char*> extensions) const {
    if (!IsSafePath(path)) return std::nullopt;
    // Roots form the outer loop, so a match with an added extension in a newer root wins over an
    // exact name in an older one. Within a root the extensions are tried in the order given.
    for (const std::string& root : roots_) {
        const std::string base = files::Join(root, path);
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        if (fs::is_regular_file(base, ec)) return base;
        for (const char* ext : extensions) {
            std::string file = base + ext;
            if (fs::is_regular_file(file, ec)) return file;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) const {
    return ResolveFile(path).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path, bool logMissing) const {
    const auto file = ResolveFile(path);
    if (!file) {
        // The flag covers just the search; a file that is found but cannot be read is not reported
        // here.
        if (logMissing) Log::Errorf("# # # CAN'T FIND: {} !!!", path);
        return std::nullopt;
    }
    return files::ReadAll(*file, files::FileKind::Document);
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path, bool logMissing) {
    // Only successful parses are cached, so a path that failed is searched and read again on the
    // next call.
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    std::optional<std::string> file;
    if (IsSafePath(path)) {
        for (const std::string& root : roots_) {
            std::string candidate = files::Join(root, path) + kTemplateExtension;
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) {
                file = candidate;
                break;
            }
        }
    }
    if (!file) {
        if (logMissing) Log::Errorf("# # # CAN'T FIND: {} !!!", path);
        return nullptr;
    }
    const auto text = files::ReadAll(*file, files::FileKind::Template);
    if (!text) return nullptr;
    // The source name given to the parser is the resource path plus extension, without the root
    // folder; it is what later error messages show.
    auto parsed = Template::Parse(*text, std::string(path) + kTemplateExtension, registry_);
    if (!parsed) return nullptr;
    templates_.emplace(std::string(path), parsed);
    return parsed;
}

SceneObject* Resources::Instantiate(const Template& tmpl, Transform* parent) {
    return InstantiateAs(tmpl, parent, true);
}

SceneObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    const auto tmpl = LoadTemplate(path);
    SceneObject* object = tmpl ? Instantiate(*tmpl, parent) : nullptr;
    // A missing template logs two lines, one from LoadTemplate and this one; a copy over the
    // budget ends here as well.
    if (!object) Log::Errorf("# # # CAN'T INSTANTIATE: {} !!!", path);
    return object;
}

SceneObject* Resources::LoadScene(std::string_view path) {
    const auto tmpl = LoadTemplate(path);
    SceneObject* object = tmpl ? InstantiateAs(*tmpl, nullptr, false) : nullptr;
    if (!object) Log::Errorf("# # # CAN'T INSTANTIATE: {} !!!", path);
    return object;
}

// Counts the objects a copy of `node` makes, nested templates included; false
// once past the budget, before anything is made.
bool Resources::CountWithinBudget(const TemplateNode& node, int depth, InstantiateContext& ctx,
                                  std::size_t& count) {
    // The count is shared by the whole recursion, and exactly kObjectBudget still passes.
    if (++count > kObjectBudget) return false;
    if (!node.templatePath.empty()) {
        if (depth >= kMaxNesting) return true;  // Build says so
        const auto nested = ctx.LoadTemplate(node.templatePath);
        // Depth grows per nested template, not per child level. A nested template that cannot be
        // loaded adds nothing more, just as Build makes nothing for it.
        return !nested || CountWithinBudget(nested->root(), depth + 1, ctx, count);
    }
    for (const TemplateNode& child : node.children) {
        if (!CountWithinBudget(child, depth, ctx, count)) return false;
    }
    return true;
}

SceneObject* Resources::InstantiateAs(const Template& tmpl, Transform* parent, bool asClone) {
    InstantiateContext ctx(*this, tmpl.source());
    std::size_t count = 0;
    if (!CountWithinBudget(tmpl.root(), 0, ctx, count)) {
        Log::Errorf("# # # TEMPLATE ERROR: {}: a copy would make more than {} objects; none made",
                    tmpl.source(), kObjectBudget);
        return nullptr;
    }
    // Build returns none just when the root node names a nested template that is missing or too
    // deep. That happens before an object is created, so there is nothing to undo.
    SceneObject* root = Build(tmpl.root(), parent, ctx, nullptr);
    if (!root) return nullptr;
    // Renamed after the properties were applied, so a "name" property is kept: "Crate" becomes
    // "Crate (Clone)".
    if (asClone) root->SetName(root->name() + " (Clone)");
    for (auto& fixup : ctx.fixups)
        fixup();
    // Awake and OnEnable only now, with every field and reference in place.
    for (Component* c : ctx.created)
        world_.AwakeAndEnable(*c);
    return root;
}

void Resources::ApplyProperties(const TemplateNode& node, SceneObject& object,
                                InstantiateContext& ctx) {
    auto problem = [&](const TemplateField& f, const char* expected) {
        ctx.Report(Log::Level::Error,
                   fmt::format("# # # TEMPLATE ERROR: {}:{}: {} expects {}, got '{}'", ctx.source,
                               f.line, f.key, expected, f.value.text));
    };
    Transform& t = object.transform();
    for (const TemplateField& f : node.properties) {
        const std::string& v = f.value.text;
        if (f.key == "name") {
            object.SetName(v);
        } else if (f.key == "tag") {
            object.SetTag(v);
        } else if (f.key == "layer") {
            int layer = 0;
            // A bad value is reported and skipped; the object keeps its current layer and the
            // remaining properties still apply.
            if (fieldparse::Int(v, layer) && layer >= 0 && layer < 32) {
                object.SetLayer(layer);
            } else {
                problem(f, "0 to 31");
            }
        } else if (f.key == "active") {
            bool active = true;
            if (fieldparse::Bool(v, active)) {
                object.SetActive(active);
            } else {
                problem(f, "true or false");
            }
        } else {
            // Every remaining key is read as three numbers, so the check on the value comes before
            // the key is compared.
            Vector3 vec{};
            if (!fieldparse::Vec(v, &vec.x, 3)) {
                problem(f, "x,y,z");
                continue;
            }
            if (f.key == "position") t.SetLocalPosition(vec);
            if (f.key == "rotation") t.SetLocalRotation(math::Euler(vec));
            if (f.key == "scale") t.SetLocalScale(vec);
        }
    }
}

SceneObject* Resources::Build(const TemplateNode& node, Transform* parent, InstantiateContext& ctx,
                              SceneObject* templateRoot) {
    if (!node.templatePath.empty()) {
        if (ctx.depth >= kMaxNesting) {
            ctx.Report(Log::Level::Error,
                       fmt::format("# # # TEMPLATE ERROR: {}:{}: templates nest too deep",
                                   ctx.source, node.line));
            return nullptr;
        }
        const auto nested = ctx.LoadTemplate(node.templatePath);
        if (!nested) return nullptr;
        // Copied because ctx.source is overwritten for the nested build. It is restored before
        // ApplyProperties below, so errors in the outer node's properties name the outer file.
        const std::string outerSource = ctx.source;
        ctx.source = nested->source();
        ++ctx.depth;
        // Passing no template root makes the nested root the reference root for its own
        // components, separate from the outer template.
        SceneObject* object = Build(nested->root(), parent, ctx, nullptr);
        --ctx.depth;
        ctx.source = outerSource;
        if (!object) return nullptr;
        // Applied last so that the outer node overrides the nested root: a nested position of
        // 1,0,0 and an outer one of 5,0,0 end at 5,0,0.
        ApplyProperties(node, *object, ctx);
        return object;
    }

    SceneObject& object = world_.CreateObject(node.name, parent);
    SceneObject& root = templateRoot ? *templateRoot : object;
    ApplyProperties(node, object, ctx);
    for (const TemplateComponent& tc : node.components) {
        const ComponentRegistry::Entry* entry = registry_.Find(tc.type);
        if (!entry) continue;  // reported when the template was read
        Component& component = object.AttachComponentDeferred(entry->create());
        // A node's components are recorded before those of its children, so InstantiateAs wakes
        // parents first.
        ctx.created.push_back(&component);
        if (!entry->load && !tc.fields.empty()) {
            ctx.Report(Log::Level::Warning,
                       fmt::format("# # # TEMPLATE ERROR: {}:{}: {} takes no fields", ctx.source,
                                   tc.line, tc.type));
        }
        if (entry->load) {
            Fields fields(tc, ctx, root);
            // A loader that throws costs only the rest of its own fields: the component stays
            // attached, is still in ctx.created and will be woken with what was set so far.
            try {
                entry->load(component, fields);
            } catch (const std::exception& e) {
                ctx.Report(Log::Level::Error,
                           fmt::format("# # # TEMPLATE ERROR: {}:{}: {} failed to load: {}",
                                       ctx.source, tc.line, tc.type, e.what()));
            }
        }
    }
    for (const TemplateNode& child : node.children) {
        // The result is ignored on purpose of the loop: a child that cannot be built is left out
        // and its siblings are still made.
        Build(child, &object.transform(), ctx, &root);
    }
    return &object;
}

std::vector<std::string> Resources::ListTemplates(std::string_view folder) const {
    std::vector<std::string> out;
    // An empty folder means the whole root, but IsSafePath refuses empty paths, so it is tested
    // separately.
    if (!folder.empty() && !IsSafePath(folder)) return out;
    for (const std::string& root : roots_) {
        const fs::path base = fs::path(root);
        const fs::path dir = base / std::string(folder);
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (!it->is_regular_file() || it->path().extension() != kTemplateExtension) continue;
            // Taken relative to the root, not the folder, so that the result can be passed to
            // LoadTemplate: Prefabs/Box.tpl under a root is listed as "Prefabs/Box".
            fs::path rel = fs::relative(it->path(), base, ec);
            rel.replace_extension();
            out.push_back(rel.generic_string());
        }
    }
    // The same path may exist in several roots. unique removes only neighbouring duplicates, so
    // the sort has to come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::size_t Resources::ReleaseUnused() {
    std::size_t released = 0;
    for (auto it = templates_.begin(); it != templates_.end();) {
        // A count of 1 means the cache holds the last reference. Templates still held by a caller,
        // or by a copy in progress, stay cached.
        if (it->second.use_count() == 1) {
            it = templates_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

}  // namespace engine
