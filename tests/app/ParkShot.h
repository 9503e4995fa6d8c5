#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "Picture.h"
#include "XServer.h"
#include "support/TestWorld.h"

namespace zandrel::testing {

// A windowed run of a script on the test park, shot after `frames` frames
// of 1/60 s at `width` x `height`; its report beside it. Each frame of
// `shotsAt` is shot on the way, with the report as it stood then (`At`): one
// run gives the moments that separate runs of the same script would.
struct ParkShot {
    ParkShot(const XServer& x, const std::string& script, int frames, int width, int height,
             const std::vector<int>& shotsAt = {}) {
        png = dir.File("shot.png");
        std::string shots;
        for (const int frame : shotsAt)
            shots += " --shot-at " + std::to_string(frame);
        const std::string command = x.Game(
            "--test-piece Prefabs/Test/Park --script " + std::string(ZANDREL_SOURCE_DIR) +
                "/tests/app/scripts/" + script + " --size " + std::to_string(width) + "x" +
                std::to_string(height) + " --frames " + std::to_string(frames) + " --screenshot " +
                png + " --report " + dir.File("r.json") + " --data-dir " + dir.path() + shots,
            dir.File("err.txt"));
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        report = ReadReport(dir.File("r.json"));
        int channels = 0;
        image.pixels = stbi_load(png.c_str(), &image.width, &image.height, &channels, 4);
        for (const int frame : shotsAt) {
            const std::string n = std::to_string(frame);
            moments.try_emplace(frame, dir.File("shot-" + n + ".png"),
                                dir.File("r-" + n + ".json"));
        }
    }
    struct Moment {
        Moment(const std::string& png, const std::string& reportFile)
            : image(png), report(ReadReport(reportFile)) {}
        Image image;
        nlohmann::json report;
    };
    // The picture and the report of a frame of `shotsAt`.
    const Moment& At(int frame) const { return moments.at(frame); }

    TempDir dir;
    std::string png;
    Image image;
    nlohmann::json report;
    std::map<int, Moment> moments;
};

}  // namespace zandrel::testing
