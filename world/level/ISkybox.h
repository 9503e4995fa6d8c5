#pragma once

namespace zandrel {

class CTriggerSkybox;

// What the level's skybox volumes ask of the sky. The skybox manager implements it.
class ISkybox {
public:
    // A skybox volume's set; an incomplete one keeps the sky as it is.
    virtual void TriggeredChangeSkybox(CTriggerSkybox& trigger) = 0;

protected:
    ~ISkybox() = default;
};

}  // namespace zandrel
