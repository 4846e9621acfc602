#pragma once

#include <string>
#include <vector>

#include "content/windows/WindowTemplates.h"
#include "sandbox/phone/Phone.h"
#include "support/AppTest.h"
#include "support/User.h"
#include "ui/lists/Element.h"
#include "ui/windows/WindowsManager.h"

namespace Testing {

using namespace VantorFramework;
using namespace VantorFramework::Utils;
using namespace VantorFramework::Utils::UI;
using namespace VantorFramework::Windows;
namespace Style = Content::Style;

/// The device modules and the window manager with the shipped templates, not yet booted.
class UiTest : public AppTest {
protected:
    UiTest() {
        ListDeviceModules();
        ListWindowsManager();
    }

    static WindowsManager& Manager() { return Get<WindowsManager>(); }
    static Sandbox::Phone& Phone() { return RunState<Sandbox::Phone>(); }

    template <class T>
    static T& The() {
        return *Manager().GetWindow<T>();
    }

    /// The names of the windows on the stack, bottom first.
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const Ref<IWindow>& entry : Manager().GetWindowStack()) {
            names.insert(names.begin(), entry->GetRectTransform().Owner().Name());
        }
        return names;
    }

    /// Runs frames until the manager has had nothing to do for a few.
    void Settle() {
        for (int idle = 0; idle < 4; Frames()) idle = Manager().IsShowingAnimation() ? 0 : idle + 1;
    }

    /// Taps the button that has this caption.
    void TapCaption(std::string_view caption) {
        for (const Text* text : Manager().Owner().GetComponentsInChildren<Text>()) {
            if (text->GetText() == caption) return user.Tap(*text);
        }
        FAIL() << "Nothing says " << caption;
    }

    User user{*this};
};

}  // namespace Testing
