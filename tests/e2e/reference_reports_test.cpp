// Play must not change by accident: whole headless matches of the real executable must end
// in state reports with the hashes held in reference_reports.txt. Some leave the user's side
// idle for three minutes; shorter ones have a built-in player on it, so that the user's keys,
// touches and restarts are played too.
//
// When play or the state report is meant to change, refresh the hashes with one command
// (after building) and commit the file:
//
//   PP_REFRESH_REFERENCE_REPORTS=1 build/tests/e2e/e2e_tests --gtest_filter='ReferenceReports*'
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// One reference match: its seed, who plays the user's side and for how long.
struct ReferenceMatch {
  std::uint32_t seed;
  const char* autoplay;  // a built-in player; null: nobody, the user's side stands idle
  const char* seconds;

  // Its name in the reference file: the seed alone for an idle side, else "PLAYER-SEED".
  std::string name() const {
    return autoplay ? std::string(autoplay) + "-" + std::to_string(seed) : std::to_string(seed);
  }
};

constexpr ReferenceMatch kMatches[] = {
    {1, nullptr, "180"},     // three minutes, three seeds,
    {7, nullptr, "180"},     // the user's side idle and
    {42, nullptr, "180"},    // the computer alone at play
    {2, "expert", "60"},     // two goals of the user's side and the kick-offs after them
    {3, "newcomer", "45"},   // by keys, with a throw-in of the user's side
    {14, "newcomer", "40"},  // by touch, up to a goal of the user's side
};

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The report as play left it: the game's version is not play, so a new one keeps the hashes.

std::string playReport(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  nlohmann::json report = nlohmann::json::parse(in);
  report.erase("version");
  return report.dump();
}

// 64-bit FNV-1a, written as 16 hex digits.
std::string hashOf(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// "name hash" lines; '#' starts a comment line.
std::map<std::string, std::string> readReference() {
  std::map<std::string, std::string> hashes;
  std::istringstream lines(readAll(PP_REFERENCE_REPORTS));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    std::string hash;
    if (fields >> name >> hash) hashes[name] = hash;
  }
  return hashes;
}

// In the order of kMatches, so that a refresh moves no line that kept its hash.
void writeReference(const std::map<std::string, std::string>& hashes) {
  std::ofstream out(PP_REFERENCE_REPORTS, std::ios::trunc);
  out << "# Hashes of the state report at the end of a headless match (--start match), by\n"
      << "# match: a seed alone is 180 s with the user's side idle, PLAYER-SEED a shorter match\n"
      << "# with that built-in player (--autoplay) on the user's side.\n"
      << "# Refresh: see tests/e2e/reference_reports_test.cpp.\n";
  for (const ReferenceMatch& match : kMatches)
    out << match.name() << ' ' << hashes.at(match.name()) << '\n';
}

std::vector<std::string> commandLine(const ReferenceMatch& match, const fs::path& folder) {
  std::vector<std::string> args{PP_GAME_EXECUTABLE, "--headless",
                                "--start",          "match",
                                "--seconds",        match.seconds,
                                "--seed",           std::to_string(match.seed),
                                "--state-out",      (folder / (match.name() + ".json")).string(),
                                "--data-dir",       (folder / match.name()).string()};
  if (match.autoplay) args.insert(args.end(), {"--autoplay", match.autoplay});
  return args;
}

TEST(ReferenceReports, WholeMatchesEndInTheReferenceStateReports) {
  testing_support::TempDir folder{"pp-reference"};
  fs::create_directories(folder.path());
  // The matches run side by side, each with its own data folder.
  std::map<std::string, std::future<e2e::ProcessResult>> runs;
  for (const ReferenceMatch& match : kMatches) {
    runs[match.name()] = std::async(std::launch::async, [&folder, match] {
      return e2e::runProcess(commandLine(match, folder.path()));
    });
  }
  std::map<std::string, std::string> measured;
  for (auto& [name, run] : runs) {
    const e2e::ProcessResult result = run.get();
    ASSERT_EQ(result.exitCode, 0) << name << ": " << result.err;
    measured[name] = hashOf(playReport(folder / (name + ".json")));
  }

  if (std::getenv("PP_REFRESH_REFERENCE_REPORTS")) {
    writeReference(measured);
    GTEST_SKIP() << "reference hashes written to " << PP_REFERENCE_REPORTS;
  }
  const auto reference = readReference();
  for (const auto& [name, hash] : measured) {
    const auto found = reference.find(name);
    ASSERT_NE(found, reference.end()) << "no reference hash for match " << name;
    EXPECT_EQ(hash, found->second)
        << "match " << name << " played differently; if that is meant, refresh the hashes "
        << "as tests/e2e/reference_reports_test.cpp says";
  }
}

}  // namespace
