#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/async/Promise.h"
#include "core/modules/IModule.h"
#include "engine/render/Texture.h"

namespace VantorFramework::Core {

/// Plain HTTP downloads. A failure rejects with the transport's text. A picture or a body is kept while its bytes keep
/// coming, however slowly, within what its size allows on a slow link; `Get` is bounded as a whole.
class INetworkManager : public virtual IModule {
public:
    /// An empty body rejects with "Empty response".
    virtual IPromise<std::string> Get(const std::string& url, int timeoutSeconds = 5) = 0;

    /// A picture is downloaded once, and then shared by all who ask for its address.
    virtual IPromise<std::shared_ptr<Texture>> DownloadImage(const std::string& url) = 0;

    /// The body's bytes. `progressBytes` is told how many have arrived so far.
    virtual IPromise<std::string> DownloadRaw(const std::string& url,
                                              std::function<void(std::int64_t)> progressBytes = {}) = 0;

    DESCRIBE(INetworkManager, (IModule))
    ATTRIBUTES(ModuleGroupAttribute{"Core Modules"})
};

}  // namespace VantorFramework::Core
