#pragma once

#include <filesystem>

#include "sandbox/web/WebServices.h"

namespace Sandbox {

/// The route that tells an app, named by the rest of the path, which games to advertise: the whole `Catalogue`.
/// It wants the catalogue's key in the header "Api-Key". Throws when the catalogue cannot be read.
WebServices::Route PromotionService(const std::filesystem::path& assetsFolder);

}  // namespace Sandbox
