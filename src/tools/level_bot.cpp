/*
 * Plays levels by itself, many seeded times each, and prints the results as JSON. Command reads
 * the options and loads each level, Play spreads the plays over forked jobs, and Summary turns
 * their records into rates and means. Within one play, PlayOnce lists the possible taps through
 * Board, picks one by policy, clicks the item and runs the scene until the board rests before it
 * looks again. Every play takes its seed from PlaySeed, so its number alone decides it, whichever
 * job runs it.
 */
#include "level_bot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>

#include "board/board_enums.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "engine/log.h"
#include "engine/pointer_event.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "items/above_of_item.h"
#include "items/item.h"
#include "sim_session.h"

namespace {

// A move the policy may choose: the cell to tap and what it would destroy.
struct Move {
  int i = 0;
  int j = 0;
  // For a group this is its item count, for a power-up the sum of reaches. Only the greedy policy
  // compares it.
  int value = 0;
};

bool Live(const Item* item) { return item != nullptr && item->gameObject().activeInHierarchy(); }

// A tap reaches the item unless an over-layer keeps taps off its cell.
bool Tappable(const Node& n) { return Live(n.item) && (n.above == nullptr || n.above->canClickThough); }

// Reads the grid afresh on every call and keeps only scratch vectors between calls, so one Board
// serves a whole play. The grid must outlive it.
class Board {
 public:
  explicit Board(itemGrid& grid) : grid_(grid) {}

  // What firing this power-up reaches, on its own.
  int Reach(const Item& p) const {
    // The item must sit on a node; Moves checks this for the other members of a combination before
    // asking.
    const Node& at = *p.node;
    int count = 0;
    // The power-up's own cell counts too, as it does for the bomb below.
    if (p.type == ITEM_ROW || p.type == ITEM_COLUMN) {
      for (const Node* n : grid_.nodes)
        if (n != nullptr && Live(n->item) && (p.type == ITEM_ROW ? n->i == at.i : n->j == at.j)) ++count;
      return count;
    }
    // A 5 by 5 square: a bomb at i 4, j 4 covers 2 to 6 both ways, at most 25 items.
    if (p.type == ITEM_BOMB) {
      for (const Node* n : grid_.nodes)
        if (n != nullptr && Live(n->item) && std::abs(n->i - at.i) <= 2 && std::abs(n->j - at.j) <= 2) ++count;
      return count;
    }
    if (IsDiscType(p.type)) {
      int byColour[kColorCount] = {};
      for (const Node* n : grid_.nodes)
        if (n != nullptr && Live(n->item) && n->item->isNormal && n->item->color >= 0 && n->item->color < kColorCount)
          ++byColour[n->item->color];
      // A disc with a valid colour counts that colour's items. Without one it takes the most
      // common colour: counts of 7, 12 and 9 give 12.
      const int c = p.color >= 0 && p.color < kColorCount ? p.color : -1;
      return c >= 0 ? byColour[c] : *std::max_element(byColour, byColour + kColorCount);
    }
    return 1;
  }

  // Gives one move per matching group, at the first cell found, so a large group is no likelier
  // than a small one in a random draw.
  void Moves(std::vector<Move>& out) {
    out.clear();
    seen_.assign(grid_.nodes.size(), 0);
    for (std::size_t k = 0; k < grid_.nodes.size(); ++k) {
      Node* n = grid_.nodes[k];
      if (n == nullptr || seen_[k] || !Tappable(*n)) continue;
      Item& item = *n->item;
      if (item.isBreaker) {
        group_.clear();
        n->FindSpecialMatches(FIND_DIRECTION::NONE, 2, group_);
        // Reaches in a combination are simply added, so cells covered twice count twice: a row of
        // 9 with a bomb of 25 gives 34. Nothing is marked as seen here, so the partner can still
        // be listed as a tap of its own.
        int value = Reach(item);
        for (const Item* other : group_)
          if (other != &item && other != nullptr && other->node != nullptr) value += Reach(*other);
        out.push_back({n->i, n->j, value});
        continue;
      }
      if (!item.isNormal) continue;
      group_.clear();
      if (!n->FindHint(group_)) continue;
      for (const Item* member : group_)
        if (member != nullptr && member->node != nullptr) Mark(*member->node);
      out.push_back({n->i, n->j, static_cast<int>(group_.size())});
    }
  }

 private:
  // Finds the node by address, so it needs no assumption about how i and j map to an index in
  // nodes.
  void Mark(const Node& n) {
    for (std::size_t k = 0; k < grid_.nodes.size(); ++k)
      if (grid_.nodes[k] == &n) seen_[k] = 1;
  }

