/*
 * Holds the node tree and changes its scenes at one point of the frame. Load and unload requests
 * are only noted; AdvanceScenes carries them out, first unloads, then a replacement, then additive
 * loads. Closing a scene first moves the nodes that survive it to the root. Notices to components
 * go through Broadcast, which keeps one component's error from the others.
 */
#include "engine/core/Stage.h"

namespace Tarvelo {
namespace {

// `field` is the member compared with `key`, so one search serves names and build indices. The
// result points into `scenes`.
const SceneInfo& SceneWith(const std::vector<SceneInfo>& scenes, const auto& key, auto field) {
    const auto found = std::ranges::find(scenes, key, field);
    if (found == scenes.end()) throw std::out_of_range(fmt::format("There is no scene {}", key));
    return *found;
}

}  // namespace

Stage::Stage(std::vector<SceneInfo> scenes)
    : scenes(std::move(scenes)), root(std::make_unique<Node>(Service<Display>().StageView(), nullptr)) {
    root->isSceneRoot = true;
    root->MarkLiveness();
}

void Stage::Clear() {
    // Game scenes first: their components still talk to the scene that hosts them when they are disabled.
    for (const auto& [index, scene] : loaded) {
        if (scene && scene->Parent() != root.get()) scene->Destroy();
    }
    root->DestroyChildren();
    FreeDestroyed();
}

// An unknown name throws here, at the request. A second request before the next AdvanceScenes
// replaces the first.
void Stage::LoadScene(std::string_view name) { replacement = &SceneWith(scenes, name, &SceneInfo::name); }

std::shared_ptr<SceneLoad> Stage::LoadSceneAdditive(int buildIndex, Node& host) {
    loads.push_back(
        {&SceneWith(scenes, buildIndex, &SceneInfo::buildIndex), &host, std::make_shared<SceneLoad>()});
    return loads.back().state;
}

void Stage::UnloadScene(int buildIndex) { unloads.push_back(buildIndex); }

void Stage::AdvanceScenes() {
    // An index that was never loaded yields an empty handle, which Close ignores.
    for (const int buildIndex : std::exchange(unloads, {})) Close(loaded[buildIndex]);

    if (const SceneInfo* scene = std::exchange(replacement, nullptr)) {
        for (const auto& [index, old] : loaded) Close(old);
        Open(*scene, *root);
    }

    // The list is taken out first, so that loads requested while a scene opens wait for the next
    // step.
    for (PendingLoad& load : std::exchange(loads, {})) {
        // A load spends at least one step at kReady: the first step raises progress from 0 to 0.9,
        // and the next opens the scene if activation is allowed. A load whose host is gone by then
        // is dropped.
        if (load.state->progress < SceneLoad::kReady || !load.state->allowActivation) {
            load.state->progress = SceneLoad::kReady;
            loads.push_back(std::move(load));
        } else if (load.host) {
            load.state->progress = 1;
            Open(*load.scene, *load.host);
        }
    }
}

void Stage::Open(const SceneInfo& scene, Node& host) {
    Guarded([&] {
        Node& node = host.AddChild(scene.source);
        node.isSceneRoot = true;
        loaded[scene.buildIndex] = &node;
        node.Refresh();
        sceneLoaded(scene.buildIndex);
    });
}

void Stage::Close(Node* scene) {
    if (!scene) return;
    RescueSurvivors(*scene);
    // A scene root that itself survives has just been moved to the root and stays.
    if (!scene->survivesScene) scene->Destroy();
}

void Stage::RescueSurvivors(Node& node) {
    // The search stops here, since a survivor takes its whole subtree along.
    if (node.survivesScene) return node.SetParent(*root, true);
    if (node.children.empty()) return;
    for (Node* child : node.Children()) RescueSurvivors(*child);
}

void Stage::Broadcast(const std::function<void(Component&)>& notify) {
    for (Node* node : root->LiveNodes()) {
        // Indexed, because a notified component may add others to its node.
        for (std::size_t i = 0; i < node->components.size(); ++i) {
            if (node->components[i]->isAwake) Guarded([&] { notify(*node->components[i]); });
        }
    }
}

void Stage::NotifyFocus(bool hasFocus) {
    Broadcast([=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Stage::NotifyPause(bool isPaused) {
    Broadcast([=](Component& component) { component.OnApplicationPause(isPaused); });
}

void Stage::NotifyQuit() { Broadcast(&Component::OnApplicationQuit); }

}  // namespace Tarvelo
