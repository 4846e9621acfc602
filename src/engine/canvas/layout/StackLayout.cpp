/*
 * Places the active children of a row or column by writing their anchors, size and position. Along
 * the stack's axis, fixed lengths and gaps come out of the room first and flexing members share
 * the rest; across it, each member is stretched or aligned by itself. Measuring uses the same
 * member list and fixed length as placing, so the two agree.
 */
#include "engine/canvas/layout/StackLayout.h"

#include <vector>

namespace Engine {
namespace {

struct Member {
    RectTransform& rect;
    float flex = 0;

    bool Stretches(int axis) const { return rect.AnchorMin()[axis] != rect.AnchorMax()[axis]; }

    /// On one axis: gives it anchors and a size delta, and puts its low edge at `start` from the first anchor.
    void Set(int axis, float anchorMin, float anchorMax, float start, float delta) const {
        const auto with = [&](Vec2 vector, float value) { return vector[axis] = value, vector; };
        rect.SetAnchors(with(rect.AnchorMin(), anchorMin), with(rect.AnchorMax(), anchorMax));
        rect.SetSizeDelta(with(rect.SizeDelta(), delta));
        // The position is that of the pivot: start 10, length 100 and pivot 0.5 give 60.
        rect.SetAnchoredPosition(with(rect.AnchoredPosition(), start + delta * rect.Pivot()[axis]));
    }
};

std::vector<Member> MembersOf(const StackLayout& layout) {
    std::vector<Member> members;
    for (Transform* child : layout.GetTransform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        const auto* item = child->GetComponent<LayoutItem>();
        if (item && !item->Enabled()) item = nullptr;
        if (rect && child->Owner().ActiveSelf() && !(item && item->ignored))
            members.push_back({*rect, item ? item->flex : 0});
    }
    return members;
}

/// What the members that do not flex, and the gaps between all, take.
float FixedLength(const std::vector<Member>& members, int axis, float spacing) {
    // Starts one gap short, since each member adds one: three of 40 with spacing 10 give -10 + 150
    // = 140.
    float length = members.empty() ? 0 : -spacing;
    for (const Member& member : members) length += spacing + (member.flex > 0 ? 0 : member.rect.SizeDelta()[axis]);
    return length;
}

}  // namespace

float StackLayout::PreferredLength(Axis measured) {
    const int index = IndexOf(measured);
    const std::vector<Member> members = MembersOf(*this);
    if (measured == axis) return padding.Total()[index] + FixedLength(members, index, spacing);

    float widest = 0;
    for (const Member& member : members) {
        // A stretched member's size delta is relative to its parent, so its content is asked
        // instead; without content it adds nothing.
        if (!member.Stretches(index)) {
            widest = std::max(widest, member.rect.SizeDelta()[index]);
        } else if (auto* content = member.rect.GetComponent<IPreferredSize>()) {
            widest = std::max(widest, content->PreferredLength(measured));
        }
    }
    return padding.Total()[index] + widest;
}

void StackLayout::Arrange(Axis arranged) {
    arranged == axis ? ArrangeAlong() : ArrangeAcross(arranged);
}

void StackLayout::ArrangeAlong() {
    const int index = IndexOf(axis);
    std::vector<Member> members = MembersOf(*this);
    // The first child belongs at the top, but places are counted from the bottom up. A member
    // holds a reference and cannot be assigned, so the order is turned by copying.
    if (axis == Axis::Vertical) members = std::vector<Member>(members.rbegin(), members.rend());

    float totalFlex = 0;
    for (const Member& member : members) totalFlex += std::max(member.flex, 0.0f);
    const float room = (RectTransform::Of(Owner()).Size() - padding.Total())[index];
    const float spare = room - FixedLength(members, index, spacing);
    // Room 300 with 100 fixed leaves 200, which flexes of 1 and 3 split into 50 and 150. When the
    // stack is overfull, flexing members get 0, not a negative length.
    const float shared = totalFlex > 0 ? std::max(spare, 0.0f) : 0;

    float start = padding.BottomLeft()[index] + (spare - shared) * ToFraction(alignment)[index];
    for (const Member& member : members) {
        const float length = member.flex > 0 ? shared * member.flex / totalFlex : member.rect.SizeDelta()[index];
        member.Set(index, 0, 0, start, length);
        start += length + spacing;
    }
}

void StackLayout::ArrangeAcross(Axis across) {
    const int index = IndexOf(across);
    const float start = padding.BottomLeft()[index];
    const float room = (RectTransform::Of(Owner()).Size() - padding.Total())[index];
    for (const Member& member : MembersOf(*this)) {
        if (member.Stretches(index)) {
            // The anchors stay apart at 0 and 1, so the next pass still sees it as stretched; the
            // negative delta takes off the padding.
            member.Set(index, 0, 1, start, -padding.Total()[index]);
        } else {
            const float length = member.rect.SizeDelta()[index];
            member.Set(index, 0, 0, start + (room - length) * ToFraction(alignment)[index], length);
        }
    }
}

}  // namespace Engine
