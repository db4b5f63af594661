// The news inbox. The list is made once, from the static game data as it is at the first visit.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct NewsData;

class EmailScreen final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Node& Feed() const { return Find("NewsFeedParent/Viewport/Content"); }
    void AddItem(const NewsData& news);
    void OnClickBack();
};

}  // namespace Tarvelo
