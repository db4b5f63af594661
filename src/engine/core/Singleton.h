// The base of a component that must exist once: class Tally final : public Singleton<Tally>.
#pragma once

#include "engine/core/Stage.h"

namespace Tarvelo {

template <class T>
class Singleton : public Component {
public:
    // The first T on a live node; without one, a new T on a node of its own.
    static T& Instance() {
        if (!instance) instance = &FindOrMake();
        return *instance;
    }

private:
    static T& FindOrMake() {
        Node& root = Service<Stage>().Root();
        std::vector<Node*> carriers = root.LiveNodes();
        std::erase_if(carriers, [](Node* node) { return !node->TryGet<T>(); });
        if (carriers.empty()) {
            Node& made = root.Instantiate("kit/Layer");
            made.SetName(TypeName(typeid(T)));
            return made.Add<T>();
        }
        if (carriers.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        } else {
            Log::Debug("[Singleton] Using instance already created: {}", carriers.front()->Name());
        }
        return carriers.front()->Get<T>();
    }

    static inline Handle<T> instance;
};

}  // namespace Tarvelo
