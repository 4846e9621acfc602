/*
 * Opens an app's store page by way of the device's own `StoreAddress` and `OpenUrl`.
 */
#include "platform/device/IDevice.h"

#include "base/text/Url.h"

namespace Platform {

void IDevice::OpenStorePage(const std::string& packageId) {
    // Escaping keeps a `&` or `#` inside the id.
    OpenUrl(StoreAddress() + "/store/apps/details?id=" + Base::UrlEncode(packageId));
}

}  // namespace Platform
