#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Template.h"

namespace engine {

class World;
class SceneObject;
class Transform;
struct InstantiateContext;
struct TemplateNode;

// Resources by path ("Prefabs/Endless/...", "Managers/Career"), searched in
// the asset folders, newest added first. Templates are cached until nothing
// else holds them and a collection releases them.
class Resources {
public:
    Resources(World& world, std::string assetsDir);

    void AddRoot(std::string dir);
    const std::vector<std::string>& roots() const { return roots_; }
    ComponentRegistry& registry() { return registry_; }
    const ComponentRegistry& registry() const { return registry_; }

    // A text resource: the path as given, or with a usual extension.
    // Logs "# # # CAN'T FIND: <path> !!!" when missing and `logMissing`.
    std::optional<std::string> LoadText(std::string_view path, bool logMissing = true) const;
    bool Exists(std::string_view path) const;
    // The file behind a resource path, if any.
    std::optional<std::string> ResolveFile(std::string_view path) const;
    // The same with the extensions of one kind of file (".wav", ".png"),
    // tried after the path as given.
    std::optional<std::string> ResolveFile(std::string_view path,
                                           std::initializer_list<const char*> extensions) const;

    std::shared_ptr<const Template> LoadTemplate(std::string_view path, bool logMissing = true);
    // Copies get the template's name plus " (Clone)". Logs
    // "# # # CAN'T INSTANTIATE: <path> !!!" and returns none on failure.
    SceneObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
    SceneObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // The scene's own objects: no " (Clone)".
    SceneObject* LoadScene(std::string_view path);

    // Resource paths of the templates under a folder (recursive, sorted).
    std::vector<std::string> ListTemplates(std::string_view folder) const;
    // Drops cached templates that nothing references; returns how many.
    std::size_t ReleaseUnused();
    std::size_t cachedTemplateCount() const { return templates_.size(); }

    // Rejects absolute paths and ".." so data can never reach outside the assets.
    static bool IsSafePath(std::string_view path);

private:
    SceneObject* InstantiateAs(const Template& tmpl, Transform* parent, bool asClone);
    SceneObject* Build(const TemplateNode& node, Transform* parent, InstantiateContext& ctx,
                       SceneObject* templateRoot);
    void ApplyProperties(const TemplateNode& node, SceneObject& object, InstantiateContext& ctx);
    bool CountWithinBudget(const TemplateNode& node, int depth, InstantiateContext& ctx,
                           std::size_t& count);

    World& world_;
    std::vector<std::string> roots_;
    ComponentRegistry registry_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
};

}  // namespace engine
