#include "economy/CCasModel.h"

namespace zandrel {

void CCasModel::Initialize() {
    Reset();
}

void CCasModel::Reset() {
    worn.fill(nullptr);
}

}  // namespace zandrel
