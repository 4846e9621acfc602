#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/canvas/controls/ScrollView.h"
#include "ui/lists/ElementSet.h"

namespace VantorFramework::Utils::UI {

/// A list view for long lists: it keeps as many rows as fit the viewport, and one more, and moves them from one end to
/// the other while the list scrolls. Rows get their value before they are first active, and no `Init` or `Show`.
///
/// The template is anchored at the top and has a height of its own. The scroll view's content has no layout.
class InfiniteElementSet final : public ElementSet {
public:
    /// The gap below each row.
    float spacing = 0;
    Ref<ScrollView> scrollRect;

    /// Brings the rows to where the list is scrolled. Call it each frame and after each `SetUp`, with the same types.
    template <class E, class T>
        requires std::derived_from<E, ElementFor<T>>
    void UpdateElements() {
        while (const std::optional<Recycled> next = Recycle()) {
            dynamic_cast<E&>(*next->row).SetUp((*std::any_cast<const SharedValues<T>&>(valuesCache_))[next->index]);
        }
    }

private:
    struct Recycled {
        Element* row;
        int index;
    };

    void Fill(const Filling& filling) override;
    /// Moves one row towards the scroll position, when any has to.
    std::optional<Recycled> Recycle();

    std::any valuesCache_;
    int valueCount_ = 0;
    float elementHeight_ = 0;
    /// The index of the value in the top row.
    int currentPivot_ = 0;
    /// From top to bottom.
    std::vector<Ref<Element>> currentElementsList_;

    DESCRIBE(InfiniteElementSet, (ElementSet), spacing, scrollRect)
};

}  // namespace VantorFramework::Utils::UI
