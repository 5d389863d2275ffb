/*
 * Computes both cell sides from the view's width, so equal shares give square cells: width 1000
 * and shares of 0.2 give 200 by 200.
 */
#include "shell/widgets/ScaleGrid.h"

#include "platform/core/Numbers.h"
#include "platform/ui/GridLayout.h"

namespace game {

void ScaleGrid::OnStart() {
    auto grid = Owner().Get<platform::GridLayout>();
    if (!grid || GameViewWidth <= 0) return;
    grid->cellSize = {platform::Round(GameViewWidth * widthPercentage),
                      platform::Round(GameViewWidth * heightPercentage)};
    grid->SetEnabled(false);
    grid->SetEnabled(true);
    grid->MarkDirty();
}

}  // namespace game
