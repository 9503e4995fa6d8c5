/*
 * Checks the sounds the build rendered against the text tables that describe them, and the table
 * parsers against broken rows. The first two tests read the recipe, song and level tables from the
 * source assets and decode the matching WAV files from the generated assets, so the sounds must be
 * built before they run. Each decoded clip is then measured for loudness and peak, for a smooth
 * loop seam, or for both. The last two tests feed inline text to the parsers and need no files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/BuildPaths.h"
#include "engine/Files.h"
#include "engine/audio/AudioClip.h"
#include "presentation/audio/CSoundManager.h"
#include "tools/soundbank/Composer.h"
#include "tools/soundbank/Levels.h"
#include "tools/soundbank/Synth.h"

namespace {

const std::string kAssets = engine::build::AssetsDir();
const std::string kGenerated = engine::build::GeneratedAssetsDir();

// An unreadable file gives null rather than a failure here; the callers turn null into a lower
// count or a failure that names the clip.
std::shared_ptr<const engine::AudioClip> Decode(const std::string& file) {
    const auto bytes = engine::files::ReadAll(file, engine::files::FileKind::Media);
    return bytes ? engine::AudioClip::FromWav(*bytes, file, file) : nullptr;
}

// The step across the seam is no larger than the clip's own steps: at most
// its 99.9th percentile, and a small floor for quiet, smooth clips.
void ExpectSeamless(const engine::AudioClip& clip, const std::string& name) {
    const auto& d = clip.data();
    // A fatal check in a helper leaves the helper, not the calling test, so the next clip is still
    // checked. It also keeps the percentile lookup below from indexing an empty list.
    ASSERT_GT(d.size(), 2u) << name;
    std::vector<float> steps;
    for (std::size_t i = 1; i < d.size(); ++i)
        steps.push_back(std::abs(d[i] - d[i - 1]));
    std::sort(steps.begin(), steps.end());
    // With 10000 steps this is index 9990, so the nine largest steps can't raise the limit. Up to
    // 1000 steps the index is size - 1, the largest step. The index stays below the size for any
    // non-empty list.
    const float usual = steps[steps.size() * 999 / 1000];
    // A looping clip goes from its last sample straight to its first, so this difference is the
    // step heard at the seam.
    EXPECT_LE(std::abs(d.front() - d.back()), std::max(0.01f, usual)) << name << " clicks";
}

soundbank::Levels LevelsTable() {
    std::vector<std::string> errors;
    auto levels = soundbank::Levels::Parse(
        engine::files::ReadAll(kAssets + "/Sounds/Levels.txt").value_or(""), errors);
    // The message is evaluated just on failure, so front() isn't called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return levels;
}

// A clip sounds at its group's level, or under it with its peak at the ceiling.
void ExpectLevelled(const engine::AudioClip& clip, const soundbank::Levels& levels,
                    const std::string& member) {
    const soundbank::Levels::Group* group = levels.GroupOf(member);
    ASSERT_NE(group, nullptr) << member << " has no level";
    float peak = 0;
    for (const float s : clip.data())
        peak = std::max(peak, std::abs(s));
    const double lufs = soundbank::Levels::Loudness(clip.data(), clip.frequency());
    EXPECT_LE(peak, soundbank::Levels::kPeakCeiling + 1e-3) << clip.name() << " is too hot";
    EXPECT_LE(lufs, group->lufs + 0.5) << clip.name() << " is louder than " << group->name;
    // A group at -15 accepts -15.5 to -14.5. The lower bound is dropped for a clip whose peak is
    // within 0.001 of the ceiling, because making it louder would push the peak over.
    if (peak < soundbank::Levels::kPeakCeiling - 1e-3) {
        EXPECT_GE(lufs, group->lufs - 0.5) << clip.name() << " is quieter than " << group->name;
    }
}

TEST(SoundBank, EverySlotHasClipsThatDecodeAtTheirLevel) {
    const auto text = engine::files::ReadAll(kAssets + "/Sounds/Bank.txt");
    ASSERT_TRUE(text);
    std::vector<std::string> errors;
    const auto recipes = soundbank::ParseRecipes(*text, errors);
    EXPECT_TRUE(errors.empty());
    // A floor, not an exact count: new recipes pass, while losing rows below 184 fails.
    EXPECT_GE(recipes.size(), 184u);
    const auto levels = LevelsTable();

    zandrel::CSoundManager manager;
    int loaded = 0;
    // The manager asks for clips by a path without root or extension, so both are added here.
    // Counting the successes lets the test notice a clip that came back null.
    manager.AssignSlots(*text, [&](const std::string& path) {
        auto clip = Decode(kGenerated + "/" + path + ".wav");
        if (clip) ++loaded;
        return clip;
    });
    // Ties the two readers of the same text together: the manager must load as many clips as
    // ParseRecipes found rows.
    EXPECT_EQ(loaded, static_cast<int>(recipes.size()));
    // Slots() yields pointers to members, which are applied to this manager to reach its slots.
    for (const auto member : zandrel::CSoundManager::Slots()) {
        const zandrel::CSoundSlot& slot = manager.*member;
        EXPECT_FALSE(slot.empty()) << slot.name();
        for (const auto& clip : slot.clips())
            ExpectLevelled(*clip, levels, slot.name());
    }
    // The lists read by position.
    EXPECT_GE(manager.menuPerkSpinResult.clips().size(), 3u);
    EXPECT_GE(manager.landCombo.clips().size(), 5u);
    EXPECT_GE(manager.goalComplete.clips().size(), 5u);
    EXPECT_GE(manager.rampDamageLevels.clips().size(), 2u);
}

TEST(SoundBank, EveryLoopJoinsWithoutAClick) {
    const auto text = engine::files::ReadAll(kAssets + "/Sounds/Bank.txt");
    ASSERT_TRUE(text);
    std::vector<std::string> errors;
    int loops = 0;
    for (const auto& recipe : soundbank::ParseRecipes(*text, errors)) {
        if (!soundbank::IsLoop(recipe)) continue;
        const auto clip = Decode(kGenerated + "/Sounds/Bank/" + recipe.clip + ".wav");
        ASSERT_TRUE(clip) << recipe.clip;
        ExpectSeamless(*clip, recipe.clip);
        ++loops;
    }
    // Without this floor the test would pass having checked nothing if IsLoop stopped matching.
    EXPECT_GE(loops, 40);
    const auto songs = engine::files::ReadAll(kAssets + "/Sounds/Songs.txt");
    ASSERT_TRUE(songs);
    const auto book = soundbank::ParseSongs(*songs, errors);
    // The same list went through ParseRecipes above, so this covers errors from both the bank and
    // the songs.
    EXPECT_TRUE(errors.empty());
    const auto levels = LevelsTable();
    for (const auto& song : book.songs) {
        for (const auto& loop : song.loops) {
            const auto clip = Decode(kGenerated + "/Sounds/Music/" + loop + ".wav");
            ASSERT_TRUE(clip) << loop;
            ExpectSeamless(*clip, loop);
            ExpectLevelled(*clip, levels, loop);
            // Songs repeat by bars: a loop one sample too long leaves a remainder of 1 and would
            // drift against the beat on each pass.
            EXPECT_EQ(clip->samples() % soundbank::SamplesPerBar(song.tempo, song.beats), 0u)
                << loop << " is cut to whole bars";
        }
    }
}

TEST(SoundBank, MalformedRecipesAreReported) {
    std::vector<std::string> errors;
    const auto recipes = soundbank::ParseRecipes(
        "# a comment\n"
        "ollie ollie1 tone f=300\n"
        "ollie\n"
        "land land1 tone f=nan d=0.1 stray\n",
        errors);
    // The bare "ollie" row is dropped, but the "land" row survives its stray token, so two recipes
    // and two errors remain. The f=nan value adds no error of its own.
    ASSERT_EQ(recipes.size(), 2u);
    EXPECT_EQ(errors.size(), 2u) << "no clip, and a token without a value";
    const auto rendered = soundbank::Render(recipes[1]);
    EXPECT_FALSE(rendered.empty()) << "a bad number takes its default";
    for (const float s : rendered)
        ASSERT_TRUE(std::isfinite(s));
}

TEST(SoundBank, LevelRowsNameTheirMembersAndBadRowsAreReported) {
    std::vector<std::string> errors;
    const auto levels = soundbank::Levels::Parse(
        "# a comment\n"
        "level stinger -15 landCombo goal*\n"
        "level loops -22 roll*Loop *Ambience  # trailing comment\n"
        "level loud 3 ollie\n"
        "level nan nan ollie\n"
        "level empty -20\n"
        "volume ui -20 menu*\n",
        errors);
    EXPECT_EQ(errors.size(), 4u) << "a level above 0, not a number, no member, not a level row";
    // Just the stinger and loops rows are kept; a rejected row leaves no group behind.
    ASSERT_EQ(levels.groups().size(), 2u);
    const struct {
        const char* member;
        const char* group;
    } kCases[] = {{"landCombo", "stinger"},  {"goalComplete", "stinger"}, {"rollWoodLoop", "loops"},
                  {"shopAmbience", "loops"}, {"rollWoodOnOff", nullptr},  {"landCombos", nullptr},
                  {"xgoal", nullptr}};
    // A star stands for any run of characters and the rest must match from end to end: goal* takes
    // goalComplete but not xgoal, and plain landCombo doesn't take landCombos.
    for (const auto& c : kCases) {
        const auto* group = levels.GroupOf(c.member);
        EXPECT_EQ(group ? group->name : "none", c.group ? c.group : "none") << c.member;
    }
}

}  // namespace
