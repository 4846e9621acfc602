/*
 * Registers a builder that assembles the analytics hub as one object with a child for each of four
 * adapters. The hub's component is added before the adapters exist.
 */
#include "content/monetization/AnalyticsTemplate.h"

#include "engine/assets/Resources.h"
#include "monetization/analytics/AnalyticsHub.h"
#include "monetization/analytics/AppMetricaManager.h"
#include "monetization/analytics/DisabledAdapters.h"

namespace Content {
namespace {

using namespace VantorFramework;

// Each adapter lives on its own child of the hub, named after the adapter's type, so the children
// can be told apart by name.
template <class Adapter>
Adapter& AddAdapter(SceneObject& hub) {
    return SceneObject::Create(TypeOf<Adapter>().Name(), &hub.GetTransform()).template AddComponent<Adapter>();
}

SceneObject& BuildHub() {
    SceneObject& hub = SceneObject::Create("AnalyticsHub");
    hub.AddComponent<AnalyticsHub::AnalyticsHub>();
    AddAdapter<AppMetricaManager::AppMetricaManager>(hub).OnValidate();
    AddAdapter<Appsflyer::AppsflyerManager>(hub);
    AddAdapter<Facebook::FacebookAnalytics>(hub);
    AddAdapter<TenjinManager::TenjinManager>(hub);
    return hub;
}

}  // namespace

void AddAnalyticsTemplate() {
    Resources::AddTemplate(kAnalyticsHubTemplate, BuildHub);
}

}  // namespace Content
