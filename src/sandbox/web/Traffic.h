#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpMessages.h"
#include "sandbox/web/Fault.h"

namespace Sandbox {

/// A request as the app sent it, without its headers.
struct WebCall {
    /// The cloud function's name, else the backend operation's, else the sandbox's path, else the whole address.
    std::string name;
    std::string url;
    std::string body;
    /// A cloud function's argument as JSON, its keys sorted; empty when it has none.
    std::string argument;
};

/// The record of what the app sent, and the switches that make requests go wrong. Main thread only.
class Traffic {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();
    static constexpr std::size_t kCallsKept = 2000;

    /// While set, every request fails as with no network, whatever its address.
    void SetOffline(bool offline) { offline_ = offline; }

    /// For the next `times` requests of that `WebCall::name`. It replaces the name's earlier fault.
    void Inject(std::string name, Fault fault, int times = kAlways);
    /// Asked about each request that no other switch touches.
    void DecideWith(std::function<Fault(const WebCall&)> decide) { decide_ = std::move(decide); }
    /// Turns every switch off.
    void Heal();

    /// The latest calls, oldest first, those that failed included.
    const std::deque<WebCall>& Calls() const { return calls_; }
    std::vector<WebCall> Calls(std::string_view name) const;
    std::vector<std::string> Names() const;
    int Count(std::string_view name) const { return static_cast<int>(Calls(name).size()); }
    /// Every request ever admitted, including those no longer kept.
    std::uint64_t Admitted() const { return admitted_; }
    void ForgetCalls() { calls_.clear(); }

    /// Records the request and decides its fate.
    Fault Admit(const Engine::HttpRequest& request);

private:
    struct Injection {
        Fault fault;
        int timesLeft;
    };

    bool offline_ = false;
    std::map<std::string, Injection> injections_;
    std::function<Fault(const WebCall&)> decide_;
    std::deque<WebCall> calls_;
    std::uint64_t admitted_ = 0;
};

}  // namespace Sandbox
