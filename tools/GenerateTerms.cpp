// generateTerms TABLE.tsv OUT.h: writes the ScriptLocalization header from
// the term table. Leaves OUT.h untouched when nothing changed, so the game
// does not rebuild for an edit to a translation.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/TermTable.h"

namespace {

bool ReadFile(const char* path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: generateTerms TABLE.tsv OUT.h\n", stderr);
        return 2;
    }
    std::string tsv;
    if (!ReadFile(argv[1], tsv)) {
        std::fprintf(stderr, "generateTerms: cannot read %s\n", argv[1]);
        return 1;
    }
    zandrel::tools::TermTable table;
    std::string error;
    if (!table.Parse(tsv, error)) {
        std::fprintf(stderr, "generateTerms: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::string header = table.GenerateHeader("Localization/Terms.tsv");
    std::string previous;
    if (ReadFile(argv[2], previous) && previous == header) return 0;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << header;
    if (!out.flush()) {
        std::fprintf(stderr, "generateTerms: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
