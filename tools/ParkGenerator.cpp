// Park description in, template text out.
//
// Each line names a piece kind, an object name and the piece's numbers (see
// assets/Prefabs/Test/Park.park). The unit primitives rise along +z, so a
// piece that rises along x is turned 90 degrees about y; its scale is then
// (depth, height, length).
#include "tools/ParkGenerator.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace zandrel::tools {

namespace {

constexpr float kDepth = 8.0f;  // every solid and volume spans the lanes z -4..4

struct Out {
    std::string text;

    static std::string N(float v) {
        if (std::fabs(v) < 1e-6f) v = 0;
        return fmt::format("{:g}", v);
    }
    static std::string V(float x, float y, float z) { return N(x) + "," + N(y) + "," + N(z); }

    // A visible, collidable surface on layer 9.
    void Solid(const std::string& name, const std::string& tag, const std::string& mesh,
               const std::string& colliderMesh, float x, float y, float yaw, float sx, float sy,
               float sz, const std::string& color) {
        text += fmt::format("  object {} tag={} layer=9 position={}", name, tag, V(x, y, 0));
        if (yaw != 0) text += " rotation=" + V(0, yaw, 0);
        text += " scale=" + V(sx, sy, sz) + "\n";
        text += fmt::format("    component MeshCollider mesh={}\n", colliderMesh);
        text += fmt::format("    component MeshRenderer mesh={} color={}\n", mesh, color);
    }
    // An invisible trigger box on layer 0.
    void Volume(const std::string& name, const std::string& tag, float x, float y, float w, float h,
                const std::string& indent = "  ") {
        text += fmt::format("{}object {} tag={} position={}\n", indent, name, tag, V(x, y, 0));
        text += fmt::format("{}  component BoxCollider isTrigger=true size={}\n", indent,
                            V(w, h, kDepth));
    }
};

using Args = std::vector<float>;
struct Kind {
    std::size_t numbers;
    int textArgs;  // words before the numbers (a volume's tag)
    std::function<void(Out&, const std::string& name, const std::vector<std::string>& words,
                       const Args& a)>
        build;
};

float Mid(float a, float b) {
    return (a + b) * 0.5f;
}

void Slope(Out& o, const std::string& name, const Args& a) {
    const float base = std::min(a[1], a[3]), h = std::fabs(a[3] - a[1]), len = a[2] - a[0];
    o.Solid(name, "ground", "wedge", "wedge", Mid(a[0], a[2]), base + h / 2,
            a[3] > a[1] ? 90.0f : -90.0f, kDepth, h, len, "#8c8c8c");
}

const std::map<std::string, Kind>& Kinds() {
    static const std::map<std::string, Kind> kinds = {
        {"ground",
         {3, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              o.Solid(n, "ground", "box", "box", Mid(a[0], a[1]), a[2] - 0.5f, 0, a[1] - a[0], 1,
                      kDepth, "#8c8c8c");
          }}},
        {"slope",
         {4, 0, [](Out& o, const std::string& n, const auto&, const Args& a) { Slope(o, n, a); }}},
        {"bank",
         {4, 0, [](Out& o, const std::string& n, const auto&, const Args& a) { Slope(o, n, a); }}},
        {"kicker",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              o.Solid(n, "ground", "wedge", "wedge", a[0] + a[2] / 2, a[1] + a[3] / 2, 90, 2, a[3],
                      a[2], "#a0a0a0");
          }}},
        {"manualpad",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              o.Solid(n, "ground", "box", "box", Mid(a[0], a[1]), a[2] + a[3] / 2, 0, a[1] - a[0],
                      a[3], 3, "#a0a0a0");
          }}},
        {"wall",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              o.Solid(n, "wall", "box", "box", a[0] + a[2] / 2, a[1] + a[3] / 2, 0, a[2], a[3],
                      kDepth, "#b5651d");
          }}},
        {"rail",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              const float len = a[1] - a[0];
              o.text +=
                  fmt::format("  object {} tag=grindCollision layer=9 position={} scale={}\n", n,
                              Out::V(Mid(a[0], a[1]), a[2], a[3]), Out::V(len, 0.1f, 0.1f));
              o.text += "    component MeshCollider mesh=cylinder\n";
              o.text += "    component MeshRenderer mesh=cylinder color=#d0d0d0\n";
              // Two touching triggers of one rail group, pulling the skater to the rail's lane.
              const std::string grind =
                  fmt::format("    component CTriggerGrind zOffset={} Group={}\n", Out::N(a[3]), n);
              o.Volume(n + "GrindA", "grindTrigger", a[0] + len / 4, a[2], len / 2, 0.8f);
              o.text += grind;
              o.Volume(n + "GrindB", "grindTrigger", a[0] + 3 * len / 4, a[2], len / 2, 0.8f);
              o.text += grind;
          }}},
        {"stairs",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              const float base = std::min(a[1], a[3]), h = std::fabs(a[3] - a[1]),
                          len = a[2] - a[0];
              // Drawn as steps, ridden (and bailed on) as a smooth slope.
              o.Solid(n, "ground", "stairs", "wedge", Mid(a[0], a[2]), base + h / 2,
                      a[3] > a[1] ? 90.0f : -90.0f, kDepth, h, len, "#999999");
              o.Volume(n + "Bail", "bail", Mid(a[0], a[2]), base + h / 2, len * 0.8f, h);
              o.Volume(n + "Top", "stairs", a[0] - 0.5f, a[1] + 1.5f, 1, 3);
          }}},
        {"gap",
         {3, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              o.Volume(n + "Start", "gap", a[0], a[2] + 1.5f, 0.5f, 3);
              o.Volume(n + "End", "gap", a[1], a[2] + 1.5f, 0.5f, 3);
          }}},
        {"ceiling",
         {3, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              o.Solid(n, "ceiling", "box", "box", Mid(a[0], a[1]), a[2] + 0.25f, 0, a[1] - a[0],
                      0.5f, kDepth, "#6b4f9e");
          }}},
        {"layerplate",
         {3, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              o.Solid(n, "layer", "box", "box", Mid(a[0], a[1]), a[2], 0, a[1] - a[0], 0.1f, kDepth,
                      "#44aa88");
          }}},
        {"volume",
         {4, 1,
          [](Out& o, const std::string& n, const auto& w, const Args& a) {
              o.Volume(n, w[0], a[0], a[1], a[2], a[3]);
          }}},
        {"checkpoint",
         {2, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              o.text += fmt::format("  object {} position={}\n", n, Out::V(a[0], a[1], 0));
              o.Volume("Trigger", "checkpoint", 0, 1.5f, 1, 3, "    ");
          }}},
        {"teleport",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              o.Volume(n, "teleport", a[0], a[1] + 1.5f, 1, 3);
              o.text += fmt::format("    object TeleportNode position={}\n",
                                    Out::V(a[2] - a[0], a[3] - (a[1] + 1.5f), 0));
          }}},
        {"transfer",
         {7, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              // A volume offering a transfer to the right, onto a landing of the given type.
              o.Volume(n, "transfer", a[0], a[1], a[2], a[3]);
              // References are paths from the template's root.
              o.text += fmt::format(
                  "    component CTriggerTransfer RightLanding=@{}/RightLanding "
                  "RightLandingType={}\n",
                  n, Out::N(a[6]));
              o.text += fmt::format("    object RightLanding position={}\n",
                                    Out::V(a[4] - a[0], a[5] - a[1], 0));
          }}},
        {"pickup",
         {3, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              // x y type: a collectable on layer 0 for the skater's pickup collider.
              o.text +=
                  fmt::format("  object {} tag=pickup position={}\n", n, Out::V(a[0], a[1], 0));
              o.text += "    component SphereCollider isTrigger=true radius=0.5\n";
              // The idle look of each pickup type, under "Prefabs/Items/".
              static constexpr const char* kLooks[] = {
                  "CoinIdle",        "CoinIdle",      "DrinkIdle",  "LetterIdle",
                  "LetterIdle",      "LetterIdle",    "LetterIdle", "LetterIdle",
                  "CrateCommonIdle", "CrateRareIdle", "CoinIdle",   "CrateEpicIdle"};
              const int type = static_cast<int>(a[2]);
              const char* look = type >= 0 && type < 12 ? kLooks[type] : "CoinIdle";
              o.text += fmt::format("    component CTriggerPickup Type={} IdleFx={}\n",
                                    Out::N(a[2]), look);
          }}},
        {"breakable",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              o.Solid(n, "wall", "box", "box", a[0] + a[2] / 2, a[1] + a[3] / 2, 0, a[2], a[3], 4,
                      "#c0392b");
          }}},
        {"quarterpipe",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a) {
              o.Solid(n, "vert", "quarterpipe", "quarterpipe", a[0] + a[2] / 2, a[1] + a[3] / 2, 90,
                      kDepth, a[3], a[2], "#3a7bd5");
          }}},
    };
    return kinds;
}

