#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/types/Describe.h"

namespace VantorFramework::ProgressTracker {

/// What this device added to its records and the backend has not acknowledged yet. A copy from the backend that
/// replaces a record gets these again on top, so that no progress made here is lost to it. Kept with the stored
/// progress; an older store without it reads as having none.
struct ProgressJournal {
    struct Entry {
        std::string id;
        /// Orders the changes: an answer acknowledges those made before its request left.
        std::int64_t number = 0;
        /// What the change added to the record, after the record's own caps.
        int amount = 0;
        /// What it adds to the score of the record as it now stands.
        int score = 0;
        /// Brought in from the game's own counters: the game is asked again against a copy that replaces the record,
        /// so that its counts are taken once.
        bool restored = false;

        DESCRIBE(Entry, (), id, number, amount, score, restored)
    };

    std::vector<Entry> achievements;
    std::vector<Entry> quests;
    std::int64_t lastNumber = 0;
    /// The checksum of the backend's copy as this device last knew it; empty when unknown.
    std::string backendChecksum;
    /// The checksum of the last upload whose answer never came, which the backend may hold all the same; empty for
    /// none.
    std::string unansweredChecksum;

    /// Numbers the change, or adds it to the record's last change when that has not left in a request yet.
    void Add(std::vector<Entry>& entries, const std::string& id, int amount, int score, bool restored);

    /// The number up to which a request that leaves now carries the changes.
    std::int64_t Send();

    /// Forgets the changes up to `number`: all of them, or one record's.
    void Acknowledge(std::int64_t number);
    static void Acknowledge(std::vector<Entry>& entries, const std::string& id, std::int64_t number);

    /// What the changes add to the score: the local score less this is the score of what both sides have seen.
    int Score() const;

    /// Not stored: nothing is on its way after a restart.
    std::int64_t sentNumber = 0;

    DESCRIBE(ProgressJournal, (), achievements, quests, lastNumber, backendChecksum, unansweredChecksum)
};

}  // namespace VantorFramework::ProgressTracker
