#pragma once

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/input/Screen.h"
#include "support/EngineTest.h"
#include "support/User.h"

namespace Testing {

/// A canvas of 1080x1920 units on a screen of 540x960 pixels.
class CanvasTest : public EngineTest {
protected:
    /// A new element whose bottom left corner is at `corner` of its parent.
    template <class T>
    static T& Add(Engine::Transform& parent, Engine::Vec2 corner, Engine::Vec2 size, std::string name = "Element") {
        T& element = Engine::AddElement<T>(parent, std::move(name));
        Engine::RectTransform::Of(element.Owner()).Place(Engine::Alignment::BottomLeft, corner, size);
        return element;
    }

    Engine::Canvas& canvas = Engine::Canvas::Create("Canvas");
    Engine::RectTransform& root = canvas.GetRectTransform();
    User user{*this};
};

/// In screen pixels.
MATCHER_P4(IsOnScreenAt, x, y, width, height, "") {
    const Engine::Rect rect = Engine::RectTransform::Of(arg.Owner()).ScreenRect();
    *result_listener << "at " << rect.min.x << ", " << rect.min.y << ", " << rect.size.x << "x" << rect.size.y;
    return glm::distance(Engine::Vec4(rect.min, rect.size), Engine::Vec4(x, y, width, height)) < 0.01f;
}

}  // namespace Testing
