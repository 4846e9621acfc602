#pragma once

#include <functional>

/// All that the game keeps between runs, in the preference store. Every change is saved at once, or with the others of
/// its `InOneSave`. Main thread only.
namespace SaveController {

/// Saves the changes that `changes` makes once, when it returns, so that a kill keeps all of them or none: a purchase
/// keeps its price and its upgrade together. Changes made before a throw wait for the next save.
void InOneSave(const std::function<void()>& changes);

/// Both switches start on.
bool GetVibrationState();
void SetVibrationState(bool state);
bool GetSoundState();
void SetSoundState(bool state);

int GetMoney();
void SetMoney(int money);
void AddMoney(int money);

/// The level to be played next, from 1.
int GetCurrentLevel();
void SetNextCurrentLevel();

/// The upgrades, from 0.
int GetKickLevel();
int GetSpeedLevel();
int GetScoreLevel();
void IncreaseKickLevel();
void IncreaseSpeedLevel();
void IncreaseScoreLevel();

int GetBestScore();
void SetBestScore(int score);

}  // namespace SaveController
