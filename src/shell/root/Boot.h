// The small components of the boot scene.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

// Opens the application scene after two seconds.
class Loader final : public Component {
private:
    void OnStart() override { Invoke(2, &Loader::LoadMainMenu); }
    void LoadMainMenu();
};

class QualityHandler final : public Component {
private:
    void OnCreate() override;
};

// Keeps its node when the scene goes.
class MyDontDestroyOnLoad final : public Component {
public:
    static inline Handle<MyDontDestroyOnLoad> instance;

private:
    void OnCreate() override;
};

}  // namespace Tarvelo
