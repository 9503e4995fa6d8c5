// Any text as a level template with placement records, through the whole
// level loader: read, copied into the scene, every container in it loaded
// (nested ones too) and unloaded, then destroyed. Records may name the input
// itself ("Fuzz/Input") or any of the game's assets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "world/WorldComponents.h"
#include "world/level/CContainer.h"

namespace {

struct Rig {
    std::string dir;
    std::unique_ptr<engine::World> world;
};

Rig& TheRig() {
    static Rig rig = [] {
        Rig r;
        std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data())) std::abort();
        r.dir = pattern;
        engine::World::Options options;
        options.dataDir = r.dir + "/data";
        options.seed = 1;
        r.world = std::make_unique<engine::World>(options);
        r.world->AddSystem<engine::PhysicsSystem>();
        r.world->AddSystem<engine::AnimationSystem>();
        r.world->AddSystem<engine::RenderSystem>();
        r.world->AddSystem<engine::AudioSystem>(false);
        engine::RegisterEngineComponents(r.world->resources().registry());
        zandrel::RegisterWorldComponents(r.world->resources().registry());
        r.world->resources().AddRoot(r.dir);
        std::filesystem::create_directories(r.dir + "/Fuzz");
        return r;
    }();
    return rig;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rig& rig = TheRig();
    engine::World& world = *rig.world;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!engine::files::WriteAll(rig.dir + "/Fuzz/Input.tpl", text)) std::abort();
    world.resources().ReleaseUnused();  // the input is read afresh

    engine::SceneObject* object = world.resources().Instantiate("Fuzz/Input");
    if (!object) return 0;
    const auto containers = object->GetComponentsInChildren<zandrel::CContainer>(true);
    for (zandrel::CContainer* container : containers)
        container->Load(true, nullptr);
    world.RunFrame(0.0);  // starts what was made; no physics step, which is not the loader's
    for (zandrel::CContainer* container : containers) {
        if (container->IsLoaded()) (void)container->getAll();
        container->Unload();
    }
    world.Destroy(*object);
    world.RunFrame(0.0);
    if (world.objectCount() != 0) __builtin_trap();  // everything went with the copy
    return 0;
}
