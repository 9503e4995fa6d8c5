#include "ui/UIPopScale.h"

#include "engine/CallTrace.h"

namespace zandrel {

// The tween comes with the UI animation behaviours; until then a pop is a call.
void UIPopScale::Pop() {
    engine::TraceCall(*this, "UIPopScale::Pop");
}

void UIPopScale::Stop() {
    engine::TraceCall(*this, "UIPopScale::Stop");
}

}  // namespace zandrel
