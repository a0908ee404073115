#pragma once
// Leaderboards on the platform's game services, addressed by their identifier texts
// (GameServiceIds).
#include <string>

class QuorvexLeaderboardHelper {
public:
    static const char* const mLeaderboardsClassName;

    static void submitScore(int score, const std::string& identifier);
    // Raises the board's score by amount.
    static void increaseScore(int amount, const std::string& identifier);
    static void showLeaderboards(const std::string& identifier);
};
