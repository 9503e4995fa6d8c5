#include "engine/services/ServiceRecord.h"

#include "engine/Files.h"

namespace engine {

void ServiceRecord::Append(const nlohmann::ordered_json& entry) const {
    if (filePath_.empty() || refused_) return;
    // One log line says why; a file that cannot be appended to is left alone from then on.
    if (!files::Append(filePath_, entry.dump() + '\n')) refused_ = true;
}

}  // namespace engine
