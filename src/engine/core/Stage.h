// The root of the node tree, and the scenes that come and go under it.
#pragma once

#include <map>

#include "engine/core/Component.h"

namespace Tarvelo {

struct SceneInfo {
    int buildIndex = 0;
    std::string name;
    std::string source;  // Its QML file.
};

// A scene on its way in. `progress` stops at kReady for as long as activation is held back.
struct SceneLoad {
    static constexpr float kReady = 0.9f;
    float progress = 0;
    bool allowActivation = true;
};

class Stage {
public:
    explicit Stage(std::vector<SceneInfo> scenes);

    // With the build index, after the scene's components were created and before their first frame.
    Event<int> sceneLoaded;

    Node& Root() { return *root; }
    // The first T on a live node.
    template <class T>
    T* FindLive() {
        for (Node* node : root->LiveNodes()) {
            if (T* found = node->TryGet<T>()) return found;
        }
        return nullptr;
    }

    // Loads and unloads take effect at the start of a later frame, unloads first.
    // Replaces every loaded scene.
    void LoadScene(std::string_view name);
    // Adds the scene as a child of `host`.
    std::shared_ptr<SceneLoad> LoadSceneAdditive(int buildIndex, Node& host);
    void UnloadScene(int buildIndex);

    // These reach every enabled component on a live node.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();

    // Destroys every node, with all the notices. For the end of a run, while the services still exist.
    void Clear();

    // Steps of a frame.
    void AdvanceScenes();
    void FreeDestroyed() { graveyard.clear(); }

private:
    friend class Node;

    struct PendingLoad {
        const SceneInfo* scene;
        Handle<Node> host;
        std::shared_ptr<SceneLoad> state;
    };

    void Bury(std::unique_ptr<Node> node) { graveyard.push_back(std::move(node)); }
    void Open(const SceneInfo& scene, Node& host);
    void Close(Node* scene);
    void RescueSurvivors(Node& node);
    void Broadcast(const std::function<void(Component&)>& notify);

    std::vector<SceneInfo> scenes;
    std::unique_ptr<Node> root;
    std::vector<std::unique_ptr<Node>> graveyard;
    std::map<int, Handle<Node>> loaded;
    const SceneInfo* replacement = nullptr;
    std::vector<PendingLoad> loads;
    std::vector<int> unloads;
};

}  // namespace Tarvelo
