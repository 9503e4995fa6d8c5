#pragma once

namespace engine {

class World;

// Installs the local stand-ins of every platform service, each keeping what
// it is told in the data folder.
void AddLocalServices(World& world);

}  // namespace engine
