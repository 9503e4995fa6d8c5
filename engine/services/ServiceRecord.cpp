#include "engine/services/ServiceRecord.h"

#include <fstream>

#include "engine/Log.h"

namespace engine {

void ServiceRecord::Append(const nlohmann::ordered_json& entry) const {
    if (filePath_.empty()) return;
    std::ofstream out(filePath_, std::ios::app | std::ios::binary);
    out << entry.dump() << '\n';
    if (!out) Log::Errorf("Could not append to {}", filePath_);
}

}  // namespace engine
