/*
 * Creates one child object per sprite at start, walking the grid with a single running index.
 */
#include "foundation/demo/LayoutCursor.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"

namespace game {

void LayoutCursor::OnStart() {
    std::size_t index = 0;
    for (int x = -6; x < 6; ++x) {
        for (int y = -2; y < 2; ++y) {
            platform::Log::Info(std::to_string(index));
            if (index >= sprites.size()) continue;
            // A null entry still takes up a cell, under the name "Sprite".
            const platform::Sprite* sprite = sprites[index++];
            auto cell =
                platform::Object::Create(sprite ? sprite->Name() : "Sprite", platform::Ref<platform::Object>(&Owner()));
            // Index 4 opens the second column, x = -5 and y = -2, and lands at (-6, -3.4).
            cell->SetLocalPosition({1.2f * float(x), 1.7f * float(y), 0});
            cell->Add<platform::SpriteRenderer>()->sprite = sprite;
        }
    }
}

}  // namespace game
