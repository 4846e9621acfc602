/*
 * Builds a route that answers with JSON: the catalogue's games as adverts, or a refusal with its
 * reason. `Reply` gives both the same outer shape, and `Advert` ties each game's name to its store
 * page, icon and trailer.
 */
#include "sandbox/promotion/PromotionService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/crypto/Digests.h"
#include "base/crypto/Encodings.h"
#include "base/errors/Error.h"
#include "engine/runtime/Application.h"
#include "sandbox/promotion/Catalogue.h"
#include "sandbox/promotion/Trailers.h"

namespace Sandbox {
namespace {

using Document = nlohmann::ordered_json;
using Engine::HttpResponse;

HttpResponse Reply(int status, Document errors, Document game) {
    // `Success` follows from the errors, so the two cannot disagree.
    const Document body = {{"Success", errors.empty()}, {"Errors", errors}, {"Game", game}};
    return {status, "application/json", body.dump()};
}

HttpResponse Refusal(int status, const char* key, const char* message) {
    // `Document::array` is spelled out because nlohmann may read a bare braced list with one
    // element as that element itself.
    const Document error = {{"Key", key}, {"Messages", Document::array({message})}};
    return Reply(status, Document::array({error}), nullptr);
}

Document Advert(std::size_t id, const InventedGame& game, const std::filesystem::path& trailers) {
    const std::filesystem::path trailer = trailers / (game.name + ".mp4");
    const std::optional<std::string> digest = Base::Sha1OfFile(trailer);
    // One missing trailer fails the whole request, as the throw leaves the loop over the games.
    if (!digest) throw Base::FileNotFoundError("The build has not made " + trailer.string());
    return {{"ID", id},
            {"Title", game.title},
            {"Description", game.description},
            {"GooglePlayUrl", fmt::format("{}/store/{}", kWebRoot, game.name)},
            {"Image", fmt::format("{}/icons/{}.png", kWebRoot, game.name)},
            {"Video", fmt::format("{}/trailers/{}.mp4", kWebRoot, game.name)},
            {"VideoHash", Base::ToHex(*digest)}};
}

}  // namespace

WebServices::Route PromotionService(const std::filesystem::path& assetsFolder) {
    // The catalogue is read once, when the route is made, so a read error surfaces here and later
    // edits to the file go unseen. Trailers, in contrast, are hashed on every request.
    return [catalogue = Catalogue::Load(assetsFolder), trailers = TrailersFolder(assetsFolder)](
               std::string_view identifier, const Engine::HttpRequest& request) {
        // The key is checked first, so a caller without it learns nothing of methods or
        // identifiers.
        if (request.Header("Api-Key") != catalogue.apiKey) return Refusal(401, "Api-Key", "The API key is wrong");
        if (request.method != "GET") return Refusal(405, "Method", "Games are fetched with GET");
        if (identifier != Engine::Application::kIdentifier) return Refusal(404, "Identifier", "There is no such game");

        Document adverts = Document::array();
        // The size is read before the push, so adverts are numbered from 1.
        for (const InventedGame& game : catalogue.games) adverts.push_back(Advert(adverts.size() + 1, game, trailers));
        return Reply(200, Document::array(), {{"ID", 0}, {"Title", "Morvane Runner"}, {"Adverts", adverts}});
    };
}

}  // namespace Sandbox
