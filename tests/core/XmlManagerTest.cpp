/*
 * Exercises the path of a game document from resource text to parsed tree, in plain form and in
 * the stored form where the root's content is encrypted text. XmlFixture puts a folder of its own
 * in front of the resources, so a test writes a document with Put and reads it back through
 * GetXmlReader. The codec is also called directly, to make valid and damaged input. Failures are
 * judged by two things together: an empty reader and the log line that explains it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "core/CXmlCodec.h"
#include "core/CXmlManager.h"
#include "engine/Files.h"
#include "support/TestWorld.h"

namespace {

using zandrel::CXmlCodec;
using zandrel::CXmlManager;
using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;

// Raw format leaves out indentation and line breaks, so two trees compare by content and not by
// layout.
std::string Print(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// A snapshot of paths; comparing one from before with one from after shows files that were added
// or removed, but not changed contents.
std::set<std::string> FilesUnder(const std::string& dir) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        files.insert(entry.path());
    return files;
}

// Deep(2) gives <d><d></d></d>: well-formed XML whose only remarkable feature is its depth.
std::string Deep(int levels) {
    std::string out;
    for (int i = 0; i < levels; ++i)
        out += "<d>";
    for (int i = 0; i < levels; ++i)
        out += "</d>";
    return out;
}

// A world whose documents come from a folder of the test's own, searched first.
struct XmlFixture {
    XmlFixture() {
        // The subfolder must exist before Put writes into it.
        engine::files::CreateDirectories(assets.File("Managers"));
        w->resources().AddRoot(assets.path());
        xml = &w->CreateObject("Game").AddComponent<CXmlManager>();
    }
    // Overwrites an earlier document of the same name, which lets a test change a resource between
    // two reads.
    void Put(const std::string& name, const std::string& text) {
        engine::files::WriteAll(assets.File("Managers/" + name + ".xml"), text);
    }
    std::string Key() { return w->settings().GetString(CXmlManager::kKeySetting); }

    TestWorld w;
    TempDir assets;
    CXmlManager* xml = nullptr;
};

// Has whitespace, an escaped ampersand and a non-ASCII letter, the details most easily lost on the
// way through encryption. The root carries no attributes, as Store refuses those.
const char* kPlainCareer =
    "<career>\n  <settings numCities=\"2\"/>\n  <city displayName=\"A\"><spot "
    "levelName=\"s1\"/></city>\n"
    "  <city displayName=\"B &amp; C\">text é</city>\n</career>\n";

TEST(XmlManager, AStoredDocumentReadsAsThePlainChildrenUnderTheSameRoot) {
    XmlFixture f;
    std::string error;
    const auto stored = CXmlCodec::Store(kPlainCareer, f.Key(), error);
    ASSERT_TRUE(stored) << error;
    f.Put("Career", *stored);

    const auto reader = f.xml->GetXmlReader(CXmlManager::Career);
    pugi::xml_document plain;
    // The expected tree goes through the same parser, so whitespace and entities are treated alike
    // on both sides.
    plain.load_string(kPlainCareer);
    EXPECT_EQ(Print(reader->document_element()), Print(plain.document_element()));
    EXPECT_EQ(
        std::string(
            reader->child("career").child("city").next_sibling().attribute("displayName").value()),
        "B & C");
    EXPECT_FALSE(reader->document_element().first_attribute());
}

TEST(XmlManager, TheShippedDocumentsAreStoredAndReadBack) {
    TestWorld w;
    auto& xml = w->CreateObject("Game").AddComponent<CXmlManager>();
    const std::vector<std::pair<CXmlManager::eFile, std::string>> shipped = {
        {CXmlManager::Career, "career"},
        {CXmlManager::CAS, "cas"},
        {CXmlManager::Endless, "endless"}};
    engine::LogCapture logs;
    for (const auto& [file, root] : shipped) {
        // Looks at the raw resource first; the reader's output alone would not tell whether the
        // document had been encrypted.
        const auto raw = w->resources().LoadText(CXmlManager::kFolder + CXmlManager::getFile(file));
        ASSERT_TRUE(raw) << root;
        pugi::xml_document stored;
        stored.load_string(raw->c_str());
        EXPECT_TRUE(CXmlCodec::IsStoredForm(stored.document_element()))
            << root << " is shipped encrypted";

        const auto reader = xml.GetXmlReader(file);
        EXPECT_EQ(std::string(reader->document_element().name()), root);
        EXPECT_TRUE(reader->document_element().first_child()) << root;
        xml.DisposeTempDoc();
    }
    EXPECT_TRUE(xml.GetXmlReader(CXmlManager::Endless)->child("endless").child("goals"))
        << "a root with one element child is plain, not encrypted";
    EXPECT_TRUE(logs.Lines().empty());
}

TEST(XmlManager, APlainDocumentPassesUnchanged) {
    XmlFixture f;
    // The second text is the delicate one: its root has a single child, as a stored root does, but
    // the child is an element and not text. The third has no children at all.
    const std::vector<std::string> plains = {
        kPlainCareer, "<endless><goals><pool min=\"1\" max=\"5\"/></goals></endless>", "<cas/>"};
    for (const std::string& text : plains) {
        // All three go in under the CAS name although two have other roots, so the root's name
        // plays no part in reading.
        f.Put("CAS", text);
        pugi::xml_document expected;
        expected.load_string(text.c_str());
        EXPECT_EQ(Print(f.xml->GetXmlReader(CXmlManager::CAS)->document_element()),
                  Print(expected.document_element()));
    }
}

TEST(XmlManager, ResourceNames) {
    // Values past the last document and negative ones give an empty name, so an enum cast from a
    // stray number is tolerated.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Actions"}, {2, "Career"}, {3, "CAS"}, {4, "Endless"},
        {9, "Shop"},    {10, ""},      {99, ""},   {-1, ""}};
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(CXmlManager::getFile(static_cast<CXmlManager::eFile>(value)), name) << value;
    }
}

TEST(XmlManager, ReadingWritesNoFileAndTheReaderOutlivesDisposal) {
    XmlFixture f;
    std::string error;
    f.Put("Career", CXmlCodec::Store(kPlainCareer, f.Key(), error).value());
    // Taken after Put, so only what the reads themselves write could make a difference.
    const auto before = FilesUnder(f.w.dataDir());

    auto first = f.xml->GetXmlReader(CXmlManager::Career);
    EXPECT_TRUE(f.xml->HoldsTempDoc());
    EXPECT_EQ(FilesUnder(f.w.dataDir()), before);
    // A relative path, so this looks in the working directory, which the snapshot of the data
    // folder does not cover.
    EXPECT_FALSE(engine::files::Exists("tempDoc.xml"));

    // The new text shows up in the second reader, so a read goes back to the resource and does not
    // reuse the held document.
    f.Put("Career", "<career><a/><b/></career>");
    const auto second = f.xml->GetXmlReader(CXmlManager::Career);
    f.xml->DisposeTempDoc();
    EXPECT_FALSE(f.xml->HoldsTempDoc());
    // Disposing again with nothing held must do no harm.
    f.xml->DisposeTempDoc();
    EXPECT_TRUE(first->child("career").child("settings")) << "a reader taken earlier stays whole";
    EXPECT_TRUE(second->child("career").child("b"));
    EXPECT_EQ(FilesUnder(f.w.dataDir()), before);
}

TEST(XmlManager, DamagedDocumentsLogOneLineAndReadEmpty) {
    XmlFixture f;
    const std::string key = f.Key();
    // Also 32 characters long, so the failure comes from the wrong content of the key and not from
    // its length.
    const std::string otherKey = "another key of 32 characters...!";
    struct Case {
        std::string name, text, log;
    };
    // The wrong-key case expects only the start of the line, since garbage may fail either at
    // decryption or later at parsing. The depth limit of 64 is tested before and after decryption,
    // because encrypted text hides its nesting from the first parse. The last text is 5 << 20 =
    // 5,242,880 spaces, above the 4 MB limit.
    const std::vector<Case> cases = {
        {"corrupt Base64", "<career>@@not*base64==</career>",
         "# # # CAN'T DECRYPT: Managers/Career !!!"},
        {"truncated cipher",
         "<career>" + CXmlCodec::Encrypt("<a/><b/>", key)->substr(0, 20) + "</career>",
         "# # # CAN'T DECRYPT: Managers/Career !!!"},
        {"another key", "<career>" + *CXmlCodec::Encrypt("<a/><b/><c/>", otherKey) + "</career>",
         "# # # CAN'T "},
        {"decrypts to no XML", "<career>" + *CXmlCodec::Encrypt("<a><b></a>", key) + "</career>",
         "# # # CAN'T PARSE: Managers/Career once decrypted"},
        {"not XML", "career, cities, spots", "# # # CAN'T PARSE: Managers/Career"},
        {"empty", "", "# # # CAN'T PARSE: Managers/Career"},
        {"nests 20,000 levels deep", "<career>" + Deep(20000) + "</career>",
         "# # # CAN'T PARSE: Managers/Career (it nests deeper than 64 levels) !!!"},
        {"nests too deep once decrypted",
         "<career>" + *CXmlCodec::Encrypt("<a/>" + Deep(100), key) + "</career>",
         "# # # CAN'T PARSE: Managers/Career once decrypted (it nests deeper than 64 levels) !!!"},
        {"larger than a document may be", "<career>" + std::string(5 << 20, ' ') + "</career>",
         "(it is larger than 4 MB) !!!"},
    };
    for (const Case& c : cases) {
        f.Put("Career", c.text);
        // A fresh capture for each case keeps the count of exactly one line from adding up over
        // the loop.
        engine::LogCapture logs;
        const auto reader = f.xml->GetXmlReader(CXmlManager::Career);
        // The reader itself is dereferenced without a check: failure yields an empty document, not
        // a null pointer.
        EXPECT_FALSE(reader->document_element()) << c.name;
        EXPECT_FALSE(reader->first_child()) << c.name;
        EXPECT_EQ(logs.Lines().size(), 1u) << c.name;
        EXPECT_TRUE(logs.Contains(c.log))
            << c.name << ": " << (logs.Lines().empty() ? "" : logs.Lines()[0]);
    }
    engine::LogCapture logs;
    EXPECT_FALSE(f.xml->GetXmlReader(CXmlManager::Perks)->document_element());
    EXPECT_TRUE(logs.Contains("# # # CAN'T FIND: Managers/Perks !!!"));
}

TEST(XmlManager, EncryptAndDecryptUseTheKeyFromTheSettings) {
    XmlFixture f;
    ASSERT_EQ(f.Key().size(), 32u);
    const std::string text = "<goals><pool min=\"1\"/></goals> é";
    const auto cipher = f.xml->Encrypt(text);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(f.xml->Decrypt(*cipher).value(), text);
    // Equal output for equal text and key means that encryption is repeatable and the manager adds
    // nothing of its own to the codec's result.
    EXPECT_EQ(*cipher, *CXmlCodec::Encrypt(text, f.Key()));

    // The manager is already in use at this point, so the calls below show that a changed key
    // setting is picked up later too.
    f.w->settings().Set(CXmlManager::kKeySetting, "short");
    engine::LogCapture logs;
    EXPECT_FALSE(f.xml->Decrypt(*cipher));
    EXPECT_FALSE(f.xml->Encrypt(text));
    // Two calls fail but only one line is logged.
    EXPECT_EQ(logs.Count("DATA DOCUMENT KEY: the setting DataDocumentKey is not 32 characters"), 1);
    EXPECT_FALSE(logs.Contains("short")) << "the key is never logged";
}

TEST(XmlManager, TheConverterRefusesWhatTheStoredFormCannotHold) {
    const std::string key(32, 'k');
    std::string error;
    // Each refusal has its own cause: root attributes, a root holding text, broken XML, depth, and
    // a key of the wrong length.
    EXPECT_FALSE(CXmlCodec::Store("<career version=\"2\"><a/><b/></career>", key, error));
    EXPECT_NE(error.find("attributes"), std::string::npos);
    EXPECT_FALSE(CXmlCodec::Store("<career>already text</career>", key, error));
    EXPECT_FALSE(CXmlCodec::Store("<career><a></career>", key, error));
    EXPECT_FALSE(CXmlCodec::Store("<career>" + Deep(70) + "</career>", key, error));
    // An exact match after earlier failures shows that error is replaced on each failure and not
    // appended to.
    EXPECT_EQ(error, "it nests deeper than 64 levels");
    EXPECT_FALSE(CXmlCodec::Store("<career><a/><b/></career>", "short", error));
    EXPECT_TRUE(CXmlCodec::Store("<career><a/></career>", key, error));
}

}  // namespace
