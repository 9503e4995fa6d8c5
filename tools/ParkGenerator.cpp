// Park description in, template text out.
//
// Each line names a piece kind, an object name and the piece's numbers (see
// assets/Prefabs/Test/Park.park), then, for a piece with data, its fields as
// key=value words (a value may be a "quoted text") for the piece's data
// component. The unit primitives rise along +z, so a piece that rises along
// x is turned 90 degrees about y; its scale is then (depth, height, length).
#include "tools/ParkGenerator.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <sstream>

namespace zandrel::tools {

namespace {

constexpr float kDepth = 8.0f;              // every solid and volume spans the lanes z -4..4
constexpr int kPipeBaseChords = 2;          // ground chords up a quarter pipe's foot,
constexpr float kPipeChordDegrees = 15.0f;  // each this much of its curve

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
               float sz, const std::string& color, const std::string& indent = "  ") {
        text +=
            fmt::format("{}object {} tag={} layer=9 position={}", indent, name, tag, V(x, y, 0));
        if (yaw != 0) text += " rotation=" + V(0, yaw, 0);
        text += " scale=" + V(sx, sy, sz) + "\n";
        text += fmt::format("{}  component MeshCollider mesh={}\n", indent, colliderMesh);
        text += fmt::format("{}  component MeshRenderer mesh={} color={}\n", indent, mesh, color);
    }
    // An invisible trigger box on layer 0.
    void Volume(const std::string& name, const std::string& tag, float x, float y, float w, float h,
                const std::string& indent = "  ") {
        text += fmt::format("{}object {} tag={} position={}\n", indent, name, tag, V(x, y, 0));
        text += fmt::format("{}  component BoxCollider isTrigger=true size={}\n", indent,
                            V(w, h, kDepth));
    }
    // A data component of the object above, with the fields given.
    void Data(const std::string& type, const std::string& fields,
              const std::string& indent = "  ") {
        text += fmt::format("{}  component {}{}\n", indent, type, fields);
    }
    // A visible box without a collider, relative to its parent.
    void Shape(const std::string& name, const std::string& indent, float x, float y, float sx,
               float sy, float sz, const std::string& color) {
        text += fmt::format("{}object {} position={} scale={}\n", indent, name, V(x, y, 0),
                            V(sx, sy, sz));
        text += fmt::format("{}  component MeshRenderer mesh=box color={}\n", indent, color);
    }
    // A burst of particles, played when asked.
    void Burst(const std::string& name, const std::string& indent, float x, float y,
               const std::string& color) {
        text += fmt::format("{}object {} position={}\n", indent, name, V(x, y, 0));
        text += fmt::format(
            "{}  component ParticleSystem playOnAwake=false looping=false duration=1 "
            "rateOverTime=0 burstCount=24 startLifetime=0.4,0.8 startSpeed=2,5 startSize=0.1,0.2 "
            "gravityModifier=1 shape=sphere shapeRadius=0.3 startColor={}\n",
            indent, color);
    }
    // Debris: a container that places the test rubble under its props group.
    void Debris(const std::string& name, const std::string& indent, float x, float y) {
        text += fmt::format("{}object {} position={}\n", indent, name, V(x, y, 0));
        text += fmt::format(
            "{}  component CContainer\n"
            "{}    record StaticData ObjectName=Rubble Path=\"Prefabs/Test/\" ObjectType=PROPS\n"
            "{}  object static\n{}    object props\n",
            indent, indent, indent, indent);
    }
};

// The data component each volume tag carries.
const std::map<std::string, std::string>& VolumeData() {
    static const std::map<std::string, std::string> data = {
        {"speed", "CTriggerSpeedTransition"}, {"boost", "CTriggerBoost"},
        {"slomo", "CTriggerSlomo"},           {"camera", "CTriggerCameraVolume"},
        {"sound", "CTriggerSound"},           {"bail", "CTriggerBail"},
        {"prompt", "CTriggerPrompt"},
    };
    return data;
}

using Args = std::vector<float>;
// `fields`: the line's key=value words, each with a space before it.
using Build =
    std::function<void(Out&, const std::string& name, const std::vector<std::string>& words,
                       const Args& a, const std::string& fields)>;
