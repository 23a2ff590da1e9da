#pragma once

#include "content/AppContext.h"
#include "engine/scene/Component.h"

#include <optional>

namespace zorvik {

// The app context of a running scene: answers from the scene's controllers (AppController,
// ZorvikController, WeaponStatController, StatChartsController, DataController). It
// is installed when its object wakes and removed when the object is destroyed, so a replaced
// scene never answers for the next one.
class ControllerContext : public zv::Component, public AppContext {
public:
    void awake() override;
    void onDestroy() override;

    std::string codGame() const override;
    int cwGameMode() const override;
    bool isBeta() const override;
    ContentScope contentScope() const override;
    StatContext statContext() const override;

private:
    std::optional<AppContext::Installation> m_installation;
};

} // namespace zorvik
