#include "ui/lists/InfiniteElementSet.h"

#include <algorithm>
#include <cmath>

#include "base/numbers/Saturating.h"
#include "engine/canvas/layout/LayoutPass.h"
#include "engine/runtime/Log.h"

namespace VantorFramework::Utils::UI {
namespace {

/// A window fills its list as it begins to show, before its first layout.
void SettleLayoutAround(RectTransform& rect) {
    auto* parent = dynamic_cast<RectTransform*>(rect.Parent());
    parent ? SettleLayoutAround(*parent) : LayoutPass::Run(rect);
}

}  // namespace

void InfiniteElementSet::Fill(const Filling& filling) {
    const float pitch = element->GetRectTransform().Size().y + spacing;
    if (!(pitch > 0))
        return Log::Error("Cannot init ElementSet <b>" + Owner().Name() + "</b>, its rows have no height!");

    SettleLayoutAround(*scrollRect->viewport);
    elementHeight_ = pitch;
    valuesCache_ = filling.values;
    valueCount_ = static_cast<int>(filling.count);
    currentPivot_ = 0;
    currentElementsList_.clear();
    scrollRect->content->SetLength(Axis::Vertical, pitch * static_cast<float>(valueCount_));
    Clear();

    const int visibleElementCount = SaturatingCast<int>(std::ceil(scrollRect->viewport->Size().y / pitch) + 1);
    for (int index = 0; index < std::min(visibleElementCount, valueCount_); ++index) {
        Element& row = CopyAt(index, filling.elementType, *scrollRect->content);
        currentElementsList_.emplace_back(row);
        filling.bind(index, row);
        RectTransform& rect = row.GetRectTransform();
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -pitch * static_cast<float>(index)});
        row.Owner().SetActive(true);
    }
}

std::optional<InfiniteElementSet::Recycled> InfiniteElementSet::Recycle() {
    std::vector<Ref<Element>>& rows = currentElementsList_;
    if (!scrollRect || rows.empty()) return std::nullopt;
    const int rowCount = static_cast<int>(rows.size());
    const float scrolled = scrollRect->content->AnchoredPosition().y;
    const int topRow = SaturatingCast<int>(std::ceil((scrolled - elementHeight_) / elementHeight_));
    const int target = std::clamp(topRow, 0, valueCount_ - rowCount);
    if (target == currentPivot_) return std::nullopt;

    const bool down = currentPivot_ < target;
    currentPivot_ += down ? 1 : -1;
    std::ranges::rotate(rows, down ? rows.begin() + 1 : rows.end() - 1);
    Element& row = down ? *rows.back() : *rows.front();
    const float leap = elementHeight_ * static_cast<float>(rowCount);
    RectTransform& rect = row.GetRectTransform();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, down ? -leap : leap));
    return Recycled{&row, down ? currentPivot_ + rowCount - 1 : currentPivot_};
}

}  // namespace VantorFramework::Utils::UI
