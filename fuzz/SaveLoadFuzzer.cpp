// The whole load path of the save record, from any text: Base64, decryption,
// JSON, PostLoad and its repairs, then a save of whatever came out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/CSaveFile.h"
#include "engine/Log.h"

namespace {

const zandrel::CSaveFile& File() {
    static const zandrel::CSaveFile file("", "0123456789abcdefghijklmnopqrstuv");
    return file;
}

void SaveAgain(zandrel::CSave& save) {
    save.PreSave();
    (void)File().Encode(save);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::DateTime now(2026, 3, 14, 20, 0, 0, 0, engine::DateTime::Kind::Local);

    // As a save file's text.
    if (auto save = File().Decode(text, now, nullptr)) SaveAgain(*save);
    // As the JSON inside one, so the reader and the repairs see every input.
    if (const auto stored = File().Encrypt(text)) {
        if (auto save = File().Decode(*stored, now, nullptr)) SaveAgain(*save);
    }
    return 0;
}