bool ParseFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

}  // namespace

ParkResult GeneratePark(std::string_view description, const std::string& source) {
    ParkResult result;
    Out out;
    out.text =
        "# Generated by tools/park_gen from Park.park: edit that file, not this one.\nobject "
        "Park\n";
    std::istringstream lines{std::string(description)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;)
            words.push_back(w);
        if (words.empty()) continue;
        auto problem = [&](const std::string& what) {
            result.problems.push_back(fmt::format("{}:{}: {}", source, number, what));
        };
        auto it = Kinds().find(words[0]);
        if (it == Kinds().end()) {
            problem("unknown piece kind \"" + words[0] + "\"");
            continue;
        }
        const Kind& kind = it->second;
        if (words.size() != 2 + static_cast<std::size_t>(kind.textArgs) + kind.numbers) {
            problem(fmt::format("\"{}\" takes a name, {} word(s) and {} numbers", words[0],
                                kind.textArgs, kind.numbers));
            continue;
        }
        std::vector<std::string> text(words.begin() + 2, words.begin() + 2 + kind.textArgs);
        Args args;
        bool ok = true;
        for (std::size_t i = 2 + static_cast<std::size_t>(kind.textArgs); i < words.size() && ok;
             ++i) {
            float v = 0;
            ok = ParseFloat(words[i], v);
            args.push_back(v);
        }
        if (!ok) {
            problem("not a number among the arguments");
            continue;
        }
        kind.build(out, words[1], text, args);
    }
    result.templateText = std::move(out.text);
    return result;
}

}  // namespace zandrel::tools
