#pragma once

#include <string>

namespace zandrel {

// One wardrobe item as the document lists it. The least form: what the
// pedestrians' dressing reads.
class CCasItem {
public:
    std::string id;
    std::string displayName;
    int part = 0;   // CCasManager::eCasParts
    int Index = 0;  // its place in the part's item list
    std::string model;
    std::string texture;
    bool IsNone = true;  // no model: the part shows nothing
};

}  // namespace zandrel
