/*
 * Checks how often an interstitial follows a refused or a watched rewarded ad, by country group
 * and while ads are removed. Each request is sat through to its end and leaves one character, so a
 * run of requests reads as a pattern: "--I" is an interstitial on the third.
 */
#include <string>

#include "rewards/sdk/TovarinConfig.h"
#include "support/AdsTest.h"

namespace Testing {
namespace {

using VantorFramework::Core::IPromise;

class AdPacingTest : public AdsTest {
protected:
    /// Watches whatever ads come until the promise settles: 'I' when an interstitial was among them, else '-'.
    template <class T>
    char SitThrough(const IPromise<T>& promise) {
        bool interstitial = false;
        const auto handler = Ads().OnInterstitialWatched.Add([&] { interstitial = true; });
        // The wait ends when the promise settles or an ad is up, and the second check tells the
        // two apart. If neither happens in time the loop also ends, and the expectation below
        // reports the promise still pending.
        while (RunUntil([&] { return !promise.IsPending() || Network().IsShowingAd(); }) && promise.IsPending()) {
            WatchAd();
            Frames(2);
        }
        EXPECT_FALSE(promise.IsPending());
        // The handler stays attached meanwhile, so an interstitial reported just after the promise
        // settles is still counted.
        Seconds(2);
        // The handler refers to a local variable, so it must be gone before this returns.
        Ads().OnInterstitialWatched.Remove(handler);
        return interstitial ? 'I' : '-';
    }

    // Looks only at whether each promise settles, because a skipped interstitial rejects its
    // promise and that is an expected outcome here.
    std::string Refuse(int times) {
        std::string seen;
        while (times-- > 0) seen += SitThrough(Tovarin::ShowInterstitialAfterRewardedAdRefused({}));
        return seen;
    }

    std::string Watch(int times, bool showInterstitialAfter = true) {
        std::string seen;
        while (times-- > 0) {
            const auto rewarded = Tovarin::ShowRewardedAd({}, showInterstitialAfter);
            seen += SitThrough(rewarded);
            EXPECT_TRUE(Await(rewarded));
        }
        return seen;
    }
};

TEST_F(AdPacingTest, EachCountryGroupFollowsItsOwnFrequencies) {
    // The sandbox's players live in "US". Everybody outside the custom group has the shipped frequencies.
    const struct {
        // Matching is case-sensitive: "us" does not catch a player in "US", so the first row shows
        // the shipped pace of every third time, not its own {1, 1}. In {2, 1} the first number
        // paces refusals, the second rewarded ads; {0, -1} gives none for either.
        const char* customCountry;
        TovarinSDK::TovarinConfig::InterstitialsConfig custom;
        const char* afterRefusals;
        const char* afterRewardedAds;
    } cases[] = {
        {"us", {1, 1}, "--I--I", "--I--I"}, {"US", {2, 1}, "-I-I-I", "IIIIII"}, {"US", {0, -1}, "------", "------"}};

    for (const auto& [customCountry, custom, afterRefusals, afterRewardedAds] : cases) {
        Restart();
        // Set between the restart and the boot, so that the SDK starts with this row's groups.
        Tovarin::Config()->customCountries = {"DE", customCountry};
        Tovarin::Config()->customInterstitialsConfig = custom;
        BootWithAds();
        EXPECT_EQ(Refuse(6), afterRefusals);
        EXPECT_EQ(Watch(6), afterRewardedAds);
    }
    // The last row's settings are still in force, with a refusal frequency of zero.
    EXPECT_EQ(AwaitError(Tovarin::ShowInterstitialAfterRewardedAdRefused({})),
              "Frequency counter is zero. Skipping...");
}

TEST_F(AdPacingTest, AnInterstitialThatWasHeldBackStaysDue) {
    BootWithAds();
    bool removed = true;
    Tovarin::SetBannerShown(true);
    // Ads count as removed for as long as the callback says so, which lets the test bring them
    // back later by changing the variable.
    Tovarin::SetAdsRemoved([&] { return removed; });
    EXPECT_FALSE(Tovarin::IsBannerShown().Value());
    Tovarin::SetBannerShown(true);
    EXPECT_FALSE(Tovarin::IsBannerShown().Value());

    // The third refusal reaches the frequency of three, so the reason changes from the counter to
    // the removal.
    for (const char* reason : {"Frequency counter is in progress. 1/3. Skipping...",
                               "Frequency counter is in progress. 2/3. Skipping...", "Ads are removed!"}) {
        EXPECT_EQ(AwaitError(Tovarin::ShowInterstitialAfterRewardedAdRefused({})), reason);
    }
    EXPECT_EQ(Watch(3), "---");

    removed = false;
    // The interstitial that fell due during the removal comes with the first refusal, not after
    // three more. Counting then starts again, so the second brings none.
    EXPECT_EQ(Refuse(2), "I-");
    // With the flag off this ad brings no interstitial, and the next one that allows it does.
    EXPECT_EQ(Watch(1, false), "-");
    EXPECT_EQ(Watch(2), "I-");
}

}  // namespace
}  // namespace Testing
