/*
 * Moves the slider and recolours the background, which keeps its previous colour when no band
 * gives one.
 */
#include "game/finish/FinishProgress.h"

void FinishProgress::SetProgress(float progress) {
    slider->SetValue(progress);
    background->color = ColorPart::BandColor(parts, progress).value_or(background->color);
}
