/*
 * Answers requests addressed under `kWebRoot` by passing each to the route whose prefix fits its
 * path, and gives 404 when none fits. The constructor fills the route table and `Handle` only
 * reads it, so concurrent requests need no lock here as long as nobody adds a route meanwhile. A
 * route sees the path without its prefix; the picture route wraps a file route and converts what
 * that returns.
 */
#include "sandbox/web/WebServices.h"

#include "base/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"
#include "sandbox/promotion/PromotionService.h"
#include "sandbox/promotion/Trailers.h"

namespace Sandbox {
namespace {

namespace fs = std::filesystem;
using Engine::HttpRequest;
using Engine::HttpResponse;

HttpResponse NotFound() {
    return {404, "text/plain", "Not found"};
}

const char* ContentTypeOf(const fs::path& file) {
    constexpr std::pair<const char*, const char*> kTypes[] = {
        {".csv", "text/plain; charset=utf-8"}, {".mp4", "video/mp4"}, {".png", "image/png"}, {".svg", "image/svg+xml"}};
    for (const auto& [extension, type] : kTypes) {
        if (file.extension() == extension) return type;
    }
    return "application/octet-stream";
}

HttpResponse ServeFile(const fs::path& file, const HttpRequest& request) {
    if (request.method != "GET") return {405, "text/plain", "Files are fetched with GET"};
    std::optional<std::string> bytes = Base::ReadFile(file);
    return bytes ? HttpResponse{200, ContentTypeOf(file), std::move(*bytes)} : NotFound();
}

}  // namespace

std::optional<std::string> SandboxPath(std::string_view url) {
    if (!url.starts_with(kWebRoot)) return std::nullopt;
    url.remove_prefix(kWebRoot.size());
    if (!url.empty() && !url.starts_with('/')) return std::nullopt;
    return std::string(url);
}

WebServices::WebServices(const fs::path& assetsFolder, const fs::path& stateFolder, BackendSources sources)
    : backend_(stateFolder / "backend.sqlite", BackendSettings::Load(assetsFolder / "sandbox"), std::move(sources)) {
    // The route keeps the address of `backend_`, so this object must stay where it was
    // constructed.
    AddRoute("/Client/", std::bind_front(&Backend::Handle, &backend_));
    AddRoute("/icons/", PicturesIn(assetsFolder / "sandbox/icons"));
    AddRoute("/promotion/api/v1/games/", PromotionService(assetsFolder));
    AddRoute("/trailers/", FilesIn(TrailersFolder(assetsFolder)));
    AddRoute("/localization.csv", [assetsFolder](std::string_view rest, const HttpRequest& request) {
        return rest.empty() ? ServeFile(assetsFolder / "localization.csv", request) : NotFound();
    });
}

void WebServices::AddRoute(std::string prefix, Route route) {
    routes_[std::move(prefix)] = std::move(route);
}

HttpResponse WebServices::Handle(const HttpRequest& request) const {
    const std::string target = SandboxPath(request.url).value_or("");
    const std::string_view path = std::string_view(target).substr(0, target.find_first_of("?#"));
    try {
        // Descending key order puts "/icons/big/" ahead of "/icons/", so the first prefix that
        // fits is also the longest.
        for (const auto& [prefix, route] : routes_) {
            if (path.starts_with(prefix)) return route(path.substr(prefix.size()), request);
        }
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "the sandbox's web services");
        return {500, "text/plain", "Internal error"};
    }
    return NotFound();
}

WebServices::Route WebServices::FilesIn(fs::path folder) {
    return [folder = std::move(folder)](std::string_view name, const HttpRequest& request) {
        // The explicit length 2 makes the NUL one of the characters looked for; without it the
        // literal would end at the slash.
        const bool isPlainName = !name.starts_with('.') && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
        return isPlainName ? ServeFile(folder / name, request) : NotFound();
    };
}

WebServices::Route WebServices::PicturesIn(fs::path folder) {
    return [drawings = FilesIn(std::move(folder))](std::string_view name, const HttpRequest& request) {
        if (!name.ends_with(".png")) return NotFound();
        // A request for "coin.png" reads "coin.svg". A 404 or 405 from the file route is passed on
        // unchanged.
        const HttpResponse drawing = drawings(fs::path(name).replace_extension(".svg").string(), request);
        if (!drawing.Succeeded()) return drawing;
        return HttpResponse{200, "image/png", Engine::Texture::FromSvg(drawing.body)->Pixels().ToPng()};
    };
}

}  // namespace Sandbox
