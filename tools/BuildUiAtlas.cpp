// Renders the UI's SVG drawings into one sprite atlas per density:
//   buildUiAtlas UI_DIR ASSETS_DIR RSVG_CONVERT
// reads UI_DIR/Palette.txt, UI_DIR/Icons/*.svg and UI_DIR/Panels/*.svg and
// writes ASSETS_DIR/UI/Atlas.svg (the sheet), Atlas@1x.png, Atlas@2x.png
// and their indexes Atlas@1x.txt, Atlas@2x.txt.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "tools/uiatlas/AtlasBuilder.h"
#include "tools/uiatlas/UiPalette.h"

namespace fs = std::filesystem;
using zandrel::uiatlas::AtlasBuilder;
using zandrel::uiatlas::UiPalette;

namespace {

constexpr int kSheetWidth = 1024;  // units: one row holds fifteen icons
constexpr int kPadding = 4;        // units between sprites, so filtering never mixes two
constexpr int kDensities[] = {1, 2};
// The limit itself still passes: 262144 bytes are read, one more is refused.
constexpr std::uintmax_t kMaxDrawingBytes = 256 * 1024;

// The error_code overloads keep a missing file from throwing. When the size cannot be had,
// file_size returns the largest value, which is over the limit, so that is refused too. A refusal
// leaves `out` as it was.
bool ReadText(const fs::path& path, std::string& out) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > kMaxDrawingBytes) return false;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return static_cast<bool>(in) || in.eof();
}

bool WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// rsvg-convert run straight, without a shell between.
bool Render(const std::string& rsvg, const fs::path& sheet, const fs::path& png, int density) {
    const std::string zoom = std::to_string(density);
    // Built before the fork, so the child only has to pass pointers on.
    const std::string in = sheet.string(), out = png.string();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // execl does not search PATH, so RSVG_CONVERT has to be a path to the program. It returns
        // only on failure.
        execl(rsvg.c_str(), rsvg.c_str(), "--zoom", zoom.c_str(), "--format", "png", "--output",
              out.c_str(), in.c_str(), static_cast<char*>(nullptr));
        // _exit skips the exit handlers and buffered output copied from the parent. The parent
        // sees 127 as a failure.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The rendered sheet with its edges bled, written back; `rgba` keeps its pixels.
bool Finish(const fs::path& png, int expectedWidth, int expectedHeight,
            std::vector<unsigned char>& rgba) {
    int w = 0, h = 0, n = 0;
    // Asks for four channels whatever the file holds, which fixes the row length at w * 4 bytes.
    stbi_uc* pixels = stbi_load(png.string().c_str(), &w, &h, &n, 4);
    if (!pixels) return false;
    // Sprite positions come from the atlas, so a picture of another size would not match them. The
    // answer is acted on only after the pixels are freed.
    const bool sized = w == expectedWidth && h == expectedHeight;
    rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    if (!sized) return false;
    zandrel::uiatlas::BleedEdges(rgba, w, h, 4);
    return stbi_write_png(png.string().c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

}  // namespace

// Problems in the palette and the drawings are gathered and printed together, and if there are
// any, nothing is written. Exit code 2 means a wrong argument count, 1 another failure.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: buildUiAtlas UI_DIR ASSETS_DIR RSVG_CONVERT\n");
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path out = fs::path(argv[2]) / "UI";
    const std::string rsvg = argv[3];
    std::vector<std::string> problems;

    std::string paletteText;
    if (!ReadText(source / "Palette.txt", paletteText)) {
        std::fprintf(stderr, "buildUiAtlas: cannot read %s\n", (source / "Palette.txt").c_str());
        return 1;
    }
    const UiPalette palette = UiPalette::Parse(paletteText, problems);
    AtlasBuilder atlas(palette);
    // Shared by both folders: Icons/Map.svg and Panels/Map.svg would clash, and the panel, read
    // second, is the one reported.
    std::set<std::string> names;
    for (const char* folder : {"Icons", "Panels"}) {
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(source / folder, ec))
            if (e.path().extension() == ".svg") files.push_back(e.path());
        // Directory order is unspecified; sorting adds the same drawings in the same order on each
        // run.
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            const std::string name = f.stem().string();
            std::string text;
            if (!names.insert(name).second)
                problems.push_back(name + ": drawn twice (names are shared by Icons and Panels)");
            else if (!ReadText(f, text))
                problems.push_back(f.string() + ": not a readable file under 256 KiB");
            else
                atlas.Add(name, text, problems);
        }
    }
    for (const std::string& p : problems)
        std::fprintf(stderr, "buildUiAtlas: %s\n", p.c_str());
    if (!problems.empty()) return 1;

    atlas.Pack(kSheetWidth, kPadding);
    std::error_code ec;
    // The error is not looked at here: without the folder the write below fails and is reported.
    fs::create_directories(out, ec);
    const fs::path sheet = out / "Atlas.svg";
    if (!WriteText(sheet, atlas.Sheet())) {
        std::fprintf(stderr, "buildUiAtlas: cannot write %s\n", sheet.c_str());
        return 1;
    }
    // Both densities render the same sheet file, which is why it is written first. At density 2 a
    // sheet of 1024 x 600 units has to come out as 2048 x 1200 pixels.
    for (const int d : kDensities) {
        const std::string stem = "Atlas@" + std::to_string(d) + "x";
        const fs::path png = out / (stem + ".png");
        std::vector<unsigned char> rgba;
        // Finish reads the PNG that Render wrote, so it runs only after Render succeeded.
        if (!Render(rsvg, sheet, png, d) ||
            !Finish(png, atlas.width() * d, atlas.height() * d, rgba)) {
            std::fprintf(stderr, "buildUiAtlas: %s could not render %s\n", rsvg.c_str(),
                         png.c_str());
            return 1;
        }
        // Has to follow Finish, which fills rgba with the bled pixels that the index is given.
        if (!WriteText(out / (stem + ".txt"), atlas.Index(d, &rgba))) {
            std::fprintf(stderr, "buildUiAtlas: cannot write %s.txt\n", stem.c_str());
            return 1;
        }
    }
    std::printf("buildUiAtlas: %zu sprites on a %d x %d sheet\n", atlas.sprites().size(),
                atlas.width(), atlas.height());
    return 0;
}
