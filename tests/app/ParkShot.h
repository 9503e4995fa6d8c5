#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "Picture.h"
#include "XServer.h"
#include "support/TestWorld.h"

namespace zandrel::testing {

// A windowed run of a script on the test park, shot after `frames` frames
// of 1/60 s at `width` x `height`; its report beside it.
struct ParkShot {
    ParkShot(const XServer& x, const std::string& script, int frames, int width, int height) {
        png = dir.File("shot.png");
        const std::string command = x.Game(
            "--test-piece Prefabs/Test/Park --script " + std::string(ZANDREL_SOURCE_DIR) +
                "/tests/app/scripts/" + script + " --size " + std::to_string(width) + "x" +
                std::to_string(height) + " --frames " + std::to_string(frames) + " --screenshot " +
                png + " --report " + dir.File("r.json") + " --data-dir " + dir.path(),
            dir.File("err.txt"));
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        report = ReadReport(dir.File("r.json"));
        int channels = 0;
        image.pixels = stbi_load(png.c_str(), &image.width, &image.height, &channels, 4);
    }
    TempDir dir;
    std::string png;
    Image image;
    nlohmann::json report;
};

}  // namespace zandrel::testing
