#include "ludo/popups/FireWorksHandler.h"

#include "data/static/GameDataHandler.h"
#include "engine/devices/Device.h"
#include "engine/ui/Effects.h"
#include "shell/Shell.h"

namespace Tarvelo::FireWorksHandler {
namespace {

// They are drawn over the results, so they stay a burst's reach away from the headline and the rows.
constexpr Vec2 kLaunchPoints[] = {{-790, -260}, {-820, 40}, {-790, 340}, {790, 340}, {820, 40}, {790, -260}};
constexpr std::array kDynamicFirework{"Peony", "Willow", "Crackle"};

struct Running {
    std::vector<Handle<Node>> loadedFireworks;
    int sfxId = SoundManager::kNoSource;
};

Node& Load(Node& parent, const std::string& name) {
    Node& firework = parent.Instantiate("ludo/popups/FireWorks/" + name);
    PerRun<Running>().loadedFireworks.emplace_back(&firework);
    return firework;
}

}  // namespace

void ShowFireworks(Node& parent) {
    HideFireworks();
    if (Service<Device>().facts.graphicsMemoryMb < Root().gameDataHandler->Get_GPU_Limit()) {
        Load(parent, "StaticFirework").SetSiblingIndex(0);
        return;
    }
    for (const Vec2 point : kLaunchPoints) {
        const char* kind = kDynamicFirework[PerRun<CosmeticRandom>().Range(0, kDynamicFirework.size())];
        Load(*Root().fireworkCam, kind).SetPosition(point);
    }
    PerRun<Running>().sfxId = Sounds().PlaySFX(Sound::FIREWORKS, true);
    Root().fireworkCam->SetActive(true);
}

void HideFireworks() {
    // The last result screen may outlive the root when the run ends.
    if (!AppController::GetInstance()) return;
    Running& running = PerRun<Running>();
    Sounds().StopSFX(running.sfxId);
    Root().fireworkCam->SetActive(false);
    for (Node* firework : std::exchange(running.loadedFireworks, {})) {
        if (firework) firework->Destroy();
    }
}

}  // namespace Tarvelo::FireWorksHandler
