#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpMessages.h"
#include "sandbox/backend/Backend.h"

namespace Sandbox {

/// The address that the shipped configuration gives for every web service. No real host can have this name.
inline constexpr std::string_view kWebRoot = "https://sandbox.invalid";

/// What follows `kWebRoot` in `url`, query included; empty for an address elsewhere.
std::optional<std::string> SandboxPath(std::string_view url);

/// Everything behind `kWebRoot`, as one function from a request to its response.
class WebServices {
public:
    /// `rest` is the path after the route's prefix, without the query. A route may run on several threads at once.
    using Route = std::function<Engine::HttpResponse(std::string_view rest, const Engine::HttpRequest& request)>;

    /// Keeps its state in `stateFolder`. Throws when that, or a settings file in the assets, cannot be used.
    WebServices(const std::filesystem::path& assetsFolder, const std::filesystem::path& stateFolder,
                BackendSources sources);

    /// The longest prefix that fits a path serves it. Add routes before the first request.
    void AddRoute(std::string prefix, Route route);

    /// Any thread may call it.
    Engine::HttpResponse Handle(const Engine::HttpRequest& request) const;

    Backend& GameBackend() { return backend_; }

    /// A route that serves the files directly in a folder, and nothing outside it.
    static Route FilesIn(std::filesystem::path folder);
    /// The same for drawings: "name.svg" is served as "name.png", because the app takes no SVG from the web.
    static Route PicturesIn(std::filesystem::path folder);

private:
    Backend backend_;
    std::map<std::string, Route, std::greater<>> routes_;
};

}  // namespace Sandbox