  itemGrid& grid_;
  std::vector<char> seen_;
  std::vector<Item*> group_;
};

// Runs until the board settles; the finishing show is skipped as it starts.
bool RunToRest(engine::Scene& scene, itemGrid& board, double maxSeconds) {
  // The limit is in the scene's unscaled time, not real time, so a slow machine does not make a
  // play stuck.
  const double end = scene.time().unscaledTime + maxSeconds;
  // Steps at least once before asking IsSettled, so a tap just made gets a frame to take effect.
  do {
    if (scene.time().unscaledTime >= end) return false;
    scene.Step();
    if (board.isWined && board.IsFinishing()) board.SetSkipFinish();
  } while (!board.IsSettled());
  return true;
}

// Takes digits only, so signs, spaces and empty text give nothing. Nine digits at most keep the
// value within int: 999999999 fits.
std::optional<int> ParseInt(const std::string& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// Level 1 play 0 is multiplied in as 1000004 and level 2 play 0 as 2000007, so levels do not share
// seeds while play numbers stay below 1000003. The arithmetic is unsigned and may wrap.
std::uint64_t LevelBot::PlaySeed(std::uint64_t seed, int level, int play) {
  // splitmix64 over the three: neighbouring plays get unrelated seeds.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (static_cast<std::uint64_t>(level) * 1000003ULL +
                                                     static_cast<std::uint64_t>(play) + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

LevelBot::PlayRecord LevelBot::PlayOnce(const LevelInfo& level, int levelNumber, std::uint64_t seed, Policy policy) {
  SimSession session;
  return PlayOnce(session, level, levelNumber, seed, policy);
}

LevelBot::PlayRecord LevelBot::PlayOnce(SimSession& session, const LevelInfo& level, int levelNumber,
                                        std::uint64_t seed, Policy policy) {
  PlayRecord record;
  // A session reused from an earlier play still holds its level, which has to end before the next
  // one starts.
  session.EndLevel();
  if (!session.Start(level, levelNumber, seed)) {
    record.stuck = 1;
    return record;
  }
  itemGrid& grid = session.board();
  engine::Scene& scene = session.scene();
  scene.particlesDrawn = false;  // plays are counted, never looked at
  // The bot draws from a generator of its own, so choosing a move uses up no numbers from any
  // other, and the same seed repeats the same choices.
  engine::Pcg32 choice(seed ^ 0xB07B07B07ULL);
  Board board(grid);
  std::vector<Move> moves;
  moves.reserve(grid.nodes.size());
  // Far more taps than any level has moves: a board that never ends is stuck.
  const int tapLimit = std::max(level.NumOfMove, 1) * 4 + 50;
  while (SimSession::Result() == "playing") {
    // A level of 20 moves allows 130 taps. Taps are counted here rather than moves spent, so taps
    // that change nothing also run into the limit.
    if (record.taps >= tapLimit) {
      record.stuck = 1;
      break;
    }
    board.Moves(moves);
    if (moves.empty()) {
      // Nothing to tap: the board shuffles itself; wait for it once.
      scene.RunFor(1.0);
      // On a board that already counts as settled this would return after one frame; the full
      // second before it gives the shuffle time to happen.
      if (!RunToRest(scene, grid, kSettleSeconds)) {
        record.stuck = 1;
        break;
      }
      board.Moves(moves);
      if (moves.empty()) {
        // The level may have been decided during the wait, and then the play is over rather than
        // stuck.
        record.stuck = SimSession::Result() == "playing" ? 1 : 0;
        break;
      }
    }
    // Drawn under the greedy policy too, where the first move replaces it, as every value beats
    // -1. Dropping the draw there would change what a given seed plays.
    const Move* pick = &moves[choice.Below(static_cast<std::uint32_t>(moves.size()))];
    if (policy == Policy::Greedy) {
      int best = -1, ties = 0;
      for (const Move& m : moves) {
        // Ties are broken evenly in one pass: the k-th equal move replaces the pick with chance
        // 1/k. For values 5, 8, 8, 8 each 8 ends up chosen one time in three.
        if (m.value > best) {
          best = m.value;
          ties = 1;
          pick = &m;
        } else if (m.value == best && choice.Below(static_cast<std::uint32_t>(++ties)) == 0) {
          pick = &m;
        }
      }
    }
    // The item is looked up by cell just before the tap; Moves has already checked that it is live
    // and can be tapped.
    Item* tapped = grid.GetNode(pick->i, pick->j)->item;
    engine::PointerEventData click;
    click.worldPosition = tapped->transform().position();
    click.pointerPress = &tapped->gameObject();
    // Goes through the item's own click handler, so whatever that checks or refuses applies to the
    // bot as well.
    static_cast<engine::IPointerClickHandler&>(*tapped).OnPointerClick(click);
    ++record.taps;
    if (!RunToRest(scene, grid, kSettleSeconds)) {
      record.stuck = 1;
      break;
    }
  }
  // A stuck play gets this far too, and reports the moves and score it had reached.
  record.won = SimSession::Result() == "won" ? 1 : 0;
  record.stars = record.won ? grid.star : 0;
  record.movesLeft = grid.moveLeft;
  record.score = grid.Score();
  return record;
}

std::vector<LevelBot::PlayRecord> LevelBot::Play(const LevelInfo& level, int levelNumber, int plays,
                                                 std::uint64_t seed, Policy policy, int jobs) {
  std::vector<PlayRecord> records(static_cast<std::size_t>(std::max(plays, 0)));
  // One scene for the plays of this process (a job's own after fork), each
  // play restarting the level on it as the game's retry does: building and
  // tearing down a scene with pools for the biggest board was over half of
  // a short play. A stuck play may leave routines and counters mid-way, so
  // the next play gets a new scene.
  std::unique_ptr<SimSession> session;
  const auto one = [&](int p) {
    // Made on first use, so the parent has no scene yet when it forks and each job builds its own.
    if (session == nullptr) session = std::make_unique<SimSession>();
    PlayRecord r = PlayOnce(*session, level, levelNumber, PlaySeed(seed, levelNumber, p), policy);
    if (r.stuck) session.reset();
    if (r.stuck)
      std::fprintf(stderr, "stuck play: level %d play %d seed %llu\n", levelNumber, p,
                   static_cast<unsigned long long>(PlaySeed(seed, levelNumber, p)));
    return r;
  };
  // No more jobs than plays: 8 jobs for 3 plays become 3. The inner max keeps the upper bound from
  // falling below 1, which clamp requires.
  jobs = std::clamp(jobs, 1, std::max(plays, 1));
  if (jobs == 1) {
    for (int p = 0; p < plays; ++p) records[static_cast<std::size_t>(p)] = one(p);
    return records;
  }
  // Job k plays p = k, k + jobs, ...; each sends (play, record) pairs back.
  struct Wire {
    // Sent through the pipe as raw bytes, so PlayRecord must stay trivially copyable; a string or
    // vector in it would arrive as a pointer from another process.
    int play;
    PlayRecord record;
  };
  std::vector<std::pair<pid_t, int>> children;
  for (int k = 0; k < jobs; ++k) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) break;
    // Empties the stdio buffers first, or the child would inherit unwritten text and could print
    // it again.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      close(pipeEnds[0]);
      // With 3 jobs and 8 plays, job 1 takes plays 1, 4 and 7.
      for (int p = k; p < plays; p += jobs) {
        const Wire w{p, one(p)};
        if (write(pipeEnds[1], &w, sizeof w) != static_cast<ssize_t>(sizeof w)) _exit(1);
      }
      close(pipeEnds[1]);
      // Leaves without running the exit handlers and static destructors copied from the parent.
      _exit(0);
    }
    // The parent must drop its write end, or its reads would never see the end of the data. Doing
    // so before the next fork also keeps later jobs from inheriting it.
    close(pipeEnds[1]);
    if (pid < 0) {
      close(pipeEnds[0]);
      break;
    }
    children.emplace_back(pid, pipeEnds[0]);
  }
  std::vector<char> done(records.size(), 0);
  // Each pipe is drained before its job is waited for; the other way round, a job blocked on a
  // full pipe would never exit. Later jobs may block until their turn, but they depend on no other
  // job.
  for (const auto& [pid, fd] : children) {
    Wire w{};
    while (read(fd, &w, sizeof w) == static_cast<ssize_t>(sizeof w))
      if (w.play >= 0 && w.play < plays) {
        records[static_cast<std::size_t>(w.play)] = w.record;
        done[static_cast<std::size_t>(w.play)] = 1;
      }
    close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
  }
  // A job that could not start or died: its plays are played here.
  for (int p = 0; p < plays; ++p)
    if (!done[static_cast<std::size_t>(p)]) records[static_cast<std::size_t>(p)] = one(p);
  return records;
}

