#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode { Alpha, Additive };

// CPU particles drawn as camera-facing billboards. Particles are born from a
// shape around the object (a cone opening along +z, a sphere or a box) at a
// rate per second and in bursts at the start of each cycle, then fly with
// gravity and fade from `startColor` to `endColor` over their lifetime.
// Simulated on the game clock after the frame's updates, headless too.
class ParticleSystem : public Component {
public:
    enum class Shape { Cone, Sphere, Box };
    enum class Space { Local, World };
    struct Particle {
        Vector3 position{0.0f};  // in the simulation space
        Vector3 velocity{0.0f};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Vector4 color{1.0f};
    };

    float duration = 5.0f;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;
    Vector2 startLifetime{5.0f, 5.0f};  // min, max seconds
    Vector2 startSpeed{5.0f, 5.0f};     // min, max units per second
    Vector2 startSize{1.0f, 1.0f};      // min, max units
    float endSizeScale = 1.0f;          // size at death, times the start size
    Vector4 startColor{1.0f};
    Vector4 endColor{1.0f};
    float gravityModifier = 0.0f;  // times 9.81 downwards
    float rateOverTime = 10.0f;    // particles per second while emitting
    int burstCount = 0;            // particles at the start of each cycle
    Shape shape = Shape::Cone;
    float shapeAngle = 25.0f;  // cone half-angle in degrees
    float shapeRadius = 1.0f;  // cone base or sphere radius
    Vector3 shapeBox{1.0f, 1.0f, 1.0f};
    Space simulationSpace = Space::Local;
    int maxParticles = 1000;
    std::shared_ptr<const Texture> texture;  // none: soft round dots
    BlendMode blend = BlendMode::Alpha;

    // `withChildren` also plays the systems of every descendant object.
    void Play(bool withChildren = true);
    // Stops emitting; the live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Not playing and no particle left.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // One step of `seconds` (the render system calls it after Update).
    void Simulate(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    void ForTree(bool withChildren, F&& f);
    void EmitOne();

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    bool burstDone_ = false;
};

}  // namespace engine
