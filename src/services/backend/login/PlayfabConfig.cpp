/*
 * Hands out the two settings with surrounding whitespace removed, and checks them only when they
 * are read: a missing one throws then, with a text that says where to enter it.
 */
#include "services/backend/login/PlayfabConfig.h"

#include "base/errors/Error.h"
#include "base/text/Strings.h"

namespace VantorFramework::Playfab {
namespace {

std::string Required(const std::string& setting, const char* complaint) {
    if (setting.empty()) throw Error(complaint);
    return std::string(Trim(setting));
}

}  // namespace

std::string PlayfabConfig::TitleId() const {
    return Required(titleId_, "No Title Id specified. Please, put valid Title Id in Tovarin/Playfab/Settings");
}

std::string PlayfabConfig::SecretKey() const {
    return Required(secretKey_, "No secret key specified. Please, put valid Secret Key in Tovarin/Playfab/Settings");
}

}  // namespace VantorFramework::Playfab
