#pragma once

// The four games by name. Their numbers (tab index, position in every four-game list) and their
// words (file codes, command-line names) are mapped here and nowhere else.

#include <QString>

#include <array>
#include <optional>

namespace vr {

enum class Game : int { Quake, Quake2, HalfLife, Quake3 };

inline constexpr int kGameCount = 4;
inline constexpr std::array<Game, kGameCount> kAllGames = {Game::Quake, Game::Quake2, Game::HalfLife,
                                                           Game::Quake3};

// The game's position in the tabs and in every four-game list.
constexpr int GameIndex(Game game) {
    return static_cast<int>(game);
}
// The game at a tab index or list position; nullopt outside 0-3 (e.g. no selection).
constexpr std::optional<Game> GameAtIndex(int index) {
    if (index < 0 || index >= kGameCount) return std::nullopt;
    return kAllGames[static_cast<size_t>(index)];
}

// The game a command-line word names: "quake", "quake2", "halflife", "quake3", the list positions
// "0"-"3" or the file codes "q_1", "q_2", "h_l", "q_3"; any case.
std::optional<Game> GameFromWord(const QString& word);

// One value per game, indexed by the game's name.
template <typename T> struct PerGame {
    std::array<T, kGameCount> values{};
    constexpr T& operator[](Game game) { return values[static_cast<size_t>(GameIndex(game))]; }
    constexpr const T& operator[](Game game) const { return values[static_cast<size_t>(GameIndex(game))]; }
};

} // namespace vr
