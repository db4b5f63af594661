/*
 * Sets up the engine's services, drives them frame by frame and winds them down. Code elsewhere
 * reaches them through Service, so the order of construction and of the calls within a frame
 * matters.
 */
#include "engine/Runtime.h"

#include "engine/base/Random.h"
#include "engine/core/MainThread.h"
#include "engine/devices/Analytics.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Purchases.h"
#include "engine/devices/Push.h"
#include "engine/net/Network.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selection.h"

namespace Tarvelo {

Runtime::Runtime(Options options) {
    services.Provide<Settings>(std::move(options.settings));
    services.Provide<Random>(options.seed);
    // Preferences and the secret store are built on this folder, so it has to come first.
    DataFolder& folder = services.Provide<DataFolder>(options.dataFolder);
    services.Provide<Preferences>(folder);
    services.Provide<SecretStore>(folder);
    services.Provide<Scheduler>();
    services.Provide<MainThread>();
    services.Provide<Audio>();
    services.Provide<AnalyticsService, LocalAnalytics>();
    services.Provide<PushService, LocalPush>();
    services.Provide<PurchaseService, LocalPurchases>();
    services.Provide<Input>();
    services.Provide<Selection>();
    services.Provide<TextEntry>();
    // The callback must be set, as calling an empty std::function throws. The devices are in place
    // before the stage receives its scenes.
    options.provideDevices(services);
    services.Provide<Stage>(std::move(options.scenes));
}

Runtime::~Runtime() {
    Service<Stage>().NotifyQuit();
    Service<Stage>().Clear();
    // Saved last, so that preferences written by components while quitting are kept.
    Prefs().Save();
}

void Runtime::Step() {
    Scheduler& scheduler = Service<Scheduler>();
    Stage& stage = Service<Stage>();

    scheduler.BeginFrame();
    Service<Audio>().Advance();
    stage.AdvanceScenes();
    Guarded([] { Service<Network>().Poll(); });
    Service<MainThread>().Deliver();
    // Components created by scenes, network or deliveries start before input reaches them; the
    // next call does the same for those that input creates, ahead of the update.
    scheduler.StartComponents();
    Service<Input>().Dispatch();
    scheduler.StartComponents();
    scheduler.UpdateComponents();
    scheduler.RunDelayedCalls();
    scheduler.ResumeRoutines();
    // What came alive during this frame is started before it is first drawn.
    scheduler.StartComponents();
    scheduler.EndFrame();
    // Destroyed nodes are freed only after the frame's updates, calls and routines have run.
    stage.FreeDestroyed();
    Prefs().Save();
}

}  // namespace Tarvelo
