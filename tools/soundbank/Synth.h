#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace soundbank {

constexpr int kRate = 22050;

using Buffer = std::vector<float>;

// The key=value fields of one layer of a recipe.
class Fields {
public:
    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    double Num(std::string_view key, double fallback) const;
    std::vector<double> List(std::string_view key) const;
    std::string Str(std::string_view key, std::string fallback) const;
    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// One clip's recipe: layers of a kind and fields, mixed, then normalised;
// a loop has its tail crossfaded into its head so it joins without a seam.
struct Recipe {
    struct Layer {
        std::string kind;  // tone, roll, scrape, bed, crowd, voice
        Fields fields;
    };
    std::string slot;
    std::string clip;
    std::vector<Layer> layers;
};

// Parses "slot clip kind k=v ... + kind k=v ..." rows ('#' comments); a bad
// row is reported in `errors` and left out.
std::vector<Recipe> ParseRecipes(std::string_view text, std::vector<std::string>& errors);

// Renders a recipe at kRate; the seed comes from the clip's name.
Buffer Render(const Recipe& recipe);
bool IsLoop(const Recipe& recipe);

// Small building blocks shared with the song composer.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : x_(seed ? seed : 0x9E3779B9u) {}
    float Next();  // uniform in [-1, 1]
    float Unit() { return (Next() + 1.0f) * 0.5f; }

private:
    std::uint32_t x_;
};

// A two-pole state-variable filter: low, band and high outputs.
class Svf {
public:
    void Set(double cutoff, double q);
    float Low(float in);
    float Band(float in);
    float High(float in);

private:
    void Step(float in);
    // The trapezoidal form: stable at every cutoff below Nyquist.
    double a1_ = 1, a2_ = 0, a3_ = 0, k_ = 1;
    double ic1_ = 0, ic2_ = 0;
    double low_ = 0, band_ = 0, high_ = 0;
};

std::uint32_t Seed(std::string_view name);
void Normalise(Buffer& samples, double peak);
// Makes a loop of `length` samples from `raw` (at least length + fade long).
Buffer JoinLoop(const Buffer& raw, std::size_t length, std::size_t fade);
double NoteFrequency(std::string_view note);  // "A4" 440, "C#3", "Bb2"

}  // namespace soundbank
