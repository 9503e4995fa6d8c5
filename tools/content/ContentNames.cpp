/*
 * Maps a kit layer to the scenery folder and to the numbers the game uses for its layer, terrain
 * sound and ambience sound.
 */
#include "tools/content/ContentNames.h"

namespace zandrel::content {

std::string SceneryFolder(meshkit::Layer layer) {
    return std::string("Prefabs/Scenery/") + meshkit::PaletteOf(layer).name + "/";
}

// Not interchangeable with the sound numbers below: rooftops are 2 here, 1 as terrain and 6 as
// ambience. Layers without a case count as streets.
int GameLayer(meshkit::Layer layer) {
    switch (layer) {
        case meshkit::Layer::Rooftops:
            return 2;
        case meshkit::Layer::Subways:
            return 4;
        default:
            return 3;
    }
}

int TerrainSoundOf(meshkit::Layer layer) {
    // BRICK 1, CONCRETE 2, SIDEWALK 3
    switch (layer) {
        case meshkit::Layer::Rooftops:
            return 1;
        case meshkit::Layer::Subways:
            return 2;
        default:
            return 3;
    }
}

int AmbienceSoundOf(meshkit::Layer layer) {
    // STREETS 3, SUBWAYS 5, ROOFTOPS 6
    switch (layer) {
        case meshkit::Layer::Rooftops:
            return 6;
        case meshkit::Layer::Subways:
            return 5;
        default:
            return 3;
    }
}

}  // namespace zandrel::content
