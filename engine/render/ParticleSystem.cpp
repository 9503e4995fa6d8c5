/*
 * Runs a particle emitter: Play and Stop switch the state flags, Simulate advances one time step,
 * and EmitOne creates a single particle from the shape and the random ranges. Within a step the
 * live particles move and expire before new ones are born, so newborns start at age zero and freed
 * places count towards `maxParticles`. `emitting_` says whether new particles are due, while
 * `playing_` stays set until the last one has died, unless Stop or OnDisable clears it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // The true argument is passed to the lookup, and its result is walked in place of a direct
    // call on this system.
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::Awake() {
    RenderSystem* render = world().GetSystem<RenderSystem>();
    random_.Seed(render ? render->NextParticleSeed() : 1u);
}

void ParticleSystem::OnEnable() {
    if (auto* r = world().GetSystem<RenderSystem>()) r->Add(*this);
    // Passes false because each descendant system starts itself through its own OnEnable and
    // `playOnAwake`.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (auto* r = world().GetSystem<RenderSystem>()) r->Remove(*this);
    particles_.clear();
    playing_ = emitting_ = false;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A system still playing but no longer emitting passes this test and restarts its cycle,
        // keeping the particles it has.
        if (p.playing_ && p.emitting_) return;
        p.playing_ = p.emitting_ = true;
        p.time_ = 0;
        p.emitDebt_ = 0;
        p.burstDone_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& p) {
        p.playing_ = p.emitting_ = false;
        if (clear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap the request is dropped, not queued, so a burst of 50 with 20 places left yields
    // 20.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Vector3 position{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    switch (shape) {
        case Shape::Cone: {
            const float phi = random_.Range(0.0f, 2.0f * math::kPi);
            // The square root spreads points evenly over the disc, whose area grows with the
            // radius squared: a draw of 0.25 lands at half the radius.
            const float r = shapeRadius * std::sqrt(random_.Value());
            position = {r * std::cos(phi), r * std::sin(phi), 0.0f};
            const float tilt = shapeAngle * math::kDeg2Rad * std::sqrt(random_.Value());
            const float psi = random_.Range(0.0f, 2.0f * math::kPi);
            direction = {std::sin(tilt) * std::cos(psi), std::sin(tilt) * std::sin(psi),
                         std::cos(tilt)};
            break;
        }
        case Shape::Sphere: {
            // A uniform z with a uniform angle gives directions evenly spread over the sphere,
            // without crowding at the poles.
            const float z = random_.Range(-1.0f, 1.0f);
            const float phi = random_.Range(0.0f, 2.0f * math::kPi);
            const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {s * std::cos(phi), s * std::sin(phi), z};
            // The cube root does for volume what the square root does for the disc: a draw of
            // 0.125 lands at half the radius.
            position = direction * (shapeRadius * std::cbrt(random_.Value()));
            break;
        }
        case Shape::Box:
            position = {random_.Range(-0.5f, 0.5f) * shapeBox.x,
                        random_.Range(-0.5f, 0.5f) * shapeBox.y,
                        random_.Range(-0.5f, 0.5f) * shapeBox.z};
            break;
    }
    Particle p;
    const float speed = random_.Range(startSpeed.x, startSpeed.y);
    p.velocity = direction * speed;
    p.position = position;
    // World-space particles are converted once, at birth, so later movement of the object does not
    // carry them along.
    if (simulationSpace == Space::World) {
        const Transform& t = transform();
        p.position = t.TransformPoint(position);
        p.velocity = t.TransformDirection(direction) * speed;
    }
    // Simulate divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(0.001f, random_.Range(startLifetime.x, startLifetime.y));
    p.size = random_.Range(startSize.x, startSize.y);
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    Vector3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
    // Local particles live in the object's axes, so world-down gravity is turned into them,
    // keeping the fall vertical when the object is tilted.
    if (simulationSpace == Space::Local && gravityModifier != 0.0f)
        gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        const float t = std::min(1.0f, p.age / p.lifetime);
        p.color = startColor + (endColor - startColor) * t;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        if (!burstDone_) {
            Emit(burstCount);
            burstDone_ = true;
        }
        // The fraction of a particle left over is carried to the next step. At 10 per second and
        // 0.016 s steps, 0.16 accrues each time and the first particle appears on the seventh
        // step.
        emitDebt_ += rateOverTime * seconds;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
        time_ += seconds;
        if (time_ >= duration) {
            // A zero duration would make fmod return NaN, so it ends after one step even when
            // looping. Otherwise the overshoot carries over: 5.02 s of a 5 s cycle continues at
            // 0.02, and the burst fires on the next step.
            if (looping && duration > 0) {
                time_ = std::fmod(time_, duration);
                burstDone_ = false;
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