nlohmann::ordered_json LevelBot::Summary(int levelNumber, const std::vector<PlayRecord>& records, double seconds) {
  int wins = 0, stuck = 0;
  long long moves = 0, score = 0, taps = 0;
  int stars[4] = {};
  for (const PlayRecord& r : records) {
    wins += r.won;
    stuck += r.stuck;
    // Lost plays carry 0 stars, so the first count includes them.
    ++stars[std::clamp(r.stars, 0, 3)];
    moves += r.movesLeft;
    score += r.score;
    taps += r.taps;
  }
  // With no records the sums are 0, and dividing by 1 gives means of 0.
  const double n = records.empty() ? 1.0 : static_cast<double>(records.size());
  nlohmann::ordered_json out;
  out["level"] = levelNumber;
  out["plays"] = records.size();
  out["wins"] = wins;
  out["win_rate"] = records.empty() ? 0.0 : wins / n;
  out["stars"] = {stars[0], stars[1], stars[2], stars[3]};
  out["moves_left_mean"] = static_cast<double>(moves) / n;
  out["score_mean"] = static_cast<double>(score) / n;
  out["taps_mean"] = static_cast<double>(taps) / n;
  // The scores of the won plays, for star thresholds: the median and the
  // lowest score of the best tenth (nearest rank); 0 without a win.
  std::vector<int> won;
  for (const PlayRecord& r : records)
    if (r.won) won.push_back(r.score);
  std::sort(won.begin(), won.end());
  // With 5 wins, 0.5 gives 2.5, rounded up to the third lowest score, and 0.9 gives 4.5, so the
  // highest.
  const auto rank = [&won](double q) {
    if (won.empty()) return 0;
    const auto k = static_cast<std::size_t>(std::ceil(q * static_cast<double>(won.size())));
    return won[std::clamp<std::size_t>(k, 1, won.size()) - 1];
  };
  out["win_score_median"] = rank(0.5);
  out["win_score_p90"] = rank(0.9);
  out["stuck"] = stuck;
  out["seconds"] = seconds;
  return out;
}