struct Kind {
    std::size_t numbers;
    int textArgs;  // words before the numbers (a volume's tag)
    Build build;
    bool takesData = false;  // key=value words may follow the numbers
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
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              o.Solid(n, "ground", "box", "box", Mid(a[0], a[1]), a[2] - 0.5f, 0, a[1] - a[0], 1,
                      kDepth, "#8c8c8c");
          }}},
        {"slope",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              Slope(o, n, a);
          }}},
        {"bank",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              Slope(o, n, a);
          }}},
        {"kicker",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              o.Solid(n, "ground", "wedge", "wedge", a[0] + a[2] / 2, a[1] + a[3] / 2, 90, 2, a[3],
                      a[2], "#a0a0a0");
          }}},
        {"manualpad",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              o.Solid(n, "ground", "box", "box", Mid(a[0], a[1]), a[2] + a[3] / 2, 0, a[1] - a[0],
                      a[3], 3, "#a0a0a0");
          }}},
        {"wall",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              o.Solid(n, "wall", "box", "box", a[0] + a[2] / 2, a[1] + a[3] / 2, 0, a[2], a[3],
                      kDepth, "#b5651d");
          }}},
        {"rail",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              const float len = a[1] - a[0];
              o.text +=
                  fmt::format("  object {} tag=grindCollision layer=9 position={} scale={}\n", n,
                              Out::V(Mid(a[0], a[1]), a[2], a[3]), Out::V(len, 0.1f, 0.1f));
              o.text += "    component MeshCollider mesh=cylinder\n";
              o.text += "    component MeshRenderer mesh=cylinder color=#d0d0d0\n";
              // Two touching triggers of one metal rail, each the other's sibling, pulling the
              // skater to the rail's lane.
              const auto grind = [&](const std::string& sibling) {
                  return fmt::format(
                      "    component CTriggerGrind zOffset={} grindSurface=1 siblings=[@{}]\n",
                      Out::N(a[3]), sibling);
              };
              o.Volume(n + "GrindA", "grindTrigger", a[0] + len / 4, a[2], len / 2, 0.8f);
              o.text += grind(n + "GrindB");
              o.Volume(n + "GrindB", "grindTrigger", a[0] + 3 * len / 4, a[2], len / 2, 0.8f);
              o.text += grind(n + "GrindA");
          }}},
        {"stairs",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              const float base = std::min(a[1], a[3]), h = std::fabs(a[3] - a[1]),
                          len = a[2] - a[0];
              // Drawn as steps, ridden (and bailed on) as a smooth slope.
              o.Solid(n, "ground", "stairs", "wedge", Mid(a[0], a[2]), base + h / 2,
                      a[3] > a[1] ? 90.0f : -90.0f, kDepth, h, len, "#999999");
              o.Volume(n + "Bail", "bail", Mid(a[0], a[2]), base + h / 2, len * 0.8f, h);
              o.Data("CTriggerBail", " IsStairs=true");
              // Three planks along the flight, shown when the board reaches the top.
              const float topX = a[0] - 0.5f, topY = a[1] + 1.5f;
              o.Volume(n + "Top", "stairs", topX, topY, 1, 3);
              std::string planks;
              for (int i = 0; i < 3; ++i) {
                  planks += fmt::format("{}@{}Top/Plank{}", i ? " " : "", n, i + 1);
              }
              o.Data("CTriggerStairs",
                     fmt::format(" ToggleObjects=[{}] Particles=@{}Top/Dust Sound=18", planks, n));
              for (int i = 0; i < 3; ++i) {
                  const float f = (1.0f + 2.0f * static_cast<float>(i)) / 6.0f;
                  o.Shape(fmt::format("Plank{}", i + 1), "    ", a[0] + len * f - topX,
                          a[1] + (a[3] - a[1]) * f + 0.05f - topY, len / 3, 0.1f, kDepth,
                          "#a0522d");
              }
              o.Burst("Dust", "    ", Mid(a[0], a[2]) - topX, base + h / 2 - topY, "#c8b89a");
          }}},
        {"gap",
         {3, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const std::string& f) {
              // The two ends name each other; the left one opens a passage to the right.
              o.Volume(n + "Start", "gap", a[0], a[2] + 1.5f, 0.5f, 3);
              o.Data("CTriggerGap", fmt::format(" Side=0 OtherSide=@{}End{}", n, f));
              o.Volume(n + "End", "gap", a[1], a[2] + 1.5f, 0.5f, 3);
              o.Data("CTriggerGap", fmt::format(" Side=1 OtherSide=@{}Start{}", n, f));
          },
          true}},
        {"ceiling",
         {3, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              o.Solid(n, "ceiling", "box", "box", Mid(a[0], a[1]), a[2] + 0.25f, 0, a[1] - a[0],
                      0.5f, kDepth, "#6b4f9e");
          }}},
        {"layerplate",
         {3, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              o.Solid(n, "layer", "box", "box", Mid(a[0], a[1]), a[2], 0, a[1] - a[0], 0.1f, kDepth,
                      "#44aa88");
          }}},
        {"volume",
         {4, 1,
          [](Out& o, const std::string& n, const auto& w, const Args& a, const std::string& f) {
              o.Volume(n, w[0], a[0], a[1], a[2], a[3]);
              const auto data = VolumeData().find(w[0]);
              if (data != VolumeData().end()) o.Data(data->second, f);
          },
          true}},
        {"checkpoint",
         {2, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const std::string& f) {
              o.text += fmt::format("  object {} position={}\n", n, Out::V(a[0], a[1], 0));
              o.Data("CCheckpoint", " Type=CAREER" + f);
              o.Volume("Trigger", "checkpoint", 0, 1.5f, 1, 3, "    ");
          },
          true}},
        {"teleport",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              o.Volume(n, "teleport", a[0], a[1] + 1.5f, 1, 3);
              o.Data("CTriggerTeleport", fmt::format(" TeleportNode=@{}/TeleportNode", n));
              o.text += fmt::format("    object TeleportNode position={}\n",
                                    Out::V(a[2] - a[0], a[3] - (a[1] + 1.5f), 0));
          }}},
        {"transfer",
         {7, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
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
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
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
          [](Out& o, const std::string& n, const auto&, const Args& a, const std::string& f) {
              // A use-limited ramp (the solid itself), with the uses left above it,
              // its broken version and the effects of a use and of the last one.
              const float x = a[0] + a[2] / 2;
              o.Solid(n, "wall", "box", "box", x, a[1] + a[3] / 2, 0, a[2], a[3], 4, "#c0392b");
              o.Data("CUseLimit", fmt::format(" CollisionObjects=[@{0}] NumberText=@{0}Label "
                                              "ContainerToLoad=@{0}Broken UseEffect=@{0}Dust "
                                              "FinalUseEffect=@{0}Smash{1}",
                                              n, f));
              o.text += fmt::format("  object {}Label position={}\n", n,
                                    Out::V(x, a[1] + a[3] + 0.6f, 0));
              o.text += "    component TextMesh text=3 color=#ffffff\n";
              o.Debris(n + "Broken", "  ", x, a[1]);
              o.Burst(n + "Dust", "  ", x, a[1] + a[3], "#8c6e54");
              o.Burst(n + "Smash", "  ", x, a[1] + a[3] / 2, "#c0392b");
          },
          true}},
        {"prop",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const std::string& f) {
              // x y width height: a breakable prop on its "shatter" volume, with
              // sparks for either side of travel and debris shown once broken.
              o.Volume(n, "shatter", a[0], a[1] + a[3] / 2, a[2], a[3]);
              o.Data("CTriggerShatter",
                     fmt::format(" particlesLeft=@{0}/SparksLeft particlesRight=@{0}/SparksRight "
                                 "ObjectToHide=@{0}/Whole containerToLoad=@{0}/Debris "
                                 "triggerSound=2{1}",
                                 n, f));
              o.Shape("Whole", "    ", 0, 0, a[2], a[3], 1, "#e67e22");
              o.Burst("SparksLeft", "    ", -a[2] / 2, 0, "#f1c40f");
              o.Burst("SparksRight", "    ", a[2] / 2, 0, "#f1c40f");
              o.Debris("Debris", "    ", 0, -a[3] / 2);
          },
          true}},
        {"quarterpipe",
         {4, 0,
          [](Out& o, const std::string& n, const auto&, const Args& a, const auto&) {
              // The foot of the curve is ground, laid on it in chords, so a board rolling
              // in follows it up; only the steep part above is the vert face.
              o.Solid(n, "vert", "quarterpipe", "quarterpipe", a[0] + a[2] / 2, a[1] + a[3] / 2, 90,
                      kDepth, a[3], a[2], "#3a7bd5");
              auto at = [&](float degrees) {
                  const float t = degrees * std::numbers::pi_v<float> / 180.0f;
                  return std::pair{a[0] + a[2] * std::sin(t), a[1] + a[3] * (1.0f - std::cos(t))};
              };
              for (int i = 0; i < kPipeBaseChords; ++i) {
                  const auto [x0, y0] = at(kPipeChordDegrees * static_cast<float>(i));
                  const auto [x1, y1] = at(kPipeChordDegrees * static_cast<float>(i + 1));
                  Slope(o, fmt::format("{}Base{}", n, i), {x0, y0, x1, y1});
              }
          }}},
    };
    return kinds;
}

