#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentRegistry;

// One value of a template file: a word, a quoted text or a [list].
struct TemplateValue {
    std::string text;
    bool quoted = false;
    bool isList = false;
    std::vector<TemplateValue> items;
};

struct TemplateField {
    std::string key;
    TemplateValue value;
    int line = 0;
};

struct TemplateComponent {
    std::string type;
    std::vector<TemplateField> fields;
    // The component's "record <list> ..." lines in file order, each with its
    // list's name as `type` and its own fields (never records of its own).
    std::vector<TemplateComponent> records;
    int line = 0;
};

struct TemplateNode {
    std::string name;
    std::string templatePath;               // set for an instance of another template
    std::vector<TemplateField> properties;  // name, tag, layer, active, position, rotation, scale
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    int line = 0;
};

// A parsed template: an object tree with components and their field values.
//
// The text format, one statement per line, nesting by indentation (spaces):
//
//   # comment
//   object Park layer=9                 an object (its properties inline or below)
//     position=0,1,0                    an object property
//     component CTriggerBoost BoostAmount=80
//       MovingLeftTarget=@Targets/Left  a field; @path is an object of this template
//     object "Left Ramp" tag=ground     a child object
//     template Prefabs/Items/Coin name=Coin1 position=2,0,0   another template, nested
//     component CContainer DeleteIf=2
//       record StaticData ObjectName=Bench Path="Prefabs/Props/" Position=1,0,0
//         Rotation=0,90,0               a record: one entry of the component's list
//       record StaticData ObjectName=Lamp Path="Prefabs/Props/"   (fields inline or below)
//
// Values: numbers, true/false, words, "quoted texts", vectors as 1,2,3,
// colours as #RRGGBB or #RRGGBBAA, and lists as [a b "c d"]. A record takes
// key=value fields like a component and belongs to the list it names, in
// file order; its loader reads it (Fields::ForEachRecord). Generated levels
// list their placements this way.
class Template {
public:
    // Deeper than these, a text is malformed: the game's own nest a few levels.
    static constexpr int kMaxObjectDepth = 64;
    static constexpr int kMaxListDepth = 8;

    // Logs "<source>:<line>: <problem>" and returns none for a malformed text.
    static std::shared_ptr<Template> Parse(std::string_view text, const std::string& source,
                                           const ComponentRegistry& registry);

    const std::string& source() const { return source_; }
    const TemplateNode& root() const { return root_; }
    std::size_t objectCount() const { return objectCount_; }

private:
    std::string source_;
    TemplateNode root_;
    std::size_t objectCount_ = 0;
};

}  // namespace engine
