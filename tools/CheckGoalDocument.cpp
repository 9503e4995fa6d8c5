// checkGoalDocument PLAIN.xml: fails (exit 1, one line per fault) when the
// endless goals document holds anything the game would have to skip or read
// as a goal nothing completes: an unknown type or trick_type, a goal without
// a type, a pool without its range, a number that does not parse.
#include <cstdio>
#include <string>

#include <pugixml.hpp>

#include "core/CXmlCodec.h"
#include "engine/Files.h"
#include "progression/goals/CGoalDocument.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: checkGoalDocument PLAIN.xml\n", stderr);
        return 2;
    }
    const std::string path = argv[1];
    const auto text = engine::files::ReadAll(path);
    if (!text) {
        std::fprintf(stderr, "checkGoalDocument: cannot read %s\n", path.c_str());
        return 1;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
    if (!parsed || !zandrel::CXmlCodec::WithinDepth(doc)) {
        std::fprintf(stderr, "checkGoalDocument: %s does not parse\n", path.c_str());
        return 1;
    }
    zandrel::CGoalDocument::Faults faults;
    const auto pools = zandrel::CGoalDocument::ReadEndlessPools(doc, faults);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "checkGoalDocument: %s: %s\n", path.c_str(), fault.c_str());
    return faults.empty() ? 0 : 1;
}