// Returns 0 on success, 1 when a level cannot be read and 2 for wrong options. Results go to
// stdout only after the last level, so a failure part-way through a range prints none of them.
int LevelBot::Command(const std::vector<std::pair<std::string, std::string>>& options) {
  int first = 0, last = 0, plays = 100, jobs = 1;
  std::uint64_t seed = 1;
  std::string levelFile;
  Policy policy = Policy::Greedy;
  const auto usage = [](const std::string& why) {
    std::cerr << "meadow-sim bot: " << why << "\n";
    return 2;
  };
  for (const auto& [key, value] : options) {
    // Parsed for every option, but only those that need a number treat a missing one as an error.
    const std::optional<int> number = ParseInt(value);
    if (key == "--level") {
      if (!number || *number < 1) return usage("--level needs a level number");
      first = last = *number;
    } else if (key == "--levels") {
      // "3-12" splits into 3 and 12; "5", "3-" and "-3" are refused, as a side without digits
      // parses to nothing.
      const auto dash = value.find('-');
      const auto a = dash == std::string::npos ? std::nullopt : ParseInt(value.substr(0, dash));
      const auto b = dash == std::string::npos ? std::nullopt : ParseInt(value.substr(dash + 1));
      if (!a || !b || *a < 1 || *b < *a) return usage("--levels needs A-B with 1 <= A <= B");
      first = *a, last = *b;
    } else if (key == "--level-file") {
      levelFile = value;
    } else if (key == "--plays") {
      if (!number || *number < 1) return usage("--plays needs a count of at least 1");
      plays = *number;
    } else if (key == "--jobs") {
      if (!number || *number < 1 || *number > 256) return usage("--jobs needs 1 to 256");
      jobs = *number;
    } else if (key == "--seed") {
      if (!number) return usage("--seed needs a whole number");
      seed = static_cast<std::uint64_t>(*number);
    } else if (key == "--policy") {
      if (value == "random")
        policy = Policy::Random;
      else if (value == "greedy")
        policy = Policy::Greedy;
      else
        return usage("--policy is random or greedy");
    } else if (key != "--data-dir") {
      // --data-dir is accepted, but its value is not used here.
      return usage("unknown option " + key);
    }
  }
  // The two tests are equal when neither a file nor a level number was given, or when both were.
  // Between --level and --levels the later one wins.
  if (levelFile.empty() == (first == 0)) return usage("give one of --level N, --levels A-B or --level-file PATH");
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  const auto run = [&](const LevelInfo& info, int number) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<PlayRecord> records = Play(info, number, plays, seed, policy, jobs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    levels.push_back(Summary(number, records, seconds));
  };
  std::string problem;
  if (!levelFile.empty()) {
    const auto info = SimSession::ReadLevelFile(levelFile, problem);
    if (!info) {
      std::cerr << problem << "\n";
      return 1;
    }
    // A level file has no number of its own here, so 1 goes into its seeds and its summary.
    run(*info, 1);
  } else {
    for (int number = first; number <= last; ++number) {
      const auto info = SimSession::ReadLevelAsset(number, problem);
      if (!info) {
        std::cerr << problem << "\n";
        return 1;
      }
      run(*info, number);
    }
  }
  std::cout << nlohmann::ordered_json{{"levels", levels}}.dump() << "\n";
  return 0;
}
