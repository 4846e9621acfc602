#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/SdkTest.h"

namespace Playtest {

/// Poses the app for a series of pictures. Each series gets a new wired app, not yet booted, once for every language.
///
///     GALLERY(Shop) {
///         BootSdk();
///         user.Tap(...);
///         Shoot("shop");
///     }
class Gallery : public Testing::SdkTest {
public:
    using Factory = std::unique_ptr<Gallery> (*)();

    /// For `GALLERY`.
    static bool Add(std::string name, Factory create);

    /// Takes every series. Gives false when one threw or logged an error, which is told on standard error.
    static bool ShootAll(const std::filesystem::path& folder);

protected:
    /// Writes "<language>/<name>-<shape>.png" for screens of 9:16, 3:4 and 9:21. That takes a few frames.
    void Shoot(const std::string& name);

private:
    virtual void Pose() = 0;
    /// The fixture is only borrowed: no test runner calls this.
    void TestBody() final {}
    bool Take(const std::string& name, const std::filesystem::path& folder, Engine::SystemLanguage language);

    std::filesystem::path folder_;
};

}  // namespace Playtest

/// Defines a series and adds it to the program. The body is a method of a `Gallery`.
#define GALLERY(Name)                                                                                       \
    class Name##Gallery final : public ::Playtest::Gallery {                                                \
        void Pose() override;                                                                               \
    };                                                                                                      \
    [[maybe_unused]] const bool k##Name##Added = ::Playtest::Gallery::Add(                                  \
        #Name, []() -> std::unique_ptr<::Playtest::Gallery> { return std::make_unique<Name##Gallery>(); }); \
    void Name##Gallery::Pose()
