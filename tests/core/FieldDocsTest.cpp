// The component fields templates may set are the readers' tables: the page
// docs/fields.md is written from them, and a reader by hand is an exception
// named here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "core/GameComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/Files.h"

namespace {

constexpr const char* kDocPath = ZANDREL_SOURCE_DIR "/docs/fields.md";

engine::ComponentRegistry EveryComponent() {
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    zandrel::RegisterGameComponents(registry);
    return registry;
}

std::string FieldsPage(const engine::ComponentRegistry& registry) {
    std::string page =
        "# Component fields\n\n"
        "The fields each component reads from its template, in the order it reads\n"
        "them, from the readers' tables (`engine/FieldTable.h`). A field left out\n"
        "keeps the member's default, written beside the member in its header; a\n"
        "value that does not fit is logged with its file and line and keeps it too.\n"
        "Kinds: none, the member's own type; `required`, a part the page cannot do\n"
        "without; `word` and `name or number`, one of the member's names; `records`,\n"
        "a list of records below the component; `read`, a value the component takes\n"
        "through its own setter or resource loader.\n\n"
        "This page is written by `FieldDocs.ThePageIsTheReadersTables` (tests_core):\n"
        "run it with ZANDREL_WRITE_FIELD_DOCS=1 to rewrite it after a table changes.\n\n";
    for (const auto& [name, entry] : registry.entries()) {
        if (entry.fields.empty()) continue;
        std::string line = "- `" + name + "`:";
        const char* separator = " ";
        for (const engine::FieldInfo& field : entry.fields) {
            if (field.name.empty()) continue;  // a row that reads no stored field
            line += separator + ("`" + std::string(field.name) + "`");
            if (field.kind != "value") line += " (" + std::string(field.kind) + ")";
            separator = ", ";
        }
        page += line + "\n";
    }
    return page;
}

TEST(FieldDocs, ThePageIsTheReadersTables) {
    const std::string expected = FieldsPage(EveryComponent());
    if (std::getenv("ZANDREL_WRITE_FIELD_DOCS")) {
        ASSERT_TRUE(engine::files::WriteAll(kDocPath, expected));
    }
    const std::optional<std::string> written = engine::files::ReadAll(kDocPath);
    ASSERT_TRUE(written) << kDocPath;
    EXPECT_EQ(*written, expected)
        << "docs/fields.md is not what the tables say: rerun with ZANDREL_WRITE_FIELD_DOCS=1";
}

// Readers by hand that remain, each reading fields a table row cannot say yet.
// The list may only shrink.
TEST(FieldDocs, EveryReaderIsATableButTheNamedOnes) {
    const std::set<std::string> byHand = {
        "UiOverlay",  // reads nothing
    };
    const engine::ComponentRegistry registry = EveryComponent();
    std::set<std::string> found;
    for (const auto& [name, entry] : registry.entries()) {
        if (entry.load && entry.fields.empty()) found.insert(name);
    }
    EXPECT_EQ(found, byHand);
}

}  // namespace
