/*
 * Holds three small startup steps: opening the main menu scene, aiming at 60 frames a second and
 * keeping a node across scene loads.
 */
#include "shell/root/Boot.h"

#include "engine/core/Stage.h"
#include "engine/devices/Device.h"

namespace Tarvelo {

REGISTER_COMPONENT(Loader);
REGISTER_COMPONENT(QualityHandler);
REGISTER_COMPONENT(MyDontDestroyOnLoad);

void Loader::LoadMainMenu() { Service<Stage>().LoadScene("MainMenu"); }

void QualityHandler::OnCreate() { Service<Device>().targetFrameRate = 60; }

void MyDontDestroyOnLoad::OnCreate() {
    instance = this;
    GetNode().SurviveSceneLoads();
}

}  // namespace Tarvelo
