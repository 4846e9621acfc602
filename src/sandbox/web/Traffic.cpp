/*
 * Records each request and picks its fault. Admit names the request through Describe, stores it,
 * and then tries the switches in order: offline, a fault injected for that name, the deciding
 * function. When none applies, the default Fault lets the request through unharmed.
 */
#include "sandbox/web/Traffic.h"

#include "base/json/Json.h"
#include "sandbox/web/WebServices.h"

namespace Sandbox {
namespace {

struct FunctionCall {
    std::string FunctionName;
    Base::RawJson FunctionParameter;
    DESCRIBE(FunctionCall, (), FunctionName, FunctionParameter)
};

WebCall Describe(const Engine::HttpRequest& request) {
    constexpr std::string_view kOperations = "/Client/";
    WebCall call{SandboxPath(request.url).value_or(request.url), request.url, request.body};
    if (call.name.starts_with(kOperations)) call.name.erase(0, kOperations.size());
    // A cloud function goes by its own name, so that faults can target it alone. If the body
    // cannot be parsed, the call keeps the name "ExecuteCloudScript".
    if (call.name != "ExecuteCloudScript") return call;
    try {
        const auto function = Base::Json::Read<FunctionCall>(request.body);
        return {function.FunctionName, call.url, call.body, function.FunctionParameter.text};
    } catch (const Base::Json::ParseError&) {
        return call;
    }
}

}  // namespace

void Traffic::Inject(std::string name, Fault fault, int times) {
    // The count is replaced as well: 3 times followed by 1 time leaves 1, not 4.
    injections_[std::move(name)] = {std::move(fault), times};
}

void Traffic::Heal() {
    offline_ = false;
    injections_.clear();
    decide_ = nullptr;
}

std::vector<WebCall> Traffic::Calls(std::string_view name) const {
    std::vector<WebCall> named;
    for (const WebCall& call : calls_) {
        if (call.name == name) named.push_back(call);
    }
    return named;
}

std::vector<std::string> Traffic::Names() const {
    std::vector<std::string> names;
    for (const WebCall& call : calls_) names.push_back(call.name);
    return names;
}

Fault Traffic::Admit(const Engine::HttpRequest& request) {
    // Dropping the oldest first keeps the record at 2000 calls; admitted_ goes on counting.
    if (calls_.size() == kCallsKept) calls_.pop_front();
    const WebCall& call = calls_.emplace_back(Describe(request));
    ++admitted_;

    // Being offline uses up none of the injected faults.
    if (offline_) return Fault::RequestLost();
    // A used-up injection stays in the map at 0 and is passed over, so the deciding function gets
    // its turn.
    if (const auto entry = injections_.find(call.name); entry != injections_.end() && entry->second.timesLeft > 0) {
        --entry->second.timesLeft;
        return entry->second.fault;
    }
    return decide_ ? decide_(call) : Fault();
}

}  // namespace Sandbox
