#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

// A template being written: objects with their properties, components with
// fields and records, children and nested templates, printed in the
// template text format (engine/Template.h). Values are kept as the text
// they are written with.
namespace zandrel::content {

// Numbers as the templates take them: at most three decimals, no trailing zeros.
std::string Num(float v);
std::string Vec(const engine::Vector3& v);
std::string Vec(float x, float y, float z);
std::string Quoted(std::string_view text);
// A particle range around v: "0.8v,1.2v".
std::string Spread(float v);

struct TComponent {
    std::string type;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<TComponent> records;  // type is the record list's name

    TComponent& Set(std::string key, std::string value);
    TComponent& Set(std::string key, float value) { return Set(std::move(key), Num(value)); }
    TComponent& Set(std::string key, int value) {
        return Set(std::move(key), std::to_string(value));
    }
    TComponent& Record(std::string list);
};

struct TObject {
    std::string name;
    std::string templatePath;  // set: an instance of that template
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<TComponent> components;
    std::vector<TObject> children;

    TObject& Set(std::string key, std::string value);
    TObject& At(const engine::Vector3& position);
    TObject& At(float x, float y, float z) { return At({x, y, z}); }
    // Euler degrees.
    TObject& Turned(const engine::Vector3& degrees);
    TObject& Scaled(const engine::Vector3& scale);
    TObject& Tag(std::string tag) { return Set("tag", std::move(tag)); }
    TObject& Layer(int layer) { return Set("layer", std::to_string(layer)); }

    TComponent& Add(std::string type);
    TObject& Child(std::string name);
    TObject& Instance(std::string name, std::string path);
    // The child of that name (made when missing).
    TObject& Group(const std::string& name);
    std::size_t ObjectCount() const;
};

// The template's text, `header` as comment lines first.
std::string Write(const TObject& root, std::string_view header);

}  // namespace zandrel::content
