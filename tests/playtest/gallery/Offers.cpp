/*
 * Pictures the offers tab through its states, and then the sample scene with and without a
 * connection. The offers series accepts, waits, claims and reopens the interface, so each picture
 * rests on the steps before it. For the last one the backend's answer is replaced.
 */
#include "content/sample/ExampleScene.h"
#include "engine/scene/Scenes.h"
#include "playtest/gallery/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

GALLERY(Offers) {
    BootSdk();
    const auto open = [this] {
        Tovarin::OpenInterface();
        AwaitWindows();
        TapNamed("OffersTab");
        Seconds(1);
    };
    open();
    Shoot("offers-available");
    for (int offer = 0; offer < 2; ++offer) {
        TapNamed("Accept");
        Seconds(1);
    }
    TapNamed("Close");
    // Game time for the accepted offers to move on, so that the next picture can show one
    // completed beside one in progress.
    Seconds(25);
    open();
    Shoot("offers-completed-and-in-progress");

    TapNamed("Claim");
    Seconds(1);
    TapNamed("Close");
    // The first offer is completed and claimed. The second started at timestamp 1 with a limit of
    // two hours, so its time ran out long ago; playing could not bring that state about within a
    // short series.
    Traffic().Inject("GetOfferWalls", Sandbox::Fault::FunctionResult(R"({"offers":[
        {"config":{"title":"Pebble Harbor","desc":"Sail to harbor level 5.","reward":120},"data":{"completed":true,"claimed":true}},
        {"config":{"title":"Moth & Lantern","desc":"Play for ten minutes.","reward":60,"hoursLimit":2},"data":{"startTimestamp":1}}]})"));
    Seconds(11);
    open();
    Shoot("offers-rewarded-and-expired");
}

GALLERY(ExampleScene) {
    Scenes::Load(Content::kExampleScene);
    AwaitSdk();
    Seconds(1);
    Shoot("sample");
    // Cut only now, since the scene needed the connection to start; the spending below then meets
    // the lost connection.
    Traffic().SetOffline(true);
    TapNamed("Spend 1 Kovit");
    Seconds(1);
    Shoot("sample-disconnected");
}

}  // namespace
}  // namespace Playtest
