#pragma once

#include <memory>
#include <optional>

#include "base/errors/Error.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "monetization/crosspromo/cache/GameDataRepository.h"
#include "monetization/crosspromo/view/RecommendedGameView.h"

namespace Plugins::RecommendedGamesBlock::Scripts {

/// Nothing is broken, but there is nothing to show.
struct WarningError : ErrorKind<WarningError> {
    using ErrorKind::ErrorKind;
};

class IRecommendedGamesService {
public:
    /// From the moment the start has begun.
    virtual bool IsInitialized() const = 0;
    /// Once every advert has its logo and its video.
    virtual bool IsReady() const = 0;
    /// Before the block is ready, these two decide whether it appears then.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void NextGame() = 0;

protected:
    ~IRecommendedGamesService() = default;
};

/// The block: it fetches its adverts once, then plays their videos in turn; a press opens the store page of the one
/// shown. A start that fails is logged and leaves it hidden for good. It may be destroyed at any point of its start.
class RecommendedGamesService final : public Component, public IRecommendedGamesService, public IPointerDownHandler {
public:
    Ref<RecommendedGameView> gameView;
    std::shared_ptr<Repositories::GameDataRepository> gameRepository;
    bool showBannerAfterInit = true;

    bool IsInitialized() const override { return isInitialized_; }
    bool IsReady() const override { return isReady_; }
    void Show() override;
    void Hide() override;
    void NextGame() override;

    void OnPointerDown(const PointerEvent&) override { OpenStorePage(); }

    void OnCreate() override;
    void OnEnable() override { Show(); }
    void OnDisable() override { Hide(); }

private:
    Task<> InitializeOrLog();
    Task<> Initialize();
    Task<> UpdateData();
    void OpenStorePage() const;

    bool isInitialized_ = false;
    bool isReady_ = false;
    std::optional<Task<>> start_;

    DESCRIBE(RecommendedGamesService, (Component), gameView, gameRepository, showBannerAfterInit)
};

}  // namespace Plugins::RecommendedGamesBlock::Scripts