// The words of a line; a "quoted text" stays within its word.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == ' ' || c == '\t')) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
            continue;
        }
        word += c;
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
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
        std::vector<std::string> words = Words(line);
        // The course's line is the ride check's (tools/ride/ParkRide.h), not a piece.
        if (words.empty() || words[0] == "line") continue;
        auto problem = [&](const std::string& what) {
            result.problems.push_back(fmt::format("{}:{}: {}", source, number, what));
        };
        auto it = Kinds().find(words[0]);
        if (it == Kinds().end()) {
            problem("unknown piece kind \"" + words[0] + "\"");
            continue;
        }
        const Kind& kind = it->second;
        const std::size_t fixed = 2 + static_cast<std::size_t>(kind.textArgs) + kind.numbers;
        if (words.size() < fixed || (words.size() > fixed && !kind.takesData)) {
            problem(fmt::format("\"{}\" takes a name, {} word(s) and {} numbers", words[0],
                                kind.textArgs, kind.numbers));
            continue;
        }
        std::string fields;
        bool fieldsOk = true;
        for (std::size_t i = fixed; i < words.size() && fieldsOk; ++i) {
            fieldsOk = words[i].find('=') != std::string::npos;
            if (!fieldsOk) problem("\"" + words[i] + "\" is not a field=value");
            fields += " " + words[i];
        }
        if (!fieldsOk) continue;
        words.resize(fixed);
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
        kind.build(out, words[1], text, args, fields);
    }
    result.templateText = std::move(out.text);
    return result;
}

}  // namespace zandrel::tools
